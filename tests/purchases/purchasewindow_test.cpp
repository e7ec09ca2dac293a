// The purchase window driven as a user drives it: modes, rows, line entry, the party
// and walking.
#include "core/clock.h"
#include "core/globals.h"
#include "core/ui/datagrid.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/smalldialogs.h"
#include "purchases/purchasecolumns.h"
#include "purchases/purchaselinemodel.h"
#include "purchases/ui/purchasewindow.h"
#include "purchasestest.h"
#include "support/exportboxes.h"
#include "support/modal.h"
#include "support/params.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace purchases;

namespace {

// Fixture for the window tests: SetUp fixes the period, user, clock and two items, open() builds
// and shows a window, and type() edits cells with key events so that the grid's own handlers run.
// A test calls open() or fills w itself before using cell(), box() or type(), since they all read
// w.
class PurchaseWindowTest : public PurchaseTest {
protected:
    void SetUp() override
    {
        PurchaseTest::SetUp();
        g_strExhibitionCode = kPeriod;
        g_strUserCode = QStringLiteral("1");
        // A fixed clock lets the tests compare the date boxes of a new bill with a literal date.
        Clock::useManual(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        insertRow("MMeasurement", {{"Code", 2}, {"Name", "PCS"}});
        // Item 7 carries both taxes and a cess, so one line exercises the whole tax calculation;
        // item 8 has only a cost of 40, which keeps its expected totals plain.
        makeItem(7, {{"Name", "HAMMER"}, {"MRP", 250}, {"NLC", 100}, {"CGST", 9}, {"SGST", 9}, {"CessTax", 12},
                     {"MeasurementCode", 2}});
        makeItem(8, {{"Name", "SAW"}, {"NLC", 40}});
    }
    void TearDown() override
    {
        // The window goes first, while the globals and the base fixture's set-up still stand. Left
        // to the member's destructor it would outlive TearDown.
        w.reset();
        g_strExhibitionCode.clear();
        g_strUserCode.clear();
        PurchaseTest::TearDown();
    }
    // W chooses the window class, the GST one by default. The returned pointer is not owning: w
    // keeps the window, and a second call destroys the first one.
    template <typename W = frmPurchaseGST>
    PurchaseWindow* open(bool add = true, bool modify = true)
    {
        w = std::make_unique<W>();
        // The rights are set before show(), so the window already has them when it first appears.
        w->m_blnView = true;
        w->m_blnAdd = add;
        w->m_blnModify = modify;
        w->show();
        return w.get();
    }
    // Row 0 is the heading, so bill lines count from 1.
    QString cell(int row, PurchaseCol c) const { return w->msgItem->textMatrix(row, col(c)); }
    // Types a text into a cell and commits it with Enter.
    void type(int row, PurchaseCol c, const QString& text)
    {
        w->msgItem->setRow(row);
        w->msgItem->setCol(col(c));
        // The first key opens the cell's editor; the rest go to the editor.
        QTest::keyClicks(w->msgItem, text.left(1));
        QLineEdit* editor = openEditor();
        // A locked cell opens no editor, so the rest of the text is dropped without a failure
        // here. Tests of locked cells rely on this and check the cell afterwards.
        if (!editor) return;
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the editor commits on a queued call
    }
    QLineEdit* openEditor() const
    {
        // Only a visible line edit counts as open; a hidden one still parented to the viewport is
        // passed over.
        for (QLineEdit* e : w->msgItem->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }
    QString box(int i) const { return w->txtFields[i]->text(); }

    // Owned through the base class, so the same helpers serve both the plain and the GST window.
    std::unique_ptr<PurchaseWindow> w;
};

TEST_F(PurchaseWindowTest, AddGivesFiftyNumberedRowsTodayAndZeroTotals)
{
    open();
    EXPECT_EQ(w->windowTitle(), "Purchase  -View");
    w->form->cmdAdd->click();
    EXPECT_EQ(w->windowTitle(), "Purchase  -Add");
    // The heading plus 50 blank lines. Add Item below appends five more, giving 56 rows with the
    // last one numbered 55.
    EXPECT_EQ(w->msgItem->rows(), 51);
    EXPECT_EQ(cell(1, PurchaseCol::SN), "1");
    EXPECT_EQ(cell(50, PurchaseCol::SN), "50");
    EXPECT_EQ(w->dtpDate[BoxDate]->date(), QDate(2026, 12, 17));
    EXPECT_EQ(w->dtpDate[BoxPurchaseDate]->date(), QDate(2026, 12, 17));
    for (int i : {BoxTotalAmount, BoxConcessionPercent, BoxConcessionAmount, BoxNetAmount}) EXPECT_EQ(box(i), "0.00");
    // Other expenses start blank, unlike the totals; the box turns to 0.00 once lines have been
    // calculated, as the next test shows.
    EXPECT_EQ(box(BoxOtherExpenses), "");
    EXPECT_EQ(w->msgItem->textMatrix(0, col(PurchaseCol::Description)), "Item Description");
    w->cmdAddItem->click();
    EXPECT_EQ(w->msgItem->rows(), 56);
    EXPECT_EQ(cell(55, PurchaseCol::SN), "55");
    EXPECT_FALSE(w->cmdGoTo->isVisible());
}

TEST_F(PurchaseWindowTest, TwoLinesTypedWithTheKeyboardMakeTheTotals)
{
    open();
    w->form->cmdAdd->click();
    type(1, PurchaseCol::Code, "IC7");
    EXPECT_EQ(cell(1, PurchaseCol::Description), "HAMMER");
    // Committing a code moves the cursor down, which is why type() sets row and column afresh on
    // each call.
    EXPECT_EQ(w->msgItem->row(), 2) << "the cursor goes to the next line";
    type(1, PurchaseCol::Qty, "1");
    type(1, PurchaseCol::DiscPercent, "5");
    // 100 less 5% is 95; tax at 9% + 9% is 17.10; the 12% cess is taken on the tax, not on the
    // price, giving 2.052. The sum 114.152 shows as 114.15.
    EXPECT_EQ(cell(1, PurchaseCol::NetTotal), "114.15");
    type(2, PurchaseCol::Code, "IC8");
    type(2, PurchaseCol::Qty, "12a.5");
    EXPECT_EQ(cell(2, PurchaseCol::Qty), "12.50") << "the letter never reached the cell";
    // Qty is formatted to two decimals, while TotalQty keeps the plain number.
    EXPECT_EQ(cell(2, PurchaseCol::TotalQty), "12.5");
    EXPECT_EQ(box(BoxTotalAmount), "614.15");
    EXPECT_EQ(box(BoxNetAmount), "614.15");
    EXPECT_EQ(box(BoxOtherExpenses), "0.00");
}

TEST_F(PurchaseWindowTest, LockedColumnsOpenNoEditorAndQuantityBelowSoldIsRefused)
{
    addBill(1, 1);
    // Eight of the ten are already sold, so 8 is the lowest quantity the line can take.
    addBillLine(1, 7, {{"Qty", 10}, {"Rate", 10}, {"SoldQty", 8}, {"TotalQty", 10}});
    open();
    w->form->cmdModify->click();
    ASSERT_EQ(w->windowTitle(), "Purchase  -Edit");
    type(1, PurchaseCol::Amount, "5");
    EXPECT_EQ(openEditor(), nullptr) << "Amount takes no typing";
    EXPECT_EQ(cell(1, PurchaseCol::Amount), "0");
    type(1, PurchaseCol::Qty, "5");
    EXPECT_EQ(messages.texts(), QStringList{"Sold Qty is 8"});
    // The refused 5 is replaced by the sold quantity, not by the former 10, and the amount
    // follows: 8 x 10 = 80.
    EXPECT_EQ(cell(1, PurchaseCol::Qty), "8.00");
    EXPECT_EQ(cell(1, PurchaseCol::Amount), "80.00");
}

TEST_F(PurchaseWindowTest, SoldLineIsNotRemovedAfterYes)
{
    addBill(1, 1);
    // Items 7, 8, 7 with only the middle line sold, so the refusal and the removal can both be
    // tried on one bill.
    addBillLine(1, 7, {{"SlNo", 1}, {"OrderBy", 1}});
    addBillLine(1, 8, {{"SlNo", 2}, {"OrderBy", 2}, {"SoldQty", 2}});
    addBillLine(1, 7, {{"SlNo", 3}, {"OrderBy", 3}});
    open();
    w->form->cmdModify->click();
    w->msgItem->setRow(2);
    // The answer is queued before the click because the question is asked during it. The sold
    // check comes only after the Yes, hence two messages.
    messages.answer(MsgAnswer::Yes);
    w->cmdRemoveItem->click();
    EXPECT_EQ(messages.texts(), (QStringList{"Remove this item", "Cannot remove this item, Item sold"}));
    // Heading plus three lines: a bill opened for editing gets no blank rows, and the refused
    // removal took none away.
    EXPECT_EQ(w->msgItem->rows(), 4);

    messages.clear();
    w->msgItem->setRow(1);
    messages.answer(MsgAnswer::Yes);
    w->cmdRemoveItem->click();
    EXPECT_EQ(w->msgItem->rows(), 3);
    // The sold line moves up to row 1 and keeps its stored SlNo 2, while the displayed SN is
    // renumbered from the top.
    EXPECT_EQ(cell(1, PurchaseCol::SlNo), "2");
    EXPECT_EQ(cell(1, PurchaseCol::SoldQty), "2");
    EXPECT_EQ(cell(2, PurchaseCol::SN), "2");
}

TEST_F(PurchaseWindowTest, DeleteOnTheDescriptionDropsTheLineFromTheTotal)
{
    open();
    w->form->cmdAdd->click();
    type(1, PurchaseCol::Code, "IC8");
    type(1, PurchaseCol::Qty, "1");
    EXPECT_EQ(box(BoxTotalAmount), "40.00");
    w->msgItem->setRow(1);
    w->msgItem->setCol(col(PurchaseCol::Description));
    w->msgItem->setFocus();
    QTest::keyClick(w->msgItem, Qt::Key_Delete);
    EXPECT_EQ(cell(1, PurchaseCol::Description), "");
    EXPECT_EQ(cell(1, PurchaseCol::ItemCode), "");
    // Delete clears the description and the item code but leaves the typed code, so a filled Code
    // cell does not prove that the line holds an item.
    EXPECT_EQ(cell(1, PurchaseCol::Code), "IC8");
    // Entering a price has the totals worked out again. The line still has quantity 1 and price
    // 40, yet it adds nothing without an item.
    type(1, PurchaseCol::CP, "40");
    EXPECT_EQ(box(BoxTotalAmount), "0.00");
}

TEST_F(PurchaseWindowTest, CancelledItemListEmptiesTheItemCells)
{
    open();
    w->form->cmdAdd->click();
    type(1, PurchaseCol::Code, "IC8");
    // The handler has to be in place before the key is sent, because the list runs modally inside
    // the key press.
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) { list->cmdCancel_Click(); });
    w->msgItem->setRow(1);
    w->msgItem->setCol(col(PurchaseCol::Description));
    w->msgItem->setFocus();
    QTest::keyClicks(w->msgItem, "s");
    EXPECT_EQ(cell(1, PurchaseCol::Description), "");
    EXPECT_EQ(cell(1, PurchaseCol::Code), "");
    EXPECT_EQ(cell(1, PurchaseCol::ItemCode), "");
    // Only the cells that identify the item are emptied; the price taken from item 8 stays.
    EXPECT_EQ(cell(1, PurchaseCol::CP), "40.00");
}

TEST_F(PurchaseWindowTest, CashAloneEmptiesThePartyAndLetsANameBeTyped)
{
    insertRow("MParty", {{"Code", 4}, {"Name", "ASHOK STORES"}, {"Add1", "MAIN ROAD"}, {"AccountTypeCode", 3}});
    open();
    w->form->cmdAdd->click();
    w->txtFields[BoxPartyCode]->setText("4");
    w->txtFields[BoxPartyName]->setText("ASHOK STORES");
    w->txtFields[BoxAddress1]->setText("MAIN ROAD");
    w->chkIsCash->setChecked(true);
    EXPECT_EQ(box(BoxPartyCode), "");
    EXPECT_EQ(box(BoxPartyName), "");
    // Ticking cash clears the party's code and name but not the address.
    EXPECT_EQ(box(BoxAddress1), "MAIN ROAD");
    w->txtFields[BoxPartyName]->setFocus();
    QTest::keyClicks(w->txtFields[BoxPartyName], "walk-in");
    EXPECT_EQ(box(BoxPartyName), "walk-in");
}

TEST_F(PurchaseWindowTest, CreditBillPicksAPartyAndLeavingRestoresItsName)
{
    insertRow("MParty", {{"Code", 4}, {"Name", "ASHOK STORES"}, {"Add1", "MAIN ROAD"}, {"AccountTypeCode", 3}});
    // This name also starts with A, so only its account type can keep it out of the list.
    insertRow("MParty", {{"Code", 5}, {"Name", "ANDHRA BANK"}, {"AccountTypeCode", 2}});
    open();
    w->form->cmdAdd->click();
    QString search;
    int rows = 0;
    onNextModal<frmHelpMasterListNew>([&](frmHelpMasterListNew* list) {
        search = list->strFind;
        rows = list->msgName->model()->rowCount();
        list->cmdOk_Click();
    });
    w->txtFields[BoxPartyName]->setFocus();
    // The key that opens the list becomes its search text, in capitals.
    QTest::keyClick(w->txtFields[BoxPartyName], Qt::Key_A);
    EXPECT_EQ(search, "A");
    EXPECT_EQ(rows, 1) << "only ordinary parties are listed";
    EXPECT_EQ(box(BoxPartyCode), "4");
    EXPECT_EQ(box(BoxPartyName), "ASHOK STORES");
    EXPECT_EQ(box(BoxAddress1), "MAIN ROAD");
    w->txtFields[BoxPartyName]->setText("CHANGED");
    // The focus-out event is sent straight to the box, so the restore runs without focus really
    // moving to another widget.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w->txtFields[BoxPartyName], &leave);
    EXPECT_EQ(box(BoxPartyName), "ASHOK STORES");
}

TEST_F(PurchaseWindowTest, ArrowsWalkUntilTheFirstAdd)
{
    // The numbers 9, 10 and 100 tell numeric order from text order: sorted as text, 9 would come
    // last and the window would not open on 100.
    addBill(1, 9);
    addBill(2, 10);
    addBill(3, 100);
    open();
    EXPECT_EQ(box(BoxName), "100") << "the window opens on the last bill";
    QTest::keyClick(w->msgItem, Qt::Key_Up);
    EXPECT_EQ(box(BoxName), "10");
    // With Ctrl held the arrow does not walk; otherwise the box would now show 9.
    QTest::keyClick(w->msgItem, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(box(BoxName), "10");
    w->form->cmdAdd->click();
    w->form->cmdCancel->click();
    EXPECT_EQ(box(BoxName), "10") << "Cancel shows the bill shown before Add";
    // After an Add, even a cancelled one, Up no longer walks, although bill 9 still lies before
    // this one.
    QTest::keyClick(w->msgItem, Qt::Key_Up);
    EXPECT_EQ(box(BoxName), "10");
}

TEST_F(PurchaseWindowTest, EscInTheLinesCancelsAnAdd)
{
    addBill(1, 9);
    open();
    w->form->cmdAdd->click();
    w->msgItem->setFocus();
    // The key goes to the grid with no cell editor open, so it cancels the whole entry and not
    // just a cell.
    QTest::keyClick(w->msgItem, Qt::Key_Escape);
    EXPECT_EQ(w->form->mode(), FormMode::View);
    EXPECT_EQ(box(BoxName), "9") << "Cancel shows the bill shown before Add";
}

TEST_F(PurchaseWindowTest, GoToFindsTheNumberAndAnUnknownOneEmptiesTheWindow)
{
    addBill(1, 5);
    addBill(2, 9);
    open();
    onNextModal<frmGoto>([](frmGoto* d) {
        // "5.0" finds bill 5, so the entry need not match the number's text exactly.
        d->txtGoto->setText("5.0");
        d->cmdOk->click();
    });
    w->cmdGoTo->click();
    EXPECT_EQ(box(BoxName), "5");
    onNextModal<frmGoto>([](frmGoto* d) {
        d->txtGoto->setText("6");
        d->cmdOk->click();
    });
    w->cmdGoTo->click();
    EXPECT_EQ(box(BoxName), "");
    // Only the heading row is left. An unknown number empties the window without a message.
    EXPECT_EQ(w->msgItem->rows(), 1);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(PurchaseWindowTest, ViewOpenedBillShowsNoRecordButtons)
{
    addBill(1, 1, {{"ConcessionPercent", 2}, {"OtherExpenses", 50}});
    addBillLine(1, 7, {{"NetAmountAfterVAT", 114.15}, {"Rate", 12.5}});
    w = std::make_unique<frmPurchase>();
    // Opened the way a viewer would be: no rights are set and the bill is loaded before show(), so
    // the record buttons stay hidden.
    w->getDetail("1");
    w->show();
    EXPECT_EQ(w->windowTitle(), "Purchase  -View");
    EXPECT_FALSE(w->form->cmdAdd->isVisible());
    EXPECT_FALSE(w->form->cmdModify->isVisible());
    EXPECT_FALSE(w->form->cmdDelete->isVisible());
    // A loaded price shows as stored, 12.5, whereas one filled in from an item shows two decimals.
    EXPECT_EQ(cell(1, PurchaseCol::CP), "12.5");
    EXPECT_EQ(box(BoxConcessionAmount), "2.28");
    // 2% of 114.15 is 2.283, shown as 2.28; 114.15 - 2.28 + 50 = 161.87.
    EXPECT_EQ(box(BoxNetAmount), "161.87");
}

TEST_F(PurchaseWindowTest, PlainWindowRefusesToModifyAGstBill)
{
    addBill(1, 1);
    // A single line with a CGST rate is enough for the plain window to treat the bill as a GST one
    // and stay in View.
    addBillLine(1, 7, {{"CGSTPercent", 9}});
    open<frmPurchase>();
    w->form->cmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot modify - this bill was saved with GST"});
    EXPECT_EQ(w->windowTitle(), "Purchase  -View");
}

}  // namespace

// ---- Save

class PurchaseWindowSave : public PurchaseWindowTest {
protected:
    // Counts bill headers, so zero proves that a refused save wrote none.
    qint64 stored() { return value("SELECT COUNT(*) FROM PurchaseMain").toLongLong(); }
    // A new cash bill of two lines (two of IC7 on line 1, one of IC8 on line 3), saved.
    void saveCashBill()
    {
        open();
        w->form->cmdAdd->click();
        // Cash is ticked before the name is set because ticking it empties the party name.
        w->chkIsCash->setChecked(true);
        w->txtFields[BoxPartyName]->setText("WALK IN");
        type(1, PurchaseCol::Code, "IC7");
        type(1, PurchaseCol::Qty, "2");
        type(3, PurchaseCol::Code, "IC8");
        type(3, PurchaseCol::Qty, "1");
        w->form->cmdSave->click();
    }
};

TEST_F(PurchaseWindowSave, CreditBillWithoutSupplierIsRefusedWithFocusOnThePartyName)
{
    open();
    w->form->cmdAdd->click();
    type(1, PurchaseCol::Code, "IC7");
    // A name set as text brings no party code, so a credit bill still counts as having no
    // customer.
    w->txtFields[BoxPartyName]->setText("NOBODY");
    w->form->cmdSave->click();
    EXPECT_EQ(messages.last(), "Cannot save - \rCustomer Name cannot be blank\r");
    EXPECT_EQ(QApplication::focusWidget(), w->txtFields[BoxPartyName]);
    EXPECT_EQ(w->form->mode(), FormMode::Add);
    EXPECT_EQ(stored(), 0);
}

TEST_F(PurchaseWindowSave, CashFromPartyTicksCashWhichStaysTickedAfterARefusal)
{
    open();
    w->form->cmdAdd->click();
    w->chkIsCashFromParty->setChecked(true);
    // Ticking this box alone leaves cash unticked; it is Save that ticks it, before its checks
    // run, and the refusal does not undo it.
    ASSERT_FALSE(w->chkIsCash->isChecked());
    w->form->cmdSave->click();
    EXPECT_TRUE(w->chkIsCash->isChecked());
    EXPECT_EQ(messages.last(), "Cannot save - \rCustomer Name cannot be blank\r") << "now a cash bill without a name";
    EXPECT_EQ(stored(), 0);
}

TEST_F(PurchaseWindowSave, SavedBillIsShownAgainInViewWithItsNumber)
{
    saveCashBill();
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last());
    EXPECT_EQ(w->form->mode(), FormMode::View);
    EXPECT_EQ(box(BoxCode), "1");
    EXPECT_EQ(box(BoxName), "1");
    // rowCount() leaves out the heading, unlike rows() on the grid.
    EXPECT_EQ(w->lines()->rowCount(), 2) << "shown again as stored, blank rows gone";
    EXPECT_EQ(cell(2, PurchaseCol::Description), "SAW");
    EXPECT_EQ(value("SELECT QtyInHand FROM MItemStock WHERE ItemCode = 7").toDouble(), 2);
    // The stored order is the screen line, 3, although this is the second filled line.
    EXPECT_EQ(value("SELECT OrderBy FROM PurchaseSub WHERE ItemCode = 8").toInt(), 3);
    EXPECT_TRUE(w->cmdExportToExcel->isVisible());

    w->form->cmdModify->click();
    EXPECT_FALSE(w->cmdExportToExcel->isVisible()) << "export is a View-mode button";
    type(1, PurchaseCol::Qty, "5");
    w->form->cmdSave->click();
    // Saving an edit gives the bill a new code, while the number the user sees stays 1. A code
    // read before the save no longer identifies it.
    EXPECT_EQ(box(BoxCode), "2");
    EXPECT_EQ(box(BoxName), "1");
    // The old quantity is taken back before the new one is added: 2 - 2 + 5 = 5, where adding
    // alone would give 7.
    EXPECT_EQ(value("SELECT QtyInHand FROM MItemStock WHERE ItemCode = 7").toDouble(), 5);
}

TEST_F(PurchaseWindowSave, QuantityBelowASaleMadeMeanwhileFocusesItsCell)
{
    addBill(1, 1, {{"PartyName", "CASH"}, {"IsCash", 1}});
    addBillLine(1, 7, {{"Qty", 10}, {"Rate", 10}, {"TotalQty", 10}, {"BalanceQty", 10}});
    open();
    w->form->cmdModify->click();
    // 6 is accepted here because nothing was sold when the bill was loaded.
    type(1, PurchaseCol::Qty, "6");
    sql("UPDATE PurchaseSub SET SoldQty = 8, BalanceQty = 2");  // a sale saved in another window
    w->form->cmdSave->click();
    // Save checks the sold quantity in the database again, finds 8 against the 6 typed, and moves
    // the cursor to the offending cell while staying in Edit.
    EXPECT_EQ(messages.last(), "Cannot save - \rSold Qty is 8\r");
    EXPECT_EQ(w->msgItem->row(), 1);
    EXPECT_EQ(w->msgItem->col(), col(PurchaseCol::Qty));
    EXPECT_EQ(w->form->mode(), FormMode::Edit);
}

TEST_F(PurchaseWindowSave, SaveByItsKeyTakesTheCellStillBeingTyped)
{
    open();
    w->form->cmdAdd->click();
    w->chkIsCash->setChecked(true);
    w->txtFields[BoxPartyName]->setText("WALK IN");
    type(1, PurchaseCol::Code, "IC7");
    w->msgItem->setRow(1);
    w->msgItem->setCol(col(PurchaseCol::Qty));
    // type() is not used because its Enter would commit the cell; the test needs the 4 still in
    // the open editor.
    QTest::keyClicks(w->msgItem, "4");
    ASSERT_TRUE(w->msgItem->isEditing());
    w->form->cmdSave->click();  // Alt+S leaves the focus in the editor
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last());
    EXPECT_EQ(value("SELECT Qty FROM PurchaseSub").toDouble(), 4);
    EXPECT_EQ(value("SELECT QtyInHand FROM MItemStock WHERE ItemCode = 7").toDouble(), 4);
}

// The shown bill's Excel: the saved file is the success even when nothing opens it; a
// file that cannot be written is the error box.
TEST_F(PurchaseWindowSave, ExportWithNoProgramToOpenItNotesThePathAndAnUnwritableFolderIsAnError)
{
    saveCashBill();
    ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last());
    // In place before the first export, so the attempt to open the file is recorded in tried
    // instead of starting a program. The reference below sees later attempts too.
    NoProgramOpens desktop;
    const QStringList& tried = desktop.tried;
    w->cmdExportToExcel->click();
    ASSERT_EQ(tried.size(), 1);
    EXPECT_TRUE(tried[0].startsWith(folder() + "/Exports/")) << tried[0].toStdString();
    expectOnlyUnopenedNote(messages, tried[0]);

    messages.clear();
    QDir(folder() + "/Exports").removeRecursively();
    blockExportsFolder(folder());
    w->cmdExportToExcel->click();
    // Still one attempt: when writing fails, nothing is offered for opening.
    EXPECT_EQ(tried.size(), 1);
    expectOnlyErrorBox(messages, "exportToExcelFile");
}

TEST_F(PurchaseWindowSave, PlainWindowHasNoExport)
{
    open<frmPurchase>();
    // The plain window leaves this pointer null, so code shared by both windows must test it
    // before use.
    EXPECT_EQ(w->cmdExportToExcel, nullptr);
}
