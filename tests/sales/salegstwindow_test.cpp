// frmSaleGST driven offscreen: Add and its defaults, the kind-of-sale boxes, members,
// modes and captions, the arrows, the grid buttons, loading and walking stored bills.
#include "core/globals.h"
#include "core/ui/flexgrid.h"
#include "core/ui/navigation.h"
#include "core/ui/smalldialogs.h"
#include "sales/ui/salegstwindow.h"
#include "support/fixture.h"
#include "support/modal.h"
#include "support/params.h"
#include "support/tabstops.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace sales;

namespace {

// Tests insert their bills first and then call open(), because a window opened on stored bills
// shows the last one at once. From there they click the real buttons and compare the boxes, the
// line model and the grid.
class SaleWindowTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        g_strExhibitionCode = "1";
        g_strCompanyCode = "5";
        g_blnUseMembersInSale = false;
        g_blnUseAsPetrolPump = false;
        g_strSaleBillingType.clear();
        // Period 1 runs for today only, and its place, Kochi, is what the tests expect in the
        // first address box after Add.
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        sql("INSERT INTO MExhibitionSub (ExhibitionCode, Code, Place, ExhibitionDateFrom, ExhibitionDateTo)"
            " VALUES (1, 1, 'Kochi', ?, ?)",
            {today, today});
    }
    void TearDown() override
    {
        w.reset();
        g_strExhibitionCode.clear();
        g_strCompanyCode.clear();
        g_blnUseMembersInSale = false;
        g_blnUseAsPetrolPump = false;
        DbTest::TearDown();
    }
    // The code is the row's key and the number is what the user sees: addBill(7, 3) stores key 7,
    // bill number 3 and buyer "Bill 3". Each such bill is a credit bill of member M1.
    void addBill(qint64 code, qint64 number, qint64 period = 1)
    {
        sql("INSERT INTO SalesMain (Code, Name, ExhibitionCode, IsInUse, PartyName, PartyCode, MemberCode, IsCash)"
            " VALUES (?, ?, ?, 1, ?, '', 'M1', 0)",
            {code, number, period, QStringLiteral("Bill %1").arg(number)});
    }
    // The quantity is set to the serial number, so a test can tell from the quantities which
    // stored line ended up in which row.
    void addLine(qint64 code, int slNo, qint64 item)
    {
        sql("INSERT INTO SalesSub (Code, Name, SlNo, ItemCode, Qty, IsInUse) VALUES (?, 0, ?, ?, ?, 1)",
            {code, slNo, item, slNo});
    }
    // Opens a fresh window in place of an earlier one, with all four rights on or off before it is
    // shown. It returns a reference so that a click can be chained to it; the fixture keeps
    // ownership.
    frmSaleGST& open(bool rights = true)
    {
        w = std::make_unique<frmSaleGST>();
        w->m_blnView = rights;
        w->m_blnAdd = rights;
        w->m_blnModify = rights;
        w->m_blnDelete = rights;
        w->show();
        return *w;
    }
    QString box(SaleField f) const { return w->txtFields(f)->text(); }

    std::unique_ptr<frmSaleGST> w;
};

}  // namespace

// ---- Add -------------------------------------------------------------------------

TEST_F(SaleWindowTest, AddForACashFirmStartsACashBillOfFiftyRows)
{
    // Set before the window is opened, replacing the 5 from SetUp. Firm 11 begins a bill with Cash
    // ticked, while firm 5 leaves both boxes clear.
    g_strCompanyCode = "11";
    open().cmdAdd->click();
    EXPECT_TRUE(w->chkIsCash->isChecked());
    EXPECT_FALSE(w->chkIsCashToParty->isChecked());
    EXPECT_EQ(box(SaleField::PartyName), "Cash");
    EXPECT_EQ(box(SaleField::Address1), "Kochi");
    EXPECT_EQ(box(SaleField::TotalAmount), "0.00");
    EXPECT_EQ(w->lines().lineCount(), 50);
    // Row 0 holds the headings, so the fiftieth line is grid row 50 and its number column reads
    // 50.
    EXPECT_EQ(w->msgItem->textMatrix(50, 0), "50");
    EXPECT_EQ(w->msgItem->textMatrix(0, 4), "Item Description");
    EXPECT_EQ(w->windowTitle(), "Sales  -Add");
    EXPECT_TRUE(w->cmdSave->isVisible());
    EXPECT_FALSE(w->cmdFirst->isVisible());
}

TEST_F(SaleWindowTest, TabWalksDownTheHeaderThenTheGridAndTheAmountsToTheCash)
{
    open().cmdAdd->click();
    // The walk begins after the date box and takes 22 steps, one for each name in the list. A
    // control added to the tab order in between needs both the count and the list changed.
    EXPECT_EQ(tabStops(w->dtpDate, 22),
              QStringList({"txtFields7", "chkIsCashToParty", "chkIsCash", "chkIsBankTransaction",
                           "chkIsSaleOutsideState", "chkToMembers", "txtFields8", "txtFields9", "txtFields10",
                           "txtFields11", "txtFields14", "txtFields15", "cmdAddItem", "cmdRemoveItem", "Command1",
                           "msgItem", "txtFields3", "txtFields4", "txtFields5", "txtFields13", "txtFields6",
                           "txtCashReceived"}));
}

TEST_F(SaleWindowTest, AddForOtherFirmsLeavesBothBoxesClear)
{
    open().cmdAdd->click();
    EXPECT_FALSE(w->chkIsCash->isChecked());
    EXPECT_FALSE(w->chkIsCashToParty->isChecked());
    EXPECT_EQ(box(SaleField::PartyName), "");
    // The place is filled in for credit bills too; only the buyer's name is left empty.
    EXPECT_EQ(box(SaleField::Address1), "Kochi");
}

TEST_F(SaleWindowTest, AddKeepsTheMemberDiscountButNotTheMemberAndCancelShowsTheEarlierBill)
{
    addBill(7, 3);
    open();
    // Opening loaded bill 3, so there is a member for Add to clear.
    EXPECT_EQ(w->memberCode(), "M1");
    w->txtMemberDiscount->setText("10");
    w->cmdAdd->click();
    EXPECT_EQ(w->memberCode(), "");
    EXPECT_EQ(w->txtMemberDiscount->text(), "10");
    w->cmdCancel->click();
    EXPECT_EQ(box(SaleField::BillNo), "3");
    EXPECT_EQ(w->windowTitle(), "Sales  -View");
    // The stored bill has no lines, so what is left is the five empty rows that follow a loaded
    // bill's lines.
    EXPECT_EQ(w->lines().lineCount(), 5);
}

TEST_F(SaleWindowTest, AddThenCancelOnAnEmptyWindowLeavesItCleared)
{
    open().cmdAdd->click();
    w->cmdCancel->click();
    EXPECT_EQ(box(SaleField::BillNo), "");
    // With no bill to go back to, Cancel clears the grid to no rows at all, not to the five empty
    // rows of a loaded bill.
    EXPECT_EQ(w->lines().lineCount(), 0);
}

// ---- the Cash / Cash to Party rule in Add -----------------------------------------

struct CashClick {
    // Serves as the case's name in the test list, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    bool cash;         // the boxes before the click
    bool cashToParty;
    const char* code;
    const char* partyName;
    bool clickCash;  // which box is clicked
    const char* wantCode;
    const char* wantName;
};

// Runs the table below on the ordinary window fixture; each row sets up the boxes, makes one click
// and gives the wanted party code and name.
class SaleCashClickTest : public SaleWindowTest, public ::testing::WithParamInterface<CashClick> {};

TEST_P(SaleCashClickTest, InAdd)
{
    const CashClick& c = GetParam();
    open().cmdAdd->click();
    // The boxes are set before the code and the name, so that anything ticking them does to those
    // two is overwritten and only the click further down is measured.
    w->chkIsCash->setChecked(c.cash);
    w->chkIsCashToParty->setChecked(c.cashToParty);
    w->txtFields(SaleField::PartyCode)->setText(c.code);
    w->txtFields(SaleField::PartyName)->setText(c.partyName);
    (c.clickCash ? w->chkIsCash : w->chkIsCashToParty)->click();
    EXPECT_EQ(box(SaleField::PartyCode), QString(c.wantCode));
    EXPECT_EQ(box(SaleField::PartyName), QString(c.wantName));
}

// The party code decides what a click may drop. With code 5 the party was chosen, and ticking Cash
// empties both boxes; with no code the name was typed, and "Walk-in" stays. Cash to Party goes the
// other way: it drops the typed name and keeps party 5. The word "Cash" appears only when the name
// was empty, and unticking Cash takes it away again.
INSTANTIATE_TEST_SUITE_P(
    Table, SaleCashClickTest,
    ::testing::Values(CashClick{"UntickingCashEmptiesCash", true, false, "", "Cash", true, "", ""},
                      CashClick{"TickingCashOnEmptyNameShowsCash", false, false, "", "", true, "", "Cash"},
                      CashClick{"TickingCashDropsAChosenParty", false, false, "5", "Party", true, "", ""},
                      CashClick{"TickingCashKeepsATypedName", false, false, "", "Walk-in", true, "", "Walk-in"},
                      CashClick{"CashToPartyDropsATypedName", true, false, "", "Walk-in", false, "", ""},
                      CashClick{"CashToPartyKeepsAChosenParty", true, false, "5", "Party", false, "5", "Party"},
                      CashClick{"CreditKeepsAChosenParty", true, false, "5", "Party", true, "5", "Party"}),
    caseName<CashClick>);

TEST_F(SaleWindowTest, CashBoxesChangeNothingInView)
{
    addBill(7, 3);
    open();
    // In Add, unticking could empty the name; in View the box goes through both states and the
    // stored buyer must remain.
    w->chkIsCash->setChecked(true);
    w->chkIsCash->setChecked(false);
    EXPECT_EQ(box(SaleField::PartyName), "Bill 3");
}

// ---- members ---------------------------------------------------------------------

TEST_F(SaleWindowTest, ToMembersClearsOnlyItsSixBoxes)
{
    open().cmdAdd->click();
    // Nine boxes get a marker, six of which the click must empty. The three left alone, 9 to 11,
    // show that the clearing picks its boxes and does not wipe the whole header.
    for (int i : {2, 4, 5, 8, 9, 10, 11, 14, 15}) w->txtFields(i)->setText("x");
    w->chkToMembers->click();
    for (int i : {2, 4, 5, 8, 14, 15}) EXPECT_EQ(w->txtFields(i)->text(), "") << i;
    for (int i : {9, 10, 11}) EXPECT_EQ(w->txtFields(i)->text(), "x") << i;
}

// Client 1 and party 1 share a code: leaving the name box of a credit bill restores the
// member's name on a member's bill, the party's on any other.
TEST_F(SaleWindowTest, LeavingTheNameOfACreditBillRestoresTheMemberOrTheParty)
{
    sql("INSERT INTO MParty (Code, Name, AccountTypeCode) VALUES (1, 'Kaveri Distributors', 3)");
    sql("INSERT INTO Client (Code, ClientID, Name) VALUES (1, 'C1', 'Anil')");
    open().cmdAdd->click();
    // Both rounds use code 1, so only the members box can decide which table is read. The member
    // comes back as ID and name, "C1 - Anil", the party as its name alone.
    for (bool member : {true, false}) {
        w->chkToMembers->setChecked(member);
        w->chkIsCash->setChecked(false);
        w->txtFields(SaleField::PartyCode)->setText("1");
        w->txtFields(SaleField::PartyName)->setText("typed over");
        // Called directly in place of moving the focus out of the box.
        w->txtFields_Validate(int(SaleField::PartyName));
        EXPECT_EQ(box(SaleField::PartyName), QString(member ? "C1 - Anil" : "Kaveri Distributors")) << member;
    }
}

TEST_F(SaleWindowTest, AdmissionNumberFillsTheBuyerFromTheStudent)
{
    g_blnUseMembersInSale = true;
    sql("INSERT INTO Student (Code, AdmNo, Name, FName, Add1, Add2, Add3, MobileNo)"
        " VALUES ('S9', 'A-17', 'Anu', 'Ravi', 'L1', 'L2', 'L3', '98450')");
    open().cmdAdd->click();
    EXPECT_EQ(w->lblReference->text(), "Memb. Id");
    // Real key presses go through the box's key filter, which drops the x. The setText calls
    // further down pass it by, which is how "A-17" can get into the box at all.
    QTest::keyClicks(w->txtFields(SaleField::Reference), "1x7");
    EXPECT_EQ(box(SaleField::Reference), "17");  // typed, an admission number takes number keys only
    w->txtFields(SaleField::PartyName)->setText("Walk-in");
    w->txtFields(SaleField::GSTNo)->setText("GST1");
    // A number that no student has must leave the buyer as typed and set no member.
    w->txtFields(SaleField::Reference)->setText("A-99");
    w->txtFields_Validate(int(SaleField::Reference));
    EXPECT_EQ(w->memberCode(), "");
    EXPECT_EQ(box(SaleField::PartyName), "Walk-in");
    EXPECT_EQ(box(SaleField::GSTNo), "GST1");

    w->txtFields(SaleField::Reference)->setText("A-17");
    w->txtFields_Validate(int(SaleField::Reference));
    EXPECT_EQ(w->memberCode(), "S9");
    // The student's Name and FName are joined with a slash. The tax number typed earlier belongs
    // to the former buyer and has to go.
    EXPECT_EQ(box(SaleField::PartyName), "Anu / Ravi");
    EXPECT_EQ(box(SaleField::Address3), "L3");
    EXPECT_EQ(box(SaleField::Mobile), "98450");
    EXPECT_EQ(box(SaleField::GSTNo), "");
}

// ---- modes, captions and keys ------------------------------------------------------

TEST_F(SaleWindowTest, CaptionsFollowTheMode)
{
    // Modify needs a bill on show, so one is stored before the window opens.
    addBill(7, 3);
    open();
    EXPECT_EQ(w->windowTitle(), "Sales  -View");
    w->cmdModify->click();
    EXPECT_EQ(w->windowTitle(), "Sales  -Edit");
    w->cmdCancel->click();
    w->cmdAdd->click();
    EXPECT_EQ(w->windowTitle(), "Sales  -Add");
}

TEST_F(SaleWindowTest, ArrowsPageInViewUntilTheFirstAddAndNotWithCtrl)
{
    addBill(1, 1);
    addBill(2, 2);
    addBill(3, 3);
    open();
    // The keys are sent to a button, and the focus is set there first so that no text box has it.
    w->cmdClose->setFocus();
    EXPECT_EQ(box(SaleField::BillNo), "3");
    QTest::keyClick(w->cmdClose, Qt::Key_Up);
    EXPECT_EQ(box(SaleField::BillNo), "2");
    // With Ctrl held, the same key must leave bill 2 on show.
    QTest::keyClick(w->cmdClose, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(box(SaleField::BillNo), "2");
    QTest::keyClick(w->cmdClose, Qt::Key_Down);
    EXPECT_EQ(box(SaleField::BillNo), "3");
    // Add followed by Cancel returns to bill 3 but turns the paging off for this window. The last
    // Up therefore stays on 3, although bill 2 is there to go to.
    w->cmdAdd->click();
    w->cmdCancel->click();
    w->cmdClose->setFocus();
    QTest::keyClick(w->cmdClose, Qt::Key_Up);
    EXPECT_EQ(box(SaleField::BillNo), "3");
}

TEST_F(SaleWindowTest, AWindowFilledFromAnotherWindowOffersNoAddModifyOrDelete)
{
    addBill(7, 3);
    addBill(8, 4);
    open(/*rights=*/false);
    // The argument is the row key and not the bill number: key 7 is bill 3. Bill 4 is the later
    // one, so seeing 3 proves that the key was followed.
    w->getDetail("7");
    EXPECT_EQ(box(SaleField::BillNo), "3");
    EXPECT_FALSE(w->cmdAdd->isVisible());
    EXPECT_FALSE(w->cmdModify->isVisible());
    EXPECT_FALSE(w->cmdDelete->isVisible());
    EXPECT_TRUE(w->cmdGoTo->isVisible());
    EXPECT_TRUE(w->cmdPrint->isVisible());
}

TEST_F(SaleWindowTest, ModifyOfAnotherPeriodsBillIsRefused)
{
    addBill(7, 3);
    open();
    // Changed after the bill is loaded, so a bill of period 1 is on show while the program works
    // in period 2.
    g_strExhibitionCode = "2";
    w->cmdModify->click();
    EXPECT_EQ(messages.last(), "Cannot modify - this bill belongs to another working period");
    EXPECT_EQ(w->windowTitle(), "Sales  -View");
}

// ---- grid ------------------------------------------------------------------------

TEST_F(SaleWindowTest, GridButtonsInsertAndRemoveRowsAndKeepTheNumbers)
{
    open().cmdAdd->click();
    // Model lines are counted from 1 like the grid's rows, and each of the first five gets its own
    // row number as item key, so that shifts can be followed.
    for (int r = 1; r <= 5; ++r) {
        SaleLine l;
        l.itemKey = r;
        w->lines().setLine(r, l);
    }
    w->msgItem->setRow(3);
    // Inserts an empty line at the current row: keys 1 2 3 4 5 become 1 2 0 3 4 5, and the 50 rows
    // become 51.
    w->Command1->click();
    EXPECT_EQ(w->lines().lineCount(), 51);
    EXPECT_EQ(w->lines().line(3).itemKey, 0);
    EXPECT_EQ(w->lines().line(4).itemKey, 3);
    EXPECT_EQ(w->msgItem->textMatrix(4, int(SaleCol::ItemKey)), "3");
    EXPECT_EQ(w->msgItem->textMatrix(51, 0), "51");
    w->msgItem->setRow(1);
    // Takes out row 1, so key 2 moves up to it and 50 rows are left, still numbered without a gap.
    w->cmdRemoveItem->click();
    EXPECT_EQ(w->lines().line(1).itemKey, 2);
    EXPECT_EQ(w->msgItem->textMatrix(50, 0), "50");
    w->cmdAddItem->click();
    // The Add Item button appends five rows at once, 50 to 55.
    EXPECT_EQ(w->lines().lineCount(), 55);
}

TEST_F(SaleWindowTest, PetrolPumpGridShowsTheNozzleColumn)
{
    // Set before the window is opened, so that the grid is laid out with the pump's columns from
    // the start.
    g_blnUseAsPetrolPump = true;
    open();
    EXPECT_EQ(w->msgItem->textMatrix(0, 2), "Nozzle");
    EXPECT_EQ(w->msgItem->colWidth(2), twipsToPixels(1500));
    EXPECT_TRUE(w->msgItem->colHidden(int(SaleCol::CGSTPercent)));
    w->chkHideGST->click();
    // The header's own minimum keeps a narrow percent column readable.
    EXPECT_FALSE(w->msgItem->colHidden(int(SaleCol::CGSTPercent)));
    // A lower bound and not an exact width, because the header may make the column wider than
    // asked for.
    EXPECT_GE(w->msgItem->colWidth(int(SaleCol::CGSTPercent)), twipsToPixels(450));
    EXPECT_GE(w->msgItem->colWidth(int(SaleCol::CessAmount)), twipsToPixels(800));
}

TEST_F(SaleWindowTest, OnlyEditableCellsOpenWhileEditing)
{
    open().cmdAdd->click();
    // Each flag starts at the opposite of the answer wanted, so the test also fails if nothing
    // handles the signal.
    bool cancelQty = true;
    bool cancelUnit = false;
    emit w->msgItem->beforeEdit(1, int(SaleCol::Qty), cancelQty);
    emit w->msgItem->beforeEdit(1, int(SaleCol::Unit), cancelUnit);
    EXPECT_FALSE(cancelQty);
    EXPECT_TRUE(cancelUnit);
    // Text put into the cell followed by the signal stands in for typing. The model takes the 4 as
    // a quantity, and the grid then shows the model's wording, 4.00.
    w->msgItem->setTextMatrix(1, int(SaleCol::Qty), "4");
    emit w->msgItem->afterEdit(1, int(SaleCol::Qty));
    EXPECT_EQ(w->lines().line(1).qty, 4);
    EXPECT_EQ(w->msgItem->textMatrix(1, int(SaleCol::Qty)), "4.00");
}

// ---- loading and walking -------------------------------------------------------------

TEST_F(SaleWindowTest, LoadedLinesComeInSlNoOrderFollowedByFiveEmptyRows)
{
    addBill(7, 3);
    // Stored as 10, 2, 5, which is also the order a comparison as text would give. Only a numeric
    // sort by serial number yields 2, 5, 10.
    addLine(7, 10, 1);
    addLine(7, 2, 1);
    addLine(7, 5, 1);
    open();
    // Three stored lines and five empty rows.
    ASSERT_EQ(w->lines().lineCount(), 8);
    EXPECT_EQ(w->lines().line(1).qty, 2);
    EXPECT_EQ(w->lines().line(2).qty, 5);
    EXPECT_EQ(w->lines().line(3).qty, 10);
    for (int r = 4; r <= 8; ++r) EXPECT_TRUE(w->lines().line(r).isBlank()) << r;
    EXPECT_EQ(w->msgItem->textMatrix(8, 0), "8");
}

TEST_F(SaleWindowTest, AnEmptyOrOutOfUseKeyClearsTheWindow)
{
    addBill(7, 3);
    sql("INSERT INTO SalesMain (Code, Name, ExhibitionCode, IsInUse) VALUES (6, 2, 1, 0)");
    // The empty key, a bill that is out of use and a key that does not exist must all end alike.
    // The window is opened anew each time and shows bill 3 first, so there is something to clear.
    for (const char* key : {"", "6", "99"}) {
        open();
        w->getDetail(key);
        EXPECT_EQ(box(SaleField::BillNo), "") << key;
        EXPECT_EQ(box(SaleField::PartyName), "") << key;
        // A cleared window has both cash boxes ticked, unlike a new bill, where at most one is.
        EXPECT_TRUE(w->chkIsCash->isChecked()) << key;
        EXPECT_TRUE(w->chkIsCashToParty->isChecked()) << key;
        EXPECT_FALSE(w->chkToMembers->isChecked()) << key;
        EXPECT_EQ(w->lines().lineCount(), 0) << key;
        EXPECT_EQ(w->memberCode(), "") << key;
    }
}

TEST_F(SaleWindowTest, WalkingGoesByNumberAndDoesNotReloadTheLastBill)
{
    // The numbers 9, 10 and 90 would come as 10, 9, 90 if sorted as text, so the walk from 9 to 10
    // proves that they are compared as numbers.
    addBill(19, 9);
    addBill(20, 10);
    addBill(90, 90);
    open().cmdFirst->click();
    EXPECT_EQ(box(SaleField::BillNo), "9");
    w->cmdNext->click();
    EXPECT_EQ(box(SaleField::BillNo), "10");
    w->cmdLast->click();
    EXPECT_EQ(box(SaleField::BillNo), "90");
    // A marker in the name box: loading bill 90 again would overwrite it with "Bill 90".
    w->txtFields(SaleField::PartyName)->setText("not reloaded");
    w->cmdNext->click();
    EXPECT_EQ(box(SaleField::PartyName), "not reloaded");
}

TEST_F(SaleWindowTest, GoToAnotherPeriodsNumberClearsAndCancelKeepsTheBill)
{
    addBill(7, 3);
    // Bill 30 exists, but in period 2, while the window works in period 1.
    addBill(8, 30, 2);
    open();
    onNextModal<frmGoto>([](frmGoto* d) { d->cmdCancel->click(); });
    w->cmdGoTo->click();
    EXPECT_EQ(box(SaleField::BillNo), "3");
    // The second dialog gets its own handler, set before the click because the click does not
    // return until the dialog closes.
    onNextModal<frmGoto>([](frmGoto* d) {
        d->txtGoto->setText("30");
        d->cmdOk->click();
    });
    w->cmdGoTo->click();
    // The number is not found in the working period, so the window is cleared just as for an
    // unknown key, with Cash ticked.
    EXPECT_EQ(box(SaleField::BillNo), "");
    EXPECT_TRUE(w->chkIsCash->isChecked());
}
