/*
 * Drives the voucher window as a user would, with keys and clicks, for both kinds. A test first
 * inserts the rows it needs, then calls open(), which shows the latest voucher of the period or an
 * empty form. Add prepares a fresh grid, the cell helpers fill it, and Save either refuses with a
 * message or shows the stored voucher read back in View. Message boxes are collected in
 * `messages`, and modal lists are given their answer before the key or click that opens them.
 */
#include "accounts/incomeexpenselines.h"
#include "accounts/ui/incomeexpensefields.h"
#include "accounts/ui/incomeexpenseswindow.h"
#include "core/ui/datagrid.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/smalldialogs.h"
#include "incomeexpensetest.h"
#include "support/helppick.h"
#include "support/modal.h"
#include "support/params.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace accounts;

namespace {

class IncomeExpensesWindow : public IncomeExpenseTest {
protected:
    void TearDown() override
    {
        // Deleting null is harmless, so a test that never calls open() is fine too. The window
        // goes while the database is still there.
        delete w;
        IncomeExpenseTest::TearDown();
    }

    // The window as Transaction > Income or Expenses opens it, with every right.
    void open(bool income = false, bool rights = true)
    {
        w = new frmIncomeExpenses;
        // The kind and the rights are set before show(), so they are in place when the window
        // first appears with its caption and voucher.
        w->m_blnIsIncome = income;
        w->m_blnView = w->m_blnAdd = w->m_blnModify = w->m_blnDelete = rights;
        w->show();
        // Keyboard focus belongs to the active window; without this the tests that read
        // focusWidget() could not rely on it.
        QApplication::setActiveWindow(w);
    }

    QLineEdit* box(int i) const { return w->fraDetail->txtFields[size_t(i)]; }
    QString cell(int row, IECol c) const { return w->msgItem->textMatrix(row, int(c)); }
    QLineEdit* openEditor() const
    {
        // The editor is a child of the grid's viewport. Hidden ones are passed over, and null
        // means that no cell is being edited.
        for (QLineEdit* e : w->msgItem->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }
    void goToCell(int row, IECol c)
    {
        w->msgItem->setFocus();
        w->msgItem->setRow(row);
        w->msgItem->setCol(int(c));
    }
    // Types into a cell: the first key opens its editor, Enter writes it.
    void type(int row, IECol c, const QString& text)
    {
        goToCell(row, c);
        // The first key goes to the grid, which opens the editor with it; the rest must go to the
        // editor. For "50", the grid gets "5" and the editor "0".
        QTest::keyClicks(w->msgItem, text.left(1));
        QLineEdit* editor = openEditor();
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets work that was queued when the editor closed finish before the test reads the cell
        // or the total.
        QCoreApplication::processEvents();
    }
    // A key typed into the head cell opens the head list; `search` is typed into it and
    // the row found is taken (an empty search leaves the list without a choice).
    void pickHead(int row, const QString& search)
    {
        // The answer has to be in place before the key is sent, since that key is what opens the
        // list.
        answerNextHelpList(search);
        goToCell(row, IECol::Head);
        // An empty search still needs some key to open the list, so "x" stands in for it.
        QTest::keyClicks(w->msgItem, search.isEmpty() ? QStringLiteral("x") : search.left(1));
        QCoreApplication::processEvents();
    }
    QStringList serials() const
    {
        QStringList out;
        for (int r = 1; r < w->msgItem->rows(); ++r) out << cell(r, IECol::SN);
        return out;
    }

    frmIncomeExpenses* w = nullptr;
};

struct AddCase {
    const char* name;
    bool income;
    bool placeOfToday;
    QString caption;
    QString headCaption;
    QString address1;
};
void PrintTo(const AddCase& c, std::ostream* os) { *os << c.name; }

class IncomeExpensesAdd : public IncomeExpensesWindow, public ::testing::WithParamInterface<AddCase> {};

TEST_P(IncomeExpensesAdd, GivesCashThePlaceOfTodayAndFiveNumberedRows)
{
    const AddCase& c = GetParam();
    // The place's dates, 25 March to 5 April, take in the day the tests use as today, so its name
    // becomes the first address line. In the other case no place exists and the address stays
    // empty.
    if (c.placeOfToday)
        insertRow("MExhibitionSub", {{"Code", 1}, {"ExhibitionCode", 3}, {"Place", "KOCHI"},
                                     {"ExhibitionDateFrom", "2024-03-25"}, {"ExhibitionDateTo", "2024-04-05"}});
    open(c.income);
    w->form->cmdAdd->click();
    EXPECT_EQ(w->windowTitle(), c.caption);
    EXPECT_EQ(box(IEPartyName)->text(), "Cash");
    EXPECT_EQ(box(IEAddress1)->text(), c.address1);
    EXPECT_EQ(box(IETotal)->text(), "0.00");
    EXPECT_EQ(w->fraDetail->dtpDate[IEDate]->date(), kToday);
    EXPECT_EQ(w->msgItem->textMatrix(0, int(IECol::Head)), c.headCaption);
    EXPECT_EQ(serials(), (QStringList{"1", "2", "3", "4", "5"}));
    // Go To is hidden while a voucher is being added.
    EXPECT_FALSE(w->cmdGoTo->isVisible());
    EXPECT_TRUE(w->msgItem->isEditable());
}

INSTANTIATE_TEST_SUITE_P(Cases, IncomeExpensesAdd,
                         ::testing::Values(AddCase{"IncomeWithAPlaceToday", true, true, "Income  -Add", "Income", "KOCHI"},
                                           AddCase{"ExpenseWithNoPlaceToday", false, false, "Expense  -Add", "Expense",
                                                   ""}),
                         caseName<AddCase>);

TEST_F(IncomeExpensesWindow, EmptyNameIsRefusedWithTheFocusOnIt)
{
    open();
    w->form->cmdAdd->click();
    box(IEPartyName)->clear();
    // Add has filled in "Cash", so the name is emptied first. The focus is then moved away, so
    // that finding it on the name again proves that the refusal put it there.
    box(IEChequeNo)->setFocus();
    w->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rName cannot be blank\r"});
    EXPECT_EQ(QApplication::focusWidget(), box(IEPartyName));
    EXPECT_EQ(w->windowTitle(), "Expense  -Add");
    EXPECT_EQ(rows("ExpenseMain"), 0);
}

TEST_F(IncomeExpensesWindow, AmountWithoutHeadIsRefusedOnItsRow)
{
    open();
    w->form->cmdAdd->click();
    // Row 1 stays blank and is no reason to refuse; the amount in row 2 without a head is. The
    // current cell must then move from the amount to the head of that same row.
    type(2, IECol::Amount, "50");
    EXPECT_EQ(cell(2, IECol::Amount), "50.00");
    EXPECT_EQ(box(IETotal)->text(), "50.00");
    w->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rHead cannot be blank\r"});
    EXPECT_EQ(w->msgItem->row(), 2);
    EXPECT_EQ(w->msgItem->col(), int(IECol::Head));
    EXPECT_EQ(rows("ExpenseMain"), 0);
}

// A choice fills both the visible name and the hidden code. Leaving the list without one clears
// the pair, so an old code cannot stay behind an empty name.
TEST_F(IncomeExpensesWindow, HeadListFillsTheHeadAndLeavingItWithoutAChoiceEmptiesIt)
{
    open();
    w->form->cmdAdd->click();
    pickHead(1, "Wa");
    EXPECT_EQ(cell(1, IECol::Head), "Wages");
    EXPECT_EQ(cell(1, IECol::HeadCode), "2");
    EXPECT_TRUE(w->txtCode->text().isEmpty());
    pickHead(1, "");
    EXPECT_EQ(cell(1, IECol::Head), "");
    EXPECT_EQ(cell(1, IECol::HeadCode), "");
}

// "abc" starts with no number and gives 0.00, while "12.5kg" gives 12.50. The 40 in the
// description is plain text, so the total is 12.50.
TEST_F(IncomeExpensesWindow, AmountsAreTheNumberTheTextStartsWith)
{
    open();
    w->form->cmdAdd->click();
    type(1, IECol::Amount, "abc");
    EXPECT_EQ(cell(1, IECol::Amount), "0.00");
    type(2, IECol::Amount, "12.5kg");
    EXPECT_EQ(cell(2, IECol::Amount), "12.50");
    type(3, IECol::Description, "tea 40");
    EXPECT_EQ(cell(3, IECol::Description), "tea 40");
    EXPECT_EQ(box(IETotal)->text(), "12.50");
}

TEST_F(IncomeExpensesWindow, DeleteKeyLeavesTheTotalUntilSaveRecalculatesIt)
{
    open();
    w->form->cmdAdd->click();
    pickHead(1, "R");
    type(1, IECol::Amount, "50");
    pickHead(2, "E");
    type(2, IECol::Amount, "20");
    EXPECT_EQ(box(IETotal)->text(), "70.00");
    goToCell(1, IECol::Amount);
    // Clearing a cell with Delete does not add up again: the total still reads 50 + 20 = 70
    // although only 20 is left.
    QTest::keyClick(w->msgItem, Qt::Key_Delete);
    EXPECT_EQ(cell(1, IECol::Amount), "");
    EXPECT_EQ(box(IETotal)->text(), "70.00");
    goToCell(2, IECol::Head);
    // Row 2 now has an amount of 20 and no head, which is what the first save refuses. Row 1 has a
    // head and no amount, which is allowed.
    QTest::keyClick(w->msgItem, Qt::Key_Delete);
    EXPECT_EQ(cell(2, IECol::HeadCode), "") << "emptying the head empties its code";
    w->form->cmdSave->click();
    ASSERT_EQ(messages.texts(), QStringList{"Cannot save - \rHead cannot be blank\r"});
    pickHead(2, "E");
    w->form->cmdSave->click();
    EXPECT_EQ(w->windowTitle(), "Expense  -View");
    // Saving sums the lines afresh, so both the stored total and the box come to 20 and not the 70
    // shown before.
    EXPECT_EQ(value("SELECT TotalAmount FROM ExpenseMain").toDouble(), 20.0);
    EXPECT_EQ(box(IETotal)->text(), "20.00");
}

TEST_F(IncomeExpensesWindow, SaveShowsTheVoucherReadBackUnderItsNumber)
{
    // Code 6 belongs to another period: the new voucher takes Code 7 after it but starts its own
    // period at number 1.
    addHeader(false, 6, 3, {{"ExhibitionCode", 1}});
    open();
    w->form->cmdAdd->click();
    box(IEPartyName)->setText("Ravi Stores");
    pickHead(1, "R");
    type(1, IECol::Description, "April");
    type(1, IECol::Amount, "100");
    // Row 2 is skipped on purpose. After the save the grid shows only the two stored lines,
    // numbered 1 and 2, with a total of 100 + 25.
    pickHead(3, "W");
    type(3, IECol::Amount, "25");
    w->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(w->windowTitle(), "Expense  -View");
    EXPECT_EQ(box(IEName)->text(), "1");
    EXPECT_EQ(w->fraDetail->code(), "7");
    EXPECT_EQ(serials(), (QStringList{"1", "2"}));
    EXPECT_EQ(cell(2, IECol::Head), "Wages");
    EXPECT_EQ(box(IETotal)->text(), "125.00");
    EXPECT_FALSE(w->msgItem->isEditable());
}

TEST_F(IncomeExpensesWindow, StoredSerialsOneThreeFourShowAsOneTwoThreeWithTheLinesTotal)
{
    // The stored total of 999 disagrees with the lines on purpose. The box must show 4 + 1 + 2 =
    // 7, and the serials 1, 3 and 4 must be shown without a gap.
    addHeader(true, 5, 2, {{"TotalAmount", 999}});
    addLine(true, 5, 4, 3, "power", 4);
    addLine(true, 5, 1, 1, "rent", 1);
    addLine(true, 5, 3, 2, "wages", 2);
    open(true);
    EXPECT_EQ(w->windowTitle(), "Income  -View");
    EXPECT_EQ(serials(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(cell(3, IECol::Head), "Electricity");
    EXPECT_EQ(cell(3, IECol::Amount), "4.00");
    EXPECT_EQ(box(IETotal)->text(), "7.00") << "the lines' sum, not the stored total";
}

TEST_F(IncomeExpensesWindow, GoToAnUnknownNumberEmptiesHeaderAndGridSoModifyDoesNothing)
{
    addHeader(false, 1, 1, {{"PartyName", "Ravi"}, {"AccountCode", "7"}});
    addLine(false, 1, 1, 1, "rent", 10);
    open();
    ASSERT_EQ(box(IEPartyName)->text(), "Ravi");
    // The handler is set before the click, because the dialog is modal and the click does not
    // return until it closes.
    onNextModal<frmGoto>([](frmGoto* go) {
        QTest::keyClicks(go->txtGoto, "99");
        go->cmdOk->click();
    });
    w->cmdGoTo->click();
    EXPECT_EQ(w->fraDetail->code(), "");
    EXPECT_EQ(box(IEName)->text(), "");
    EXPECT_EQ(box(IEPartyName)->text(), "");
    EXPECT_EQ(box(IEAccountCode)->text(), "");
    // Only the heading row is left. With no Code on show, Modify has nothing to work on and the
    // window stays in View.
    EXPECT_EQ(w->msgItem->rows(), 1);
    w->form->cmdModify->click();
    EXPECT_EQ(w->windowTitle(), "Expense  -View");
}

TEST_F(IncomeExpensesWindow, AReplacedVersionEmptiesTheHeaderButKeepsAccountAndCheque)
{
    insertRow("MParty", {{"Code", 7}, {"Name", "Ravi Stores"}, {"Add1", "Market Rd"}, {"Add2", "Kochi"},
                         {"AccountTypeCode", 3}});
    addHeader(false, 1, 1, {{"IsInUse", 0}});
    addHeader(false, 2, 1, {{"PartyName", "Ravi"}, {"AccountCode", "7"}, {"ChequeNo", "CH-1"}});
    addLine(false, 2, 1, 1, "rent", 10);
    open();
    // The window opens on Code 2, the version in use; the account's name and address come from the
    // party with code 7.
    EXPECT_EQ(w->fraDetail->txtAccountName->text(), "Ravi Stores") << "any party can be the account";
    EXPECT_EQ(w->fraDetail->txtAccountAddress->text(), "Market Rd, Kochi");
    // Asks directly for the replaced version. Name, total and lines are emptied, but the account
    // and cheque of the voucher shown before stay, unlike after Go To with an unknown number,
    // which clears the account code as well.
    w->getDetail("1");
    EXPECT_EQ(w->fraDetail->code(), "");
    EXPECT_EQ(box(IEPartyName)->text(), "");
    EXPECT_EQ(box(IETotal)->text(), "");
    EXPECT_EQ(w->msgItem->rows(), 1);
    EXPECT_EQ(w->fraDetail->txtAccountName->text(), "Ravi Stores");
    EXPECT_EQ(box(IEChequeNo)->text(), "CH-1");
}

// With no voucher in the period there is nothing to go back to, so Cancel must clear both the
// "Cash" that Add filled in and the cheque number typed since.
TEST_F(IncomeExpensesWindow, CancelOfAddInAnEmptyPeriodLeavesTheWindowEmpty)
{
    open();
    w->form->cmdAdd->click();
    box(IEChequeNo)->setText("CH-2");
    w->form->cmdCancel->click();
    EXPECT_EQ(w->windowTitle(), "Expense  -View");
    EXPECT_EQ(box(IEPartyName)->text(), "");
    EXPECT_EQ(box(IEChequeNo)->text(), "");
    EXPECT_EQ(w->msgItem->rows(), 1);
}

TEST_F(IncomeExpensesWindow, AccountListOffersEveryParty)
{
    insertRow("MParty", {{"Code", 1}, {"Name", "Cash"}, {"AccountTypeCode", 1}});
    insertRow("MParty", {{"Code", 2}, {"Name", "Canara Bank"}, {"AccountTypeCode", 2}});
    insertRow("MParty", {{"Code", 7}, {"Name", "Customer"}, {"Add1", "A1"}, {"AccountTypeCode", 3}});
    open();
    w->form->cmdAdd->click();
    int listed = 0;
    // Runs while the key press below is still being handled. It counts the rows before typing, so
    // `listed` is the full list: three parties of three account types.
    onNextModal<frmHelpMasterListNew>([&listed](frmHelpMasterListNew* list) {
        listed = list->msgName->model()->rowCount();
        // Only "Customer" contains a "u", and not as its first letter, so the search looks inside
        // names too.
        QTest::keyClicks(list->txtFind, "u");
        list->cmdOk_Click();
    });
    w->fraDetail->txtAccountName->setFocus();
    QTest::keyClick(w->fraDetail->txtAccountName, Qt::Key_C);
    EXPECT_EQ(listed, 3);
    EXPECT_EQ(box(IEAccountCode)->text(), "7");
    EXPECT_EQ(w->fraDetail->txtAccountAddress->text(), "A1");
}

// The window opens on number 3. Up and Down move between vouchers whether the grid or a button
// receives the key. Once Add has been clicked, even if cancelled, Up in the grid leaves the
// voucher where it is.
TEST_F(IncomeExpensesWindow, ArrowsWalkFromAnyControlUntilTheFirstAdd)
{
    for (int n = 1; n <= 3; ++n) addHeader(false, n, n);
    open(false, true);
    ASSERT_EQ(box(IEName)->text(), "3");
    QTest::keyClick(w->msgItem, Qt::Key_Up);
    EXPECT_EQ(box(IEName)->text(), "2");
    QTest::keyClick(w->cmdGoTo, Qt::Key_Down);
    EXPECT_EQ(box(IEName)->text(), "3");
    w->form->cmdAdd->click();
    w->form->cmdCancel->click();
    EXPECT_EQ(box(IEName)->text(), "3");
    QTest::keyClick(w->msgItem, Qt::Key_Up);
    EXPECT_EQ(box(IEName)->text(), "3");
}

TEST_F(IncomeExpensesWindow, RemoveAskedNoKeepsTheRowYesMovesTheRowsUpAndInsertMakesRoom)
{
    open();
    w->form->cmdAdd->click();
    type(1, IECol::Description, "one");
    type(2, IECol::Description, "two");
    type(2, IECol::Amount, "5");
    goToCell(1, IECol::Description);
    // The answer is set before the button is clicked, since the question comes up during the
    // click. No is also the default, so a hasty Enter keeps the row.
    messages.answer(MsgAnswer::No);
    w->fraDetail->cmdRemoveItem->click();
    EXPECT_EQ(messages.requests().value(0).defaultAnswer, MsgAnswer::No);
    EXPECT_EQ(cell(1, IECol::Description), "one");
    messages.answer(MsgAnswer::Yes);
    w->fraDetail->cmdRemoveItem->click();
    EXPECT_EQ(cell(1, IECol::Description), "two");
    // Removing takes the row itself away, leaving four of the five, and "two" moves up with its
    // amount.
    EXPECT_EQ(serials(), (QStringList{"1", "2", "3", "4"}));
    goToCell(1, IECol::Description);
    // Puts an empty row at the current one and moves "two" down again, which makes five rows.
    w->fraDetail->Command1->click();
    EXPECT_EQ(cell(1, IECol::Description), "");
    EXPECT_EQ(cell(2, IECol::Description), "two");
    // Adds five more rows at the end, numbered on from the last: 5 + 5 = 10.
    w->fraDetail->cmdAddItem->click();
    EXPECT_EQ(serials().size(), 10);
    EXPECT_EQ(serials().last(), "10");
}

}  // namespace
