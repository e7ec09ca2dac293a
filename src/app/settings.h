#pragma once
// The settings of the open data file (table MSettings) into their program-wide values.
#include "core/globals.h"

#include <QSqlDatabase>

// Reads every key into the value of the same name. A missing row gives false, "" or 0.
// A key whose value cannot be converted keeps its default and is reported
// ("setSettings"); the keys after it are still read.
void setSettings(const QSqlDatabase& db = g_cnnMain);

namespace app {
// Puts every setting back to its default (before a data file is read).
void resetSettings();
}  // namespace app
