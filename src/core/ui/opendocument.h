#pragma once
// Hands a file the program wrote (an exported workbook) to the program the desktop
// opens such files with.
#include <QString>
#include <functional>

// False when no program opened it.
bool openDocument(const QString& path);

// An export just written: opened as above; when no program opens it, the error box
// under `procedure` says where the file was saved, so the user can take it from there.
// `open` stands for the desktop where a window keeps its own way of opening files.
void openExport(const QString& path, const QString& procedure,
                const std::function<bool(const QString&)>& open = openDocument);

// Tests: what stands for the desktop when a file is opened; an empty one gives the
// desktop back.
void setDocumentOpener(std::function<bool(const QString&)> opener);
