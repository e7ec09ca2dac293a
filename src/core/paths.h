#pragma once
// The program folder holds data/, Backup/, Skins/, Pictures/ ...: the executable's
// folder, or VESSARO_HOME where that is set (tests and `make run` set it).
#include <QString>

QString programFolder();
void setProgramFolder(const QString& folder);  // tests

// programPath("data") -> <program folder>/data
QString programPath(const QString& relative);

// <program folder>/Exports: where exports are written and every save-file chooser starts.
QString exportsFolder();

// A name taken from data (an organisation code, an item name, a skin) may become part
// of a file name only when it has no path separator, no ".." and no drive colon.
bool isSafeFileName(const QString& name);

// <program folder>/<folder>/<name>, or "" when the name would leave the folder.
QString pathInside(const QString& folder, const QString& name);

// True when `path` exists and, every link resolved, lies inside `folder` (itself
// resolved). A link placed in a folder of the program must not lead the program to read,
// copy or write a file elsewhere.
bool liesInside(const QString& path, const QString& folder);

// `path` when it names an existing file that liesInside `folder`; "" otherwise.
QString existingFileInside(const QString& path, const QString& folder);
