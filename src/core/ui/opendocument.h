#pragma once
// Hands a file the program wrote (an exported workbook or document) to the program the
// desktop opens such files with, and the one way every export is saved and shown.
#include "core/failure.h"

#include <QString>
#include <functional>

using ExportOpener = std::function<bool(const QString&)>;

// False when no program opened it.
bool openDocument(const QString& path);

// Writes an export: a new file in Exports/ named after `caption` with `suffix`
// (sheets::newExportFile), filled by `write`. A file that cannot be made or written is
// the one failure: the error box shows it under `procedure` and no file is left. Returns
// the saved file, "" after a failure.
QString writeExport(const QString& caption, const QString& suffix, const QString& procedure,
                    const std::function<Failure(const QString&)>& write);

// An export just saved: opened with `open` (the desktop, or a window's own stand-in).
// The saved file is the success, so when nothing opens it a plain note gives its path
// and says that no program here opens that kind of file.
void openExport(const QString& path, const ExportOpener& open = openDocument);

// The note above.
QString unopenedExportText(const QString& path);

// writeExport, then openExport. Returns the saved file, "" after a failure.
QString saveExport(const QString& caption, const QString& suffix, const QString& procedure,
                   const std::function<Failure(const QString&)>& write, const ExportOpener& open = openDocument);

// Tests: what stands for the desktop when a file is opened; an empty one gives the
// desktop back.
void setDocumentOpener(ExportOpener opener);
