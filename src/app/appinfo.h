#pragma once
#include <QString>

namespace app {
// Organisation and application names under which QSettings keeps the program's settings.
inline const QString kSettingsOrganisation = QStringLiteral("Vessaro");
inline const QString kSettingsApplication = QStringLiteral("Vessaro");
}  // namespace app
