// Report menu: the current stock lists and the date-range reports. Each entry asks its
// chooser for the selection; when the user confirms, the report's builder replaces the
// user's rows of its number and a new window shows them: the grouped listing, or for a
// detail report the detail window over the documents the builder chose.
#include "registers/reportbuilders.h"
#include "registers/ui/reportrun.h"
#include "app/ui/commands/command.h"
#include "registers/ui/detailviewer.h"
#include "reports/ui/groupsubgrouplistingwindow.h"
#include "reports/ui/reportchoosers.h"
#include "reports/ui/ticklistwindow.h"

#include <QPushButton>

namespace app::commands {

namespace {

// Makes the callback that shows a finished run. It keeps the chooser's parent and not the chooser,
// so it can run without touching the dialog again; the parent itself must still exist at that
// time. The chooser must not be null, as its parent is read at once.
reportbuilders::ui::OpenReport reportWindowNear(QWidget* chooser)
{
    QWidget* main = chooser->parentWidget();
    return [main](const reportbuilders::RunResult& run, const reportbuilders::Selection& selection) {
        // Both conditions are needed: the dates are dereferenced below, and a selection may come
        // without them. A Detail run for 1 to 30 April opens the detail window with those two
        // dates and the period; a Detail run without dates falls through to the listing.
        if (run.target == reportbuilders::Target::Detail && selection.dates) {
            // The detail window takes the very selection the builder chose its documents by.
            registers::ui::openSalesDetail(run.reportNo, run.subHeading,
                                          {selection.dates->from, selection.dates->to, selection.period}, main);
            // Leaves here so that a run opens one window, not the listing as well.
            return;
        }
        // The listing gets only the number and the subheading, not the selection, so the rows it
        // shows must already have been written under that number.
        reports::ui::openGroupSubGroupListing(run.reportNo, run.subHeading, main);
    };
}

// An entry whose report is bounded by dates. Entries without a rights name open for
// every user.
struct DateReport {
    // The texts are plain pointers to literals, so the table needs no set-up at start;
    // reportcommands() turns them into Qt strings.
    const char* menuName;
    // Titles the chooser only and need not be unique: "User Collection" stands in three rows. The
    // menu name and the report number are what tell rows apart.
    const char* chooserCaption;
    // Passed to runFromChooser() to pick the builder, and used again to find the rows to show.
    int reportNo;
    // The null default lets a row leave the name out, which opens the entry to every user. The two
    // VAT rows that set it repeat their own menu name.
    const char* rightsName = nullptr;
};

// Each row becomes one menu entry, so a further date report needs a row here and a number that the
// builders know, but no new code in reportcommands().
const DateReport kDateReports[] = {
    {"mnuReportSaleSummary", "Sale - Summary", reportbuilders::kSaleSummary},
    {"mnuReportSaleSummaryDateWise", "User Collection", reportbuilders::kSaleSummaryDateWise},
    {"mnuReportSaleOrderBySlipNo", "Sale - Slip", reportbuilders::kSaleSlipNo},
    {"mnuReportSaleOrderByBrand", "Sale - Brand", reportbuilders::kSaleBrand},
    {"mnuReportSaleOrderByCategory", "Sale - Category", reportbuilders::kSaleCategory},
    {"mnuReportUserCollectionSummary", "User Collection", reportbuilders::kUserCollectionSummary},
    {"mnuReportUserCollectionDetail", "User Collection", reportbuilders::kUserCollectionDetail},
    // Income / Expense
    {"mnuReportIEIncomeSummary", "Income - Summary", reportbuilders::kIncomeSummary},
    {"mnuReportIEIncomeDetail", "Income - Detail", reportbuilders::kIncomeDetail},
    {"mnuReportIEIncomeHeadWise", "Income - Head wise", reportbuilders::kIncomeHeadWise},
    {"mnuReportIEExpenseSummary", "Expense - Summary", reportbuilders::kExpenseSummary},
    {"mnuReportIEExpenseDetail", "Expense - Detail", reportbuilders::kExpenseDetail},
    {"mnuReportIEExpenseHeadWise", "Expense - Head wise", reportbuilders::kExpenseHeadWise},
    // Purchases and returns. Both return summaries share the chooser caption, but each
    // writes its own report number, so neither replaces the other's rows.
    {"mnuReportPurchaseSummary", "Purchase - Summary", reportbuilders::kPurchaseSummary},
    {"mnuReportPurchaseOrderByParty", "Purchase - Party", reportbuilders::kPurchaseParty},
    {"mnuReportPurchaseOrderByBrand", "Purchase - Brand", reportbuilders::kPurchaseBrand},
    {"mnuReportPurchaseOrderByCategory", "Purchase - Category", reportbuilders::kPurchaseCategory},
    {"mnuReportSaleReturnDetail", "Sale - Detail", reportbuilders::kSaleReturnDetail},
    {"mnuReportSaleReturnSummary", "Sale - Summary", reportbuilders::kSaleReturnSummary},
    {"mnuReportPurchaseReturnDetail", "Purchase Return - Detail", reportbuilders::kPurchaseReturnDetail},
    {"mnuReportPurchaseReturnSummary", "Sale - Summary", reportbuilders::kPurchaseReturnSummary},
    // Sale and purchase detail; the VAT-era sale reports.
    {"mnuReportSaleDetail", "Sale - Detail", reportbuilders::kSaleDetail},
    {"mnuReportSaleVATFree", "Sale - VAT Free", reportbuilders::kSaleVATFree, "mnuReportSaleVATFree"},
    {"mnuReportSaleVATSummary", "Sale - VAT Summary", reportbuilders::kSaleVATSummary, "mnuReportSaleVATSummary"},
    {"mnuReportSaleUnderCompositionScheme", "Sale - Composition Scheme", reportbuilders::kSaleCompositionScheme},
    {"mnuReportPurchaseDetail", "Purchase - Detail", reportbuilders::kPurchaseDetail},
};

// Has no rights name, unlike DateReport: these entries leave the access at its default and are not
// opened to every user.
struct StockReport {
    const char* menuName;
    const char* chooserCaption;
    // Names the table whose rows the chooser offers for ticking.
    const char* table;
    int reportNo;
};

// Traced for the second row: the chooser is titled "Select Brand", lists MBrand, and its ticks go
// to the builder of kCurrentStockBrand.
const StockReport kStockReports[] = {
    {"mnuReportCurrentStockCategory", "Select Category", "MCategory", reportbuilders::kCurrentStockCategory},
    {"mnuReportCurrentStockBrand", "Select Brand", "MBrand", reportbuilders::kCurrentStockBrand},
};

}  // namespace

// Turns both tables into entries with the same flow: a chooser dialog opens, runFromChooser()
// takes the user's selection from it once it is shown, and the callback of reportWindowNear()
// opens the result. The date reports use a date-range chooser, the stock reports a tick list.
void reportcommands(CommandTable& table)
{
    for (const DateReport& r : kDateReports) {
        // Caption and number are copied into locals that the lambdas capture by value, because
        // they run when the user opens the entry, after the loop has ended.
        const QString caption = QLatin1String(r.chooserCaption);
        const int reportNo = r.reportNo;
        table.add({.menuName = QLatin1String(r.menuName),
                   .open = windowOf<frmRptDateFromTo>({.members =
                                                           [caption](frmRptDateFromTo* w) {
                                                               w->setWindowTitle(caption);
                                                               // The chooser's own printer button is hidden, since
                                                               // the result is shown in a separate window.
                                                               w->cmdPrinter->setVisible(false);
                                                           },
                                                       .afterShow =
                                                           [reportNo](frmRptDateFromTo* w) {
                                                               // reportWindowNear() is called here, while the
                                                               // chooser is still there to be asked for its parent.
                                                               reportbuilders::ui::runFromChooser(*w, reportNo,
                                                                                                  reportWindowNear(w));
                                                           }}),
                   .access = r.rightsName ? Access::asked(QLatin1String(r.rightsName)) : Access::open(),
                   .show = ShowAs::Dialog});
    }
    // Differs from the loop above in the list to load and in the access, which is not set here.
    for (const StockReport& r : kStockReports) {
        const QString caption = QLatin1String(r.chooserCaption);
        const QString listTable = QLatin1String(r.table);
        const int reportNo = r.reportNo;
        table.add({.menuName = QLatin1String(r.menuName),
                   .open = windowOf<frmRptList>({.members =
                                                     [caption, listTable](frmRptList* w) {
                                                         w->setWindowTitle(caption);
                                                         w->cmdPrinter->setVisible(false);
                                                         // A separate text from the window title: both stock
                                                         // entries share "Current Stock", while the title
                                                         // names what to select.
                                                         w->strFormCaption = QStringLiteral("Current Stock");
                                                         // Must be in place before ShowForm() is called in
                                                         // the afterRights step; keep it in the members step.
                                                         w->strListTableName = listTable;
                                                     },
                                                 .afterRights =
                                                     [](frmRptList* w) {
                                                         // The tick list needs this extra call, which the
                                                         // date chooser does without.
                                                         w->ShowForm();
                                                         // No failure is reported from here, so the entry
                                                         // always goes on; the hook returns false where
                                                         // opening has to stop.
                                                         return true;
                                                     },
                                                 .afterShow =
                                                     [reportNo](frmRptList* w) {
                                                         // The same runner as for the dates, with a tick list
                                                         // as chooser. If its selection carries no dates,
                                                         // reportWindowNear() shows the listing.
                                                         reportbuilders::ui::runFromChooser(*w, reportNo,
                                                                                            reportWindowNear(w));
                                                     }}),
                   .show = ShowAs::Dialog});
    }
}

}  // namespace app::commands
