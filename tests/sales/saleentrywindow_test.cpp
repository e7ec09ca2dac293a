// Line entry in frmSaleGST driven as a user drives it: typing into the item grid, the
// locked cells and the number filter, the pick lists of the grid's columns, the two
// taking dialogs and the Delete key.
#include "core/globals.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/smalldialogs.h"
#include "sales/ui/salegstwindow.h"
#include "salestest.h"
#include "support/gridtyping.h"
#include "support/modal.h"
#include "support/params.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace sales;

namespace {

// Drives the real window through key events and clicks, then reads the grid, the boxes and the
// labels. Settings reach the window through globals, so a test sets those and its rows before it
// calls add().
class SaleEntryWindowTest : public SaleTest {
protected:
    void SetUp() override
    {
        SaleTest::SetUp();
        // Must agree with the ExhibitionCode of the stock and purchase rows below, or the window
        // would look for them under another period.
        g_strExhibitionCode = "1";
        // With round off switched on, this firm rounds to the nearest.
        g_strCompanyCode = "5";
        g_blnRoundOff = false;
        g_blnSalePriceEditable = false;
        insertRow("MBrand", {{"Code", 4}, {"Name", "STANLEY"}});
        insertRow("MBrand", {{"Code", 6}, {"Name", "BOSCH"}});
        insertRow("MCategory", {{"Code", 5}, {"Name", "TOOLS"}});
        // No cess here, so the whole tax is 18 percent and one hammer comes to 118.00.
        makeItem(7, {{"Name", "HAMMER"}, {"SP", 100}, {"CGST", 9}, {"SGST", 9}, {"BrandCode", 4}, {"ModelNo", "H-1"}});
        // Has no tax rates, so its net total equals its price. It also has no stock in the
        // fixture; a test that enters it by code adds some.
        makeItem(9, {{"Name", "AXE"}, {"SP", 300}, {"BrandCode", 6}, {"ModelNo", "A-1"}});
        insertRow("MItemStock", {{"ItemCode", 7}, {"ExhibitionCode", 1}, {"QtyInHand", 20}});
    }
    void TearDown() override
    {
        // The window goes first, while its settings and the data file are still there.
        w.reset();
        // Globals outlive a test. Each one that a test here may change is put back, or the next
        // test would start with its value.
        g_strExhibitionCode.clear();
        g_strCompanyCode.clear();
        g_blnRoundOff = false;
        g_blnSalePriceEditable = false;
        g_blnUseAsPetrolPump = false;
        SaleTest::TearDown();
    }
    // Opens the window on a new bill. The window does not exist before this call, so the helpers
    // below, which reach through it, may be used only afterwards.
    frmSaleGST& add()
    {
        w = std::make_unique<frmSaleGST>();
        // Set between construction and the click on Add, so the buttons a test presses are not
        // refused for want of rights.
        w->m_blnView = w->m_blnAdd = w->m_blnModify = true;
        w->show();
        w->cmdAdd->click();
        return *w;
    }
    void goTo(int row, SaleCol col) { goToCell(w->msgItem, row, int(col)); }
    // Null when no cell editor is open, which is how the lock tests tell a refused key.
    QLineEdit* openEditor() const { return openCellEditor(w->msgItem); }
    // Returns the text the editor held, which can be less than was typed when the number filter
    // drops keys.
    QString type(int row, SaleCol col, const QString& text) { return typeIntoCell(w->msgItem, row, int(col), text); }
    QString cell(int row, SaleCol col) const { return w->msgItem->textMatrix(row, int(col)); }
    QString box(SaleField f) const { return w->txtFields(f)->text(); }

    std::unique_ptr<frmSaleGST> w;
};

// ---- typing ----------------------------------------------------------------------

TEST_F(SaleEntryWindowTest, ACodeAQuantityAndADiscountMakeTheLineAndTheTotals)
{
    // Three at 100 less 10 percent is 270.00, and 18 percent of that is 48.60, together 318.60.
    // Rounded to the nearest that is 319.00, and the round off box shows the difference of 0.40.
    g_blnRoundOff = true;
    add();
    type(1, SaleCol::ItemCode, "IC7");
    EXPECT_EQ(cell(1, SaleCol::Description), "HAMMER");
    EXPECT_EQ(w->msgItem->row(), 2);  // the next code goes on the next row
    EXPECT_EQ(w->lblItemName->text(), "HAMMER");
    EXPECT_EQ(w->lblBalanceQty->text(), "20");
    type(1, SaleCol::Qty, "3");
    EXPECT_EQ(cell(1, SaleCol::TotalQty), "3");  // the hidden T. Qty: a plain number, not "3.00"
    type(1, SaleCol::DiscountPercent, "10");
    EXPECT_EQ(cell(1, SaleCol::NetAmount), "270.00");
    EXPECT_EQ(cell(1, SaleCol::NetTotal), "318.60");
    EXPECT_EQ(box(SaleField::TotalAmount), "318.60");
    EXPECT_EQ(box(SaleField::RoundOff), "0.40");
    EXPECT_EQ(box(SaleField::NetAmount), "319.00");
}

struct LockCase {
    const char* name;
    SaleCol col;
    // Matters for the rate alone. The other locked columns are tried with it on, to show that it
    // does not open them, and the quantity with it off, to show that it does not need it.
    bool priceEditable;
    bool opens;
};

class SaleLockTest : public SaleEntryWindowTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(SaleLockTest, TypingOpensAnEditorOnlyWhereAllowed)
{
    g_blnSalePriceEditable = GetParam().priceEditable;
    add();
    type(1, SaleCol::ItemCode, "IC7");
    goTo(1, GetParam().col);
    // A digit, which the number filter lets through, so a missing editor can only come from the
    // lock.
    QTest::keyClicks(w->msgItem, "5");
    EXPECT_EQ(openEditor() != nullptr, GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Locks, SaleLockTest,
                         ::testing::Values(LockCase{"Unit", SaleCol::Unit, true, false},
                                           LockCase{"Amount", SaleCol::Amount, true, false},
                                           LockCase{"TaxPercent", SaleCol::TaxPercent, true, false},
                                           LockCase{"TaxAmount", SaleCol::TaxAmount, true, false},
                                           LockCase{"RateLocked", SaleCol::Rate, false, false},
                                           LockCase{"RateEditable", SaleCol::Rate, true, true},
                                           LockCase{"Qty", SaleCol::Qty, false, true}),
                         caseName<LockCase>);

TEST_F(SaleEntryWindowTest, QuantityTakesOnlyNumberKeys)
{
    add();
    // The filter drops the letter while it is typed, so the editor holds "12.5". The cell gets its
    // two decimals when the edit is taken over.
    EXPECT_EQ(type(1, SaleCol::Qty, "12a.5"), "12.5");
    EXPECT_EQ(cell(1, SaleCol::Qty), "12.50");
}

// The batch sells at 90 and the item at 100, so the first rate shows that the batch's price goes
// before the item's. A discount edit leaves the typed 85 alone, but a quantity edit shares the
// line out over the batches again and brings the 90 back.
TEST_F(SaleEntryWindowTest, ATypedRateHoldsUntilTheQuantityIsEditedAgain)
{
    g_blnSalePriceEditable = true;
    insertRow("PurchaseSub", {{"Code", 1}, {"Name", 1}, {"SlNo", 1}, {"ItemCode", 7}, {"IsInUse", 1},
                              {"ExhibitionCode", 1}, {"BalanceQty", 10}, {"SellingPrice", 90}});
    add();
    type(1, SaleCol::ItemCode, "IC7");
    EXPECT_EQ(cell(1, SaleCol::Rate), "90.00");
    type(1, SaleCol::Rate, "85");
    type(1, SaleCol::DiscountPercent, "0");
    EXPECT_EQ(cell(1, SaleCol::Rate), "85.00");
    type(1, SaleCol::Qty, "2");
    EXPECT_EQ(cell(1, SaleCol::Rate), "90.00");
    // Column 7 is what the bill takes from the batch.
    EXPECT_EQ(w->msgPurchaseDetail->textMatrix(1, 7), "2");
}

// ---- lists -------------------------------------------------------------------------

TEST_F(SaleEntryWindowTest, ALetterInCategoryOpensTheListWithItAndTheCellGetsNothing)
{
    add();
    QString searched;
    // The handler has to be in place before the key is sent: the list is modal, so the key call
    // does not return until the list is closed.
    onNextModal<frmHelpMasterListNew>([&searched](frmHelpMasterListNew* list) {
        searched = list->strFind;
        list->cmdOk_Click();
    });
    goTo(1, SaleCol::Category);
    QTest::keyClicks(w->msgItem, "t");
    // The case is levelled, so the test does not depend on how the grid passes the letter on.
    EXPECT_EQ(searched.toUpper(), "T");
    EXPECT_EQ(cell(1, SaleCol::Category), "TOOLS");
    EXPECT_EQ(cell(1, SaleCol::CategoryKey), "5");
    // In a list column the letter goes to the search and must not also start a text edit.
    EXPECT_EQ(openEditor(), nullptr);
}

TEST_F(SaleEntryWindowTest, EscapeInTheBrandListEmptiesTheCellAndItsKey)
{
    add();
    type(1, SaleCol::ItemCode, "IC7");
    ASSERT_EQ(cell(1, SaleCol::BrandKey), "4");
    // Closing this list without a choice clears the brand and its key, while the item list below
    // leaves the line alone. The item entered on the line stays in both cases.
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) { list->cmdCancel_Click(); });
    goTo(1, SaleCol::Brand);
    QTest::keyClicks(w->msgItem, "s");
    EXPECT_EQ(cell(1, SaleCol::Brand), "");
    EXPECT_EQ(cell(1, SaleCol::BrandKey), "");
    EXPECT_EQ(cell(1, SaleCol::Description), "HAMMER");
}

TEST_F(SaleEntryWindowTest, EscapeInTheItemListChangesNothing)
{
    add();
    type(1, SaleCol::ItemCode, "IC7");
    // A copy taken before the list opens, so the comparison covers the whole line, including what
    // the grid does not show.
    const SaleLine before = w->lines().line(1);
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) { list->cmdCancel_Click(); });
    goTo(1, SaleCol::Description);
    QTest::keyClicks(w->msgItem, "a");
    EXPECT_EQ(w->lines().line(1), before);
    // Without a choice the cursor does not go down either, as it would after an entered item.
    EXPECT_EQ(w->msgItem->row(), 1);
}

TEST_F(SaleEntryWindowTest, ABrandKeyNarrowsTheItemListAndTheChoiceFillsTheLine)
{
    add();
    SaleLine line;
    line.brandKey = 4;
    line.brand = QStringLiteral("STANLEY");
    // Row 50 is the last row of a new bill, so this choice also has to add rows: 50 + 5 = 55. Only
    // the brand is set, to leave the rest for the choice to fill.
    w->lines().setLine(50, line);
    // "A" finds nothing among the brand's items; back to an empty search, Ok takes the
    // first row.
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) {
        QTest::keyClick(list->txtFind, Qt::Key_Backspace);
        list->cmdOk_Click();
    });
    goTo(50, SaleCol::Description);
    QTest::keyClicks(w->msgItem, "a");
    EXPECT_EQ(cell(50, SaleCol::Description), "HAMMER");  // AXE is another brand's
    EXPECT_EQ(cell(50, SaleCol::ItemCode), "IC7");
    EXPECT_EQ(cell(50, SaleCol::Qty), "1.00");
    EXPECT_EQ(cell(50, SaleCol::NetTotal), "118.00");
    EXPECT_EQ(box(SaleField::TotalAmount), "118.00");
    // Rows were added before the cursor moved down.
    EXPECT_EQ(w->lines().lineCount(), 55);
    EXPECT_EQ(w->msgItem->row(), 51);
    // After a choice from the list the cursor goes down in the same column, ready for the next
    // item.
    EXPECT_EQ(w->msgItem->col(), int(SaleCol::Description));
}

TEST_F(SaleEntryWindowTest, AnItemThatAsksForADescriptionAndASizeGetsBoth)
{
    // A service, so it gets its quantity of one although it has no stock row.
    makeItem(11, {{"Name", "GLASS"}, {"SP", 10}, {"TakeDescription", 1}, {"TakeWidthHeight", 1}, {"IsService", 1}});
    add();
    // The handlers are nested because the dialogs follow one another. Each is set inside the one
    // before it, ahead of the Ok that brings up the next dialog.
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) {
        onNextModal<frmTakeDescription>([](frmTakeDescription* d) {
            onNextModal<frmTakeWidthHeight>([](frmTakeWidthHeight* s) {
                s->txtTakeWidth->setText("2");
                s->txtTakeHeight->setText("3");
                s->cmdOk->click();
            });
            d->txtTakeDescription->setPlainText("frosted");
            d->cmdOk->click();
        });
        // The "g" typed in the grid is already in the search box, so these keys complete it to
        // GLASS.
        QTest::keyClicks(list->txtFind, "LASS");
        list->cmdOk_Click();
    });
    goTo(1, SaleCol::Description);
    QTest::keyClicks(w->msgItem, "g");
    EXPECT_EQ(cell(1, SaleCol::Description), "GLASS : frosted( 2 * 3 )");
    EXPECT_EQ(cell(1, SaleCol::Qty), "1.00");
    EXPECT_EQ(w->lines().line(1).takenWidth, "2");
    EXPECT_EQ(cell(1, SaleCol::Amount), "60");  // 1 x 10 x 2 x 3
}

TEST_F(SaleEntryWindowTest, TheModelListLeavesTheQuantityAndTheCursor)
{
    add();
    // The quantity is typed before there is an item on the line. The choice of a model must fill
    // the line around it, and must leave the cursor on row 3, where an item choice would move it
    // down.
    type(3, SaleCol::Qty, "4");
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) { list->cmdOk_Click(); });
    goTo(3, SaleCol::ModelNo);
    QTest::keyClicks(w->msgItem, "h");
    EXPECT_EQ(cell(3, SaleCol::ModelNo), "H-1");
    EXPECT_EQ(cell(3, SaleCol::Description), "HAMMER");
    EXPECT_EQ(cell(3, SaleCol::Rate), "100.00");
    EXPECT_EQ(cell(3, SaleCol::Qty), "4.00");
    EXPECT_EQ(w->msgItem->row(), 3);
}

struct NozzleCase {
    const char* name;
    const char* itemCode;  // typed first, or none
    const char* chosen;    // the first nozzle the list offers
};

class SaleNozzleTest : public SaleEntryWindowTest, public ::testing::WithParamInterface<NozzleCase> {};

TEST_P(SaleNozzleTest, TheListOffersTheNozzlesOfTheLinesItem)
{
    g_blnUseAsPetrolPump = true;
    // At a pump the brand column lists nozzles instead of brands. Both names begin with N, so the
    // typed letter finds both and Ok takes the first one offered. On a line without an item that
    // is N1; with the hammer entered, only N2 belongs to it.
    insertRow("MNozzle", {{"Code", 1}, {"Name", "N1 PETROL"}, {"ItemCode", 9}});
    insertRow("MNozzle", {{"Code", 2}, {"Name", "N2 DIESEL"}, {"ItemCode", 7}});
    add();
    // An empty text means that no item is entered before the list opens.
    if (*GetParam().itemCode) type(1, SaleCol::ItemCode, GetParam().itemCode);
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) { list->cmdOk_Click(); });
    goTo(1, SaleCol::Brand);
    QTest::keyClicks(w->msgItem, "n");
    EXPECT_EQ(cell(1, SaleCol::Brand), GetParam().chosen);
    // The nozzle stays when the item is entered after it.
    type(1, SaleCol::ItemCode, "IC7");
    // In the first case N1 stays on the line although its own item is 9 and the line now holds
    // item 7.
    EXPECT_EQ(cell(1, SaleCol::Brand), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(Pump, SaleNozzleTest,
                         ::testing::Values(NozzleCase{"WithoutAnItemEveryNozzle", "", "N1 PETROL"},
                                           NozzleCase{"WithAnItemOnlyItsNozzles", "IC7", "N2 DIESEL"}),
                         caseName<NozzleCase>);

// ---- Delete ------------------------------------------------------------------------

TEST_F(SaleEntryWindowTest, DeleteOnTheDescriptionDropsTheLineFromTheNextTotal)
{
    // The fixture stocks only the hammer. With stock the axe gets its quantity of one as well, and
    // the total is 118 + 300 = 418.00.
    insertRow("MItemStock", {{"ItemCode", 9}, {"ExhibitionCode", 1}, {"QtyInHand", 2}});
    add();
    type(1, SaleCol::ItemCode, "IC7");
    type(2, SaleCol::ItemCode, "IC9");
    EXPECT_EQ(box(SaleField::TotalAmount), "418.00");
    goTo(1, SaleCol::Description);
    QTest::keyClick(w->msgItem, Qt::Key_Delete);
    EXPECT_EQ(cell(1, SaleCol::Description), "");
    EXPECT_EQ(cell(1, SaleCol::NetTotal), "118.00");  // nothing worked out until the next edit
    EXPECT_EQ(box(SaleField::TotalAmount), "418.00");
    // A discount of 0 changes nothing on its own line. It serves to have the total added up again,
    // this time without the line whose item was deleted.
    type(2, SaleCol::DiscountPercent, "0");
    EXPECT_EQ(box(SaleField::TotalAmount), "300.00");
}

TEST_F(SaleEntryWindowTest, DeleteDoesNothingInView)
{
    add();
    type(1, SaleCol::ItemCode, "IC7");
    // Cancel leaves the new bill and brings the window back to View.
    w->cmdCancel->click();
    SaleLine line;
    line.itemKey = 7;
    line.description = QStringLiteral("HAMMER");
    // Makes sure that row 1 exists before the line is put into it.
    w->lines().appendBlankRows(1);
    w->lines().setLine(1, line);
    goTo(1, SaleCol::Description);
    QTest::keyClick(w->msgItem, Qt::Key_Delete);
    EXPECT_EQ(cell(1, SaleCol::Description), "HAMMER");
}

// ---- batches in Modify -----------------------------------------------------------------

TEST_F(SaleEntryWindowTest, ModifyListsEachBatchOnceWithWhatTheBillMayTakeFromIt)
{
    // Two batches of 10 and 8 at the same price. The fixture's stock of 20 covers the 15 that the
    // bill takes.
    for (int name : {1, 2})
        insertRow("PurchaseSub", {{"Code", name}, {"Name", name}, {"SlNo", 1}, {"ItemCode", 7}, {"IsInUse", 1},
                                  {"ExhibitionCode", 1}, {"Qty", name == 1 ? 10 : 8},
                                  {"BalanceQty", name == 1 ? 10 : 8}, {"SellingPrice", 90}});
    add();
    type(1, SaleCol::ItemCode, "IC7");
    type(1, SaleCol::Qty, "15");  // 10 from the first batch and 5 from the second
    w->chkIsCash->setChecked(true);
    w->txtFields(SaleField::PartyName)->setText("RAVI");
    w->cmdSave_Click();
    // A refused save would leave the window in its entry mode; the last message is then printed to
    // tell why.
    ASSERT_EQ(w->mode(), FormMode::View) << messages.last().toStdString();
    // The save has taken 5 of the 8, so 3 are left in the data file when Modify begins.
    ASSERT_EQ(value("SELECT BalanceQty FROM PurchaseSub WHERE Name = 2").toInt(), 3);

    w->cmdModify->click();
    ASSERT_EQ(w->mode(), FormMode::Edit);
    // In Modify the bill's own 10 and 5 count as available again, so the batches offer 0 + 10 = 10
    // and 3 + 5 = 8. Twelve pieces take all of the first and 2 of the second, which leaves 6.
    type(1, SaleCol::Qty, "12");
    const auto row = [this](int r) {
        QStringList cells;
        for (int c : {2, 5, 7}) cells << w->msgPurchaseDetail->textMatrix(r, c);
        return cells.join('/');
    };
    // Purchase number / what is left to take / what the bill takes now.
    ASSERT_EQ(w->msgPurchaseDetail->rows(), 3);
    EXPECT_EQ(row(1), "1/0/10");
    EXPECT_EQ(row(2), "2/6/2");
    // Both batches sell at 90, so the quantity stays on one line; it is a difference in price that
    // cuts a line in two.
    EXPECT_EQ(cell(1, SaleCol::Qty), "12.00");
}

// ---- pick boxes ------------------------------------------------------------------------

TEST_F(SaleEntryWindowTest, AMembersSearchReadsOnlyWhatIsTypedNotTheCashShownInTheBox)
{
    insertRow("Client", {{"Code", 1}, {"ClientID", "ANIL1"}, {"Name", "ANIL KUMAR"}});
    // A client whose name begins with the word shown in the box. Were that word read as part of
    // the search, this client could be found instead.
    insertRow("Client", {{"Code", 2}, {"ClientID", "CASHEW"}, {"Name", "CASHEW HOUSE"}});
    add();
    w->chkToMembers->setChecked(true);
    QString searched;
    onNextModal<frmHelpMasterListNew>([&searched](frmHelpMasterListNew* list) {
        // The first letter comes from the key pressed in the party box, and these complete it.
        QTest::keyClicks(list->txtFind, "NIL");
        searched = list->txtFind->text();
        QTest::keyClick(list->txtFind, Qt::Key_Return);
    });
    QLineEdit* party = w->txtFields(SaleField::PartyName);
    party->setFocus();
    QTest::keyClick(party, Qt::Key_A);
    EXPECT_EQ(searched, "ANIL");
    // The box shows the client's id and name together, not the text that was searched for.
    EXPECT_EQ(box(SaleField::PartyName), "ANIL1 - ANIL KUMAR");
}

}  // namespace
