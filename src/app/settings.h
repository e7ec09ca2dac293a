#pragma once
// The settings of the open data file (table MSettings) into their program-wide values.
#include "core/failure.h"
#include "core/globals.h"

#include <QSqlDatabase>
#include <QVector>

// Reads every key into the value of the same name. A missing row gives false, "" or 0.
// A key whose value cannot be read or converted keeps its default; its failure comes
// back ("setSettings", or "searchInConnection" for a failed read), in the order the
// keys are read, and the keys after it are still read.
QVector<Failure> setSettings(const QSqlDatabase& db = g_cnnMain);

namespace app {
// Puts every setting back to its default (before a data file is read).
void resetSettings();
}  // namespace app
