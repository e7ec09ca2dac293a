#include "core/ui/opendocument.h"

#include <QDesktopServices>
#include <QUrl>

bool openDocument(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
