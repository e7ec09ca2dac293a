// frmSaleReturn, the plain (VAT) sale return, driven offscreen: its frame and grid, the
// row buttons, the Delete key, loading a stored return and a save without GST columns.
#include "core/ui/smalldialogs.h"
#include "salereturnwindowtest.h"
#include "support/modal.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QPushButton>

using namespace sales;
using F = SaleReturnField;
using C = SaleReturnCol;

namespace {

// Opens the window as the plain kind. The grid, stock and stored-return helpers come from the base
// fixture.
class PlainSaleReturnWindow : public SaleReturnWindowTest {
protected:
    SaleReturnWindow& openPlain() { return open(SaleReturnKind::Plain); }
    // Five lines of net totals 10, 20, 30, 40 and 50 in an Add window.
    void addFiveLines()
    {
        // Add must be clicked before the lines are put in, so they belong to a new return being
        // edited. One piece at 10, 20 and so on without tax makes the net totals sum to 150.
        openPlain();
        w->cmdAdd->click();
        QVector<SaleReturnLine> lines;
        for (int i = 1; i <= 5; ++i) {
            SaleReturnLine l;
            l.itemKey = 7;
            l.description = QStringLiteral("LINE %1").arg(i);
            l.saleQty = 5;
            l.qty = 1;
            l.rate = 10 * i;
            calculateLine(l);
            lines << l;
        }
        w->lines().setLines(lines);
        // The lines were placed straight into the model and not typed, so the totals are asked for
        // explicitly.
        w->calculateTotal();
    }
};

TEST_F(PlainSaleReturnWindow, HasTheVatGridOfTwentyThreeColumnsAndTheRowButtonsInTheFrame)
{
    openPlain();
    EXPECT_EQ(w->objectName(), "frmSaleReturn");
    EXPECT_EQ(w->windowTitle(), "Sale Return  -View");
    EXPECT_EQ(w->msgItem->cols(), 23);
    EXPECT_EQ(w->msgItem->textMatrix(0, int(C::TaxPercent)), "VAT%");
    EXPECT_EQ(w->msgItem->textMatrix(0, int(C::TaxAmount)), "VAT Amt");
    EXPECT_EQ(w->msgItem->textMatrix(0, int(C::NetTotal)), "Net Tot. Amt");
    ASSERT_NE(w->cmdRemoveItem, nullptr);
    EXPECT_EQ(w->cmdAddItem->text(), "Add &Item");
    EXPECT_EQ(w->Command1->text(), "Insert &Blank Row");
    EXPECT_TRUE(w->fraDetail->isAncestorOf(w->cmdRemoveItem));
    // The window opens for viewing, with the frame that holds the fields and row buttons disabled.
    EXPECT_FALSE(w->fraDetail->isEnabled());
}

TEST_F(PlainSaleReturnWindow, AnEmptyPeriodOpensEmptyAndNextFromAnEmptyWindowFindsTheLowest)
{
    // This return belongs to another period, so neither opening nor Next may show it.
    addStoredReturn(1, 4, kEarlier, "", {});
    openPlain();
    EXPECT_EQ(box(F::ReturnNo), "");
    w->cmdNext->click();
    EXPECT_EQ(box(F::ReturnNo), "");
    addStoredReturn(2, 5, kPeriod, "", {});
    addStoredReturn(3, 6, kPeriod, "", {});
    w->cmdNext->click();
    EXPECT_EQ(box(F::ReturnNo), "5");
    onNextModal<frmGoto>([](frmGoto* d) {
        // Return 6 exists, but "06" does not find it: the number is matched as typed. A miss
        // clears the window rather than keeping return 5 on show.
        d->txtGoto->setText("06");
        d->cmdOk->click();
    });
    w->cmdGoTo->click();
    EXPECT_EQ(box(F::ReturnNo), "");
}

TEST_F(PlainSaleReturnWindow, AWindowOpenedFromAListHasNoAddModifyOrDelete)
{
    addStoredReturn(1, 4, kEarlier, "", {{7, 1}});
    w = std::make_unique<frmSaleReturn>();
    w->m_blnView = true;
    // The return is loaded before the window is shown. Showing must keep it, though it lies in
    // another period, and hide the buttons that would change it.
    w->getDetail("1");
    w->show();
    EXPECT_EQ(box(F::ReturnNo), "4");
    EXPECT_FALSE(w->cmdAdd->isVisible());
    EXPECT_FALSE(w->cmdModify->isVisible());
    EXPECT_FALSE(w->cmdDelete->isVisible());
}

TEST_F(PlainSaleReturnWindow, AStoredReturnLoadsItsLinesAsStoredWithFiveBlankRowsAndTotalsRecomputed)
{
    // Ten of item 7 were sold. Return 2 took 3 back, so return 1 may hold up to 7; its own 4 are
    // not counted against it.
    addSale(10, {{1, 7, 10}, {2, 8, 5}, {3, 8, 5}});
    addStoredReturn(1, 1, kPeriod, "10", {{7, 4}, {8, 1}, {8, 1}});
    addStoredReturn(2, 2, kPeriod, "10", {{7, 3}});
    // Values with more than two decimals show whether loading rounds or recalculates the line. 4 x
    // 3.125 = 12.5, and 12.5% of that is 1.5625, together 14.0625. The cell shows 12.5 as stored,
    // while the total box shows 14.06.
    sql("UPDATE SaleReturnSub SET Rate = 3.125, Amount = 12.5, NetTotal = 12.5, VATPercent = 12.5, "
        "VATAmount = 1.5625, NetAmountAfterVAT = 14.0625 WHERE Code = 1 AND SlNo = 1");
    // A stored total that cannot be right: the window must show the sum of its lines instead of
    // 999.
    sql("UPDATE SaleReturnMain SET TotalAmount = 999 WHERE Code = 1");
    openPlain();
    w->getDetail("1");
    ASSERT_EQ(w->lines().lineCount(), 8);
    EXPECT_EQ(cell(3, C::SN), "3");
    EXPECT_EQ(cell(8, C::SN), "8");
    EXPECT_EQ(cell(4, C::ItemKey), "");
    EXPECT_EQ(cell(1, C::SaleQty), "7");
    EXPECT_EQ(cell(1, C::ReturnQty), "4");
    EXPECT_EQ(cell(1, C::Amount), "12.5");
    EXPECT_EQ(cell(1, C::TaxPercent), "12.5");
    EXPECT_EQ(box(F::TotalAmount), "14.06");
    EXPECT_EQ(box(F::NetAmount), "14.06");
}

class ClearedPlainReturn : public PlainSaleReturnWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(ClearedPlainReturn, ClearsTheWindowWithBothBoxesTickedAndToday)
{
    addStoredReturn(1, 1, kPeriod, "", {{7, 1}}, false);  // superseded
    addStoredReturn(2, 2, kPeriod, "", {{7, 1}});
    openPlain();
    // Unticked beforehand, so finding it ticked afterwards proves that clearing set it.
    w->chkIsCashToParty->setChecked(false);
    w->getDetail(GetParam());
    EXPECT_EQ(box(F::Code), "");
    EXPECT_EQ(box(F::ReturnNo), "");
    EXPECT_EQ(box(F::PartyName), "");
    EXPECT_TRUE(w->chkIsCash->isChecked());
    EXPECT_TRUE(w->chkIsCashToParty->isChecked());
    EXPECT_EQ(w->dtpDate->date(), QDate::currentDate());
    EXPECT_EQ(w->lines().lineCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Codes, ClearedPlainReturn, ::testing::Values("", "   ", "99", "1"),
                         [](const auto& info) {
                             // GoogleTest needs a non-empty name of letters, digits or
                             // underscores, so the empty and blank codes are given words.
                             const std::string code = info.param;
                             if (code.empty()) return std::string("Empty");
                             if (code == "   ") return std::string("Blanks");
                             return code == "1" ? std::string("Superseded") : std::string("Unknown");
                         });

TEST_F(PlainSaleReturnWindow, RemoveItemMovesTheLinesUpAndRecomputesTheTotals)
{
    addFiveLines();
    EXPECT_EQ(box(F::TotalAmount), "150.00");
    w->msgItem->setRow(2);
    w->cmdRemoveItem->click();
    ASSERT_EQ(w->lines().lineCount(), 4);
    EXPECT_EQ(cell(4, C::SN), "4");
    EXPECT_EQ(cell(2, C::Description), "LINE 3");
    EXPECT_EQ(box(F::TotalAmount), "130.00");
}

TEST_F(PlainSaleReturnWindow, InsertBlankRowMovesTheLinesDownAndLeavesTheTotals)
{
    addFiveLines();
    // The blank row goes in at the current row and pushes that line down. It has no amount, so the
    // total stays 150.00.
    w->msgItem->setRow(2);
    w->Command1->click();
    ASSERT_EQ(w->lines().lineCount(), 6);
    EXPECT_EQ(cell(6, C::SN), "6");
    EXPECT_EQ(cell(2, C::Description), "");
    EXPECT_EQ(cell(3, C::Description), "LINE 2");
    EXPECT_EQ(box(F::TotalAmount), "150.00");
}

TEST_F(PlainSaleReturnWindow, DeleteOnTheReturnedQuantityRecomputesTheLineAndTotals)
{
    addFiveLines();
    w->msgItem->setFocus();
    w->msgItem->setRow(2);
    // Delete acts on the current cell. Emptying the quantity sets it to 0, so the line's 20 leaves
    // the total of 150.
    w->msgItem->setCol(int(C::ReturnQty));
    QTest::keyClick(w->msgItem, Qt::Key_Delete);
    EXPECT_EQ(cell(2, C::ReturnQty), "0.00");
    EXPECT_EQ(cell(2, C::NetTotal), "0.00");
    EXPECT_EQ(box(F::TotalAmount), "130.00");
}

TEST_F(PlainSaleReturnWindow, DeleteOnTheBillsSaleQtyDoesNothing)
{
    addFiveLines();
    // The line is changed as a copy and put back with setLine. The mark fromBill is what protects
    // its sale quantity from Delete.
    SaleReturnLine l = w->lines().line(1);
    l.fromBill = true;
    w->lines().setLine(1, l);
    w->msgItem->setFocus();
    w->msgItem->setRow(1);
    w->msgItem->setCol(int(C::SaleQty));
    QTest::keyClick(w->msgItem, Qt::Key_Delete);
    EXPECT_EQ(cell(1, C::SaleQty), "5");
    EXPECT_EQ(cell(1, C::ReturnQty), "1.00");
}

TEST_F(PlainSaleReturnWindow, ASaveStoresVatWithoutGstColumnsAndNumbersFromOneInANewPeriod)
{
    // Key 5 and number 7 lie in the earlier period. The saved return must take number 1, because
    // numbers restart with the period, but key 6, because keys run on.
    addStoredReturn(5, 7, kEarlier, "", {});
    addBatch(4, 1, 7, 3, 3);
    addSale(10, {{1, 7, 3, {{"VATPercent", 12.5}, {"VATAmount", 37.5}}}}, {{1, 7, 4, 1, 3}}, kPeriod,
            {{"PartyName", "MEHTA"}, {"ConcessionPercent", 10}});
    openPlain();
    w->cmdAdd->click();
    QTest::keyClicks(w->txtFields(F::SoldBill), "10");
    // Leaving the box is what loads the bill, so the row is there for the next step to type into.
    QTest::keyClick(w->txtFields(F::SoldBill), Qt::Key_Tab);
    // More than was sold: 4 is cut to 3. The 2 typed next is the quantity that gets saved.
    ASSERT_TRUE(type(1, C::ReturnQty, "4"));
    EXPECT_EQ(cell(1, C::ReturnQty), "3.00");
    ASSERT_TRUE(type(1, C::ReturnQty, "2"));
    EXPECT_EQ(cell(1, C::TaxAmount), "25.00");
    w->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.texts().join('|'));
    EXPECT_EQ(box(F::ReturnNo), "1");
    EXPECT_EQ(box(F::Code), "6");
    // 2 x 100 = 200, with 12.5% VAT of 25 makes 225. The GST columns are stored as 0.
    EXPECT_EQ(rows("SELECT Qty, VATPercent, VATAmount, NetAmountAfterVAT, CGSTPercent, CGSTAmount FROM SaleReturnSub "
                   "WHERE Code = 6"),
              QStringList({"2 12.5 25 225 0 0"}));
    // The two pieces returned go back into the batch they were sold from, and the item's stock
    // rises to the same 2.
    EXPECT_EQ(batches(), QStringList({"4 1 1 2"}));
    EXPECT_EQ(stock(7), 2);
}

}  // namespace
