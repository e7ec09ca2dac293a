#pragma once
// The notice shown while the shut-down copies the data file, and the copy itself.
#include "app/backup.h"

#include <QWidget>
#include <memory>

namespace app {

// Shows "Taking auto backup..." without waiting and sets the busy pointer; the notice
// closes itself after 4.5 seconds, or when the returned object is destroyed.
std::unique_ptr<QWidget> showBackupNotice();

}  // namespace app

// Takes the copy (app::backUpDataFile), asking "File already exists, Replace" (default No)
// before replacing a copy of the same name and showing a failure once.
app::BackupOutcome TakeBackup(const QString& dataFile = g_strDataFile);
