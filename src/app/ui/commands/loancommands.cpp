// Loan menu: the loan accounts; the loan books add their entries here as they come.
#include "app/ui/commands/command.h"
#include "loans/ui/loanaccountwindow.h"
#include "loans/ui/loandocentries.h"
#include "loans/ui/loanratewindow.h"
#include "loans/ui/loanrepaymentwindow.h"
#include "loans/ui/loanvoucherwindow.h"

namespace app::commands {

namespace {

template <typename W>
Command loanDocCommand(const LoanDocEntry& entry)
{
    return {.menuName = QLatin1String(entry.menuName),
            .open = windowOf<W>({.members = [entry](W* w) { setLoanDocMembers(w, entry); }}),
            .show = ShowAs::Child};
}

}  // namespace

void loancommands(CommandTable& table)
{
    table.add({.menuName = QStringLiteral("mnuMasterLoanAccount"),
               .open = windowOf<frmLoanAccount>(),
               .show = ShowAs::Child});
    table.add(loanDocCommand<frmLoanReceiptPayment>(kShareCapitalEntry));
    table.add(loanDocCommand<frmLoanReceiptPayment>(kDisbursementEntry));
    table.add(loanDocCommand<frmLoanReceiptPayment>(kInsuranceEntry));
    table.add(loanDocCommand<frmLoanChangeInterestRate>(kChangeRateEntry));
    table.add(loanDocCommand<frmLoanRepayment>(kRepaymentEntry));
}

}  // namespace app::commands
