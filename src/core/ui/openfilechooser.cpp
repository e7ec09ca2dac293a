#include "core/ui/openfilechooser.h"

#include <QFileDialog>

OpenFileChooser& openFileChooser()
{
    static OpenFileChooser chooser = [](QWidget* parent, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
    };
    return chooser;
}
