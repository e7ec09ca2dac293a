#include "core/ui/savefilechooser.h"

#include "core/paths.h"

#include <QDir>
#include <QFileDialog>

SaveFileChooser& saveFileChooser()
{
    static SaveFileChooser chooser = [](QWidget* parent, const QString& caption, const QString& start,
                                        const QString& filter) {
        return QFileDialog::getSaveFileName(parent, caption, start, filter);
    };
    return chooser;
}

QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& fileName, const QString& filter)
{
    // A folder that cannot be made leaves the dialog where it can open; the user still picks.
    QDir().mkpath(exportsFolder());
    return saveFileChooser()(parent, caption, QDir(exportsFolder()).filePath(fileName), filter);
}
