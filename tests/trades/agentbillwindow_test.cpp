// frmAgentBill driven offscreen: opening, Add with its preset place and the agent check,
// walking and Go to, the grid's row commands and the serials of a reloaded bill.
#include "core/ui/datagrid.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/smalldialogs.h"
#include "support/gridtyping.h"
#include "support/modal.h"
#include "trades/ui/agentbillwindow.h"
#include "tradestest.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace trades;

namespace {

// Runs each test against a fresh frmAgentBill over seeded parties and one exhibition period. A
// test stores its bills first, calls open(), drives the window's own controls, then reads the
// boxes, the grid or the database. Bills must be stored before open(), because the window picks
// the bill it shows while opening.
class AgentBillWindow : public TradesTest {
protected:
    void SetUp() override
    {
        TradesTest::SetUp();
        addParty(1, "Cash", 1);
        addParty(2, "Canara Bank", 2);
        addParty(7, "Gulf Links", 3, {{"Add1", "12 Beach Road"}, {"Add2", "Kochi"}, {"Add3", "Kerala"}});
        // This row gives the open period its place: Add copies "Kochi Fair" into the first address
        // box until an agent is picked. Its ExhibitionCode is 3, so the tests that store a bill
        // with ExhibitionCode 2 put it outside the period.
        insertRow("MExhibitionSub", {{"ExhibitionCode", 3},
                                     {"Code", 1},
                                     {"Place", "Kochi Fair"},
                                     {"ExhibitionDateFrom", "2024-03-25"},
                                     {"ExhibitionDateTo", "2024-04-05"}});
    }
    void TearDown() override
    {
        // The window goes before the base tears down what it was working on. Deleting a null
        // pointer does nothing, so a test that never opened a window ends cleanly too.
        delete window;
        TradesTest::TearDown();
    }

    // The four rights are set before show(), so the window already has them when it appears. Call
    // it once per test: TearDown deletes only the window the pointer holds last.
    frmAgentBill* open(bool rights = true)
    {
        window = new frmAgentBill;
        window->m_blnView = window->m_blnAdd = window->m_blnModify = window->m_blnDelete = rights;
        window->show();
        return window;
    }
    QString box(AgentField f) const { return window->txtFields[size_t(f)]->text(); }
    // Row 0 is the header, so reading starts at 1 and a grid with rows() == 1 gives an empty list.
    QStringList serials() const
    {
        QStringList out;
        for (int r = 1; r < window->msgItem->rows(); ++r) out << window->msgItem->textMatrix(r, int(AgentCol::SlNo));
        return out;
    }
    QStringList column(AgentCol col) const
    {
        QStringList out;
        for (int r = 1; r < window->msgItem->rows(); ++r) out << window->msgItem->textMatrix(r, int(col));
        return out;
    }
    void pickAgent()
    {
        // The answer is set up before the key press, because the press opens a modal list and the
        // next statement would run only after that list closed. The key is G and the handler types
        // ULF, which brings OK to Gulf Links.
        onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* l) {
            QTest::keyClicks(l->txtFind, "ULF");
            l->cmdOk->click();
        });
        QTest::keyClick(window->txtFields[PartyNameField], Qt::Key_G);
    }

    // Owned by the fixture and null until open() is called, so box(), serials() and column() need
    // an open window.
    frmAgentBill* window = nullptr;
};

// Bill 9 has the highest number of all but belongs to period 2, so 6 is the one shown. Its two
// lines plus five blank rows give serials 1 to 7.
TEST_F(AgentBillWindow, OpensOnTheHighestBillOfThePeriodWithItsLinesAndFiveBlankRows)
{
    addBill(1, 4, {}, {"1"});
    addBill(2, 6, {{"ConcessionAmount", 10}}, {"1", "2"});
    addBill(3, 9, {{"ExhibitionCode", 2}}, {"1"});
    open();
    EXPECT_EQ(window->windowTitle(), "Agent Bill  -View");
    EXPECT_EQ(box(NameField), "6");
    EXPECT_EQ(box(PartyNameField), "Gulf Links");
    EXPECT_EQ(serials(), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    // Worked out after loading: the lines' totals and the header amounts.
    EXPECT_EQ(window->msgItem->textMatrix(1, int(AgentCol::Total)), "100.00");
    // Two lines of 100.00 make 200.00, and the concession of 10 leaves 190.00.
    EXPECT_EQ(box(TotalAmountField), "200.00");
    EXPECT_EQ(box(ConcessionAmountField), "10.00");
    EXPECT_EQ(box(NetAmountField), "190.00");
    EXPECT_FALSE(window->fraDetail->isEnabled());
    EXPECT_TRUE(window->cmdPrint->isVisible());
    EXPECT_FALSE(window->form->cmdSave->isVisible());
}

// With no bill to load, not even the five blank rows are added: the one remaining row is the
// header.
TEST_F(AgentBillWindow, AnEmptyDataFileOpensAnEmptyWindow)
{
    open();
    EXPECT_EQ(box(CodeField), "");
    EXPECT_EQ(box(NameField), "");
    EXPECT_EQ(window->dtpDate->date(), QDate(2024, 4, 1));
    EXPECT_EQ(window->msgItem->rows(), 1);
}

// Add keeps the name of the bill shown before but not its party code. The refusal therefore
// follows the empty code, since the name box still reads "Earlier Agent" when the save is turned
// down for a blank agent name.
TEST_F(AgentBillWindow, AddPresetsThePlaceAndRefusesTheSaveUntilAnAgentIsPicked)
{
    addBill(1, 4, {{"PartyName", "Earlier Agent"}}, {"1"});
    open();
    window->form->cmdAdd->click();
    EXPECT_EQ(window->windowTitle(), "Agent Bill  -Add");
    EXPECT_EQ(box(Address1Field), "Kochi Fair");
    EXPECT_EQ(box(PartyNameField), "Earlier Agent");
    EXPECT_EQ(box(PartyCodeField), "");
    EXPECT_EQ(box(TotalAmountField), "0.00");
    EXPECT_EQ(box(ConcessionPercentField), "0.00");
    EXPECT_EQ(box(NetAmountField), "0.00");
    // A new bill starts with 50 blank rows, where a loaded one gets five after its lines.
    EXPECT_EQ(serials().size(), 50);
    EXPECT_EQ(serials().last(), "50");

    typeIntoCell(window->msgItem, 1, int(AgentCol::CandidateName), "Anil");
    typeIntoCell(window->msgItem, 1, int(AgentCol::ServiceCharge), "500");
    window->form->cmdSave->click();
    EXPECT_EQ(messages.last(), "Cannot save - \rAgent Name cannot be blank\r");
    EXPECT_EQ(window->windowTitle(), "Agent Bill  -Add");
    EXPECT_EQ(box(PartyNameField), "Earlier Agent");
    EXPECT_EQ(window->msgItem->textMatrix(1, int(AgentCol::Total)), "500.00");  // worked out first
    // The one row is the bill stored at the start, so the refused save has added none.
    EXPECT_EQ(value("SELECT COUNT(*) FROM AgentBillMain").toInt(), 1);

    // Clearing the first refusal lets the later check for no messages speak for the second save
    // alone.
    messages.clear();
    pickAgent();
    EXPECT_EQ(box(PartyNameField), "Gulf Links");
    EXPECT_EQ(box(PartyCodeField), "7");
    EXPECT_EQ(box(Address1Field), "12 Beach Road");
    EXPECT_EQ(box(Address3Field), "Kerala");
    window->form->cmdSave->click();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(window->windowTitle(), "Agent Bill  -View");
    // The number follows on from the earlier bill's 4.
    EXPECT_EQ(box(NameField), "5");
    EXPECT_EQ(box(NetAmountField), "500.00");
    // SQLite's || turns the real number 500 into the text "500.0", hence the single decimal here
    // against "500.00" in the window.
    EXPECT_EQ(value("SELECT CandidateName || '|' || Total FROM AgentBillSub WHERE Code = 2").toString(),
              "Anil|500.0");
}

// The grid's key filter lets a minus sign through; the store refuses the amount and the
// window puts the cursor on its cell, as the bills do.
TEST_F(AgentBillWindow, ANegativeDiscountIsRefusedWithTheCursorOnItsCell)
{
    open();
    window->form->cmdAdd->click();
    pickAgent();
    typeIntoCell(window->msgItem, 1, int(AgentCol::CandidateName), "Anil");
    typeIntoCell(window->msgItem, 1, int(AgentCol::ServiceCharge), "500");
    typeIntoCell(window->msgItem, 2, int(AgentCol::CandidateName), "Ravi");
    // The bad amount sits on the second line below a good first one, so both the message and the
    // cursor have to single out the right row.
    typeIntoCell(window->msgItem, 2, int(AgentCol::Discount), "-5");
    window->form->cmdSave->click();
    EXPECT_EQ(messages.last(), "Cannot save - \rDisc. of line 2 cannot be negative\r");
    EXPECT_EQ(window->windowTitle(), "Agent Bill  -Add");
    // The header takes row 0, so the grid row equals the line number named in the message.
    EXPECT_EQ(window->msgItem->row(), 2);
    EXPECT_EQ(window->msgItem->col(), int(AgentCol::Discount));
    EXPECT_EQ(value("SELECT COUNT(*) FROM AgentBillMain").toInt(), 0);
}

// Canara Bank also begins with the C that opens the list, so its absence comes from the kind of
// party and not from the search letter.
TEST_F(AgentBillWindow, TheAgentListOffersPartiesAndCashButNotBanks)
{
    open();
    window->form->cmdAdd->click();
    QStringList listed;
    // The handler runs while keyClick is still waiting on the list, so the captured reference is
    // alive and filled before the comparison below.
    onNextModal<frmHelpMasterListNew>([&listed](frmHelpMasterListNew* l) {
        const QAbstractItemModel* rows = l->msgName->model();
        for (int r = 0; r < rows->rowCount(); ++r) listed << rows->index(r, 0).data().toString();
        l->cmdCancel->click();
    });
    QTest::keyClick(window->txtFields[PartyNameField], Qt::Key_C);
    EXPECT_EQ(listed, QStringList({"Cash", "Gulf Links"}));
    // Nothing taken and no agent before: the name is emptied.
    EXPECT_EQ(box(PartyNameField), "");
}

TEST_F(AgentBillWindow, CancelAfterAddShowsTheBillShownBefore)
{
    addBill(1, 4, {}, {"1"});
    open();
    window->form->cmdAdd->click();
    window->form->cmdCancel->click();
    EXPECT_EQ(window->windowTitle(), "Agent Bill  -View");
    EXPECT_EQ(box(NameField), "4");
}

// Numbers run against codes here: code 1 has number 8 and code 2 has number 3. Landing on 3 shows
// that walking goes by number.
TEST_F(AgentBillWindow, NextFromAnEmptyWindowGoesToTheLowestNumber)
{
    addBill(1, 8);
    addBill(2, 3);
    open();
    ASSERT_EQ(box(NameField), "8");
    onNextModal<frmGoto>([](frmGoto* go) {
        QTest::keyClicks(go->txtGoto, "77");
        go->cmdOk->click();
    });
    window->cmdGoTo->click();
    // Number 77 does not exist, so Go to leaves the window empty. That is the state Next has to
    // start from, hence the assertion that stops the test otherwise.
    ASSERT_EQ(box(NameField), "");
    window->walking.next->click();
    EXPECT_EQ(box(NameField), "3");
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(box(NameField), "8");
    // The arrows walk from any control while viewing, never while editing.
    QTest::keyClick(window->msgItem, Qt::Key_Up);
    EXPECT_EQ(box(NameField), "3");
    // Bill 8 lies ahead, so a plain Down would move; with Ctrl held the key does not walk.
    QTest::keyClick(window->cmdGoTo, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(box(NameField), "3");
    window->form->cmdModify->click();
    QTest::keyClick(window->msgItem, Qt::Key_Down);
    EXPECT_EQ(box(NameField), "3");
}

// Bill 5 is stored, but in period 2, and Go to treats it like a number that does not exist: boxes
// emptied, grid down to its header, date back to the one an empty window shows.
TEST_F(AgentBillWindow, GoToANumberOfAnotherPeriodClearsTheWindow)
{
    addBill(1, 4, {}, {"1"});
    addBill(2, 5, {{"ExhibitionCode", 2}}, {"1"});
    open();
    ASSERT_EQ(box(NameField), "4");
    onNextModal<frmGoto>([](frmGoto* go) {
        QTest::keyClicks(go->txtGoto, "5");
        go->cmdOk->click();
    });
    window->cmdGoTo->click();
    EXPECT_EQ(box(NameField), "");
    EXPECT_EQ(box(PartyNameField), "");
    EXPECT_EQ(window->msgItem->rows(), 1);
    EXPECT_EQ(window->dtpDate->date(), QDate(2024, 4, 1));
}

TEST_F(AgentBillWindow, InsertingAtRowThreeOfFiveKeepsTheSerialsInOrder)
{
    open();
    window->form->cmdAdd->click();
    // Add has filled 50 rows. Emptying the grid and pressing cmdAddItem once leaves exactly five,
    // the size this case needs.
    window->lines().clear();
    window->cmdAddItem->click();
    for (int r = 1; r <= 5; ++r) typeIntoCell(window->msgItem, r, int(AgentCol::CandidateName), QString("C%1").arg(r));
    goToCell(window->msgItem, 3, int(AgentCol::CandidateName));
    // The blank row goes in at the cursor and pushes C3 down to row 4; the serials are then
    // numbered afresh from 1 to 6.
    window->Command1->click();
    EXPECT_EQ(serials(), QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(column(AgentCol::CandidateName), QStringList({"C1", "C2", "", "C3", "C4", "C5"}));
}

TEST_F(AgentBillWindow, RemovingRowTwoOfSixWorksTheTotalsOutAgain)
{
    open();
    window->form->cmdAdd->click();
    window->lines().clear();
    window->cmdAddItem->click();
    window->lines().appendBlankRows(1);
    for (int r = 1; r <= 6; ++r) typeIntoCell(window->msgItem, r, int(AgentCol::ServiceCharge), QString::number(r * 100));
    // Totals are asked for by hand only here, giving 100 + 200 + ... + 600 = 2100. Nothing asks
    // again after the removal, so 1900 proves that the command works them out itself.
    window->calculateTotal();
    ASSERT_EQ(box(TotalAmountField), "2100.00");
    goToCell(window->msgItem, 2, int(AgentCol::ServiceCharge));
    window->cmdRemoveItem->click();
    EXPECT_EQ(serials(), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(column(AgentCol::ServiceCharge), QStringList({"100", "300", "400", "500", "600"}));
    EXPECT_EQ(box(TotalAmountField), "1900.00");
    EXPECT_EQ(box(NetAmountField), "1900.00");
}

// Serials 1 and 3 leave a gap. Counting the lines would give 3 to the next row and repeat it;
// going on from the largest gives 4.
TEST_F(AgentBillWindow, RowsAppendedAfterAReloadNumberOnFromTheLargestSerial)
{
    addBill(1, 4, {}, {"1", "3"});
    open();
    EXPECT_EQ(serials(), QStringList({"1", "3", "4", "5", "6", "7", "8"}));
    window->form->cmdModify->click();
    EXPECT_EQ(window->windowTitle(), "Agent Bill  -Edit");
    typeIntoCell(window->msgItem, 3, int(AgentCol::CandidateName), "Deepa");
    window->form->cmdSave->click();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
    // Saving the edit gives the bill code 2 under its old number 4, so the query keeps to lines in
    // use. The four rows left blank are not stored.
    EXPECT_EQ(value("SELECT group_concat(SlNo || ':' || CandidateName, ',') FROM AgentBillSub WHERE IsInUse <> 0")
                  .toString(),
              "1:Candidate 1,3:Candidate 3,4:Deepa");
    EXPECT_EQ(box(NameField), "4");
    EXPECT_EQ(box(CodeField), "2");
}

TEST_F(AgentBillWindow, LeavingAnEmptiedAgentNameForgetsTheAgent)
{
    addBill(1, 4, {}, {"1"});
    open();
    window->form->cmdModify->click();
    window->txtFields[PartyNameField]->clear();
    // The event is sent straight to the box, so the result does not hang on how the offscreen
    // platform moves the focus. sendEvent delivers at once and takes no ownership, so a local
    // event will do.
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(window->txtFields[PartyNameField], &left);
    EXPECT_EQ(box(PartyCodeField), "");
    // A pick list or a message opening over the window is no leaving.
    window->txtFields[PartyCodeField]->setText("7");
    // The name is still empty at this point, so the focus reason alone decides that the code 7
    // stays.
    QFocusEvent covered(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(window->txtFields[PartyNameField], &covered);
    EXPECT_EQ(box(PartyCodeField), "7");
}

// Modify with no bill shown leaves the window viewing. Esc then has the effect of Cancel on a
// started Add.
TEST_F(AgentBillWindow, EscCancelsWhileEditingAndModifyNeedsABill)
{
    open();
    window->form->cmdModify->click();
    EXPECT_EQ(window->windowTitle(), "Agent Bill  -View");
    window->form->cmdAdd->click();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(window->windowTitle(), "Agent Bill  -View");
}

}  // namespace
