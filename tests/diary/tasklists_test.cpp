/*
 * Fills TaskMain and TaskSub with rows of known dates and checks which of them the counts and
 * lists pick for each kind of list. The helpers task and due write the rows, filter builds the
 * request, and counts and codes turn the answers into short texts that compare in one line. The
 * later tests follow the windows: a date chooser opens the counts or the list, and a list row
 * opens the follow-up or the task. Those windows are opened by the code under test, so shown finds
 * them among the top-level widgets and TearDown deletes them.
 */
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "diary/tasklists.h"
#include "diary/ui/followupwindow.h"
#include "diary/ui/newtaskwindow.h"
#include "diary/ui/tasklistwindows.h"
#include "diarytest.h"
#include "support/params.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace diary;

namespace {

class TaskListTest : public DiaryTest {
protected:
    void SetUp() override
    {
        DiaryTest::SetUp();
        // A second type whose name sorts before CALL although its code is higher, so that an order
        // by name can be told from an order by code.
        sql("INSERT INTO MTask (Code, Name, SessionCode, CompanyCode) VALUES (2, 'ANSWER', '1', '1')");
    }
    void TearDown() override
    {
        // Windows opened by a click belong to no variable in the test. Left alive, they could be
        // found by shown in the next test.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("frmTaskPartyList") || w->inherits("frmTaskListCount") || w->inherits("frmDate") ||
                w->inherits("frmNewTask") || w->inherits("frmFollowup") || w->inherits("frmFollowTaskDate"))
                delete w;
        DiaryTest::TearDown();
    }
    // A task of type `type` dated dd/mm/yyyy as stored.
    void task(const QString& code, const QString& company, int type, const QString& day, const QString& month,
              bool closed = false)
    {
        // Code and Name are the same, and party, session and year are fixed. Day and month are
        // stored as the text given, leading zero included.
        sql("INSERT INTO TaskMain (Code, Name, PartyCode, TaskCode, DateDay, DateMonth, DateYear, IsClosed, SessionCode, "
            "CompanyCode) VALUES (?, ?, '7', ?, ?, ?, '2024', ?, '1', ?)",
            {code, code, QString::number(type), day, month, closed, company});
    }
    // A follow-up row of a task due on dd/mm/2024.
    void due(const QString& task, int slNo, const QString& day, const QString& month, bool followed = false,
             const QString& company = "1")
    {
        sql("INSERT INTO TaskSub (SlNo, TaskMainCode, NextDateDay, NextDateMonth, NextDateYear, IsNextDateUpdated, "
            "SessionCode, CompanyCode) VALUES (?, ?, ?, ?, '2024', ?, '1', ?)",
            {slNo, task, day, month, followed, company});
    }
    // Without a last day the range is the single day `from`. taskCode is not set here; a test that
    // wants one type sets it on a copy.
    TaskFilter filter(TaskListType type, const QDate& from, const QDate& to = QDate())
    {
        TaskFilter f;
        f.type = type;
        f.from = from;
        f.to = to.isValid() ? to : from;
        f.sessionCode = "1";
        f.companyCode = "1";
        return f;
    }
    // Gives texts such as "CALL=3" in the order in which countTasks returns the types, so the
    // comparisons check the order as well.
    QStringList counts(const TaskFilter& f)
    {
        QStringList out;
        for (const TaskCount& c : okValue(countTasks(db, f))) out << c.taskName + "=" + QString::number(c.count);
        return out;
    }
    QStringList codes(const TaskFilter& f)
    {
        QStringList out;
        for (const TaskListRow& r : okValue(listTasks(db, f, PartyTable::Party))) out << r.code;
        return out;
    }
    // The first visible window of the type, or null if there is none. Hidden ones are passed over.
    // The caller does not own the result, and with two visible windows of one type it cannot tell
    // which one it gets.
    template <typename W>
    W* shown()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<W*>(w); found && found->isVisible()) return found;
        return nullptr;
    }
};

TEST_F(TaskListTest, DayListHoldsTheUnfollowedRowsDueThatDayOfTheFirm)
{
    task("1", "1", 1, "01", "06");
    task("2", "1", 1, "01", "06", true);  // closed, still due
    task("3", "2", 1, "01", "06");        // another company
    task("4", "1", 2, "01", "06");
    due("1", 1, "05", "06");
    due("1", 2, "05", "06");  // a second row due the same day
    due("2", 1, "05", "06");
    due("3", 1, "05", "06", false, "2");
    due("4", 1, "05", "06", true);  // followed
    due("4", 2, "06", "06");        // another day
    // Day and month are matched as text, so "6" is not the "06" that the filter looks for.
    due("4", 3, "05", "6");         // a month without its zero
    const TaskFilter day = filter(TaskListType::DueOnDay, QDate(2024, 6, 5));
    // Counted are rows 1 and 2 of task 1 and row 1 of task 2, the closed one. Task 3 is of another
    // company, and the rows of task 4 are followed, due on another day or written without the
    // zero. ANSWER has no row left and is absent, not shown with 0.
    EXPECT_EQ(counts(day), QStringList{"CALL=3"});
    TaskFilter calls = day;
    calls.taskCode = "1";
    // The list goes by row and not by task, so task 1 appears twice.
    EXPECT_EQ(codes(calls), (QStringList{"1", "1", "2"}));
}

// Both days are in June 2024. expected lists the counts with commas between them, and "" means
// that no type is counted.
struct RangeCase {
    const char* name;
    TaskListType type;
    int fromDay;
    int toDay;
    const char* expected;
};

class TaskRangeTest : public TaskListTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(TaskRangeTest, RangeCountsItsRows)
{
    const RangeCase& c = GetParam();
    task("1", "1", 1, "01", "06");
    task("2", "1", 2, "01", "06", true);
    // Row by row: task 1 is due on the 1st (followed), the 5th and the 6th, and closed task 2 on
    // the 3rd.
    due("1", 1, "01", "06", true);
    due("1", 2, "05", "06");
    due("1", 3, "06", "06");
    due("2", 1, "03", "06");
    QStringList expected;
    // Splitting an empty text gives a list with one empty item, which would not equal the empty
    // result.
    if (*c.expected) expected = QString(c.expected).split(',');
    EXPECT_EQ(counts(filter(c.type, QDate(2024, 6, c.fromDay), QDate(2024, 6, c.toDay))), expected);
}

// Followed from the 1st to the 5th takes every row in the range, pending or not: two of CALL and
// one of ANSWER. NotFollowed from the 1st to the 6th drops the followed row of the 1st and the row
// of the closed task, which leaves the 5th and the 6th.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaskRangeTest,
    ::testing::Values(RangeCase{"FollowedCountsEveryRowBothEndsIncluded", TaskListType::Followed, 1, 5, "ANSWER=1,CALL=2"},
                      RangeCase{"NotFollowedOnlyPendingRowsOfOpenTasks", TaskListType::NotFollowed, 1, 6, "CALL=2"},
                      RangeCase{"OneDayRange", TaskListType::NotFollowed, 6, 6, "CALL=1"},
                      RangeCase{"FirstDayAfterTheLastIsEmpty", TaskListType::Followed, 6, 1, ""}),
    caseName<RangeCase>);

TEST_F(TaskListTest, DayTasksAreTheFirmsTasksDatedThatDayInCodeOrder)
{
    task("10", "1", 1, "05", "06");
    task("9", "1", 2, "05", "06", true);
    task("11", "2", 1, "05", "06");
    task("12", "1", 1, "04", "06");
    // This list goes by the date of the task itself and needs no TaskSub row. Task 9 is included
    // although closed, and it comes before 10 because codes are ordered as numbers and not as
    // text.
    EXPECT_EQ(codes(filter(TaskListType::DayTasks, QDate(2024, 6, 5))), (QStringList{"9", "10"}));
}

// ---- the windows --------------------------------------------------------------------

TEST_F(TaskListTest, DayTaskListShowsItsCountsAndItsListWithoutBack)
{
    task("1", "1", 1, "01", "06");
    due("1", 1, "05", "06");
    frmFollowTaskDate chooser;
    chooser.dtpDateFrom->setDate(QDate(2024, 6, 5));
    chooser.cmdShow_Click();
    auto* counts = shown<frmTaskListCount>();
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(counts->windowTitle(), "Task List:05/06/2024");
    EXPECT_FALSE(counts->cmdBack->isVisible());
    // Row 0 holds the headings, so the first counted type is in row 1.
    EXPECT_EQ(counts->msgStatus->textMatrix(1, 0), "1");
    EXPECT_EQ(counts->msgStatus->textMatrix(1, 1), "CALL");
    EXPECT_EQ(counts->msgStatus->textMatrix(1, 2), "1");
    counts->cmdOk_Click();
    auto* list = shown<frmTaskPartyList>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(counts->isVisible());  // stays behind the day's list
    EXPECT_FALSE(list->cmdBack->isVisible());
    EXPECT_EQ(list->msgStatus->textMatrix(1, frmTaskPartyList::ColParty), "RAVI");

    // Without the follow-up's view right the list refuses.
    list->cmdOk_Click();
    EXPECT_EQ(messages.last(), "To use this option contact Administrator");
    EXPECT_EQ(shown<frmFollowup>(), nullptr);
    // The right is granted while the list is open and the next click succeeds, so it is looked up
    // at the click and not when the list is built.
    grant("mnuTransactionFollowup", true, true, false);
    list->cmdOk_Click();
    auto* followup = shown<frmFollowup>();
    ASSERT_NE(followup, nullptr);
    EXPECT_EQ(followup->txtStudentCode->text(), "7");
    // The heading and the party's one task, already loaded for the row that was chosen.
    EXPECT_EQ(followup->msgTask->rows(), 2);
}

TEST_F(TaskListTest, RangeChooserCaptionsItsCounts)
{
    frmDateFromTo chooser;
    // Has to be set before cmdShow_Click, because the type decides the caption; 8 gives "Task
    // Followed".
    chooser.intTaskType = 8;
    chooser.dtpDateFrom->setDate(QDate(2024, 6, 1));
    chooser.dtpDateTo->setDate(QDate(2024, 6, 5));
    chooser.cmdShow_Click();
    auto* counts = shown<frmTaskListCount>();
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(counts->windowTitle(), "Task Followed (01/06/2024 - 05/06/2024)");
    // No tasks are stored, so the counts window still opens, with nothing but its heading row.
    EXPECT_EQ(counts->msgStatus->rows(), 1);
}

TEST_F(TaskListTest, DayTaskOpensForCorrectionByTheModifyRightAndBackReturnsToTheDay)
{
    task("1", "1", 1, "05", "06");
    frmDate chooser;
    chooser.dtpDateFrom->setDate(QDate(2024, 6, 5));
    chooser.cmdShow_Click();
    auto* list = shown<frmTaskPartyList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), "Task List on Date : 05/06/2024");
    list->cmdOk_Click();
    auto* task = shown<frmNewTask>();
    ASSERT_NE(task, nullptr);
    // No modify right has been granted yet, so the same click shows the task without letting it be
    // changed.
    EXPECT_EQ(task->windowTitle(), "Task  -View");
    // The first window is still visible, and shown could return it again in place of the one
    // opened next.
    delete task;
    grant("mnuTransactionModifyTask", true, false, true);
    list->cmdOk_Click();
    task = shown<frmNewTask>();
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->windowTitle(), "Task  -Edit");
    EXPECT_EQ(task->txtCode->text(), "1");

    // Back hides the list and brings up a date window that still holds the day last chosen.
    list->cmdBack_Click();
    auto* again = shown<frmDate>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->windowTitle(), "Date");
    EXPECT_EQ(again->dtpDateFrom->date(), QDate(2024, 6, 5));
    EXPECT_FALSE(list->isVisible());
}

}  // namespace
