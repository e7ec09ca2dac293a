#include "core/ui/opendocument.h"

#include "core/db.h"
#include "core/messages.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

std::function<bool(const QString&)>& documentOpener()
{
    static std::function<bool(const QString&)> opener;
    return opener;
}

}  // namespace

bool openDocument(const QString& path)
{
    if (documentOpener()) return documentOpener()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void openExport(const QString& path, const QString& procedure, const std::function<bool(const QString&)>& open)
{
    if (open && open(path)) return;
    showError(db::kErrGeneral, QStringLiteral("No program opened the file. It is saved as %1")
                                     .arg(QDir::toNativeSeparators(path)),
              procedure);
}

void setDocumentOpener(std::function<bool(const QString&)> opener) { documentOpener() = std::move(opener); }
