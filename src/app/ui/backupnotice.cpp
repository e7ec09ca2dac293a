#include "app/ui/backupnotice.h"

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
