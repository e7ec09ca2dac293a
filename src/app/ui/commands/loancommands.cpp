// Loan menu: the loan accounts; the loan books add their entries here as they come.
#include "app/ui/commands/command.h"
#include "loans/ui/loanaccountwindow.h"

namespace app::commands {

void loancommands(CommandTable& table)
{
    table.add({.menuName = QStringLiteral("mnuMasterLoanAccount"),
               .open = windowOf<frmLoanAccount>(),
               .show = ShowAs::Child});
}

}  // namespace app::commands
