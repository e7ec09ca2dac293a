// The menu bar's own entry Send SMS: the bulk SMS window, for every user.
#include "app/ui/commands/command.h"
#include "sms/ui/sendsmswindow.h"

namespace app::commands {

void smscommands(CommandTable& table)
{
    table.add({.menuName = QStringLiteral("mnuSendSMS"),
               .open = windowOf<frmSendSMS>(),
               .access = Access::open(),
               .show = ShowAs::Child});
}

}  // namespace app::commands
