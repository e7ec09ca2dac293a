// Loan menu: the loan accounts; the loan books add their entries here as they come.
#include "app/ui/commands/command.h"
#include "loans/ui/loanaccountwindow.h"
#include "loans/ui/loandocentries.h"
#include "loans/ui/loanratewindow.h"
#include "loans/ui/loanrepaymentwindow.h"
#include "loans/ui/loanvoucherwindow.h"
#include "loans/ui/searchloanwindow.h"
#include "loans/ui/viewloanwindow.h"
#include "loans/ui/loanstatementwindow.h"
#include "loans/ui/cashbankbookwindow.h"
#include "loans/ui/progressreportwindow.h"
#include <QCheckBox>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "loans/ui/loannoticewindow.h"
#include "loans/recoverydues.h"

namespace app::commands {

namespace {

// Builds the command of one loan document entry. W picks the window class, and setLoanDocMembers()
// must accept a pointer to it. The access is left at the default of Command, unlike the two
// helpers below, which open their entries to every user.
template <typename W>
Command loanDocCommand(const LoanDocEntry& entry)
{
    // The entry is captured by value: the lambda runs when the user opens the window, long after
    // this call has returned, so it must not hold the reference that was passed in.
    return {.menuName = QLatin1String(entry.menuName),
            .open = windowOf<W>({.members = [entry](W* w) { setLoanDocMembers(w, entry); }}),
            .show = ShowAs::Child};
}

// One of the nine loan lists: its flag, the category filter shown or not, its caption and
// Print shown; open to every user.
Command loanListCommand(const char* menuName, bool frmViewLoan::*flag, bool filterShown, const char* caption)
{
    // The caption is captured as a bare pointer and read only when the window opens, so callers
    // must pass a string literal or other text that lives as long as the table. The same menu name
    // must not be used for two lists, since it is what ties the entry to its menu item.
    return {.menuName = QLatin1String(menuName),
            .open = windowOf<frmViewLoan>({.members =
                                               [flag, filterShown, caption](frmViewLoan* w) {
                                                   // The pointer to member lets one helper serve all
                                                   // nine lists. Just the flag passed in is raised
                                                   // here; the other eight stay as the window's
                                                   // constructor left them, so each list needs a flag
                                                   // of its own.
                                                   w->*flag = true;
                                                   // Label and box are switched together, and in both
                                                   // directions, so the result does not hang on how the
                                                   // form was laid out. "Bond Issued" passes true and
                                                   // shows both; "Share Capital Received" passes false
                                                   // and hides both.
                                                   w->lblLoanPurpose->setVisible(filterShown);
                                                   w->txtLoanPurpose->setVisible(filterShown);
                                                   w->setWindowTitle(QLatin1String(caption));
                                                   w->cmdPrint->setVisible(true);
                                               }}),
            .access = Access::open(),
            .show = ShowAs::Child};
}

// A loan statement: its caption, the category picker and Print shown; open to every user.
template <typename W>
Command loanStatementCommand(const char* menuName, const char* caption)
{
    // No flag is needed here because the window class itself decides which statement is shown.
    // Being a template, it compiles for any W that has lblLoanPurpose, txtLoanPurpose and
    // cmdPrint. The caption pointer must outlive the call, as in loanListCommand().
    return {.menuName = QLatin1String(menuName),
            .open = windowOf<W>({.members =
                                     [caption](W* w) {
                                         w->setWindowTitle(QLatin1String(caption));
                                         w->lblLoanPurpose->setVisible(true);
                                         w->txtLoanPurpose->setVisible(true);
                                         w->cmdPrint->setVisible(true);
                                     }}),
            .access = Access::open(),
            .show = ShowAs::Child};
}

}  // namespace

// Fills the table with the loan entries; the lambdas given here run later, when an entry is
// opened. The search, the lists, the statements, the progress report and the Loan menu's cash book
// set Access::open(). The loan account, the document entries, the View menu's cash book and the
// notices leave the access at its default, so moving an entry from one helper to another also
// changes who may open it.
void loancommands(CommandTable& table)
{
    table.add({.menuName = QStringLiteral("mnuMasterLoanAccount"),
               .open = windowOf<frmLoanAccount>(),
               .show = ShowAs::Child});
    // Share capital, disbursement and insurance share one window class; what sets them apart is
    // the LoanDocEntry that setLoanDocMembers() applies to the window.
    table.add(loanDocCommand<frmLoanReceiptPayment>(kShareCapitalEntry));
    table.add(loanDocCommand<frmLoanReceiptPayment>(kDisbursementEntry));
    table.add(loanDocCommand<frmLoanReceiptPayment>(kInsuranceEntry));
    // A change of rate takes the same route through loanDocCommand() but has its own window class.
    table.add(loanDocCommand<frmLoanChangeInterestRate>(kChangeRateEntry));
    table.add({.menuName = QStringLiteral("mnuLoanReportSearch"),
               .open = windowOf<frmSearchLoan>(),
               .access = Access::open(),
               .show = ShowAs::Child});
    // Traced for this row: opening it sets m_blnBondList, shows the category filter, titles the
    // window "Bond Issued" and shows Print.
    table.add(loanListCommand("mnuLoanReportBondIssued", &frmViewLoan::m_blnBondList, true, "Bond Issued"));
    table.add(loanListCommand("mnuLoanReportLoanAmountGiven", &frmViewLoan::m_blnLoanAmountGiven, true,
                              "Amount Distributed"));
    table.add(loanListCommand("mnuLoanReportShareCapitalReceived", &frmViewLoan::m_blnShareCapitalTaken, false,
                              "Share Capital Received"));
    table.add(loanListCommand("mnuLoanReportInstallmentCollected", &frmViewLoan::m_blnRepaymentCollected, true,
                              "Loan Repayment Received"));
    table.add(loanListCommand("mnuLoanReportInsuranceExpenses", &frmViewLoan::m_blnInsurance, false,
                              "Loan Insurance / Expenses"));
    table.add(loanListCommand("mnuLoanReportLoanInDueDates", &frmViewLoan::m_blnDueList, true, "Due List of Loan"));
    // The notice, order and warrant lists hide the category filter. They are views in frmViewLoan,
    // apart from the frmLoanNotice entries that the loop at the end adds for the same three kinds.
    table.add(loanListCommand("mnuLoanReportNoticeList", &frmViewLoan::m_blnNoticeList, false, "Notice List"));
    table.add(loanListCommand("mnuLoanReportOrderList", &frmViewLoan::m_blnOrderList, false, "Order List"));
    table.add(loanListCommand("mnuLoanReportWarrantList", &frmViewLoan::m_blnWarrantList, false, "Warrant List"));
    table.add(loanDocCommand<frmLoanRepayment>(kRepaymentEntry));
    table.add(loanStatementCommand<frmViewMRS>("mnuLoanReportMonthlyRecoveryStatement", "Monthly Recovery Statement"));
    table.add(loanStatementCommand<frmViewDCB>("mnuLoanReportDemandCollectionBalance", "Demand Collection Balance"));
    // Cash and bank book and monthly progress report.
    table.add({.menuName = QStringLiteral("mnuLoanReportCashBankBook"),
               .open = windowOf<frmLoanCashBankBook>({.members =
                                                          [](frmLoanCashBankBook* w) {
                                                              w->setWindowTitle(QStringLiteral("Cash / Bank Book"));
                                                          }}),
               .access = Access::open(),
               .show = ShowAs::Child});
    // Same window class and title as the entry before it, with two differences: the opening
    // balance box is made visible, though its tick is not touched, and the access stays at the
    // default instead of being open.
    table.add({.menuName = QStringLiteral("mnuViewCashBankBook"),
               .open = windowOf<frmLoanCashBankBook>({.members =
                                                          [](frmLoanCashBankBook* w) {
                                                              w->setWindowTitle(QStringLiteral("Cash / Bank Book"));
                                                              w->chkShowOpeningBalance->setVisible(true);
                                                          }}),
               .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuReportLoanReportMonthlyProgressReport"),
               .open = windowOf<frmLoanMonthlyProgressReport>(
                   {.members = [](frmLoanMonthlyProgressReport* w) {
                       w->setWindowTitle(QStringLiteral("Monthly Progess Report"));
                   }}),
               .access = Access::open(),
               .show = ShowAs::Child});
    // One window class serves notice, order and warrant, so the loop adds three entries that
    // differ only in the values of their info row.
    for (loans::RecoveryKind kind : {loans::kLoanNotice, loans::kLoanOrder, loans::kLoanWarrant}) {
        // The result is dereferenced directly, so recoveryKindInfo() must know every kind named in
        // the loop; a new kind needs its info first. The copy is what the lambda captures, because
        // the loop variable is gone by the time the window opens.
        const loans::RecoveryKindInfo info = *loans::recoveryKindInfo(kind);
        table.add({.menuName = QLatin1String(info.menuName),
                   .open = windowOf<frmLoanNotice>({.members =
                                                        [info](frmLoanNotice* w) {
                                                            // Kind, caption stem and table name come from the
                                                            // same info as the menu name, so an entry cannot
                                                            // open with the table of another kind.
                                                            w->m_intLoanNoticeOrderWarrant = info.kind;
                                                            w->m_strFormCaption = QLatin1String(info.stem);
                                                            w->m_strTableName = QLatin1String(info.tableName);
                                                        }}),
                   .show = ShowAs::Child});
    }
}

}  // namespace app::commands
