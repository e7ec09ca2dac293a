/*
 * The functions that read or write a value each open a QSettings of their own, so nothing is
 * cached here between calls. Writers that report success call sync first, because status can tell
 * of a failed write only after the data has been flushed. The damaged marks form one list of
 * absolute paths, which markDamaged edits and isMarkedDamaged searches.
 */
#include "app/installation.h"

#include "app/appinfo.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace app {

namespace {
const QString kSkinApplication = QStringLiteral("velmoSkinPath");
const QString kSkinKey = QStringLiteral("Settings/SkinPath");
const QString kDamagedKey = QStringLiteral("DataFiles/Damaged");

// Both the marking and the lookup go through here, so a relative path or one with blanks around it
// still matches the stored entry.
QString markedName(const QString& dataFile) { return QFileInfo(dataFile.trimmed()).absoluteFilePath(); }
}  // namespace

void keepSettingsInProgramFolder()
{
    const QString home = qEnvironmentVariable("VESSARO_HOME");
    if (home.isEmpty()) return;
    const QString folder = QDir(home).absoluteFilePath(QStringLiteral("settings"));
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder);
}

QString storedSkinName()
{
    QSettings s(kSettingsOrganisation, kSkinApplication);
    return s.value(kSkinKey).toString();
}

void storeSkinName(const QString& name)
{
    QSettings s(kSettingsOrganisation, kSkinApplication);
    s.setValue(kSkinKey, name);
}

bool registerDataSource(const QString& name, const QString& dataFile)
{
    QSettings s(kSettingsOrganisation, kSettingsApplication);
    s.setValue(QStringLiteral("DataSources/") + name, dataFile);
    s.sync();
    return s.status() == QSettings::NoError;
}

QString branchName(int branchCode)
{
    QSettings s(kSettingsOrganisation, kSettingsApplication);
    return s.value(QStringLiteral("Branches/%1").arg(branchCode)).toString();
}

bool isMarkedDamaged(const QString& dataFile)
{
    QSettings s(kSettingsOrganisation, kSettingsApplication);
    return s.value(kDamagedKey).toStringList().contains(markedName(dataFile));
}

bool markDamaged(const QString& dataFile, bool damaged)
{
    QSettings s(kSettingsOrganisation, kSettingsApplication);
    QStringList marked = s.value(kDamagedKey).toStringList();
    const QString name = markedName(dataFile);
    // A file already in the wanted state causes no write, which also keeps a path from being
    // listed twice.
    if (marked.contains(name) == damaged) return true;
    if (damaged) marked << name;
    else marked.removeAll(name);
    // A missing key reads back as an empty list, so removing it means the same as no marks.
    if (marked.isEmpty()) s.remove(kDamagedKey);
    else s.setValue(kDamagedKey, marked);
    s.sync();
    return s.status() == QSettings::NoError;
}

}  // namespace app
