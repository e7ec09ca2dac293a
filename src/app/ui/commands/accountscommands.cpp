// Transaction menu: receipts and payments, one window over either table; income and
// expense vouchers, one window of either kind. Loan > Member Fee and the View menu's
// income and expense search.
#include "accounts/ui/cataloguewindow.h"
#include "accounts/ui/incomeexpenseswindow.h"
#include "accounts/ui/memberfeewindow.h"
#include "accounts/ui/receiptspaymentswindow.h"
#include "accounts/ui/searchincomeexpensewindow.h"
#include "accounts/ui/voucherfields.h"
#include "app/ui/commands/command.h"
#include "core/globals.h"

#include <QLabel>

namespace app::commands {

namespace {

WindowFactory voucherWindow(const QString& caption, const QString& table, bool isPayment)
{
    return windowOf<frmReciptsPayments>({.members =
                                             [caption, table, isPayment](frmReciptsPayments* w) {
                                                 w->m_strFormCaption = caption;
                                                 w->m_strTableName = table;
                                                 w->m_blnIsPayment = isPayment;
                                             },
                                         // The window's own load leaves the party label as
                                         // it is; a hostel's receipts name students.
                                         .afterShow =
                                             [](frmReciptsPayments* w) {
                                                 if (g_blnUseAsHostelSoftware)
                                                     w->fraDetail->lblPartyName->setText(
                                                         QStringLiteral("Student Name"));
                                             }});
}

WindowFactory incomeExpenseWindow(bool isIncome)
{
    return windowOf<frmIncomeExpenses>({.members = [isIncome](frmIncomeExpenses* w) { w->m_blnIsIncome = isIncome; }});
}

}  // namespace

void accountscommands(CommandTable& table)
{
    table.add({.menuName = QStringLiteral("mnuTransactionReceipts"),
               .open = voucherWindow(QStringLiteral("Receipts "), QStringLiteral("Receipts"), false),
               .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuTransactionPayments"),
               .open = voucherWindow(QStringLiteral("Payments "), QStringLiteral("Payments"), true),
               .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuTransactionIncome"), .open = incomeExpenseWindow(true), .show = ShowAs::Child});
    table.add(
        {.menuName = QStringLiteral("mnuTransactionExpenses"), .open = incomeExpenseWindow(false), .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuMasterLoanMemberFee"),
               .open = windowOf<frmVoucher>({.members =
                                                 [](frmVoucher* w) {
                                                     w->m_strFormCaption = QStringLiteral("Members Fees ");
                                                     w->m_strTableName = QStringLiteral("ReceiptsMembers");
                                                     w->m_blnIsPayment = true;
                                                 }}),
               .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuViewSearchIncomeExpense"),
               .open = windowOf<frmSearchIncomeExpense>(),
               .show = ShowAs::Child});
    // View > Search: the item catalogue.
    table.add({.menuName = QStringLiteral("mnuViewSearch"), .open = windowOf<frmView>(), .show = ShowAs::Child});
}

}  // namespace app::commands
