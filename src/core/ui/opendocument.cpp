#include "core/ui/opendocument.h"

#include "core/messages.h"
#include "core/sheets/xlsxwriter.h"
#include "core/ui/saveoutcome.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

ExportOpener& documentOpener()
{
    static ExportOpener opener;
    return opener;
}

}  // namespace

bool openDocument(const QString& path)
{
    if (documentOpener()) return documentOpener()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString writeExport(const QString& caption, const QString& suffix, const QString& procedure,
                    const std::function<Failure(const QString&)>& write)
{
    const Fetched<QString> made = sheets::newExportFile(caption, suffix);
    Failure failure = made.failure;
    if (made.ok()) {
        failure = write(made.value());
        // A half-written file is no export; the user must not take it for one.
        if (failure) QFile::remove(made.value());
    }
    if (failure) {
        showFailure(inProcedure(failure, procedure));
        return QString();
    }
    return made.value();
}

QString unopenedExportText(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return QStringLiteral("The file is saved as %1\rNo program on this computer opens %2 files; open it "
                          "where such a program is installed.")
        .arg(QDir::toNativeSeparators(path), suffix.isEmpty() ? QStringLiteral("such") : u'.' + suffix);
}

void openExport(const QString& path, const ExportOpener& open)
{
    if (open && open(path)) return;
    msgBox(unopenedExportText(path), MsgButtons::Ok, MsgIcon::Information);
}

QString saveExport(const QString& caption, const QString& suffix, const QString& procedure,
                   const std::function<Failure(const QString&)>& write, const ExportOpener& open)
{
    const QString file = writeExport(caption, suffix, procedure, write);
    if (!file.isEmpty()) openExport(file, open);
    return file;
}

void setDocumentOpener(ExportOpener opener) { documentOpener() = std::move(opener); }
