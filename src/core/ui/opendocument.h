#pragma once
// Hands a file the program wrote (an exported workbook) to the program the desktop
// opens such files with.
#include <QString>

// False when the desktop could not open it.
bool openDocument(const QString& path);
