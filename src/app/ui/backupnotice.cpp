/*
 * Puts up the modeless backup notice and runs the data file copy; the two functions do not call
 * each other, so the caller shows the notice first and holds it during the copy.
 */
#include "app/ui/backupnotice.h"

#include "core/messages.h"
#include "core/ui/saveoutcome.h"
#include "core/ui/savingdialog.h"

#include <QLabel>

namespace app {

std::unique_ptr<QWidget> showBackupNotice()
{
    auto notice = std::make_unique<frmSavingDialog>();
    notice->SkinLabel1->setText(QStringLiteral("Taking auto backup..."));
    notice->show();
    return notice;
}

}  // namespace app

app::BackupOutcome TakeBackup(const QString& dataFile)
{
    const app::BackupResult r = app::backUpDataFile(dataFile, []() {
        return askYesNo(QStringLiteral("File already exists, Replace"), QString(), MsgAnswer::No);
    });
    // Runs whatever the outcome, so a caller only has to act on the returned value.
    showFailure(r.failure);
    return r.outcome;
}
