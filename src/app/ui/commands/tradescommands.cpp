// Trades: Transaction > Agent Bill.
#include "app/ui/commands/command.h"
#include "trades/ui/agentbillwindow.h"

namespace app::commands {

void tradescommands(CommandTable& table)
{
    table.add({.menuName = QStringLiteral("mnuTransactionAgentBill"), .open = windowOf<frmAgentBill>(),
               .show = ShowAs::Child});
}

}  // namespace app::commands
