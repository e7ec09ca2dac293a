// Stock in hand and the sale analysis: totals over hidden items, what a sale counts,
// and the export read back.
#include "core/money.h"
#include "core/sheets/workbook.h"
#include "core/ui/datebox.h"
#include "registers/stockviews.h"
#include "registers/ui/itemledgerwindow.h"
#include "registers/ui/viewstockwindow.h"
#include "support/workbookfiles.h"

#include <QApplication>
#include <QLineEdit>
#include "core/ui/flexgrid.h"
#include "stock/stockwindowtest.h"

#include <QCheckBox>
#include <QFile>

namespace {

// Checks registers::stockInHand and registers::saleAnalysis on rows written straight into the
// tables, then the frmViewStock window that shows their results. Hiding zero lines shortens the
// list but leaves the totals and the item count as they were, and several tests compare the two
// forms for that reason. The window tests call Form_Load, set filters and dates, call
// cmdShow_Click, and then read the grid, the exported workbook or the ledger that a double click
// opens. Those that want the sale analysis set m_blnViewSaleAnalysis before Form_Load.
const QDate kDay(2024, 7, 15);

class StockViewTest : public StockWindowTest {
protected:
    // A sale bill header; its lines are added with addLine("SalesSub", ...).
    void addBill(qint64 code, qint64 name, const QDate& date, bool inUse = true, const QString& period = kPeriod)
    {
        insertRow("SalesMain", {{"Code", code}, {"Name", name}, {"Date", date.toString(Qt::ISODate)},
                                {"IsInUse", inUse ? 1 : 0}, {"ExhibitionCode", period}});
    }
    void addSale(qint64 bill, qint64 item, double qty, double net, const QVariantMap& more = {})
    {
        QVariantMap f{{"Code", bill}, {"Name", bill}, {"NetTotal", net}};
        // Values in more replace the defaults of the same key, so a caller can override any field
        // set above as well as add new ones.
        f.insert(more);
        addLine("SalesSub", item, qty, f);
    }
    registers::SaleAnalysis analyse(const QDate& from, const QDate& to, bool hide = false)
    {
        // The empty braces are the filters, here selecting all items. The period does not limit
        // which sales are counted: bills of another period are added in too.
        return registers::saleAnalysis(db, kPeriod, {}, {}, from, to, hide);
    }
    // The window opens its ledger without handing it back, so the tests look for it among the
    // application's top-level widgets.
    static QList<frmViewItemLedger*> findLedgers()
    {
        QList<frmViewItemLedger*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* l = qobject_cast<frmViewItemLedger*>(w)) out << l;
        return out;
    }
    // Gives null when the item is not listed, which is why callers assert on the pointer before
    // reading through it.
    static const registers::SaleAnalysisRow* rowOf(const registers::SaleAnalysis& a, const QString& code)
    {
        for (const auto& r : a.rows)
            if (r.code == code) return &r;
        return nullptr;
    }
    // A row points into its analysis, which must outlive it.
    static const registers::SaleAnalysisRow* rowOf(registers::SaleAnalysis&&, const QString&) = delete;
};

TEST_F(StockViewTest, StockInHandHidesAnItemBelowZeroYetItLowersTheTotal)
{
    makeItem(1, {{"Name", "B ITEM"}});
    makeItem(2, {{"Name", "A ITEM"}});
    makeItem(3, {{"Name", "C ITEM"}});  // no stock row: 0
    addStockRow(1, {{"QtyInHand", 5}});
    addStockRow(2, {{"QtyInHand", -2}});
    addStockRow(3, {{"QtyInHand", 40}}, kOtherPeriod);  // another period's stock is not this one's

    // Rows come by name, so A ITEM (-2) is first and C ITEM (0) last. The total is 5 - 2 + 0 = 3.
    const registers::StockInHand shown = registers::stockInHand(db, kPeriod, {}, false);
    ASSERT_EQ(shown.rows.size(), 3);
    EXPECT_EQ(shown.rows[0].name, "A ITEM");
    EXPECT_DOUBLE_EQ(shown.rows[2].qty, 0);
    EXPECT_DOUBLE_EQ(shown.total, 3);

    // Hiding drops the negative item as well as the zero one. The total stays 3, not the 5 of the
    // one visible row, and items still counts all three.
    const registers::StockInHand hidden = registers::stockInHand(db, kPeriod, {}, true);
    ASSERT_EQ(hidden.rows.size(), 1);
    EXPECT_EQ(hidden.rows[0].code, "1");
    EXPECT_DOUBLE_EQ(hidden.total, 3);
    EXPECT_EQ(hidden.items, 3);
}

TEST_F(StockViewTest, BrandAndCategoryTogetherNarrowTheItems)
{
    makeItem(1, {{"BrandCode", 1}, {"CategoryCode", 2}});
    makeItem(2, {{"BrandCode", 1}, {"CategoryCode", 3}});
    makeItem(3, {{"BrandCode", 4}, {"CategoryCode", 2}});
    // Blanks around a typed code are ignored, and an item must match both codes: items 2 and 3
    // match one each and fall out.
    const registers::StockInHand list = registers::stockInHand(db, kPeriod, {" 1", "2 "}, false);
    ASSERT_EQ(list.rows.size(), 1);
    EXPECT_EQ(list.rows[0].code, "1");
    // An empty category sets no limit, so it is brand 9 alone that finds nothing.
    EXPECT_EQ(registers::stockInHand(db, kPeriod, {"9", ""}, false).items, 0);
}

TEST_F(StockViewTest, FreeQuantityCountsAndLowersTheRate)
{
    makeItem(1, {{"MRP", 60}, {"SP", 45}});
    addStockRow(1, {{"QtyInHand", 7}});
    addBill(1, 1, kDay);
    // The line's total quantity is 3, two sold and one free. The rate divides by that total, 100 /
    // 3 = 33.33, and not by the two that were paid for.
    addSale(1, 1, 3, 100, {{"Qty", 2}, {"FreeQty", 1}});
    const registers::SaleAnalysis a = analyse(kDay, kDay);
    const auto* r = rowOf(a, "1");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->qty, "3.00");
    EXPECT_EQ(r->amount, "100.00");
    EXPECT_EQ(r->rate, "33.33");
    EXPECT_EQ(r->stock, "7");
    EXPECT_EQ(r->mrp, "60.00");
    EXPECT_EQ(r->sp, "45.00");
}

TEST_F(StockViewTest, AModifiedBillCountsOnceAndEveryPeriodCounts)
{
    makeItem(1);
    addBill(1, 1, kDay, false);  // the version that was replaced
    addSale(1, 1, 5, 500);
    addBill(2, 1, kDay);
    addSale(2, 1, 2, 200);
    addSale(2, 1, 9, 900, {{"IsInUse", 0}, {"SlNo", 2}});  // a line out of use
    addBill(3, 2, kDay, true, kOtherPeriod);
    addSale(3, 1, 1, 100, {{"ExhibitionCode", kOtherPeriod}});
    addBill(4, 3, kDay.addDays(1));  // outside the range
    addSale(4, 1, 8, 800);
    // What counts is bill 2 with 2 for 200 and the other period's bill 3 with 1 for 100, giving 3
    // for 300. The replaced bill, the line out of use and the next day's bill would add 5, 9 and 8
    // if let through.
    const registers::SaleAnalysis a = analyse(kDay, kDay);
    const auto* r = rowOf(a, "1");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->qty, "3.00");
    EXPECT_EQ(r->amount, "300.00");
    EXPECT_EQ(r->stock, "0");
}

TEST_F(StockViewTest, FromAfterToSellsNothingAndTheCheckBoxLeavesOnlyTheTotals)
{
    makeItem(1);
    addBill(1, 1, kDay);
    addSale(1, 1, 2, 200);
    // A range that ends before it starts is no error: the item is still listed with zero figures,
    // and its rate is blank because there is no quantity to divide by.
    const registers::SaleAnalysis all = analyse(kDay.addDays(1), kDay);
    ASSERT_EQ(all.rows.size(), 1);
    EXPECT_EQ(all.rows[0].qty, "0.00");
    EXPECT_EQ(all.rows[0].amount, "0.00");
    EXPECT_EQ(all.rows[0].rate, "");
    const registers::SaleAnalysis hidden = analyse(kDay.addDays(1), kDay, true);
    EXPECT_TRUE(hidden.rows.isEmpty());
    EXPECT_EQ(hidden.items, 1);
    EXPECT_DOUBLE_EQ(hidden.totalQty, 0);
    EXPECT_DOUBLE_EQ(hidden.totalAmount, 0);
}

TEST_F(StockViewTest, AQuantityNettingToZeroLeavesTheRateEmptyButAddsItsAmount)
{
    makeItem(1);
    makeItem(2);
    addBill(1, 1, kDay);
    addSale(1, 1, 2, 50);
    // The quantities cancel, 2 - 2 = 0, but the amounts add up to 50 + 30 = 80, so the row has an
    // amount with no rate.
    addSale(1, 1, -2, 30, {{"SlNo", 2}});
    addSale(1, 2, 1.005, 10.004, {{"SlNo", 3}});
    const registers::SaleAnalysis a = analyse(kDay, kDay);
    const auto* r = rowOf(a, "1");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->qty, "0.00");
    EXPECT_EQ(r->amount, "80.00");
    EXPECT_EQ(r->rate, "");
    const registers::SaleAnalysis hidden = analyse(kDay, kDay, true);
    ASSERT_EQ(hidden.rows.size(), 1);
    EXPECT_EQ(hidden.rows[0].code, "2");
    // Item 1 is hidden for its zero quantity, yet its 80 is still in the total: 80 + 10.004 shows
    // as 90.00.
    EXPECT_EQ(money(hidden.totalAmount), "90.00");
    // The double nearest to 1.005 lies just below it, so plain rounding to two places would give
    // 1.00; the expected text is 1.01.
    EXPECT_EQ(money(hidden.totalQty), "1.01");
}

TEST_F(StockViewTest, TheExportReadsBackFromB2WithoutTheHiddenColumns)
{
    // Both texts are easy to spoil in a workbook: "=1+1" could turn into a formula and "0012"
    // could lose its zeros as a number.
    makeItem(1, {{"Name", "=1+1"}, {"ItemCode", "0012"}, {"MRP", 99}});
    makeItem(2, {{"Name", "PLAIN"}});
    addBill(1, 1, kDay);
    addSale(1, 1, 2, 150.5);

    frmViewStock w;
    w.m_blnViewSaleAnalysis = true;
    w.Form_Load();
    w.dtpFrom->setDate(kDay);
    w.dtpTo->setDate(kDay);
    // Turning this off hides the stock and price columns, and the export has to leave them out
    // too.
    w.chkShowStock->setChecked(false);
    w.cmdShow_Click();
    ASSERT_EQ(w.msgItem->rows(), 4);  // headings, two items, total
    EXPECT_EQ(w.msgItem->textMatrix(3, 2), "        Total");
    EXPECT_EQ(w.msgItem->textMatrix(3, 4), "150.5");

    const QString file = w.exportToFile();
    ASSERT_FALSE(file.isEmpty());
    QList<sheets::Sheet> book;
    QString error;
    ASSERT_TRUE(readBook(file, &book, &error)) << error.toStdString();
    // Removed as soon as it is read, so a failing check on the contents further down leaves no
    // file behind.
    QFile::remove(file);
    ASSERT_EQ(book.size(), 1);
    const QList<sheets::Row>& rows = book[0].rows;
    // The four grid rows plus one blank row above them; with the blank first column this makes the
    // table start at B2.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_TRUE(sheets::isEmptyRow(rows[0]));
    const sheets::Row& headings = rows[1];
    EXPECT_TRUE(sheets::cellAt(headings, 0).isEmpty());
    QStringList texts;
    for (int c = 1; c < headings.size(); ++c) texts << sheets::cellAt(headings, c).toText();
    EXPECT_EQ(texts, (QStringList{"SN", "Item Bar Code", "Particulars", "T. Qty", "T. Amount", "Rate"}));
    // "=1+1" (item names sort "=" before letters) is the first item row.
    const sheets::Row& item = rows[2];
    // The kind is checked along with the text, because a number cell or a formula could show much
    // the same on screen.
    EXPECT_EQ(sheets::cellAt(item, 2).kind(), Value::Kind::Text);
    EXPECT_EQ(sheets::cellAt(item, 2).toText(), "0012");
    EXPECT_EQ(sheets::cellAt(item, 3).kind(), Value::Kind::Text);
    EXPECT_EQ(sheets::cellAt(item, 3).toText(), "=1+1");
    EXPECT_EQ(sheets::cellAt(item, 5).kind(), Value::Kind::Number);
    EXPECT_DOUBLE_EQ(sheets::cellAt(item, 5).toDouble(), 150.5);
    // The rate is 150.5 / 2 = 75.25, written as a number like the amount beside it.
    EXPECT_DOUBLE_EQ(sheets::cellAt(item, 6).toDouble(), 75.25);
    EXPECT_TRUE(sheets::cellAt(item, 7).isEmpty());  // Stock, MRP, SP hidden
    EXPECT_EQ(sheets::cellAt(rows[4], 3).toText(), "        Total");
}

TEST_F(StockViewTest, AFilterSelectingNoItemLeavesOnlyTheHeadings)
{
    makeItem(1, {{"BrandCode", 1}});
    frmViewStock w;
    w.Form_Load();
    w.txtBrandCode->setText("2");
    w.cmdShow_Click();
    // With no item selected there is not even a total row, unlike the case below, where an item is
    // selected but hidden.
    EXPECT_EQ(w.msgItem->rows(), 1);
    w.txtBrandCode->setText("1");
    w.chkHideItemWithZeroQty->setChecked(true);
    w.cmdShow_Click();
    ASSERT_EQ(w.msgItem->rows(), 2);  // every item hidden: the total row alone
    // Item 1 has no stock row, so its quantity is 0 and the total is 0 as well. Column 4 stays
    // blank because this window was not opened as a sale analysis.
    EXPECT_EQ(w.msgItem->textMatrix(1, 3), "0");
    EXPECT_EQ(w.msgItem->textMatrix(1, 4), "");
}

TEST_F(StockViewTest, DoubleClickOpensTheItemLedgerWithTheAnalysisDatesUnderItsRights)
{
    g_strUserCode = "1";
    makeItem(1, {{"Name", "PEN"}});
    addBill(1, 1, kDay);
    addSale(1, 1, 2, 20);
    frmViewStock w;
    w.m_blnViewSaleAnalysis = true;
    w.Form_Load();
    w.dtpFrom->setDate(kDay.addDays(-3));
    w.dtpTo->setDate(kDay);
    w.cmdShow_Click();
    // The total row stands for no item, so double-clicking it must do nothing, not even check
    // rights. The single message expected below comes from row 1.
    w.msgItem->setRow(2);  // the total row
    w.msgItem_DblClick();
    w.msgItem->setRow(1);
    w.msgItem_DblClick();
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_TRUE(findLedgers().isEmpty());

    // The same window is used again without reloading, so the right has to be looked up at the
    // moment of the double click.
    insertRow("UserRights", {{"UserCode", 1}, {"MMenuName", "mnuViewItemLeadger"}, {"AllowView", 1}});
    w.msgItem_DblClick();
    const QList<frmViewItemLedger*> ledgers = findLedgers();
    ASSERT_EQ(ledgers.size(), 1);
    frmViewItemLedger* ledger = ledgers[0];
    EXPECT_EQ(ledger->txtPartyName->text(), "PEN");
    // The ledger takes over the From date of the analysis, three days before the sale, instead of
    // choosing its own.
    EXPECT_EQ(ledger->dtpFrom->date(), kDay.addDays(-3));
    EXPECT_EQ(ledger->msgItem->textMatrix(2, 2), "Sale - 1");
    EXPECT_FALSE(ledger->m_blnItemProfit);
    // The ledger is a top-level window of its own, and findLedgers would find it again in a later
    // test if it were left open.
    delete ledger;
    g_strUserCode.clear();
}

TEST_F(StockViewTest, TheFilterBoxesNameTheBrandOrCategoryOfTheCodeTyped)
{
    insertRow("MBrand", {{"Code", 3}, {"Name", "ACME"}});
    insertRow("MCategory", {{"Code", 3}, {"Name", "PENS"}});
    EXPECT_EQ(registers::filterName(db, registers::FilterMaster::Brand, "3"), "ACME");
    // Brand and category share code 3, so the master asked for decides the name. "03" finds it
    // too, so a leading zero makes no difference.
    EXPECT_EQ(registers::filterName(db, registers::FilterMaster::Category, "03"), "PENS");
    // An unknown code gives an empty name, not an error.
    EXPECT_EQ(registers::filterName(db, registers::FilterMaster::Brand, "4"), "");
}

}  // namespace
