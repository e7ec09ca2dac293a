#pragma once
// What belongs to the installation rather than to a data file, kept in the user's
// settings area (QSettings): the skin chosen for the next start, the data file of
// data source "Stock", and the names of the branches of the branch edition. With
// VESSARO_HOME set the settings area is that folder's own (keepSettingsInProgramFolder).
#include <QString>

namespace app {

// With VESSARO_HOME set, every QSettings of the program (data source, skin, text-printer
// port, SMS gateway) is kept in <VESSARO_HOME>/settings, so two program folders on one
// machine never overwrite each other's data-source path. Without it the user's own
// settings area serves. Called once at start, before any setting is read.
void keepSettingsInProgramFolder();

// Application "velmoSkinPath", section "Settings", value "SkinPath": the skin file's
// name relative to the Skins folder.
QString storedSkinName();
void storeSkinName(const QString& name);

// Records the data file of a data source; false when the settings could not be written.
bool registerDataSource(const QString& name, const QString& dataFile);

// The configured name of a branch (section "Branches", keyed by the branch code).
QString branchName(int branchCode);

// The data files whose last integrity check found them damaged (section "DataFiles",
// value "Damaged": their absolute paths). The finding is kept here, never in the damaged
// file itself, so that a start warns again and checks again until the file checks whole.
bool isMarkedDamaged(const QString& dataFile);
// Sets or clears the mark; false when the settings could not be written.
bool markDamaged(const QString& dataFile, bool damaged);

}  // namespace app
