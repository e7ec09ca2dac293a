// The Report menu's current stock and sale entries: each opens its chooser with its
// caption and without Printer; Screen replaces the user's rows and opens a listing;
// Close opens nothing and leaves the rows; a failed run shows its error and opens nothing.
#include "commandtest.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "registers/ui/detailviewer.h"
#include "reports/ui/groupsubgrouplistingwindow.h"
#include "reports/ui/reportchoosers.h"
#include "reports/ui/ticklistwindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace {

using reports::ui::frmRptGroupSubGroupListing;

// The fixture holds one sale, slip S-9 of 30 June 2019 in exhibition 3, and one older row in
// crptFields. The tests drive a menu entry, answer its chooser from a handler and then judge the
// result two ways: by the titles of the windows under main, and by the rows left in crptFields for
// a report number.
class ReportCommandTest : public MenuCommandTest {
protected:
    void SetUp() override
    {
        MenuCommandTest::SetUp();
        // The real date has to be saved before the next lines overwrite the global, because
        // TearDown puts it back from here.
        m_today = g_dtToday;
        g_strExhibitionCode = QStringLiteral("3");
        // A fixed day makes the titles predictable: the choosers start from g_dtToday, so an
        // unchanged range reads "(30/06/2019 - 30/06/2019)", and rows dated 2019-06-30 fall inside
        // it.
        g_dtToday = QDate(2019, 6, 30);
        // This row is a marker for report 101 of user 1. After a successful run it must be gone,
        // with S-9 in its place; after Close or a failed run it must still be there.
        insertRow("crptFields", {{"ReportType", 101}, {"UserCode", 1}, {"Group", "kept"}});
        insertRow("SalesMain", {{"Code", 1}, {"Name", 1}, {"Date", "2019-06-30"}, {"RefferenceNo", "S-9"},
                                {"IsInUse", 1}, {"ExhibitionCode", 3}, {"NetAmount", 10}});
        insertRow("SalesSub", {{"Code", 1}, {"SlNo", 1}, {"ItemCode", 1}, {"TotalQty", 1}});
    }
    void TearDown() override
    {
        g_dtToday = m_today;
        // Globals outlive a test, so the print device goes back to 1 whatever value the test's
        // choosers left in it.
        g_intPrintDevice = 1;
        MenuCommandTest::TearDown();
    }

    // Reads back the groups of one report number for user 1, in the order they were inserted,
    // since rowid grows with insertion here. No rows give an empty list, while a row whose group
    // is blank gives a list holding one empty string; the VAT test relies on that difference.
    // Group is an SQL keyword, hence the quotes around it.
    QStringList partition(int number)
    {
        QStringList groups;
        QSqlQuery q = sql("SELECT \"Group\" FROM crptFields WHERE ReportType = ? AND UserCode = 1 ORDER BY rowid", {number});
        while (q.next()) groups << q.value(0).toString();
        return groups;
    }
    // findChildren searches the whole tree below main, so it reaches listings nested in MDI
    // subwindows. Listings from earlier runs in the same test are still counted as long as they
    // are open, and the order is that of the object tree, so callers sort the titles or look for
    // one of them.
    QStringList listings()
    {
        QStringList titles;
        for (auto* w : main->findChildren<frmRptGroupSubGroupListing*>()) titles << w->windowTitle();
        return titles;
    }
    // Runs a date-range entry and asks its chooser for the report on screen; whether the
    // chooser showed, captioned and without Printer.
    bool runOnScreen(const char* menu, const char* caption)
    {
        bool seen = false;
        // The handler is armed before run because the chooser is answered while run is still going
        // on; seen is read as soon as run returns. If no chooser of this type opens, seen stays
        // false and the caller's EXPECT_TRUE fails.
        onNextModal<frmRptDateFromTo>([&](frmRptDateFromTo* w) {
            seen = true;
            EXPECT_EQ(w->windowTitle(), caption);
            EXPECT_FALSE(w->cmdPrinter->isVisible());
            w->cmdScreen->click();
        });
        run(menu);
        return seen;
    }

    // Runs a date-range entry and leaves its chooser by Screen or Close; the chooser's
    // caption, or "" when none opened.
    QString chooserCaption(const char* menu, bool screen)
    {
        // Stays empty unless the chooser shows, so a missing chooser fails the caller's comparison
        // with the caption instead of passing unnoticed.
        QString seen;
        onNextModal<frmRptDateFromTo>([&seen, screen](frmRptDateFromTo* w) {
            seen = w->windowTitle();
            (screen ? w->cmdScreen : w->cmdClose)->click();
        });
        run(menu);
        return seen;
    }

private:
    QDate m_today;
};

// No right is granted before these entries run, which is what shows that they are open to every
// user. Three of the seven share the caption "User Collection", so the listing titles are needed
// to tell their reports apart.
TEST_F(ReportCommandTest, SaleEntriesOpenTheirChooserAndListingForEveryUser)
{
    const struct {
        const char* menu;
        const char* caption;
        int number;
    } entries[] = {
        {"mnuReportSaleOrderBySlipNo", "Sale - Slip", 101},
        {"mnuReportSaleOrderByBrand", "Sale - Brand", 102},
        {"mnuReportSaleOrderByCategory", "Sale - Category", 103},
        {"mnuReportSaleSummary", "Sale - Summary", 104},
        {"mnuReportSaleSummaryDateWise", "User Collection", 110},
        {"mnuReportUserCollectionSummary", "User Collection", 301},
        {"mnuReportUserCollectionDetail", "User Collection", 302},
    };
    for (const auto& e : entries) {
        bool seen = false;
        onNextModal<frmRptDateFromTo>([&](frmRptDateFromTo* w) {
            seen = true;
            EXPECT_EQ(w->windowTitle(), e.caption);
            EXPECT_FALSE(w->cmdPrinter->isVisible());
            // The starting date is the reason this loop has its own handler instead of calling
            // runOnScreen, which does not look at it.
            EXPECT_EQ(w->dtpDateFrom->date(), g_dtToday);
            w->cmdScreen->click();
        });
        run(e.menu);
        EXPECT_TRUE(seen) << e.menu;
    }
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    const QStringList titles = listings();
    // Nothing closes a listing between entries, so seven entries must leave seven windows. The
    // ASSERT stops here if one is absent, before the titles are looked up.
    ASSERT_EQ(titles.size(), 7);
    EXPECT_TRUE(titles.contains("Sale Report - Slip No (30/06/2019 - 30/06/2019)"));
    EXPECT_TRUE(titles.contains("User Collection - Detail (30/06/2019 - 30/06/2019)"));
    // An exact match proves replacement: had the run only appended, the list would be "kept",
    // "S-9".
    EXPECT_EQ(partition(101), QStringList{"S-9"});
}

TEST_F(ReportCommandTest, PurchaseAndReturnEntriesOpenTheirChooserAndListingForEveryUser)
{
    // The purchase has an empty party code. It therefore counts in the summary, grouped under its
    // day, but gives report 201 nothing to list.
    insertRow("PurchaseMain", {{"Code", 1}, {"Name", 4}, {"Date", "2019-06-30"}, {"PartyCode", ""},
                               {"IsInUse", 1}, {"ExhibitionCode", 3}});
    insertRow("SaleReturnMain", {{"Code", 1}, {"Name", 6}, {"Date", "2019-06-30"}, {"IsInUse", 1},
                                 {"ExhibitionCode", 3}});
    // A marker in the purchase return's partition. It must survive the five entries of the loop,
    // the sale return summary (262) among them, and disappear only when the purchase return
    // summary itself runs.
    insertRow("crptFields", {{"ReportType", 282}, {"UserCode", 1}, {"Group", "purchase returns"}});
    const struct {
        const char* menu;
        const char* caption;
        int number;
        const char* title;
    } entries[] = {
        {"mnuReportPurchaseSummary", "Purchase - Summary", 204, "Purchase Report - Summary"},
        {"mnuReportPurchaseOrderByParty", "Purchase - Party", 201, "Purchase Report - Party"},
        {"mnuReportPurchaseOrderByBrand", "Purchase - Brand", 202, "Purchase Report - Brand"},
        {"mnuReportPurchaseOrderByCategory", "Purchase - Category", 203, "Purchase Report - Category"},
        {"mnuReportSaleReturnSummary", "Sale - Summary", 262, "Sale Return Report - Summary"},
    };
    QStringList expected;
    for (const auto& e : entries) {
        EXPECT_TRUE(runOnScreen(e.menu, e.caption)) << e.menu;
        expected << QStringLiteral("%1 (30/06/2019 - 30/06/2019)").arg(QLatin1String(e.title));
    }
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    QStringList titles = listings();
    titles.sort();
    expected.sort();
    // Both lists are sorted first because the window order is not part of the rule. Comparing them
    // whole also catches an extra or doubled listing, which a contains check would miss.
    EXPECT_EQ(titles, expected);
    EXPECT_EQ(partition(204), QStringList{"30/06/2019"});
    EXPECT_TRUE(partition(201).isEmpty()) << "a purchase without a party is not listed by supplier";
    EXPECT_EQ(partition(262), QStringList{"30/06/2019"}) << "the sale return summary writes its own number";
    EXPECT_EQ(partition(282), QStringList{"purchase returns"});

    // The chooser caption is the same as for the sale return summary, so the number and the
    // listing title are what separate the two. No purchase return is inserted in this test: the
    // run clears the marker from 282 and writes nothing, and 262 keeps its row.
    EXPECT_TRUE(runOnScreen("mnuReportPurchaseReturnSummary", "Sale - Summary"));
    EXPECT_TRUE(partition(282).isEmpty());
    EXPECT_EQ(partition(262), QStringList{"30/06/2019"});
    EXPECT_TRUE(listings().contains("Purchase Return Report - Summary (30/06/2019 - 30/06/2019)"));
}

TEST_F(ReportCommandTest, IncomeExpenseEntriesOpenTheirChooserAndListingForEveryUser)
{
    insertRow("MIncomeExpense", {{"Code", 1}, {"Name", "Rent"}});
    // The same document goes into both books, with table names built from the loop value:
    // IncomeMain and IncomeSub, then ExpenseMain and ExpenseSub. As dates, head and amounts are
    // equal, the report numbers and titles are what keep the two books apart below.
    for (const char* book : {"Income", "Expense"}) {
        insertRow(QStringLiteral("%1Main").arg(book), {{"Code", 1}, {"Name", 4}, {"Date", "2019-06-30"},
                                                       {"PartyName", book}, {"TotalAmount", 25},
                                                       {"IsInUse", 1}, {"ExhibitionCode", 3}});
        insertRow(QStringLiteral("%1Sub").arg(book), {{"Code", 1}, {"SlNo", 1}, {"IncomeExpenseCode", 1},
                                                      {"Description", "April"}, {"Amount", 25}, {"IsInUse", 1}});
    }
    const struct {
        const char* menu;
        const char* caption;
        int number;
        const char* title;
        // The group expected in crptFields: summary and detail group by day, the head-wise reports
        // by the name that IncomeExpenseCode 1 has in MIncomeExpense, "Rent".
        const char* group;
    } entries[] = {
        {"mnuReportIEIncomeSummary", "Income - Summary", 401, "Income Report - Summary", "30/06/2019"},
        {"mnuReportIEIncomeDetail", "Income - Detail", 402, "Income Report - Detail", "30/06/2019"},
        {"mnuReportIEIncomeHeadWise", "Income - Head wise", 403, "Income Report - Head wise", "Rent"},
        {"mnuReportIEExpenseSummary", "Expense - Summary", 404, "Expense Report - Summary", "30/06/2019"},
        {"mnuReportIEExpenseDetail", "Expense - Detail", 405, "Expense Report - Detail", "30/06/2019"},
        {"mnuReportIEExpenseHeadWise", "Expense - Head wise", 406, "Expense Report - Head wise", "Rent"},
    };
    for (const auto& e : entries) {
        EXPECT_TRUE(runOnScreen(e.menu, e.caption)) << e.menu;
        // Checked right after its own run, and as a whole list, so a second group or a repeated
        // row fails too.
        EXPECT_EQ(partition(e.number), QStringList{e.group}) << e.menu;
        EXPECT_TRUE(listings().contains(QStringLiteral("%1 (30/06/2019 - 30/06/2019)").arg(e.title))) << e.menu;
    }
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(listings().size(), 6);
}

// Close is pressed on an entry whose partition already holds the marker, so both a listing opened
// by mistake and a partition cleared too early would show.
TEST_F(ReportCommandTest, CloseMakesNoReport)
{
    onNextModal<frmRptDateFromTo>([](frmRptDateFromTo* w) { w->cmdClose->click(); });
    run("mnuReportSaleOrderBySlipNo");
    EXPECT_TRUE(listings().isEmpty());
    EXPECT_EQ(partition(101), QStringList{"kept"});
}

TEST_F(ReportCommandTest, AFailedRunShowsTheErrorAndOpensNoListing)
{
    // The trigger is created after SetUp, since it would refuse the marker row as well.
    // RAISE(ABORT) undoes just the failing insert, not statements that ran before it, so if the
    // run deletes the old rows first, "kept" can survive only when that deletion is rolled back
    // too.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON crptFields BEGIN SELECT RAISE(ABORT, 'no room'); END");
    onNextModal<frmRptDateFromTo>([](frmRptDateFromTo* w) { w->cmdScreen->click(); });
    run("mnuReportSaleOrderBySlipNo");
    EXPECT_TRUE(listings().isEmpty());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().contains("no room"));
    EXPECT_EQ(partition(101), QStringList{"kept"});
}

TEST_F(ReportCommandTest, CurrentStockAsksTheEntrysOwnRights)
{
    // One category with one item, so the chooser has a single row to offer and the report a single
    // group, "Fans".
    insertRow("MCategory", {{"Code", 1}, {"Name", "Fans"}, {"Tag", 1}});
    insertRow("MItemMaster", {{"Code", 1}, {"Name", "Ceiling Fan"}, {"CategoryCode", 1}});
    run("mnuReportCurrentStockCategory");
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    // Messages pile up over the test. Without this the last check, which compares the full list
    // with one refusal, would find two.
    messages.clear();

    grant("mnuReportCurrentStockCategory", true, false, false);
    bool seen = false;
    onNextModal<frmRptList>([&seen](frmRptList* w) {
        seen = true;
        EXPECT_EQ(w->windowTitle(), "Select Category");
        EXPECT_EQ(w->strFormCaption, "Current Stock");
        EXPECT_FALSE(w->cmdPrinter->isVisible());
        ASSERT_EQ(w->msgSelection->rows(), 1);
        // The category comes ticked already, so pressing Screen without touching the grid reports
        // on it.
        EXPECT_TRUE(w->msgSelection->cellChecked(0, 0));
        w->cmdScreen->click();
    });
    run("mnuReportCurrentStockCategory");
    EXPECT_TRUE(seen);
    EXPECT_EQ(listings(), QStringList{"Current Stock - Category"});
    EXPECT_EQ(partition(1), QStringList{"Fans"});

    // The right granted above belongs to the category entry alone; the brand entry must still
    // refuse the same user.
    run("mnuReportCurrentStockBrand");
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
}

// ---- detail and VAT-era entries

TEST_F(ReportCommandTest, DetailEntriesHandTheBuildersDocumentsToADetailWindow)
{
    // The time of day matters: 20:00 on the last day of the range must still count as inside it.
    // Sale 3, a day earlier, must not, which leaves documents 1 and 2.
    insertRow("SalesMain", {{"Code", 2}, {"Name", 2}, {"Date", "2019-06-30 20:00:00"}, {"IsInUse", 1},
                            {"ExhibitionCode", 3}});  // no lines: still one of the documents
    insertRow("SalesMain", {{"Code", 3}, {"Name", 3}, {"Date", "2019-06-29"}, {"IsInUse", 1}, {"ExhibitionCode", 3}});
    insertRow("PurchaseMain", {{"Code", 1}, {"Name", 1}, {"Date", "2019-06-30"}, {"IsInUse", 1}, {"ExhibitionCode", 3},
                               {"PurchaseBillNo", "A12"}, {"PurchaseDate", "2019-06-28"}});
    insertRow("PurchaseSub", {{"Code", 1}, {"SlNo", 1}, {"ItemCode", 1}, {"TotalQty", 1}});
    const struct {
        const char* menu;
        const char* caption;
        int number;
        const char* title;
        QStringList documents;
    } entries[] = {
        {"mnuReportSaleDetail", "Sale - Detail", 106, "Sale Report - Detail (30/06/2019 - 30/06/2019)", {"1", "2"}},
        {"mnuReportPurchaseDetail", "Purchase - Detail", 205, "Purchase Report - Detail (30/06/2019 - 30/06/2019)",
         {"1"}},
    };
    for (const auto& e : entries) {
        onNextModal<frmRptDateFromTo>([&](frmRptDateFromTo* w) {
            EXPECT_EQ(w->windowTitle(), e.caption);
            EXPECT_FALSE(w->cmdPrinter->isVisible());
            w->cmdScreen->click();
        });
        run(e.menu);
        // Exactly one window is expected in each round because the previous round deleted its own
        // at the end of the loop.
        const auto windows = main->findChildren<registers::ui::frmRptSalesDetail*>();
        ASSERT_EQ(windows.size(), 1) << e.menu;
        const registers::ui::frmRptSalesDetail* w = windows.first();
        EXPECT_EQ(w->intReportType, e.number);
        EXPECT_EQ(w->windowTitle(), e.title);
        EXPECT_EQ(w->report().text("txtHeading"), "SHREE TRADERS");
        const reports::ReportTable* headers = w->report().mainTable();
        ASSERT_NE(headers, nullptr);
        QStringList codes;
        for (int i = 0; i < headers->rowCount(); ++i) codes << headers->value(i, "Code").toString();
        // The documents come from the report's header table, not from crptFields. Sale 2 has no
        // lines, so it appears here but adds no row to the partition, which is why the next check
        // still expects one row for two documents.
        EXPECT_EQ(codes, e.documents) << e.menu;
        EXPECT_EQ(partition(e.number).size(), 1) << e.menu;
        // Deleting the parent takes the detail window with it, as Qt parents own their children.
        // Neither w nor headers may be used after this.
        delete windows.first()->parentWidget();
    }
    EXPECT_TRUE(listings().isEmpty());
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
}

TEST_F(ReportCommandTest, VatFreeAndVatSummaryAskTheirOwnRightsBeforeAnyChooser)
{
    for (const char* menu : {"mnuReportSaleVATFree", "mnuReportSaleVATSummary"}) {
        // A chooser that did open would be closed here, and counted.
        bool chooser = false;
        // A zero timer waits for an event loop: the chooser's own loop if one opens during run,
        // otherwise the processEvents call below. That call also makes sure the timer has fired
        // before the local flag it refers to goes out of scope.
        QTimer::singleShot(0, [&chooser] {
            if (auto* w = qobject_cast<frmRptDateFromTo*>(QApplication::activeModalWidget())) {
                chooser = true;
                w->cmdClose->click();
            }
        });
        run(menu);
        QCoreApplication::processEvents();
        EXPECT_FALSE(chooser) << menu;
        EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"}) << menu;
        messages.clear();
    }

    // The same user gets the choosers of the entries that ask no rights.
    const struct {
        const char* menu;
        const char* caption;
    } open[] = {{"mnuReportSaleDetail", "Sale - Detail"},
                {"mnuReportSaleUnderCompositionScheme", "Sale - Composition Scheme"}};
    // These choosers are left by Close, so they add no listing to the three counted later.
    for (const auto& e : open) EXPECT_EQ(chooserCaption(e.menu, false), e.caption);
    EXPECT_EQ(messages.count(), 0);

    grant("mnuReportSaleVATFree", true, false, false);
    grant("mnuReportSaleVATSummary", true, false, false);
    const struct {
        const char* menu;
        const char* caption;
    } granted[] = {{"mnuReportSaleVATFree", "Sale - VAT Free"},
                   {"mnuReportSaleVATSummary", "Sale - VAT Summary"},
                   {"mnuReportSaleUnderCompositionScheme", "Sale - Composition Scheme"}};
    for (const auto& e : granted) EXPECT_EQ(chooserCaption(e.menu, true), e.caption);
    EXPECT_EQ(messages.count(), 0);
    const QStringList titles = listings();
    EXPECT_EQ(titles.size(), 3);
    EXPECT_TRUE(titles.contains("Sales Report - VAT Free (30/06/2019 - 30/06/2019)"));
    EXPECT_TRUE(titles.contains("Sales Report - VAT Summary (30/06/2019 - 30/06/2019)"));
    EXPECT_TRUE(titles.contains("Sales Report - Under Composit Scheme (30/06/2019 - 30/06/2019)"));
    // One row with a blank group is expected here and no row at all in 108. The sale's line names
    // item 1, which neither SetUp nor this test puts into MItemMaster.
    EXPECT_EQ(partition(109), QStringList{""}) << "the line of an item that is gone is not VAT-free";
    EXPECT_TRUE(partition(108).isEmpty());
}

TEST_F(ReportCommandTest, ReturnDetailEntriesShowTheBuildersReturnsInADetailWindow)
{
    // Both return tables get the same four documents. Codes 5 and 4 are inserted in descending
    // order, so the expected "4", "5" cannot come from insertion order; code 3 is not in use and
    // code 6 is a day too early.
    for (const char* table : {"SaleReturnMain", "PurchaseReturnMain"}) {
        insertRow(table, {{"Code", 5}, {"Name", 2}, {"Date", "2019-06-30"}, {"IsInUse", 1}, {"ExhibitionCode", 3}});
        insertRow(table, {{"Code", 4}, {"Name", 1}, {"Date", "2019-06-30"}, {"IsInUse", 1}, {"ExhibitionCode", 3}});
        insertRow(table, {{"Code", 3}, {"Name", 1}, {"Date", "2019-06-30"}, {"IsInUse", 0}, {"ExhibitionCode", 3}});
        insertRow(table, {{"Code", 6}, {"Name", 3}, {"Date", "2019-06-29"}, {"IsInUse", 1}, {"ExhibitionCode", 3}});
    }
    // The lines differ between the tables on purpose of the check on rowCodes: the sale return has
    // a line on 4 only, while the purchase return has quantity 1 on 5 and quantity 0 on 4. The
    // zero line must not reach crptFields, so the expected codes are "4" and "5".
    insertRow("SaleReturnSub", {{"Code", 4}, {"SlNo", 1}, {"ItemCode", 1}, {"TotalQty", 1}});
    insertRow("PurchaseReturnSub", {{"Code", 5}, {"SlNo", 1}, {"ItemCode", 1}, {"PurchaseReturnQty", 1}});
    insertRow("PurchaseReturnSub", {{"Code", 4}, {"SlNo", 1}, {"ItemCode", 1}, {"PurchaseReturnQty", 0}});
    const struct {
        const char* menu;
        const char* caption;
        int number;
        const char* title;
        QStringList rowCodes;
    } entries[] = {
        {"mnuReportSaleReturnDetail", "Sale - Detail", 261, "Sale Return Report - Detail (30/06/2019 - 30/06/2019)",
         {"4"}},
        {"mnuReportPurchaseReturnDetail", "Purchase Return - Detail", 281,
         "Purchase Return Report - Detail (30/06/2019 - 30/06/2019)", {"5"}},
    };
    for (const auto& e : entries) {
        EXPECT_TRUE(runOnScreen(e.menu, e.caption)) << e.menu;
        const auto windows = main->findChildren<registers::ui::frmRptSalesDetail*>();
        ASSERT_EQ(windows.size(), 1) << e.menu;
        const registers::ui::frmRptSalesDetail* w = windows.first();
        EXPECT_EQ(w->intReportType, e.number);
        EXPECT_EQ(w->windowTitle(), e.title);
        const reports::ReportTable* headers = w->report().mainTable();
        ASSERT_NE(headers, nullptr);
        QStringList codes;
        for (int i = 0; i < headers->rowCount(); ++i) codes << headers->value(i, "Code").toString();
        EXPECT_EQ(codes, QStringList({"4", "5"})) << e.menu << ": the returns in use of the range, by number";
        // Read separately from the headers: both returns show as documents, but just the one with
        // a counted line has a row.
        QStringList rowCodes;
        QSqlQuery q = sql("SELECT Code FROM crptFields WHERE ReportType = ? AND UserCode = 1", {e.number});
        while (q.next()) rowCodes << q.value(0).toString();
        EXPECT_EQ(rowCodes, e.rowCodes) << e.menu;
        delete windows.first()->parentWidget();
    }
    EXPECT_TRUE(listings().isEmpty());
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
}

}  // namespace
