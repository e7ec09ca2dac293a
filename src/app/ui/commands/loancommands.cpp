// Loan menu: the loan accounts; the loan books add their entries here as they come.
#include "app/ui/commands/command.h"
#include "loans/ui/loanaccountwindow.h"
#include "loans/ui/loandocentries.h"
#include "loans/ui/loanratewindow.h"
#include "loans/ui/loanvoucherwindow.h"
#include "loans/ui/loannoticewindow.h"
#include "loans/recoverydues.h"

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
    for (loans::RecoveryKind kind : {loans::kLoanNotice, loans::kLoanOrder, loans::kLoanWarrant}) {
        const loans::RecoveryKindInfo info = *loans::recoveryKindInfo(kind);
        table.add({.menuName = QLatin1String(info.menuName),
                   .open = windowOf<frmLoanNotice>({.members =
                                                        [info](frmLoanNotice* w) {
                                                            w->m_intLoanNoticeOrderWarrant = info.kind;
                                                            w->m_strFormCaption = QLatin1String(info.stem);
                                                            w->m_strTableName = QLatin1String(info.tableName);
                                                        }}),
                   .show = ShowAs::Child});
    }
}

}  // namespace app::commands
