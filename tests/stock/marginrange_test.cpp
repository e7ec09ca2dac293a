/*
 * Covers margin ranges at three levels: the checks before saving, the save itself, and the window
 * that lists and edits them. The fixtures build on StockWindowTest, whose database holds the rows
 * and whose messages object records what the user would be told or asked. Window tests put their
 * rows in place, call open(), drive buttons and keys, then compare the list, boxes, labels and
 * table. The list row and the record in the boxes are separate positions, so tests read both where
 * they can differ.
 */
#include "core/beep.h"
#include "core/clock.h"
#include "core/editedrow.h"
#include "core/ui/datagrid.h"
#include "stock/marginrangestore.h"
#include "stock/ui/marginrangewindow.h"
#include "stockwindowtest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// ---- the checks ---------------------------------------------------------------------

struct RangeCase {
    const char* name;
    QString code;
    QString amount;
    // When false, the range with this code is being changed, so its own amount does not count as a
    // duplicate.
    bool adding;
    QString message;  // "" when it may be saved
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

// The database comes from StockWindowTest, so only WithParamInterface is added. TestWithParam
// would bring in a second ::testing::Test base.
class MarginRangeCheck : public StockWindowTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(MarginRangeCheck, RefusesWithTheReason)
{
    // The third argument is the company. 200 belongs to company 2 while the range checked is of
    // company 1, so only 100 can clash.
    addRange("1", "100");
    addRange("2", "200", "2");
    const RangeCase& c = GetParam();
    const Reasons reasons = okValue(stock::marginRangeReasons(db, {c.code, c.amount, "1", "1"}, c.adding));
    EXPECT_EQ(reasons.isEmpty() ? QString() : cannotSaveText(reasons), c.message);
}

// Duplicates are found by text, not by value: 100.00 passes beside a stored 100. A new range is
// checked under code 9, which is not taken, so that only the amount decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarginRangeCheck,
    ::testing::Values(RangeCase{"SameTextOfThisCompanyIsRefused", "9", "100", true,
                                "Cannot save - \rThis Amount already exists\r"},
                      RangeCase{"SameValueWrittenOtherwiseIsAccepted", "9", "100.00", true, ""},
                      RangeCase{"SameTextOfAnotherCompanyIsAccepted", "9", "200", true, ""},
                      RangeCase{"EmptyAmountIsRefused", "9", "", true, "Cannot save - \rAmount cannot be blank\r"},
                      RangeCase{"ChangeKeepingItsOwnAmountIsAccepted", "1", "100", false, ""},
                      RangeCase{"ChangeWithoutACodeIsRefused", "", "300", false,
                                "Cannot save - \rCode cannot be blank\r"}),
    [](const auto& info) { return std::string(info.param.name); });

class MarginRangeSave : public StockWindowTest {};

TEST_F(MarginRangeSave, NewRangeTakesItsCodeAtSave)
{
    // The proposal is read while the table is still empty, so the row added next takes the same
    // code. The save has to work out a free code itself and report it in saved.code, or two ranges
    // would share code 1.
    const QString proposal = okValue(stock::nextMarginRangeCode(db));
    addRange("1", "100");  // another window saved first
    const SaveResult saved = stock::saveMarginRange(db, {proposal, "250", "1", "1"}, {}, true);
    ASSERT_TRUE(saved.ok) << saved.failure.description.toStdString();
    EXPECT_EQ(saved.code, "2");
    EXPECT_EQ(value("SELECT Name FROM MMarginRange WHERE Code = '2'").toString(), "250");
}

TEST_F(MarginRangeSave, RangeChangedMeanwhileIsReportedAndKept)
{
    addRange("1", "100");
    // The save receives both the new values and the row as it was read. The table now holds 120
    // where asRead says 100, so writing 150 would silently undo the other window's change.
    const stock::MarginRange asRead{"1", "100", "1", "1"};
    sql("UPDATE MMarginRange SET Name = '120'");  // another window saved first
    const SaveResult saved = stock::saveMarginRange(db, {"1", "150", "1", "1"}, asRead, false);
    EXPECT_EQ(saved.failure.description, kRowChangedMeanwhile);
    EXPECT_EQ(value("SELECT Name FROM MMarginRange").toString(), "120");
}

// ---- the window -----------------------------------------------------------------------

class MarginRangeWindow : public StockWindowTest {
protected:
    // The base comes first because addRange needs its database. The amounts rise with the codes,
    // so at the start list row 0 is record 1 and row 3 is record 4.
    void SetUp() override
    {
        StockWindowTest::SetUp();
        addRange("1", "50");
        addRange("2", "100");
        addRange("3", "150");
        addRange("4", "500");
        setBeepHook([this] { ++beeps; });
    }
    void TearDown() override
    {
        window.reset();  // its rows are read from the test's data file
        // The hook captures this fixture, so it is removed before the fixture is destroyed; a
        // later beep would otherwise write to a dead counter.
        setBeepHook({});
        StockWindowTest::TearDown();
    }
    // Table, caption and rights are set before show(). The Delete button is hidden without the
    // delete right, so tests that delete pass true.
    void open(bool remove = false)
    {
        window = std::make_unique<frmMarginRange>();
        window->c_strTableName = "MMarginRange";
        window->c_strFormCaption = "Margin Range";
        window->m_blnView = window->m_blnAdd = window->m_blnModify = true;
        window->m_blnDelete = remove;
        window->show();
    }
    // Typed as the user types it: the box writes into the record being edited.
    void typeAmount(const QString& text)
    {
        // Selecting everything makes the first key replace the old amount; otherwise the new
        // digits would be mixed with the old ones.
        window->txtFields[1]->selectAll();
        QTest::keyClicks(window->txtFields[1], text);
    }
    // This is the amount in the list's current row, which can differ from the record in txtFields
    // after the record buttons are used.
    QString selected() const { return window->msgName->textMatrix(window->msgName->row(), 0); }
    QStringList listed() const
    {
        QStringList out;
        // Rows count from 0 and there is no heading row, so each row is a range.
        for (int r = 0; r < window->msgName->rows(); ++r) out << window->msgName->textMatrix(r, 0);
        return out;
    }

    std::unique_ptr<frmMarginRange> window;
    int beeps = 0;
};

TEST_F(MarginRangeWindow, OpensOnTheFirstRangeWithItsCountAndRecord)
{
    open();
    EXPECT_EQ(window->windowTitle(), "Margin Range -View");
    EXPECT_EQ(listed(), (QStringList{"50", "100", "150", "500"}));
    EXPECT_EQ(window->txtFields[1]->text(), "50");
    EXPECT_EQ(window->lblPartyCount->text(), "Total : 4");
    EXPECT_EQ(window->lblStatus->text(), "Record: 1");
    EXPECT_FALSE(window->form->cmdDelete->isVisible());
}

TEST_F(MarginRangeWindow, AmountsAreListedByValueAndANewCodeCountsOverEveryCompany)
{
    // As text, 1000 would come before 50; by value it comes last, and abc, which is no number,
    // comes first and is listed in capitals. The 500 of company 2 is not listed, but its code 7 is
    // the highest, so the new range gets 8.
    sql("DELETE FROM MMarginRange");
    addRange("1", "1000");
    addRange("2", "50");
    addRange("3", "abc");
    addRange("7", "500", "2");
    open();
    EXPECT_EQ(listed(), (QStringList{"ABC", "50", "1000"}));
    window->form->cmdAdd->click();
    typeAmount("75");
    window->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(value("SELECT Code || '|' || SessionCode || '|' || CompanyCode FROM MMarginRange WHERE Name = '75'")
                  .toString(),
              "8|1|1");
    EXPECT_EQ(listed(), (QStringList{"ABC", "50", "75", "1000"}));
}

TEST_F(MarginRangeWindow, TypeAheadNarrowsWithinTwoSecondsAndStartsAfresh)
{
    open();
    // The two keys are joined to 15, which finds 150. Moving the program's clock by 2000 ms ends
    // that search without a real wait, so the next 5 stands alone and finds 50, the first match,
    // where 155 would find nothing.
    QTest::keyClick(window->txtFind, '1');
    QTest::keyClick(window->txtFind, '5');
    EXPECT_EQ(selected(), "150");
    EXPECT_EQ(window->txtFields[1]->text(), "150");
    Clock::advance(2000);
    QTest::keyClick(window->txtFind, '5');
    EXPECT_EQ(selected(), "50");
    QTest::keyClick(window->txtFind, Qt::Key_Down);
    EXPECT_EQ(selected(), "100");
    EXPECT_EQ(window->lblStatus->text(), "Record: 2");
}

TEST_F(MarginRangeWindow, RecordButtonsMoveTheFieldsButNotTheListAndBeepAtTheEnds)
{
    open();
    // Last moves the boxes to record 4 while the list stays on 50. Next then has nowhere to go and
    // beeps once. The Up key counts from the record shown, 4 to 3, and not from the list row,
    // which has nothing above it.
    window->cmdLast->click();
    EXPECT_EQ(window->txtFields[1]->text(), "500");
    EXPECT_EQ(window->lblStatus->text(), "Record: 4");
    EXPECT_EQ(selected(), "50");
    window->cmdNext->click();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(window->lblStatus->text(), "Record: 4");
    QTest::keyClick(window.get(), Qt::Key_Up);
    EXPECT_EQ(window->txtFields[1]->text(), "150");
}

TEST_F(MarginRangeWindow, SavedAmountIsSelectedInTheList)
{
    open();
    window->form->cmdAdd->click();
    EXPECT_EQ(window->windowTitle(), "Margin Range -Add");
    EXPECT_EQ(window->lblStatus->text(), "Add record");
    QTest::keyClicks(window->txtFields[1], "12'0");  // the apostrophe is refused
    window->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(window->form->mode(), FormMode::View);
    // 120 is sorted in between 100 and 150, so the new range is neither the first nor the last
    // row. The selection has to be found by its amount and not by the position where it was added.
    EXPECT_EQ(selected(), "120");
    EXPECT_EQ(window->txtFields[1]->text(), "120");
    EXPECT_EQ(window->txtFields[0]->text(), "5");
    EXPECT_EQ(window->lblPartyCount->text(), "Total : 5");
}

TEST_F(MarginRangeWindow, DuplicateIsRefusedAndTheWindowStaysInAdd)
{
    open();
    window->form->cmdAdd->click();
    // 100 is the amount of range 2 in the same company. After the refusal the mode is still Add,
    // so the entry can be corrected and saved again.
    typeAmount("100");
    window->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rThis Amount already exists\r"});
    EXPECT_EQ(window->form->mode(), FormMode::Add);
}

TEST_F(MarginRangeWindow, CancelAfterAddReturnsToTheRangeShownBefore)
{
    open();
    // Moving to the second range first makes the test tell a true return from a plain jump to the
    // first row. The count of 4 at the end shows that the cancelled 999 was not written.
    QTest::keyClick(window->txtFind, Qt::Key_Down);
    window->form->cmdAdd->click();
    typeAmount("999");
    QTest::keyClick(window->txtFields[1], Qt::Key_Escape);
    EXPECT_EQ(window->form->mode(), FormMode::View);
    EXPECT_EQ(selected(), "100");
    EXPECT_EQ(window->txtFields[1]->text(), "100");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MMarginRange").toInt(), 4);
}

TEST_F(MarginRangeWindow, ModifySavesTheChangedAmountOfTheSameRow)
{
    open();
    QTest::keyClick(window->txtFind, Qt::Key_Down);
    window->form->cmdModify->click();
    typeAmount("125");
    window->form->cmdSave->click();
    // The row is looked up by its code, which shows that the amount was changed in place and not
    // added as a new range.
    EXPECT_EQ(value("SELECT Name FROM MMarginRange WHERE Code = '2'").toString(), "125");
    EXPECT_EQ(listed(), (QStringList{"50", "125", "150", "500"}));
    EXPECT_EQ(selected(), "125");
}

TEST_F(MarginRangeWindow, AmountBoxTakesNumbersOnly)
{
    open();
    window->form->cmdAdd->click();
    // The keys are filtered one by one: the letters and the apostrophe are dropped, the digits and
    // the point stay, which leaves 75.5.
    typeAmount("7a5'b.5");
    EXPECT_EQ(window->txtFields[1]->text(), "75.5");
    window->form->cmdSave->click();
    EXPECT_EQ(value("SELECT COUNT(*) FROM MMarginRange WHERE Name = '75.5'").toInt(), 1);
}

TEST_F(MarginRangeWindow, ARangeHoldingTextCanBeCorrectedAndAnotherDeleted)
{
    // Both texts sort before the numbers, abc first, so the window opens on it. The list shows
    // capitals, but the box holds the text as stored.
    addRange("5", "abc");
    addRange("6", "xyz");
    open(true);
    ASSERT_EQ(listed().mid(0, 2), (QStringList{"ABC", "XYZ"}));
    EXPECT_EQ(window->txtFields[1]->text(), "abc");
    window->form->cmdModify->click();
    typeAmount("75");
    window->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(value("SELECT Name FROM MMarginRange WHERE Code = '5'").toString(), "75");

    // With abc turned into 75, xyz has moved up to row 0. Pending events are handled before the
    // box is read, so that work queued by the row change is done.
    window->msgName->setRow(0);
    QCoreApplication::processEvents();
    ASSERT_EQ(window->txtFields[1]->text(), "xyz");
    // The question is asked during the click on Delete, so its answer has to be set beforehand.
    messages.answer(MsgAnswer::Yes);
    window->form->cmdDelete->click();
    EXPECT_EQ(value("SELECT COUNT(*) FROM MMarginRange WHERE Code = '6'").toInt(), 0);
    EXPECT_EQ(listed(), (QStringList{"50", "75", "100", "150", "500"}));
}

TEST_F(MarginRangeWindow, DeleteAsksAndRemovesTheRangeShown)
{
    open(true);
    QTest::keyClick(window->txtFind, Qt::Key_Down);
    // The same question is asked twice: No leaves all four ranges, Yes removes 100. The window
    // then shows 150, the range that followed the deleted one, and not the first.
    messages.answer(MsgAnswer::No);
    window->form->cmdDelete->click();
    EXPECT_EQ(value("SELECT COUNT(*) FROM MMarginRange").toInt(), 4);
    messages.answer(MsgAnswer::Yes);
    window->form->cmdDelete->click();
    EXPECT_EQ(messages.texts(), (QStringList{"Are you sure, Delete\r100", "Are you sure, Delete\r100"}));
    EXPECT_EQ(listed(), (QStringList{"50", "150", "500"}));
    EXPECT_EQ(window->txtFields[1]->text(), "150");
    EXPECT_EQ(window->lblPartyCount->text(), "Total : 3");
}

TEST_F(MarginRangeWindow, EmptyTableShowsNoTotalAndModifyDoesNothing)
{
    // Without a range the total is blank instead of 0, Modify stays in View and Delete does not
    // even ask. Add still works, and codes begin at 1.
    sql("DELETE FROM MMarginRange");
    open(true);
    EXPECT_EQ(window->lblPartyCount->text(), "");
    window->form->cmdModify->click();
    EXPECT_EQ(window->form->mode(), FormMode::View);
    window->form->cmdDelete->click();
    EXPECT_EQ(messages.count(), 0);
    window->form->cmdAdd->click();
    EXPECT_EQ(window->txtFields[0]->text(), "1");
}

}  // namespace
