// Transaction menu: receipts and payments, one window over either table; income and
// expense vouchers, one window of either kind. Loan > Member Fee and the View menu's
// income and expense search.
#include "accounts/ui/cataloguewindow.h"
#include "accounts/ui/incomeexpenseswindow.h"
#include "accounts/ui/memberfeewindow.h"
#include "accounts/ui/receiptspaymentswindow.h"
#include "accounts/ui/searchincomeexpensewindow.h"
#include "registers/ui/viewreceiptpaymentwindow.h"
#include "registers/ui/viewregisterwindow.h"
#include "accounts/ui/voucherfields.h"
#include "app/ui/commands/command.h"
#include "core/clock.h"
#include "core/companyoptions.h"
#include "core/globals.h"
#include "core/ui/childwindow.h"
#include "core/ui/datebox.h"
#include "core/ui/documentwindows.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace app::commands {

namespace {

// The three arguments are copied into the members step because the factory runs later, at each
// pick, long after this call has returned. windowOf runs members straight after construction, so
// caption, table and kind are in place before the rights check and before the window shows. The
// Receipts row passes table "Receipts" with isPayment false, the Payments row "Payments" with
// true.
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
                                                 // The flag is read at each pick, once the window is
                                                 // up, not when the table is built. When it is false
                                                 // the label is left alone.
                                                 if (g_blnUseAsHostelSoftware)
                                                     w->fraDetail->lblPartyName->setText(
                                                         QStringLiteral("Student Name"));
                                             }});
}

// One class serves both entries, and m_blnIsIncome is set before the window is shown: true for
// income, false for expenses.
WindowFactory incomeExpenseWindow(bool isIncome)
{
    return windowOf<frmIncomeExpenses>({.members = [isIncome](frmIncomeExpenses* w) { w->m_blnIsIncome = isIncome; }});
}

// Lists and ledgers open a stored voucher read-only: the window gets no rights.
void registerVoucherWindows()
{
    // A lambda that returns the opener to register. The inner one copies its captures, since it is
    // called long after registerVoucherWindows has ended, with the voucher's code as its second
    // argument.
    const auto voucher = [](const QString& caption, const QString& table, bool isPayment) {
        return [caption, table, isPayment](QWidget* near, const QString& code) {
            auto* w = new frmReciptsPayments();
            w->m_strFormCaption = caption;
            w->m_strTableName = table;
            w->m_blnIsPayment = isPayment;
            // The caption, table and kind are set above, so getDetail already finds them when it
            // loads the voucher. Showing comes last, with the detail filled in.
            w->getDetail(code);
            showChildWindow(w, near);
        };
    };
    registerDocumentWindow(documentkind::kReceipt, voucher(QStringLiteral("Receipts "), QStringLiteral("Receipts"), false));
    registerDocumentWindow(documentkind::kPayment, voucher(QStringLiteral("Payment "), QStringLiteral("Payments"), true));
    // The same two-step opener for income and expense vouchers, where a single flag takes the
    // place of caption, table and kind. It too must be set before getDetail runs.
    const auto incomeExpense = [](bool isIncome) {
        return [isIncome](QWidget* near, const QString& code) {
            auto* w = new frmIncomeExpenses();
            w->m_blnIsIncome = isIncome;
            w->getDetail(code);
            showChildWindow(w, near);
        };
    };
    registerDocumentWindow(documentkind::kIncome, incomeExpense(true));
    registerDocumentWindow(documentkind::kExpense, incomeExpense(false));
}

// The View menu's transaction lists: one window preset to a kind.
struct ViewList {
    const char* menuName;
    const char* caption;
    // A pointer to the check box member that picks the list's kind. viewListWindow applies it to
    // the window it has just made, so a new kind needs only a row here and no branch in the code.
    QCheckBox* frmViewReceiptPayment::*flag;
    bool periodOption;  // the working period for the firms that open lists on it, else today
    bool extras;        // Show Detail, Excel and the brand filter
    bool hostelLabel;   // a hostel's list names students
    // Null becomes an empty name in accountscommands, and Command::rightsName() then falls back to
    // the menu name. So mnuViewSale asks for its own rights, while mnuViewStudentOutpass asks for
    // mnuViewStudentOutPass, which differs in the capital P.
    const char* rightsEntry = nullptr;  // the rights row, where it is not the entry's own name
    bool layOutAfterShow = false;       // the list's own headings show before the first Show
};

// Each row becomes a menu command in the loop of accountscommands. The values follow the field
// order of ViewList, so a new field without a default, or a changed order, means going through
// every row. The last two may be left out and then stay null and false.
const ViewList kViewLists[] = {
    {"mnuViewSale", "View Sales", &frmViewReceiptPayment::chkSales, true, true, false},
    {"mnuViewPurchase", "View Purchase", &frmViewReceiptPayment::chkPurchase, true, false, false},
    {"mnuViewRecipts", "View Receipts", &frmViewReceiptPayment::chkReceipts, true, false, true},
    {"mnuViewPayments", "View Payments", &frmViewReceiptPayment::chkPayments, true, false, true},
    {"mnuViewSaleReturn", "View Sale Return", &frmViewReceiptPayment::chkSaleReturn, false, true, false},
    {"mnuViewPurchaseReturn", "View Purchase Return", &frmViewReceiptPayment::chkPurchaseReturn, true, true, false},
    {"mnuViewIncome", "View Income", &frmViewReceiptPayment::chkIncome, true, false, false},
    {"mnuViewExpense", "View Expense", &frmViewReceiptPayment::chkExpense, true, false, false},
    {"mnuViewWineEntry", "View Wine Entry", &frmViewReceiptPayment::chkWineEntry, false, false, false},
    {"mnuViewStudentOutpass", "View Student Out Pass", &frmViewReceiptPayment::chkStudentOutpass, false, false, true,
     "mnuViewStudentOutPass", true},
};

// Turns a row into a factory. Both steps hold their own copy of the row, whose strings are
// literals, so nothing in them can go stale between building the table and a pick.
WindowFactory viewListWindow(const ViewList& list)
{
    return windowOf<frmViewReceiptPayment>(
        {.members =
             [list](frmViewReceiptPayment* w) {
                 w->setWindowTitle(QString::fromLatin1(list.caption));
                 (w->*list.flag)->setChecked(true);
                 // The extra controls are only ever switched on here; for a row without extras
                 // they keep the visibility the window gave them.
                 if (list.extras)
                     for (QWidget* c : std::initializer_list<QWidget*>{w->chkShowDetail, w->cmdExcel, w->lblBrand,
                                                                       w->txtBrand})
                         c->setVisible(true);
                 // Both the row and the company option must agree. With the option on, View Sales
                 // covers g_dtDateFrom to g_dtDateTo, while View Wine Entry still covers today to
                 // today because its periodOption is false. The option and dates are read at each
                 // pick, so a changed working period applies to the next window opened.
                 const bool period = list.periodOption && companyOption(CompanyOption::ViewListsOnWorkingPeriod);
                 w->dtpFrom->setDate(period ? g_dtDateFrom : Clock::today());
                 w->dtpTo->setDate(period ? g_dtDateTo : Clock::today());
             },
         .afterShow =
             [list](frmViewReceiptPayment* w) {
                 if (list.hostelLabel && g_blnUseAsHostelSoftware)
                     w->lblPartyName->setText(QStringLiteral("Student Name"));
                 // Comes after the party label is set, and before showWindow fits the frame to its
                 // grids, so the fitting sees the headings this call lays out.
                 if (list.layOutAfterShow) w->setGrid();
             }});
}

// Register > Sale Register - GST (0) and Purchase Register - GST (1).
WindowFactory registerWindow(bool sales)
{
    // The argument is a yes or no, not the menu index: index 0 passes true for sales and index 1
    // passes false for purchases. Both dates start at today, whatever the working period is.
    return windowOf<frmViewRegister>({.members = [sales](frmViewRegister* w) {
        w->setWindowTitle(sales ? QStringLiteral("View Sales") : QStringLiteral("View Purchase"));
        (sales ? w->chkSales : w->chkPurchase)->setChecked(true);
        w->dtpFrom->setDate(Clock::today());
        w->dtpTo->setDate(Clock::today());
    }});
}

}  // namespace

// Adds the rows and also registers the document openers. A name must be added once only, or once
// per index for a shared name, because CommandTable::find returns the first row that fits and add
// does not check for duplicates.
void accountscommands(CommandTable& table)
{
    // No access is given, so the rights are asked under the entry's own name. The way of showing
    // has to be stated, since a row without it opens as a modal dialog.
    table.add({.menuName = QStringLiteral("mnuTransactionReceipts"),
               .open = voucherWindow(QStringLiteral("Receipts "), QStringLiteral("Receipts"), false),
               .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuTransactionPayments"),
               .open = voucherWindow(QStringLiteral("Payments "), QStringLiteral("Payments"), true),
               .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuTransactionIncome"), .open = incomeExpenseWindow(true), .show = ShowAs::Child});
    table.add(
        {.menuName = QStringLiteral("mnuTransactionExpenses"), .open = incomeExpenseWindow(false), .show = ShowAs::Child});
    // Takes the same three opening members as voucherWindow, but on another window class and with
    // no step after showing, so it is written out here.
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
    // Not a menu row: these openers are called by code that holds a voucher's code. Registering
    // them here makes them ready as soon as the table has been built.
    registerVoucherWindows();
    for (const ViewList& list : kViewLists)
        table.add({.menuName = QString::fromLatin1(list.menuName),
                   .open = viewListWindow(list),
                   .access = Access::asked(list.rightsEntry ? QString::fromLatin1(list.rightsEntry) : QString()),
                   .show = ShowAs::Child});
    // Two rows share this menu name and are told apart by index. Asking find for index 1 skips
    // this row and returns the next one; asking without an index returns this one, as it comes
    // first. Each has its own rights name, so a user may be given the sales register without the
    // purchase register.
    table.add({.menuName = QStringLiteral("mnuGSTRegister"),
               .index = 0,
               .open = registerWindow(true),
               .access = Access::asked(QStringLiteral("mnuViewGSTSaleRegister")),
               .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuGSTRegister"),
               .index = 1,
               .open = registerWindow(false),
               .access = Access::asked(QStringLiteral("mnuViewGSTPurchaseRegister")),
               .show = ShowAs::Child});
    // View > Search: the item catalogue.
    table.add({.menuName = QStringLiteral("mnuViewSearch"), .open = windowOf<frmView>(), .show = ShowAs::Child});
}

}  // namespace app::commands
