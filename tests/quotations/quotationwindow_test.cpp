// The letter quotation window: its modes and numbers, what it shows of a stored letter,
// and the entry of its item grid with pick lists and sub-items.
#include "core/clock.h"
#include "core/ui/datebox.h"
#include "core/ui/datagrid.h"
#include "core/ui/helplist.h"
#include "core/ui/multipleselect.h"
#include "core/ui/smalldialogs.h"
#include "quotationwindowtest.h"
#include "support/modal.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QtTest/QTest>

using namespace quotations;

namespace {

class LetterWindowTest : public QuotationWindowTest {
protected:
    void SetUp() override
    {
        QuotationWindowTest::SetUp();
        // Two terms in the master give the terms grid three rows with its heading, the count the
        // tests below expect in Add mode.
        addTerm(1, "Prices are ex-works", 1);
        addTerm(2, "Delivery in 2 weeks", 2);
    }
};

TEST_F(LetterWindowTest, OpensOnTheLastLetterInViewWithTheModeInItsCaption)
{
    addLetter(2, 1, "FIRST");
    addLetter(9, 2, "LAST");
    // The showroom version has the highest code of all, so opening on "LAST" shows that the window
    // looks for the last letter and not for the last row of the table.
    addShowroom(20, 1, 1);
    open();
    EXPECT_EQ(box(PartyNameField), "LAST");
    EXPECT_EQ(w->windowTitle(), "Quotation  -View");
    EXPECT_FALSE(w->fraDetail->isEnabled());
    EXPECT_TRUE(w->cmdExportToWord->isVisible());
    EXPECT_FALSE(w->form->cmdSave->isVisible());
}

TEST_F(LetterWindowTest, AddCancelAddOffersTheSameNumbers)
{
    addLetter(3, 4);
    // A retired showroom version of another period still uses up its numbers: the next code is 7 +
    // 1 = 8 and the next number 9 + 1 = 10, although the last letter has 3 and 4.
    addShowroom(7, 9, 2, false);
    open();
    w->cmdAdd_Click();
    EXPECT_EQ(box(CodeField), "8");
    EXPECT_EQ(box(NumberField), "10");
    EXPECT_EQ(w->windowTitle(), "Quotation  -Add");
    // The heading and five blank lines, already numbered, are ready for entry.
    EXPECT_EQ(w->msgItem->rows(), 6);
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(cell(r, ColSlNo), QString::number(r));
    ASSERT_EQ(w->msgTermsAndConditions->rows(), 3);
    EXPECT_FALSE(w->msgTermsAndConditions->cellChecked(1, 1));
    EXPECT_FALSE(w->msgTermsAndConditions->cellChecked(2, 1));
    EXPECT_EQ(w->dtpDate->date(), Clock::today());
    EXPECT_TRUE(w->txtFields[RefNoField]->hasFocus());
    w->cmdCancel_Click();
    EXPECT_EQ(box(CodeField), "3") << "the letter shown before Add";
    w->cmdAdd_Click();
    EXPECT_EQ(box(CodeField), "8");
    EXPECT_EQ(box(NumberField), "10");
    // Neither Add nor Cancel stored anything: the two headers are those inserted above. That is
    // why the second Add offers the same numbers.
    EXPECT_EQ(rowsOf("QMain").size(), 2);
}

TEST_F(LetterWindowTest, SavingWithoutPartyNameShowsTheReasonAndFocusesTheName)
{
    open();
    w->cmdAdd_Click();
    // Fills another field, so the refusal is due to the missing name and not to an untouched form.
    w->txtFields[RefNoField]->setText("R/1");
    w->form->cmdSave->click();
    EXPECT_EQ(messages.last(), "Cannot save - \rCustomer Name cannot be blank\r");
    EXPECT_TRUE(w->txtFields[PartyNameField]->hasFocus());
    EXPECT_EQ(w->mode(), FormMode::Add);
    EXPECT_TRUE(rowsOf("QMain").isEmpty());
}

TEST_F(LetterWindowTest, SaveStoresTheLinesWithAnItemAndReturnsToView)
{
    addItem(5, "Fan");
    open();
    w->cmdAdd_Click();
    w->txtFields[PartyNameField]->setText("RAVI");
    w->msgItem->setTextMatrix(2, ColItemCode, "5");
    w->msgItem->setTextMatrix(2, ColQty, "2 Nos");
    w->msgTermsAndConditions->setCellChecked(2, 1, true);
    w->form->cmdSave->click();
    EXPECT_EQ(w->mode(), FormMode::View);
    EXPECT_EQ(w->windowTitle(), "Quotation  -View");
    EXPECT_EQ(column("SELECT Qty FROM QSub WHERE Code = '1_2' AND Name = '1'"), "2 Nos");
    EXPECT_EQ(column("SELECT COUNT(*) FROM QSub"), "1");
    EXPECT_EQ(column("SELECT Selected FROM QuotationTerms WHERE Code = '1_2'"), "1");
    EXPECT_EQ(w->msgItem->rows(), 6) << "the window keeps what was entered";

    w->cmdModify_Click();
    EXPECT_EQ(w->windowTitle(), "Quotation  -Edit");
    w->txtFields[PartyNameField]->setText("RAVI KUMAR");
    // Saving again replaces the lines stored before; the count below stays 1 where added lines
    // would make it 2.
    w->form->cmdSave->click();
    EXPECT_EQ(w->mode(), FormMode::View) << messages.last().toStdString();
    EXPECT_EQ(column("SELECT PartyName FROM QMain WHERE Code = 1"), "RAVI KUMAR");
    EXPECT_EQ(column("SELECT COUNT(*) FROM QSub"), "1");
}

TEST_F(LetterWindowTest, SaveStoresWhatItsLinesHoldNotWhatTheGridShows)
{
    addItem(5, "Fan");
    open();
    w->cmdAdd_Click();
    w->txtFields[PartyNameField]->setText("RAVI");
    ShownLine fan;
    fan.itemCode = "5";
    fan.item = "Fan";
    fan.qty = "2 Nos";
    fan.rate = "900";
    fan.total = "1800";
    // Setting a line in the model also leaves it free of the cursor and of cell editing. The save
    // reads these lines, so the values below must be the ones stored.
    w->lines().setLine(3, fan);
    {
        // Cells changed behind the lines' back are nothing the save reads.
        const QSignalBlocker quiet(w->msgItem);
        w->msgItem->setTextMatrix(3, ColQty, "grid only");
        w->msgItem->setTextMatrix(1, ColItemCode, "5");
    }
    w->form->cmdSave->click();
    ASSERT_EQ(w->mode(), FormMode::View) << messages.last().toStdString();
    EXPECT_EQ(column("SELECT COUNT(*) FROM QSub"), "1");
    EXPECT_EQ(column("SELECT SlNo || '|' || Qty || '|' || Rate || '|' || Total FROM QSub"), "3|2 Nos|900|1800");
}

TEST_F(LetterWindowTest, StoredSerialsOneThreeTenShowAsOneTwoThree)
{
    addItem(5, "Fan");
    addLetter(2, 2);
    // Stored out of order on purpose of the check. The serials must sort as numbers, 1, 3, 10;
    // sorted as texts, 10 would come before 3. The grid then numbers its rows afresh from 1.
    addLetterLine(2, 10, 5, "ten");
    addLetterLine(2, 1, 5, "one");
    addLetterLine(2, 3, 5, "three");
    open();
    ASSERT_EQ(w->msgItem->rows(), 4);
    EXPECT_EQ(QStringList({cell(1, 0), cell(2, 0), cell(3, 0)}), QStringList({"1", "2", "3"}));
    EXPECT_EQ(QStringList({cell(1, ColQty), cell(2, ColQty), cell(3, ColQty)}), QStringList({"one", "three", "ten"}));
    EXPECT_EQ(cell(1, ColItem), "Fan");
}

TEST_F(LetterWindowTest, AnUnknownCodeEmptiesTheWindow)
{
    addLetter(2, 2, "RAVI");
    addLetterLine(2, 1, 5);
    open();
    // An old date, so the check for today shows that the date was reset and not merely never
    // touched.
    w->dtpDate->setDate(QDate(2020, 1, 1));
    w->showQuotation("77");
    // Walks the fields by their index and so relies on the values from CodeField to SubjectField
    // following one another.
    for (int f = CodeField; f <= SubjectField; ++f) EXPECT_EQ(box(f), "") << f;
    EXPECT_EQ(w->dtpDate->date(), Clock::today());
    // One row is the heading alone. The grid of columns to print does not belong to a letter and
    // keeps its rows.
    EXPECT_EQ(w->msgItem->rows(), 1);
    EXPECT_EQ(w->msgTermsAndConditions->rows(), 1);
    EXPECT_EQ(w->msgSelColToPrint->rows(), 8);
}

TEST_F(LetterWindowTest, GoToFindsByNumberAndArrowsWalkInView)
{
    addLetter(2, 1, "ONE");
    addLetter(9, 2, "TWO");
    // A showroom version whose code lies between the two letters and whose number equals the
    // second one's. The arrow keys must step over it.
    addShowroom(5, 2, 1);
    open();
    // The handler has to be registered before the click, because the click does not return until
    // the dialog is closed.
    onNextModal<frmGoto>([](frmGoto* d) {
        d->txtGoto->setText("1");
        d->cmdOk->click();
    });
    w->cmdGoTo->click();
    EXPECT_EQ(box(PartyNameField), "ONE");
    QTest::keyClick(w->msgTermsAndConditions, Qt::Key_Down);
    EXPECT_EQ(box(PartyNameField), "TWO");
    QTest::keyClick(w->msgTermsAndConditions, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(box(PartyNameField), "TWO") << "Ctrl+Up is the grid's own";
    QTest::keyClick(w->msgTermsAndConditions, Qt::Key_Up);
    EXPECT_EQ(box(PartyNameField), "ONE");
    onNextModal<frmGoto>([](frmGoto* d) {
        // No letter has number 6, so the window is emptied, and Modify must then stay in View.
        d->txtGoto->setText("6");
        d->cmdOk->click();
    });
    w->cmdGoTo->click();
    EXPECT_EQ(box(CodeField), "");
    w->cmdModify_Click();
    EXPECT_EQ(w->mode(), FormMode::View) << "nothing shown, nothing to modify";
}

TEST_F(LetterWindowTest, RemoveItemMovesTheLinesBelowUpAndKeepsTheNumbers)
{
    open();
    w->cmdAdd_Click();
    // Four lines take the place of the five blank ones, so the grid has five rows with its
    // heading.
    w->lines().setLines(QVector<ShownLine>(4));
    for (int r = 1; r <= 4; ++r) w->msgItem->setTextMatrix(r, ColItem, QString("item %1").arg(r));
    w->msgItem->setRow(2);
    // The answer is set before the click that asks the question. With No the lines stay as they
    // are, and No is also the default button.
    messages.answer(MsgAnswer::No);
    w->cmdRemoveItem->click();
    EXPECT_EQ(w->msgItem->rows(), 5);
    EXPECT_EQ(messages.requests().last().defaultAnswer, MsgAnswer::No);
    messages.answer(MsgAnswer::Yes);
    w->cmdRemoveItem->click();
    ASSERT_EQ(w->msgItem->rows(), 4);
    EXPECT_EQ(QStringList({cell(1, ColItem), cell(2, ColItem), cell(3, ColItem)}),
              QStringList({"item 1", "item 3", "item 4"}));
    EXPECT_EQ(QStringList({cell(1, 0), cell(2, 0), cell(3, 0)}), QStringList({"1", "2", "3"}));
}

TEST_F(LetterWindowTest, TicksToggleInEveryModeButNotOnTheHeadingRow)
{
    addLetter(2, 2);
    open();
    // Row 0 is the heading: a toggle there must leave its text "Sel." alone.
    w->toggleTermTick(0);
    EXPECT_EQ(w->msgTermsAndConditions->textMatrix(0, 1), "Sel.");
    w->toggleTermTick(1);
    EXPECT_TRUE(w->msgTermsAndConditions->cellChecked(1, 1));
    w->toggleTermTick(1);
    EXPECT_FALSE(w->msgTermsAndConditions->cellChecked(1, 1));
    // One toggle leaves column 6 unticked, so the columns start out ticked, while the terms start
    // unticked.
    w->toggleColumnTick(6);
    EXPECT_FALSE(w->msgSelColToPrint->cellChecked(6, 0));
    w->showQuotation("2");
    EXPECT_TRUE(w->msgSelColToPrint->cellChecked(6, 0)) << "showing a letter ticks every column again";
}

class LetterGridTest : public LetterWindowTest {
protected:
    void SetUp() override
    {
        LetterWindowTest::SetUp();
        addBrand(7, "USHA");
        addBrand(8, "BAJAJ");
        addCategory(4, "FANS");
        // Only this item has both brand 7 and category 4. Item 2 differs in the brand and item 3
        // in the category, so each half of the filter has something to leave out.
        addItem(1, "Deluxe Fan", 7, 4, "Nos", "As per size", "FD-1");
        addItem(2, "Dual Fan", 8, 4);
        addItem(3, "Desk Fan", 7, 5);
        // The items are stored before the window opens, and Add gives the tests an editable grid
        // of five blank lines.
        open();
        w->cmdAdd_Click();
    }
    // Picks the list's first row on the next pick list, noting what it listed.
    void pickFirst(QStringList* listed = nullptr)
    {
        // Works for one list, so it is called again before each pick. The pointer is used when the
        // list opens, so the caller's variable must still exist then.
        onNextModal<frmHelpMasterListNew>([listed](frmHelpMasterListNew* list) {
            if (listed)
                for (int r = 0; r < list->msgName->rows(); ++r)
                    *listed << list->msgName->textMatrix(r, 0);
            list->cmdOk_Click();
        });
    }
};

TEST_F(LetterGridTest, CategoryAndBrandOfTheLineNarrowTheItemList)
{
    goTo(1, ColBrand);
    pickFirst();
    QTest::keyClicks(w->msgItem, "U");
    EXPECT_EQ(cell(1, ColBrand), "USHA");
    EXPECT_EQ(cell(1, ColBrandCode), "7");
    // The cursor moves on by one column after a pick, from brand to category. A second move would
    // skip the category.
    EXPECT_EQ(w->msgItem->col(), ColCategory) << "a pick moves the cursor once";
    pickFirst();
    QTest::keyClicks(w->msgItem, "F");
    EXPECT_EQ(cell(1, ColCategoryCode), "4");
    QStringList listed;
    // By now the line has brand 7 and category 4, so of the three items starting with D the list
    // may show one.
    pickFirst(&listed);
    QTest::keyClicks(w->msgItem, "D");
    EXPECT_EQ(listed, QStringList({"Deluxe Fan"})) << "not the other brand's, nor the other category's";
    EXPECT_EQ(cell(1, ColItem), "Deluxe Fan");
    EXPECT_EQ(cell(1, ColItemCode), "1");
    EXPECT_EQ(w->msgItem->col(), ColModel);
}

TEST_F(LetterGridTest, APickedItemFillsOnlyEmptyQtyAndAmountCells)
{
    w->msgItem->setTextMatrix(1, ColQty, "2");
    goTo(1, ColItem);
    pickFirst();
    QTest::keyClick(w->msgItem, Qt::Key_D);
    EXPECT_EQ(cell(1, ColQty), "2");
    EXPECT_EQ(cell(1, ColAmount), "As per size");
    goTo(2, ColItem);
    pickFirst();
    QTest::keyClick(w->msgItem, Qt::Key_D);
    EXPECT_EQ(cell(2, ColQty), "Nos");
}

TEST_F(LetterGridTest, EnterInAmountOfTheLastLineAppendsANumberedLine)
{
    goTo(5, ColAmount);
    QTest::keyClick(w->msgItem, Qt::Key_Return);
    // The heading, the five lines and the appended one. The cursor goes to the brand of the new
    // line, ready for the next entry.
    ASSERT_EQ(w->msgItem->rows(), 7);
    EXPECT_EQ(cell(6, ColSlNo), "6");
    EXPECT_EQ(w->msgItem->row(), 6);
    EXPECT_EQ(w->msgItem->col(), ColBrand);
    // In the middle of a line Enter just moves to the next column and appends nothing.
    goTo(2, ColModel);
    QTest::keyClick(w->msgItem, Qt::Key_Return);
    EXPECT_EQ(w->msgItem->col(), ColQty);
}

TEST_F(LetterGridTest, ViewModeTypingChangesAndMovesNothing)
{
    // No letter is stored, so after Cancel the grid holds its heading alone. One row at the end
    // means that neither the letter nor Enter added a line.
    w->cmdCancel_Click();
    goTo(1, ColBrand);
    QTest::keyClicks(w->msgItem, "U");
    QTest::keyClick(w->msgItem, Qt::Key_Return);
    EXPECT_EQ(w->msgItem->rows(), 1);
}

TEST_F(LetterGridTest, TwoTickedSubItemsFillTheLinesAfterTheirMainItem)
{
    addItem(10, "Main Kit");
    addItem(11, "Kit Blade", 8, 4, "3 Nos", "", "KB");
    addItem(12, "Kit Motor", 7, 4);
    addItem(13, "Kit Remote", 7, 4);
    addSubItem(10, 1, 11);
    addSubItem(10, 2, 12);
    addSubItem(10, 3, 13);
    goTo(1, ColItem);
    // The handler for the sub-item choice is registered inside the first one, before the list is
    // accepted, so it is waiting when the choice opens after the main item is picked.
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) {
        onNextModal<frmMultipleSelect>([](frmMultipleSelect* choice) {
            ASSERT_EQ(choice->msgName->rows() - choice->msgName->fixedRows(), 3);
            choice->msgName->setCellChecked(choice->msgName->fixedRows(), 0, true);
            // Ticks the first and third of the three sub-items, items 11 and 13. The gap shows
            // that the ticks decide and not the position in the list.
            choice->msgName->setCellChecked(choice->msgName->fixedRows() + 2, 0, true);
            choice->cmdOK->click();
        });
        list->cmdOk_Click();
    });
    QTest::keyClick(w->msgItem, Qt::Key_M);
    EXPECT_EQ(cell(1, ColItemCode), "10");
    EXPECT_EQ(cell(2, ColItemCode), "11");
    EXPECT_EQ(cell(2, ColItem), "Kit Blade");
    // The sub-item's line gets the names of its own brand and category as well as their codes:
    // brand 8 gives "BAJAJ" and category 4 gives "FANS".
    EXPECT_EQ(cell(2, ColBrand), "BAJAJ");
    EXPECT_EQ(cell(2, ColCategory), "FANS");
    EXPECT_EQ(cell(2, ColModel), "KB");
    EXPECT_EQ(cell(2, ColQty), "3 Nos");
    EXPECT_EQ(cell(2, ColBrandCode), "8");
    EXPECT_EQ(cell(2, ColCategoryCode), "4");
    EXPECT_EQ(cell(3, ColItemCode), "13");
    EXPECT_EQ(cell(4, ColItemCode), "");
    // The sub-items went into blank lines that were already there, so the grid still has its five
    // lines and heading.
    EXPECT_EQ(w->msgItem->rows(), 6);

    w->addSubItem("13");
    EXPECT_EQ(cell(4, ColItemCode), "") << "a sub-item already on a line is not added again";
}

TEST_F(LetterGridTest, CancelInTheSubItemChoiceAddsNothing)
{
    addItem(10, "Main Kit");
    addItem(11, "Kit Blade");
    addSubItem(10, 1, 11);
    goTo(1, ColItem);
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) {
        onNextModal<frmMultipleSelect>([](frmMultipleSelect* choice) {
            // Ticks a sub-item before cancelling, so the test shows that Cancel drops a choice
            // already made. The main item stays on its line.
            choice->msgName->setCellChecked(choice->msgName->fixedRows(), 0, true);
            choice->cmdCancel->click();
        });
        list->cmdOk_Click();
    });
    QTest::keyClick(w->msgItem, Qt::Key_M);
    EXPECT_EQ(cell(1, ColItemCode), "10");
    EXPECT_EQ(cell(2, ColItemCode), "");
}

}  // namespace
