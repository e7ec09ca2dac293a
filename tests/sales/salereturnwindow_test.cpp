// frmSaleReturnGST driven offscreen: opening, Go to, the arrows and Esc, and a whole
// return typed as a user would, from the sold bill's number to the save.
#include "core/globals.h"
#include "core/ui/flexgrid.h"
#include "core/ui/smalldialogs.h"
#include "salereturnwindowtest.h"
#include "support/modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace sales;
using F = SaleReturnField;
using C = SaleReturnCol;

namespace {

TEST_F(SaleReturnWindowTest, OpensOnThePeriodsHighestNumberWithFiveBlankRowsAfterItsLines)
{
    // Return 10 is the highest of period 3, since 11 belongs to the earlier period. It has 2
    // lines, and 5 blank rows make 7. Its SaleQty is 6 - 1 = 5, because its own 2 are not held
    // against it.
    addSale(10, {{1, 7, 6}, {2, 8, 2}});
    addStoredReturn(1, 9, kPeriod, "10", {{7, 1}});
    addStoredReturn(2, 10, kPeriod, "10", {{7, 2}, {8, 1}});
    addStoredReturn(3, 11, kEarlier, "10", {});
    open();
    EXPECT_EQ(w->windowTitle(), "Sale Return  -View");
    EXPECT_EQ(box(F::ReturnNo), "10");
    ASSERT_EQ(w->lines().lineCount(), 7);
    EXPECT_EQ(cell(7, C::SN), "7");
    EXPECT_EQ(cell(1, C::Description), "ITEM 7");
    EXPECT_EQ(cell(1, C::SaleQty), "5");  // 6 sold, 1 back by return 9
    EXPECT_EQ(cell(1, C::ReturnQty), "2.00");
    EXPECT_EQ(cell(3, C::Description), "");
    // Row 0 holds the headings, so the lines of the return start at row 1.
    EXPECT_EQ(w->msgItem->textMatrix(0, int(C::ReturnQty)), "Sale Ret. Qty");
    EXPECT_TRUE(w->cmdGoTo->isVisible());
    EXPECT_FALSE(w->cmdSave->isVisible());
}

TEST_F(SaleReturnWindowTest, GoToComparesTheNumberAsTextAndClearsWhenNoneIsFound)
{
    addStoredReturn(1, 5, kPeriod, "", {});
    addStoredReturn(2, 6, kPeriod, "", {});
    open();
    // The handler has to be set before the click that opens the dialog; it is used for one dialog
    // only, so the second Go to sets its own.
    onNextModal<frmGoto>([](frmGoto* d) {
        d->txtGoto->setText("5");
        d->cmdOk->click();
    });
    w->cmdGoTo->click();
    EXPECT_EQ(box(F::ReturnNo), "5");
    onNextModal<frmGoto>([](frmGoto* d) {
        d->txtGoto->setText("05");
        d->cmdOk->click();
    });
    w->cmdGoTo->click();
    // A number not found empties the window instead of keeping return 5 on show: both cash boxes
    // are ticked, no rows are left, and the mode stays View.
    EXPECT_EQ(box(F::ReturnNo), "");
    EXPECT_TRUE(w->chkIsCash->isChecked());
    EXPECT_TRUE(w->chkIsCashToParty->isChecked());
    EXPECT_EQ(w->lines().lineCount(), 0);
    EXPECT_EQ(w->windowTitle(), "Sale Return  -View");
}

TEST_F(SaleReturnWindowTest, ArrowsWalkInViewUntilTheFirstAddAndNeverWithCtrl)
{
    for (int n = 1; n <= 3; ++n) addStoredReturn(n, n, kPeriod, "", {});
    open();
    // The grid has the focus, yet Up and Down move between returns: from 3 to 2 and back to 3,
    // while Ctrl with Down stays on 2.
    w->msgItem->setFocus();
    QTest::keyClick(w->msgItem, Qt::Key_Up);
    EXPECT_EQ(box(F::ReturnNo), "2");
    QTest::keyClick(w->msgItem, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(box(F::ReturnNo), "2");
    QTest::keyClick(w->msgItem, Qt::Key_Down);
    EXPECT_EQ(box(F::ReturnNo), "3");
    // Cancelling the add brings return 3 back, but the arrow keys stay off from now on although
    // the window is in View again.
    w->cmdAdd->click();
    w->cmdCancel->click();
    EXPECT_EQ(box(F::ReturnNo), "3");
    w->msgItem->setFocus();
    QTest::keyClick(w->msgItem, Qt::Key_Up);
    EXPECT_EQ(box(F::ReturnNo), "3");
    w->cmdPrevious->click();  // the buttons still walk
    EXPECT_EQ(box(F::ReturnNo), "2");
}

TEST_F(SaleReturnWindowTest, CtrlWithTheKeypadArrowsWalksNeither)
{
    for (int n = 1; n <= 3; ++n) addStoredReturn(n, n, kPeriod, "", {});
    open();
    w->msgItem->setFocus();
    // Keypad arrows carry KeypadModifier as well, so comparing the modifiers with Ctrl alone would
    // miss this press. The plain keypad arrow must still walk, so that flag by itself may not
    // block it.
    QTest::keyClick(w->msgItem, Qt::Key_Up, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(box(F::ReturnNo), "3");
    QTest::keyClick(w->msgItem, Qt::Key_Up, Qt::KeypadModifier);
    EXPECT_EQ(box(F::ReturnNo), "2");
}

TEST_F(SaleReturnWindowTest, EscCancelsWhileEditingAndClosesInView)
{
    addStoredReturn(1, 1, kPeriod, "", {});
    open();
    w->cmdModify->click();
    EXPECT_EQ(w->windowTitle(), "Sale Return  -Edit");
    // The changed name is never saved: the first Esc drops it and shows the stored one again. Only
    // the second Esc, pressed in View, closes the window.
    w->txtFields(F::PartyName)->setText("CHANGED");
    QTest::keyClick(w->txtFields(F::PartyName), Qt::Key_Escape);
    EXPECT_EQ(w->mode(), FormMode::View);
    EXPECT_EQ(box(F::PartyName), "RAVI");
    QTest::keyClick(w->cmdClose, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(SaleReturnWindowTest, AWholeReturnByKeyboardIsCappedSavedAndShown)
{
    addBatch(4, 1, 7, 3, 3);
    // The bill line carries its own tax, 54 on 300, so 3 pieces come to 354 and 2 pieces to 236.
    addSale(10, {{1, 7, 3, {{"VATPercent", 18}, {"VATAmount", 54}, {"CGSTPercent", 9}, {"CGSTAmount", 27},
                            {"SGSTPercent", 9}, {"SGSTAmount", 27}}}},
            {{1, 7, 4, 1, 3}}, kPeriod, {{"PartyName", "MEHTA"}, {"MemberCode", "M2"}});
    open();
    w->cmdAdd->click();
    EXPECT_EQ(w->windowTitle(), "Sale Return  -Add");
    EXPECT_EQ(w->lines().lineCount(), 50);
    ASSERT_EQ(QApplication::focusWidget(), w->txtFields(F::SoldBill));
    QTest::keyClicks(w->txtFields(F::SoldBill), "10");
    // Leaving the box loads the bill: customer, member code and lines. The 50 blank rows of a new
    // return become 1 line and 5 blanks.
    QTest::keyClick(w->txtFields(F::SoldBill), Qt::Key_Tab);
    EXPECT_EQ(box(F::PartyName), "MEHTA");
    EXPECT_EQ(w->memberCode(), "M2");
    ASSERT_EQ(w->lines().lineCount(), 6);
    EXPECT_EQ(cell(1, C::SaleQty), "3");
    EXPECT_FALSE(type(1, C::SaleQty, "9"));  // what the bill allows is not typed over
    // More than the bill allows is cut to its 3 and a negative becomes 0, both without a message;
    // the store refuses the same quantities when they reach it directly.
    ASSERT_TRUE(type(1, C::ReturnQty, "5"));
    EXPECT_EQ(cell(1, C::ReturnQty), "3.00");
    EXPECT_EQ(cell(1, C::NetTotal), "354.00");
    EXPECT_EQ(box(F::NetAmount), "354.00");
    ASSERT_TRUE(type(1, C::ReturnQty, "-1"));
    EXPECT_EQ(cell(1, C::ReturnQty), "0.00");
    ASSERT_TRUE(type(1, C::ReturnQty, "2"));
    w->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.texts().join('|'));
    EXPECT_EQ(w->windowTitle(), "Sale Return  -View");
    EXPECT_EQ(box(F::ReturnNo), "1");
    EXPECT_EQ(cell(1, C::ReturnQty), "2.00");
    // After the save 2 of the 3 are back, but the return on show adds its own 2 again, so SaleQty
    // still reads 3.
    EXPECT_EQ(cell(1, C::SaleQty), "3");
    EXPECT_EQ(box(F::NetAmount), "236.00");
    // The batch had 3 sold and none left; giving back 2 makes it 1 sold and 2 in balance.
    EXPECT_EQ(batches(), QStringList({"4 1 1 2"}));
    EXPECT_EQ(stock(7), 2);
    EXPECT_EQ(value("SELECT MemberCode FROM SaleReturnMain WHERE IsInUse <> 0").toString(), "M2");
}

TEST_F(SaleReturnWindowTest, LeavingTheSoldBillBoxAgainKeepsTheQuantitiesTyped)
{
    addSale(10, {{1, 7, 3}});
    open();
    w->cmdAdd->click();
    QTest::keyClicks(w->txtFields(F::SoldBill), "10");
    QTest::keyClick(w->txtFields(F::SoldBill), Qt::Key_Tab);
    ASSERT_TRUE(type(1, C::ReturnQty, "1"));
    w->txtFields(F::SoldBill)->setFocus();
    // The number has not changed, so the lines must not be loaded again; a fresh load would wipe
    // the 1 typed above.
    QTest::keyClick(w->txtFields(F::SoldBill), Qt::Key_Tab);
    EXPECT_EQ(cell(1, C::ReturnQty), "1.00");
}

}  // namespace
