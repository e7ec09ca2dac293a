#pragma once
// What belongs to the installation rather than to a data file, kept in the user's
// settings area (QSettings): the skin chosen for the next start, the data file of
// data source "Stock", and the names of the branches of the branch edition.
#include <QString>

namespace app {

// Application "velmoSkinPath", section "Settings", value "SkinPath": the skin file's
// name relative to the Skins folder.
QString storedSkinName();
void storeSkinName(const QString& name);

// Records the data file of a data source; false when the settings could not be written.
bool registerDataSource(const QString& name, const QString& dataFile);

// The configured name of a branch (section "Branches", keyed by the branch code).
QString branchName(int branchCode);

}  // namespace app
