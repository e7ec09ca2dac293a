#include "app/installation.h"

#include "app/appinfo.h"

#include <QDir>
#include <QSettings>

namespace app {

namespace {
const QString kSkinApplication = QStringLiteral("velmoSkinPath");
const QString kSkinKey = QStringLiteral("Settings/SkinPath");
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

}  // namespace app
