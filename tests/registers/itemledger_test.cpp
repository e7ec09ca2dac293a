// The item ledger and item profit: the opening row, the order of one day's movements,
// each window's own rows, the cost of a sale line, opening documents and the print rows.
#include "core/globals.h"
#include "core/ui/datebox.h"
#include "core/ui/documentwindows.h"
#include "core/ui/flexgrid.h"
#include "reports/crptfieldsstore.h"
#include "reports/ui/reportviewer.h"
#include "registers/itemledger.h"
#include "reports/ui/groupsubgrouplistingwindow.h"
#include "registers/ui/itemledgerwindow.h"
#include "stock/stockwindowtest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

// The July range of these tests; the opening row is dated the day before it, 30/06/2024.
const QDate kFrom(2024, 7, 1);
const QDate kTo(2024, 7, 31);

class ItemLedgerTest : public StockWindowTest {
protected:
    // A document of one kind ("Sales", "Purchase", "SaleReturn", "PurchaseReturn") with
    // one line of the item; its header Code is `code`, its number `name`.
    void addDoc(const QString& kind, qint64 code, qint64 name, const QDate& date, qint64 item, double qty,
                const QVariantMap& header = {}, const QVariantMap& line = {})
    {
        QVariantMap h{{"Code", code}, {"Name", name}, {"Date", date.toString(Qt::ISODate)}, {"IsInUse", 1},
                      {"ExhibitionCode", kPeriod}};
        // Inserting the second map overwrites equal keys, so a caller can replace a default, for
        // instance IsInUse with 0. The same holds for the line's map below.
        h.insert(header);
        insertRow(kind + "Main", h);
        QVariantMap l{{"Code", code}, {"Name", name}};
        l.insert(line);
        addLine(kind == "Sales" ? "SalesSub" : kind + "Sub", item, qty, l);
    }
    // Builds and then reads back under one owner key. A second call for the same owner replaces
    // its earlier rows, so a test can call this repeatedly.
    registers::LedgerGrid ledger(const QString& owner, const QString& item, const QDate& from = kFrom)
    {
        const Failure f = registers::buildItemLedger(db, owner, item, from, kTo, false);
        EXPECT_FALSE(f.failed()) << f.description.toStdString();
        return registers::showItemLedger(db, owner);
    }
};

TEST_F(ItemLedgerTest, NoMovementGivesTheOpeningRowAndZeroTotals)
{
    makeItem(1);
    const registers::LedgerGrid g = ledger("A", "1");
    ASSERT_EQ(g.rows.size(), 2);
    // Even without movement the opening is written, with both quantity columns and the balance at
    // 0.00.
    EXPECT_EQ(g.rows[0], (QStringList{"1", "30/06/2024", "Closing Bal.", "0.00", "0.00", "0.00", "0", " "}));
    EXPECT_EQ(g.rows[1].mid(2, 4), (QStringList{"Total", "0.00", "0.00", "0.00"}));
    EXPECT_TRUE(g.hasTotal);
    EXPECT_EQ(value("PRAGMA synchronous").toInt(), 2);  // the hand-over leaves the connection's setting FULL
}

TEST_F(ItemLedgerTest, ANegativeOpeningStandsInDebit)
{
    makeItem(1);
    addDoc("Purchase", 1, 1, kFrom.addDays(-5), 1, 4);
    addDoc("Sales", 2, 1, kFrom.addDays(-3), 1, 6);
    addDoc("PurchaseReturn", 3, 1, kFrom.addDays(-2), 1, 1);
    // Dated on From, so if it were counted it would add a third row to the grid.
    addDoc("Sales", 4, 2, kFrom, 1, 9, {{"IsInUse", 0}});  // replaced version: not counted
    // 4 bought, 6 sold and 1 returned to the supplier: 4 - 6 - 1 = -3.
    EXPECT_DOUBLE_EQ(okValue(registers::getOpeningQty(db, "1", kFrom)), -3);
    const registers::LedgerGrid g = ledger("A", "1");
    ASSERT_EQ(g.rows.size(), 2);
    // The debit column takes the amount without its sign, while the balance keeps it.
    EXPECT_EQ(g.rows[0].mid(3, 3), (QStringList{"3.00", "0.00", "-3.00"}));
}

// The opening and the rows come from one read of the item's lines: the opening still
// takes every line before From when From is after To, each kind's sum is rounded (not
// each line), and a bill's lines list by line number.
TEST_F(ItemLedgerTest, TheOpeningTakesEveryLineBeforeFromAndLinesListInBillOrder)
{
    makeItem(1);
    // From lies after To on purpose, so no movement can be a row and the opening is all that
    // remains.
    const QDate from(2024, 7, 10), to(2024, 7, 5);
    addDoc("Purchase", 1, 1, QDate(2024, 7, 7), 1, 4);  // between To and From
    addDoc("Sales", 2, 1, QDate(2024, 7, 1), 1, 0.004);
    // The two sales add to 0.008, which rounds to 0.01 and gives 4 - 0.01 = 3.99. Rounded line by
    // line they would vanish and the opening would be 4.
    addLine("SalesSub", 1, 0.004, {{"Code", 2}, {"Name", 1}, {"SlNo", 2}});
    addDoc("Purchase", 3, 2, from, 1, 9);  // on From: a row only when To reaches it
    EXPECT_DOUBLE_EQ(okValue(registers::getOpeningQty(db, "1", from)), 3.99);
    Fetched<QVector<reports::PartyLedgerRow>> rows = registers::itemLedgerRows(db, "1", from, to, false);
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ(rows.value().size(), 1);
    EXPECT_DOUBLE_EQ(rows.value()[0].deposit, 3.99);

    addDoc("Sales", 4, 3, from, 1, 1);  // one day: sales before purchases
    addLine("SalesSub", 1, 2, {{"Code", 4}, {"Name", 3}, {"SlNo", 3}});
    addLine("SalesSub", 1, 3, {{"Code", 4}, {"Name", 3}, {"SlNo", 2}});
    const registers::LedgerGrid g = ledger("A", "1", from);
    QStringList particulars, debits;
    for (const QStringList& r : g.rows) {
        particulars << r[2];
        debits << r[3];
    }
    EXPECT_EQ(particulars, (QStringList{"Closing Bal.", "Sale - 3", "Sale - 3", "Sale - 3", "Purchase - 2 ()", "Total"}));
    EXPECT_EQ(debits, (QStringList{"0.00", "1.00", "3.00", "2.00", "0.00", "6.00"}));
}

TEST_F(ItemLedgerTest, OneDateKeepsSalesPurchasesAndReturnsInOrder)
{
    makeItem(1);
    const QDate day(2024, 7, 10);
    // The documents of this day are inserted in the reverse of the expected order, so the order
    // must come from the kind: sale, purchase, sale return, purchase return.
    addDoc("PurchaseReturn", 1, 7, day, 1, 1);
    addDoc("SaleReturn", 2, 6, day, 1, 2);
    addDoc("SaleReturn", 3, 8, day, 1, 0);  // a return of nothing gives no row
    addDoc("Purchase", 4, 5, day, 1, 10, {{"PurchaseBillNo", "B-9"}});
    addDoc("Sales", 5, 4, day, 1, 3);
    addDoc("Sales", 6, 2, day.addDays(-1), 1, 1);
    addDoc("Sales", 7, 3, kTo.addDays(1), 1, 50);  // after To
    const registers::LedgerGrid g = ledger("A", "1");
    ASSERT_EQ(g.rows.size(), 7);
    QStringList particulars, balances;
    for (const QStringList& r : g.rows) {
        particulars << r[2];
        balances << r[5];
    }
    EXPECT_EQ(particulars, (QStringList{"Closing Bal.", "Sale - 2", "Sale - 4", "Purchase - 5 (B-9)",
                                        "Sale Return - 6", "Purchase Return - 7", "Total"}));
    // Running balance: 0 - 1 = -1, then -3 gives -4, +10 gives 6, +2 gives 8 and -1 gives 7. The
    // Total row repeats the last balance.
    EXPECT_EQ(balances, (QStringList{"0.00", "-1.00", "-4.00", "6.00", "8.00", "7.00", "7.00"}));
    EXPECT_EQ(g.rows[3][7], QString("Purchase"));
    // The kind cell of a purchase return holds ten characters, not the full word.
    EXPECT_EQ(g.rows[5][7], QString("PurchaseRe"));
    // Debit adds the sales and the purchase return, 1 + 3 + 1 = 5; credit adds the purchase and
    // the sale return, 10 + 2 = 12.
    EXPECT_EQ(g.rows[6].mid(3, 2), (QStringList{"5.00", "12.00"}));
}

TEST_F(ItemLedgerTest, AServiceItemHasNoOpeningRowAndPetrolPumpShowsTheReference)
{
    makeItem(1, {{"IsService", 1}});
    // A service item without movement gives an empty grid, without even the Total row. With a
    // sale, that sale is therefore row 0 below.
    EXPECT_TRUE(ledger("A", "1").rows.isEmpty());
    addDoc("Sales", 1, 12, kFrom, 1, 1, {{"RefferenceNo", "R7"}});
    // The last argument switches the reference number on; ledger() passes false, and the same sale
    // then shows without it.
    ASSERT_FALSE(registers::buildItemLedger(db, "A", "1", kFrom, kTo, true).failed());
    EXPECT_EQ(registers::showItemLedger(db, "A").rows[0][2], "Sale - 12 ( R7 )");
    EXPECT_EQ(ledger("A", "1").rows[0][2], "Sale - 12");
}

TEST_F(ItemLedgerTest, TwoLedgerWindowsKeepTheirOwnRows)
{
    makeItem(1);
    makeItem(2);
    addDoc("Sales", 1, 1, kFrom, 1, 2);
    // Both windows live at once on one database, and their stored rows are told apart by owner().
    // With a shared key, showing the second would wipe the first one's rows.
    frmViewItemLedger first, second;
    for (auto [w, item] : {std::pair{&first, "1"}, std::pair{&second, "2"}}) {
        w->Form_Load();
        w->dtpFrom->setDate(kFrom);
        w->dtpTo->setDate(kTo);
        w->txtPartyCode->setText(item);
        w->cmdShow_Click();
    }
    EXPECT_EQ(first.msgItem->rows(), 4);  // headings, opening, the sale, total
    EXPECT_EQ(second.msgItem->rows(), 3);
    // Three rows here against four in the window, because the grid counts its headings as a row.
    EXPECT_EQ(registers::showItemLedger(db, first.owner()).rows.size(), 3);
    EXPECT_EQ(first.msgItem->textMatrix(2, 2), "Sale - 1");
}

TEST_F(ItemLedgerTest, ShowWithoutAnItemSaysSelectParty)
{
    frmViewItemLedger w;
    w.Form_Load();
    w.cmdShow_Click();
    // The message speaks of a party although an item is asked for; the test fixes this text as it
    // stands.
    EXPECT_EQ(messages.texts(), QStringList{"Select Party"});
    // The heading row remains and nothing is listed.
    EXPECT_EQ(w.msgItem->rows(), 1);
}

TEST_F(ItemLedgerTest, ProfitTakesTheCostOfTheFirstAllocationsBatch)
{
    makeItem(1);
    addBatch(3, 1, 1, 10, {{"Rate", 40}});
    addBatch(2, 1, 1, 10, {{"Rate", 35}, {"IsInUse", 0}});  // retired: never a cost
    // Same name and line as the batch above, so the period is what tells them apart; picking this
    // one would give a cost of 30.
    addBatch(3, 1, 1, 10, {{"Rate", 30}, {"ExhibitionCode", kOtherPeriod}});  // another period's batch
    addDoc("Sales", 1, 1, kFrom, 1, 2, {}, {{"Rate", 50}});
    insertRow("SalesSubPurchase", {{"Code", 1}, {"Name", 1}, {"SlNo", 1}, {"ItemCode", 1}, {"PurchaseSubName", 3},
                                   {"PurchaseSubSlNo", 1}, {"Qty", 2}, {"IsInUse", 1}});
    // Second allocation of the same sale line, naming a batch that was never added. It must not
    // change the cost or give a second row.
    insertRow("SalesSubPurchase", {{"Code", 1}, {"Name", 1}, {"SlNo", 1}, {"ItemCode", 1}, {"PurchaseSubName", 5},
                                   {"PurchaseSubSlNo", 1}, {"Qty", 1}, {"IsInUse", 1}});
    addDoc("Sales", 2, 2, kFrom.addDays(1), 1, 2.5, {}, {{"Rate", 16}});  // no allocation

    const registers::LedgerGrid g = registers::itemProfit(db, "1", kFrom, kTo);
    ASSERT_EQ(g.rows.size(), 3);
    // Profit is (50 - 40) * 2 = 20.
    EXPECT_EQ(g.rows[0].mid(1), (QStringList{"01/07/2024", "1", "2", "40", "50", "20", ""}));
    // Without an allocation the cost cell stays blank and the whole sale value counts as profit:
    // 2.5 * 16 = 40.
    EXPECT_EQ(g.rows[1].mid(3, 4), (QStringList{"2.5", "", "16", "40"}));
    EXPECT_EQ(g.rows[2].mid(2), (QStringList{"Total", "4.5", "", "", "60.00", ""}));
    // A reversed range gives no rows at all, not even a Total.
    EXPECT_TRUE(registers::itemProfit(db, "1", kTo, kFrom).rows.isEmpty());
}

// One request to open a document, as a recorder below received it.
struct Opened {
    QString kind, code;
};

// Puts recorders in place of the document windows, so a double click leaves an entry in opened
// instead of a window.
class LedgerDoubleClickTest : public ItemLedgerTest {
protected:
    void SetUp() override
    {
        ItemLedgerTest::SetUp();
        for (const QString& kind : {documentkind::kSaleGST, documentkind::kSale, documentkind::kPurchase})
            registerDocumentWindow(kind, [this, kind](QWidget*, const QString& code) { opened.push_back({kind, code}); });
    }
    void TearDown() override
    {
        // The recorders capture this, so they must be unregistered before the fixture is
        // destroyed; a later call would reach a dead object.
        for (const QString& kind : {documentkind::kSaleGST, documentkind::kSale, documentkind::kPurchase})
            registerDocumentWindow(kind, {});
        // A global that the test sets; left on, it would change which sale window later tests
        // open.
        g_blnUseGST = false;
        ItemLedgerTest::TearDown();
    }
    QVector<Opened> opened;
};

TEST_F(LedgerDoubleClickTest, ARowOpensItsDocumentAndOtherRowsNothing)
{
    makeItem(1);
    addDoc("Sales", 11, 1, kFrom, 1, 1);
    addDoc("Purchase", 12, 1, kFrom, 1, 4);
    addDoc("SaleReturn", 13, 1, kFrom, 1, 1);
    g_blnUseGST = true;
    frmViewItemLedger w;
    w.Form_Load();
    w.dtpFrom->setDate(kFrom);
    w.dtpTo->setDate(kTo);
    w.txtPartyCode->setText("1");
    w.cmdShow_Click();
    ASSERT_EQ(w.msgItem->rows(), 6);
    // Row 0 holds the headings. Rows 1 to 5 are the opening, the sale, the purchase, the sale
    // return and the total, and just the sale and the purchase open something.
    for (int row : {1, 2, 3, 4, 5}) {
        w.msgItem->setRow(row);
        w.msgItem_DblClick();
    }
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].kind, documentkind::kSaleGST);
    // The header code is passed on, not the document number, which is 1 for all three documents.
    EXPECT_EQ(opened[0].code, "11");
    EXPECT_EQ(opened[1].kind, documentkind::kPurchase);
    EXPECT_EQ(opened[1].code, "12");
    EXPECT_EQ(registers::ledgerRowDocumentKind("Sale", false), documentkind::kSale);
}

TEST_F(ItemLedgerTest, PrintWritesAReportRowPerDataRowOfTheUserOnly)
{
    makeItem(1);
    addDoc("Sales", 1, 1, kFrom, 1, 2);
    addDoc("Purchase", 2, 1, kFrom, 1, 5);
    // Rows of another user in the same report must survive the print, while the old row of user 1
    // must be replaced.
    ASSERT_FALSE(reports::replaceCrptFields(db, reports::kReportLedgerPrint, "2", {{{"Col1", "kept"}}}).failed());
    ASSERT_FALSE(reports::replaceCrptFields(db, reports::kReportLedgerPrint, "1", {{{"Col1", "old"}}}).failed());
    const registers::LedgerGrid g = ledger("A", "1");
    ASSERT_FALSE(registers::writeLedgerPrint(db, "1", g).failed());
    // The ledger has four rows, but the Total is not written: the opening, the sale and the
    // purchase remain.
    EXPECT_EQ(value("SELECT COUNT(*) FROM crptFields WHERE ReportType = 5 AND UserCode = 1").toInt(), 3);
    EXPECT_EQ(value("SELECT Col2 FROM crptFields WHERE ReportType = 5 AND UserCode = 1 AND Code = 3").toString(),
              "Purchase - 1 ()");
    // The quantity is stored as a number in Col12, while Col10 holds the balance as text: 0 - 2 +
    // 5 = 3.00.
    EXPECT_DOUBLE_EQ(value("SELECT Col12 FROM crptFields WHERE UserCode = 1 AND Code = 3").toDouble(), 5);
    EXPECT_EQ(value("SELECT Col10 FROM crptFields WHERE UserCode = 1 AND Code = 3").toString(), "3.00");
    EXPECT_EQ(value("SELECT Col1 FROM crptFields WHERE ReportType = 5 AND UserCode = 2").toString(), "kept");
}

TEST_F(ItemLedgerTest, PrintOpensTheLedgerListingOfTheShownLines)
{
    makeItem(1);
    // Ten sales on ten days, so that a sort of line numbers as text would put the tenth right
    // after the first.
    for (int i = 1; i <= 10; ++i) addDoc("Sales", i, i, kFrom.addDays(i), 1, 1);
    g_strUserCode = "1";
    g_strCompanyName = "Vessaro Traders";
    frmViewItemLedger w;
    w.Form_Load();
    EXPECT_TRUE(w.cmdPrint->isEnabled());
    w.dtpFrom->setDate(kFrom);
    w.dtpTo->setDate(kTo);
    w.txtPartyCode->setText("1");
    w.txtPartyName->setText("Kettle");
    // Print works without a prior click on Show. The returned listing is taken over here and
    // deleted at the end of the test.
    std::unique_ptr<QWidget> listing(w.cmdPrint_Click());
    // The globals are cleared before the first fatal assertion, so a failure below cannot leave
    // them set for other tests.
    g_strUserCode.clear();
    g_strCompanyName.clear();
    ASSERT_NE(listing, nullptr);
    EXPECT_EQ(listing->windowTitle(), "Kettle (01/07/2024 - 31/07/2024)");
    auto* viewer = listing->findChild<reports::ReportViewer*>("CRViewer91");
    ASSERT_NE(viewer, nullptr);
    QStringList particulars;
    for (const reports::PageItem* it : viewer->pages().itemsOf("ColumnField2")) particulars << it->text;
    // The opening line, then the sales in line order: the tenth after the ninth.
    ASSERT_EQ(particulars.size(), 11);
    EXPECT_EQ(particulars[9], "Sale - 9");
    EXPECT_EQ(particulars[10], "Sale - 10");
    EXPECT_TRUE(messages.texts().isEmpty());
}

// Print lists what Show lists: the user's rows only, in a listing headed by the item.
TEST_F(ItemLedgerTest, PrintOpensAListingOfTheItemsRows)
{
    makeItem(1);
    addDoc("Sales", 1, 1, kFrom, 1, 2);
    g_strUserCode = "1";
    ASSERT_FALSE(reports::replaceCrptFields(db, reports::kReportLedgerPrint, "2", {{{"Col1", "kept"}}}).failed());
    frmViewItemLedger w;
    w.Form_Load();
    w.dtpFrom->setDate(kFrom);
    w.dtpTo->setDate(kTo);
    w.txtPartyCode->setText("1");
    w.txtPartyName->setText("KETTLE");
    // The returned listing is not kept; the search through the top-level windows finds it again
    // and proves that exactly one is open.
    w.cmdPrint_Click();
    // The opening row and the one sale.
    EXPECT_EQ(value("SELECT COUNT(*) FROM crptFields WHERE ReportType = 5 AND UserCode = 1").toInt(), 2);
    EXPECT_EQ(value("SELECT COUNT(*) FROM crptFields WHERE ReportType = 5 AND UserCode = 2").toInt(), 1);
    QVector<QWidget*> listings;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (qobject_cast<reports::ui::frmRptGroupSubGroupListing*>(t)) listings << t;
    ASSERT_EQ(listings.size(), 1);
    EXPECT_EQ(listings.first()->windowTitle(), "KETTLE (01/07/2024 - 31/07/2024)");
    // The listing outlives the window that opened it, and if left it would be counted by a later
    // search of this kind.
    delete listings.first();
    g_strUserCode.clear();
}

}  // namespace
