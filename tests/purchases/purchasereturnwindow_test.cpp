// The purchase return windows (GST and plain) driven as a user drives them: layout,
// modes and keys, the whole-purchase fill, the picker and the row buttons.
#include "core/clock.h"
#include "core/globals.h"
#include "core/ui/flexgrid.h"
#include "core/ui/smalldialogs.h"
#include "purchases/purchasereturncolumns.h"
#include "purchases/purchasereturnlinemodel.h"
#include "purchases/ui/purchasereturngstwindow.h"
#include "purchasestest.h"
#include "support/modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace purchases;

namespace {

// Fixture for driving a return window against a small stored purchase. SetUp stores the data
// before any window exists; each test then calls open(), works through the window's boxes, grid
// and buttons, and reads back cells, boxes or table values. Grid row 0 is the header, so line n
// sits at grid row n, and an empty grid still has rows() equal to 1.
class PurchaseReturnWindowTest : public PurchaseTest {
protected:
    void SetUp() override
    {
        PurchaseTest::SetUp();
        g_strExhibitionCode = kPeriod;
        g_strUserCode = QStringLiteral("1");
        // A fixed clock keeps anything dated through Clock independent of the day the tests run.
        Clock::useManual(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        makeItem(7, {{"Name", "HAMMER"}});
        // Purchase code 40 carries number 4, so a test can tell which of the two a cell shows. Its
        // 5 percent concession is what turns a 200.00 return into a concession of 10.00.
        addBill(40, 4, {{"PartyCode", "5"}, {"PartyName", "SUPPLIER"}, {"ConcessionPercent", 5}});
        // The two lines share item 7 and differ in serial, quantity and rate, so a filled row
        // shows which line it came from: 10 at 20, or 3 at 30.
        addBillLine(40, 7, {{"Name", 4}, {"SlNo", 1}, {"Qty", 10}, {"BalanceQty", 10}, {"Rate", 20}});
        addBillLine(40, 7, {{"Name", 4}, {"SlNo", 2}, {"Qty", 3}, {"BalanceQty", 3}, {"Rate", 30}});
    }
    void TearDown() override
    {
        // The window goes first, while the globals and the base fixture it was opened under are
        // still in place.
        w.reset();
        g_strExhibitionCode.clear();
        g_strUserCode.clear();
        // These flags are process-wide. Left set, they would change the layout and the editing
        // mode of windows opened by later tests.
        g_blnPurchaseReturnWithoutPurchaseNo = false;
        g_blnShowBrandNameInSalePurchase = g_blnShowCategoryInSalePurchase = false;
        g_blnShowModelNoInSalePurchase = g_blnShowSerialNoInSalePurchase = false;
        PurchaseTest::TearDown();
    }
    // The fixture owns the window through w; the returned pointer is only a typed view of it and
    // dies at the next open() or at TearDown. A second open() builds the new window before the old
    // one is destroyed.
    template <class W = frmPurchaseReturnGST>
    W* open(bool withRights = true)
    {
        auto* window = new W;
        w.reset(window);
        // Rights are set after construction but before show(), so that the window is first shown
        // with them in force. With false, the record buttons stay hidden.
        w->m_blnView = w->m_blnAdd = w->m_blnModify = withRights;
        w->show();
        return window;
    }
    // A stored return (in use, this period) with number `name`.
    void addReturn(qint64 code, qint64 name, const QString& period = kPeriod)
    {
        // Only the header row is stored, so a return added here has no lines. The party name is
        // built from the number: number 7 gives "R7".
        insertRow("PurchaseReturnMain", {{"Code", code}, {"Name", name}, {"IsInUse", 1}, {"ExhibitionCode", period},
                                         {"PartyName", QStringLiteral("R%1").arg(name)}, {"Date", "2026-12-10"}});
    }
    // Goes through the line model because the two windows lay their columns out differently (38
    // against 27), so a fixed index would not serve both.
    int gridCol(ReturnCol c) const { return w->lines()->columnOf(c); }
    QString cell(int row, ReturnCol c) const { return w->msgItem->textMatrix(row, gridCol(c)); }
    QString box(int i) const { return w->txtFields[i]->text(); }
    // Enters text as a user would: the first character goes to the grid and opens the cell editor,
    // the rest goes to that editor, and Return commits it. The text needs at least one character,
    // since without a key no editor opens.
    void type(int row, ReturnCol c, const QString& text)
    {
        w->msgItem->setRow(row);
        w->msgItem->setCol(gridCol(c));
        QTest::keyClicks(w->msgItem, text.left(1));
        QLineEdit* editor = nullptr;
        // The viewport may hold hidden line edits as well, so the visible one is taken as the open
        // editor.
        for (QLineEdit* e : w->msgItem->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        // A failed ASSERT here leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // The purchase number typed into its box and the box left.
    void enterPurchaseNo(const QString& number)
    {
        w->txtFields[RetBoxPurchaseNo]->setText(number);
        // setText alone does not count as leaving the box. Sending the focus event directly runs
        // the lookup at once, and does not depend on the test window really having keyboard focus.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w->txtFields[RetBoxPurchaseNo], &leave);
    }
    // A column counts as shown only if it is neither hidden nor of zero width, as the layout may
    // use either way to keep one out of sight.
    int visibleColumns() const
    {
        int n = 0;
        for (int c = 0; c < w->msgItem->cols(); ++c)
            if (!w->msgItem->colHidden(c) && w->msgItem->colWidth(c) > 0) ++n;
        return n;
    }

    // Held by the base type so that the same helpers work on both the GST and the plain window.
    std::unique_ptr<PurchaseReturnWindow> w;
};

TEST_F(PurchaseReturnWindowTest, TheGridShowsTwentySixColumnsOrThirtyWithTheFourSettings)
{
    open();
    EXPECT_EQ(w->msgItem->cols(), 38);
    EXPECT_EQ(visibleColumns(), 26);
    g_blnShowBrandNameInSalePurchase = g_blnShowCategoryInSalePurchase = true;
    g_blnShowModelNoInSalePurchase = g_blnShowSerialNoInSalePurchase = true;
    // The settings are read when the layout is built, so changing them on an open window needs
    // this call. Four more columns appear, 26 to 30, out of the same 38.
    w->setGridLayout();
    EXPECT_EQ(visibleColumns(), 30);
}

TEST_F(PurchaseReturnWindowTest, TheRowButtonsShowWhileEditingOnlyWithTheSetting)
{
    open();
    w->cmdAdd_Click();
    EXPECT_FALSE(w->cmdAddItem->isVisible());
    EXPECT_FALSE(w->cmdInsertBlankRow->isVisible());
    w->cmdCancel_Click();
    g_blnPurchaseReturnWithoutPurchaseNo = true;
    // The setting was switched on with the window already open; entering Add again is enough for
    // it to take effect. The purchase number box is then locked and the party name can be typed
    // instead.
    w->cmdAdd_Click();
    EXPECT_TRUE(w->cmdAddItem->isVisible());
    EXPECT_TRUE(w->cmdRemoveItem->isVisible());
    EXPECT_FALSE(w->txtFields[RetBoxPurchaseNo]->isEnabled());
    EXPECT_FALSE(w->txtFields[RetBoxPartyName]->isReadOnly());
    EXPECT_EQ(w->windowTitle(), "Purchase Return  -Add");
    w->cmdCancel_Click();
    EXPECT_FALSE(w->cmdAddItem->isVisible());
    EXPECT_TRUE(w->chkIsCash->isChecked());  // emptied after an Add from an empty window
}

TEST_F(PurchaseReturnWindowTest, CtrlUpDoesNotPageShiftUpDoesAndAfterAddNothingDoes)
{
    addReturn(1, 1);
    addReturn(2, 2);
    open();
    // With two returns stored, the window opens on the higher number.
    EXPECT_EQ(box(RetBoxName), "2");
    QTest::keyClick(w->msgItem, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(box(RetBoxName), "2");
    QTest::keyClick(w->msgItem, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(box(RetBoxName), "1");
    QTest::keyClick(w->msgItem, Qt::Key_Down);
    EXPECT_EQ(box(RetBoxName), "2");
    w->cmdAdd_Click();
    w->cmdCancel_Click();
    EXPECT_EQ(box(RetBoxName), "2");
    // After an Add that was cancelled the window shows return 2 again, yet Up no longer pages,
    // although return 1 still exists.
    QTest::keyClick(w->msgItem, Qt::Key_Up);
    EXPECT_EQ(box(RetBoxName), "2");
}

TEST_F(PurchaseReturnWindowTest, GoToAnotherPeriodsNumberEmptiesTheWindow)
{
    addReturn(1, 1);
    // Number 7 exists, but under another period, so a search that ignored the period would find
    // it.
    addReturn(2, 7, kOtherPeriod);
    open();
    // The handler has to be registered before the click, because the dialog is modal and click()
    // does not return until it is closed.
    onNextModal<frmGoto>([](frmGoto* d) {
        d->txtGoto->setText("7");
        d->cmdOk->click();
    });
    w->cmdGoTo->click();
    EXPECT_EQ(box(RetBoxName), "");
    EXPECT_EQ(box(RetBoxPartyName), "");
    EXPECT_TRUE(w->chkIsCash->isChecked());
    EXPECT_EQ(w->msgItem->rows(), 1);
}

TEST_F(PurchaseReturnWindowTest, APurchaseNumberFillsTheReturnAndAReturnedQuantityIsSaved)
{
    open();
    w->cmdAdd_Click();
    enterPurchaseNo("4");
    EXPECT_EQ(box(RetBoxPartyName), "SUPPLIER");
    ASSERT_EQ(w->lines()->rowCount(), 2);
    EXPECT_EQ(cell(1, ReturnCol::QtyInHand), "10");
    EXPECT_EQ(cell(1, ReturnCol::RetQty), "0.00");
    // 12 is more than the 10 in hand, so the cell is cut to 10. Amount is then 10 x 20 = 200, and
    // the concession 5 percent of that, 10.
    type(1, ReturnCol::RetQty, "12");
    EXPECT_EQ(cell(1, ReturnCol::RetQty), "10.00");
    EXPECT_EQ(cell(1, ReturnCol::Amount), "200.00");
    EXPECT_EQ(box(RetBoxTotalAmount), "200.00");
    EXPECT_EQ(box(RetBoxConcessionAmount), "10.00");
    // Leaving the box with the same number keeps the typed quantity.
    enterPurchaseNo("4");
    EXPECT_EQ(cell(1, ReturnCol::RetQty), "10.00");
    w->cmdSave_Click();
    // The streamed text is evaluated only when the check fails, so last() is not called on an
    // empty message list.
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last());
    EXPECT_EQ(w->windowTitle(), "Purchase Return  -View");
    EXPECT_EQ(box(RetBoxName), "1");
    // The batch now holds 0, but the stored return shows what it took back plus what is left: 10 +
    // 0 = 10.
    EXPECT_EQ(cell(1, ReturnCol::QtyInHand), "10");
    EXPECT_EQ(value("SELECT BalanceQty FROM PurchaseSub WHERE Code = 40 AND SlNo = 1").toDouble(), 0);
}

TEST_F(PurchaseReturnWindowTest, AnUnknownPurchaseNumberClearsTheHeaderButNotTheReturnsCodeAndNumber)
{
    // Code 1 and number 3 differ on purpose, so that the two boxes cannot be mistaken for each
    // other below.
    addReturn(1, 3);
    open();
    w->cmdModify_Click();
    enterPurchaseNo("4");
    EXPECT_EQ(box(RetBoxPartyName), "SUPPLIER");
    enterPurchaseNo("99");
    EXPECT_EQ(box(RetBoxCode), "1");
    EXPECT_EQ(box(RetBoxName), "3");
    EXPECT_EQ(box(RetBoxPartyName), "");
    EXPECT_EQ(box(RetBoxPartyCode), "");
    EXPECT_EQ(w->lines()->rowCount(), 0);
    EXPECT_EQ(box(RetBoxTotalAmount), "0.00");
}

TEST_F(PurchaseReturnWindowTest, ADoubleClickInThePickerFillsTheRowAndOkTakesNothing)
{
    g_blnPurchaseReturnWithoutPurchaseNo = true;
    open();
    w->cmdAdd_Click();
    // Typed into row 2 with row 1 left blank, to show later that the picker fills the row it was
    // opened from and not the first empty one.
    type(2, ReturnCol::ItemCodeText, "IC7");
    EXPECT_EQ(cell(2, ReturnCol::Description), "HAMMER");
    ASSERT_TRUE(w->fraPurchaseList->isVisible());
    EXPECT_FALSE(w->msgItem->isEnabled());
    // One header row and the two lines of purchase 40.
    ASSERT_EQ(w->msgPurchaseDetail->rows(), 3);
    EXPECT_EQ(w->msgPurchaseDetail->textMatrix(2, 3), "2");
    // The signal counts rows from 0 without the header, while textMatrix and setRow count the
    // header as row 0. Row 1 here is therefore the line that textMatrix calls row 2.
    emit w->msgPurchaseDetail->cellDoubleClicked(1, 0);  // the second listed line
    EXPECT_EQ(cell(2, ReturnCol::RetQty), "0.00");
    EXPECT_EQ(cell(2, ReturnCol::QtyInHand), "3");
    EXPECT_EQ(cell(2, ReturnCol::PurchaseMainName), "4");
    EXPECT_EQ(cell(2, ReturnCol::PurchaseMainCode), "40");
    EXPECT_EQ(cell(2, ReturnCol::SlNo), "2");
    EXPECT_EQ(cell(2, ReturnCol::ItemCodeText), "IC7");
    EXPECT_TRUE(w->fraPurchaseList->isVisible());
    // The picker stays open after a choice, so a second double-click replaces the first: serial 2
    // gives way to serial 1.
    emit w->msgPurchaseDetail->cellDoubleClicked(0, 0);
    EXPECT_EQ(cell(2, ReturnCol::SlNo), "1");
    // OK closes the picker and unlocks the grid. The row keeps the line taken by the last
    // double-click.
    w->cmdOk->click();
    EXPECT_FALSE(w->fraPurchaseList->isVisible());
    EXPECT_TRUE(w->msgItem->isEnabled());
    EXPECT_EQ(cell(2, ReturnCol::SlNo), "1");
    EXPECT_EQ(cell(1, ReturnCol::ItemCode), "");
    // Enter on a listed line takes it, as a double-click does.
    w->msgItem->setRow(2);
    type(2, ReturnCol::ItemCodeText, "IC7");
    // Here the header counts, so row 2 is serial 2. The row held serial 1 before, so the change
    // can only come from the Enter key.
    w->msgPurchaseDetail->setRow(2);
    QTest::keyClick(w->msgPurchaseDetail, Qt::Key_Return);
    EXPECT_EQ(cell(2, ReturnCol::SlNo), "2");
}

TEST_F(PurchaseReturnWindowTest, AServiceItemOrAnUnknownCodeOpensNoPicker)
{
    makeItem(9, {{"Name", "REPAIR"}, {"IsService", 1}});
    open();
    w->cmdAdd_Click();
    type(1, ReturnCol::ItemCodeText, "IC9");
    EXPECT_EQ(cell(1, ReturnCol::Description), "REPAIR");
    EXPECT_EQ(cell(1, ReturnCol::ItemCode), "9");
    EXPECT_FALSE(w->fraPurchaseList->isVisible());
    // An unknown code is wiped from the cell it was typed into, and the row gets no item.
    type(2, ReturnCol::ItemCodeText, "NOPE");
    EXPECT_EQ(cell(2, ReturnCol::ItemCodeText), "");
    EXPECT_EQ(cell(2, ReturnCol::ItemCode), "");
    EXPECT_FALSE(w->fraPurchaseList->isVisible());
}

TEST_F(PurchaseReturnWindowTest, InsertBlankRowAndRemoveItemKeepTheSerialsAndTheTotals)
{
    open();
    w->cmdAdd_Click();
    QVector<ReturnLine> ten;
    for (int i = 1; i <= 10; ++i) {
        ReturnLine l;
        l.itemCode = CellNumber::plain(7);
        l.slNo = CellNumber::plain(i);
        // Net totals of 1 to 10 add up to 55, and each line's total equals its serial, so the
        // total shows which line has gone.
        l.netTotal = CellNumber::fixed(i);
        ten.append(l);
    }
    w->lines()->setLines(ten);
    // The lines were put straight into the model, past the cell editing, so the totals are worked
    // out by hand here.
    w->calculateTotal();
    EXPECT_EQ(box(RetBoxTotalAmount), "55.00");
    w->msgItem->setRow(3);
    // The blank line takes row 3 and the old row 3 moves to 4. SN is renumbered by position, while
    // SlNo belongs to the purchase line and travels with it.
    w->insertBlankRow();
    ASSERT_EQ(w->lines()->rowCount(), 11);
    for (int row = 1; row <= 11; ++row) EXPECT_EQ(cell(row, ReturnCol::SN), QString::number(row));
    EXPECT_EQ(cell(3, ReturnCol::ItemCode), "");
    EXPECT_EQ(cell(3, ReturnCol::SlNo), "");
    EXPECT_EQ(cell(4, ReturnCol::SlNo), "3");
    EXPECT_EQ(cell(11, ReturnCol::SlNo), "10");

    w->msgItem->setRow(4);
    w->removeItem();  // answered with the box's default
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.requests()[0].text, "Remove this item");
    EXPECT_EQ(messages.requests()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.requests()[0].defaultAnswer, MsgAnswer::No);
    EXPECT_EQ(w->lines()->rowCount(), 11);
    // The reply has to be set before removeItem(), which asks its question and acts on the answer
    // within the one call.
    messages.answer(MsgAnswer::Yes);
    w->removeItem();
    ASSERT_EQ(w->lines()->rowCount(), 10);
    EXPECT_EQ(cell(4, ReturnCol::SlNo), "4");
    EXPECT_EQ(cell(10, ReturnCol::SN), "10");
    // Row 4 held serial 3 with a net total of 3, so 55 - 3 = 52. removeItem() refreshes the total
    // itself.
    EXPECT_EQ(box(RetBoxTotalAmount), "52.00");
}

// ---- The plain (VAT) window

class PlainReturnWindowTest : public PurchaseReturnWindowTest {
protected:
    frmPurchaseReturn* openPlain(bool withRights = true) { return open<frmPurchaseReturn>(withRights); }
    // Starts at row 1 to leave out the header. Blank cells are kept as empty strings, so a joined
    // result can begin with a comma.
    QStringList column(ReturnCol c) const
    {
        QStringList out;
        for (int row = 1; row < w->msgItem->rows(); ++row) out << cell(row, c);
        return out;
    }
    QStringList shownCaptions() const
    {
        QStringList out;
        for (int c = 0; c < w->msgItem->cols(); ++c)
            if (!w->msgItem->colHidden(c) && w->msgItem->colWidth(c) > 0)
                out << w->lines()->headerData(c, Qt::Horizontal).toString();
        return out;
    }
};

TEST_F(PlainReturnWindowTest, OpenedFromAViewItShowsTheVatGridAndNoRecordButtons)
{
    openPlain(false);
    EXPECT_EQ(w->objectName(), "frmPurchaseReturn");
    EXPECT_EQ(w->windowTitle(), "Purchase Return  -View");
    EXPECT_FALSE(w->form->cmdAdd->isVisible());
    EXPECT_FALSE(w->form->cmdModify->isVisible());
    EXPECT_FALSE(w->form->cmdDelete->isVisible());
    EXPECT_EQ(w->msgItem->cols(), 27);
    EXPECT_EQ(shownCaptions().join('|'), "S.N.|Item Description|P. Qty|Qty In Hand|Ret. Qty|Unit|Rate|S. P.|Amount|"
                                         "Disc. %|Disc. Amt|Net Amt.|VAT%|VAT Amt|Net Tot. Amt");
}

TEST_F(PlainReturnWindowTest, APurchaseFillsItsInUseLinesInNumericOrderWithWhatEachStillHolds)
{
    addBill(41, 6, {{"PartyCode", "5"}, {"PartyName", "SUPPLIER"}, {"OtherExpenses", 30}, {"ConcessionAmount", 10},
                    {"IsCash", 1}});
    // Stored in the order 10, 2, 1 so that neither insertion order nor text order (1, 10, 2) gives
    // the expected 1, 2, 10.
    for (int sl : {10, 2, 1})
        addBillLine(41, 7, {{"Name", 6}, {"SlNo", sl}, {"Qty", 10}, {"SoldQty", 4}, {"BalanceQty", 6}, {"Rate", 5}});
    addBillLine(41, 7, {{"Name", 6}, {"SlNo", 3}, {"IsInUse", 0}});  // an older version's line
    openPlain();
    w->cmdAdd_Click();
    EXPECT_EQ(w->windowTitle(), "Purchase Return  -Add");
    EXPECT_EQ(w->focusWidget(), w->txtFields[RetBoxPurchaseNo]);
    // The row buttons show here with the setting off, unlike in the GST window.
    EXPECT_TRUE(w->cmdInsertBlankRow->isVisible());
    EXPECT_TRUE(w->cmdRemoveItem->isVisible());
    enterPurchaseNo("6");
    EXPECT_EQ(column(ReturnCol::SN).join(','), "1,2,3");
    EXPECT_EQ(column(ReturnCol::SlNo).join(','), "1,2,10");
    EXPECT_EQ(cell(3, ReturnCol::PurchaseQty), "10");
    EXPECT_EQ(cell(3, ReturnCol::QtyInHand), "6");
    EXPECT_EQ(cell(3, ReturnCol::RetQty), "0.00");
    EXPECT_TRUE(w->chkIsCash->isChecked());
    EXPECT_EQ(box(RetBoxTotalAmount), "0.00");
    // Nothing is returned yet, so the net is just the purchase's other expenses less its
    // concession: 0 + 30 - 10 = 20.
    EXPECT_EQ(box(RetBoxNetAmount), "20.00");

    // A number of no purchase keeps the return's own code and number.
    w->txtFields[RetBoxCode]->setText("8");
    w->txtFields[RetBoxName]->setText("3");
    enterPurchaseNo("99");
    EXPECT_EQ(box(RetBoxCode), "8");
    EXPECT_EQ(box(RetBoxName), "3");
    EXPECT_EQ(box(RetBoxPartyName), "");
    EXPECT_EQ(box(RetBoxPartyCode), "");
    EXPECT_FALSE(w->chkIsCash->isChecked());
    EXPECT_FALSE(w->chkIsCashFromParty->isChecked());
    EXPECT_EQ(w->lines()->rowCount(), 0);
}

TEST_F(PlainReturnWindowTest, ReturnedQuantityIsHeldToWhatIsInHandDeleteZeroesItAndSaveStoresTheHeadersPurchase)
{
    insertRow("MItemStock", {{"ItemCode", 7}, {"ExhibitionCode", kPeriod}, {"QtyInHand", 20}});
    // Must be stored before the purchase number is entered, since the lines are read at that
    // point.
    sql("UPDATE PurchaseSub SET FreeQty = 2 WHERE Code = 40 AND SlNo = 2");
    // With no user code set, the saved return carries 9999.
    g_strUserCode.clear();
    openPlain();
    w->cmdAdd_Click();
    enterPurchaseNo("4");
    type(1, ReturnCol::RetQty, "12");
    EXPECT_EQ(cell(1, ReturnCol::RetQty), "10.00");
    EXPECT_EQ(box(RetBoxTotalAmount), "200.00");
    w->msgItem->setRow(1);
    w->msgItem->setCol(gridCol(ReturnCol::RetQty));
    // Delete on the cell sets the quantity to zero and recalculates at once; the line itself stays
    // in the return.
    QTest::keyClick(w->msgItem, Qt::Key_Delete);
    EXPECT_EQ(cell(1, ReturnCol::RetQty), "0.00");
    EXPECT_EQ(cell(1, ReturnCol::Amount), "0.00");
    EXPECT_EQ(box(RetBoxTotalAmount), "0.00");
    type(2, ReturnCol::RetQty, "2");
    EXPECT_EQ(cell(2, ReturnCol::RetQty), "2.00");
    EXPECT_EQ(box(RetBoxTotalAmount), "60.00");
    w->cmdSave_Click();
    ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last());
    EXPECT_EQ(w->windowTitle(), "Purchase Return  -View");
    EXPECT_EQ(box(RetBoxName), "1");
    EXPECT_EQ(value("SELECT PurchaseMainName FROM PurchaseReturnMain").toInt(), 4);
    EXPECT_EQ(value("SELECT UserCode FROM PurchaseReturnMain").toInt(), 9999);
    EXPECT_EQ(value("SELECT COUNT(*) FROM PurchaseReturnSub WHERE PurchaseMainName IS NULL").toInt(), 2);
    // Two go back on line 2's batch; they and its two free leave stock; line 1 moves nothing.
    EXPECT_EQ(value("SELECT BalanceQty FROM PurchaseSub WHERE Code = 40 AND SlNo = 2").toDouble(), 1);
    EXPECT_EQ(value("SELECT BalanceQty FROM PurchaseSub WHERE Code = 40 AND SlNo = 1").toDouble(), 10);
    // 20 in stock less 2 returned and 2 free leaves 16.
    EXPECT_EQ(value("SELECT QtyInHand FROM MItemStock WHERE ItemCode = 7").toDouble(), 16);
    // Shown again: In Hand is what it returned plus what the batch holds now.
    EXPECT_EQ(cell(2, ReturnCol::QtyInHand), "3");
}

TEST_F(PlainReturnWindowTest, ABlankCodeTicksCashAndAnOutOfUseOneDoesNot)
{
    addReturn(1, 1);
    // Taken out of use before the window opens, so that code 1 exists in the table but must not be
    // shown.
    sql("UPDATE PurchaseReturnMain SET IsInUse = 0");
    openPlain();
    w->getDetail("");
    EXPECT_TRUE(w->chkIsCash->isChecked());
    // The totals are left blank here, not "0.00" as after an unknown purchase number.
    EXPECT_EQ(box(RetBoxTotalAmount), "");
    EXPECT_EQ(box(RetBoxNetAmount), "");
    EXPECT_EQ(w->msgItem->rows(), 1);
    w->getDetail("1");
    // The blank code had just ticked the box, so it is this second call that clears it.
    EXPECT_FALSE(w->chkIsCash->isChecked());
    EXPECT_EQ(box(RetBoxName), "");
}

TEST_F(PlainReturnWindowTest, GoToComparesTheTypedNumberAsText)
{
    addReturn(1, 5);
    addReturn(2, 6);
    openPlain();
    EXPECT_EQ(box(RetBoxName), "6");
    // "05" equals 5 as a number but finds nothing as text. It runs first, so the "5" that follows
    // also shows that the search works from an emptied window.
    for (const char* typed : {"05", "5"}) {
        // Registered again on each pass, as a handler serves only the next dialog.
        onNextModal<frmGoto>([typed](frmGoto* d) {
            d->txtGoto->setText(typed);
            d->cmdOk->click();
        });
        w->cmdGoTo->click();
        EXPECT_EQ(box(RetBoxName), QString(typed) == "5" ? "5" : "") << typed;
    }
}

TEST_F(PlainReturnWindowTest, InsertBlankRowOnTheFirstOfThreeLinesMovesThemDown)
{
    openPlain();
    w->cmdAdd_Click();
    enterPurchaseNo("4");
    addBillLine(40, 7, {{"Name", 4}, {"SlNo", 3}});
    enterPurchaseNo("");
    enterPurchaseNo("4");
    ASSERT_EQ(w->lines()->rowCount(), 3);
    w->msgItem->setRow(1);
    w->cmdInsertBlankRow->click();
    EXPECT_EQ(column(ReturnCol::SN).join(','), "1,2,3,4");
    // The leading empty entry is the new blank line; the purchase serials 1, 2, 3 have moved down
    // one row unchanged.
    EXPECT_EQ(column(ReturnCol::SlNo).join(','), ",1,2,3");
    EXPECT_EQ(cell(1, ReturnCol::ItemCode), "");
}

}  // namespace
