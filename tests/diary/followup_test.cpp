/*
 * Stores a task, adds a follow-up to it and reads TaskMain and TaskSub back to see what the save
 * wrote and what it left alone. The first group calls saveFollowup, chkToSave and the queries
 * directly; the group after the divider does the same work through a shown frmFollowup, by setting
 * boxes, typing and clicking. In both, storeTask runs before a follow-up is saved, because the
 * follow-up refers to its task by code. Row numbers carry the meaning: row 1 is written with the
 * task, a follow-up takes the next number, and IsNextDateUpdated tells whether a row has been
 * answered.
 */
#include "core/ui/flexgrid.h"
#include "diary/ui/followupwindow.h"
#include "diarytest.h"
#include "support/params.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace diary;

namespace {

class FollowupTest : public DiaryTest {
protected:
    // A stored task of party 7 with its row 1 and, when asked, further rows.
    QString storeTask(const QList<int>& laterRows = {})
    {
        // A failed save is reported with EXPECT_TRUE, since gtest's ASSERT macros return without a
        // value and do not compile in a function that returns a QString.
        const SaveResult saved = add(newTask());
        EXPECT_TRUE(saved.ok);
        // Row 1 exists once the task is saved, so laterRows holds numbers from 2 up. Plain SQL
        // lets a test leave gaps, such as 2 and 5, and stores the rows as not yet followed.
        for (int slNo : laterRows)
            sql("INSERT INTO TaskSub (SlNo, TaskMainCode, TaskMainName, IsNextDateUpdated, SessionCode, CompanyCode) "
                "VALUES (?, ?, ?, 0, '1', '1')",
                {slNo, saved.code, saved.number});
        return saved.code;
    }
    // A complete entry that saves as it stands, so a test changes just the field it is about. The
    // date is in the afternoon and the next date in the morning, which lets one row show both PM
    // and AM. The apostrophe in the contact's name would end a quoted SQL text early if the value
    // were pasted into the statement.
    FollowupEntry followup(const QString& code)
    {
        FollowupEntry e;
        e.partyCode = "7";
        e.partyName = "RAVI";
        e.taskMainCode = code;
        // The job number is given out by the save, so it is read back from the stored task.
        e.taskMainName = value("SELECT Name FROM TaskMain WHERE Code = ?", {code}).toString();
        e.taskCode = "1";
        e.date = QDateTime(QDate(2016, 7, 22), QTime(14, 5, 9));
        e.nextDate = QDateTime(QDate(2016, 7, 25), QTime(10, 30));
        e.description = "Asked to call again";
        e.contactedPerson = "O'NEIL";
        e.association = "FATHER";
        e.staffCode = "1";
        return e;
    }
    // A NULL flag also reads as 0 through toInt, so 0 here means that the row is not marked as
    // followed.
    int followed(const QString& code, int slNo)
    {
        return value("SELECT IsNextDateUpdated FROM TaskSub WHERE TaskMainCode = ? AND SlNo = ?", {code, slNo}).toInt();
    }
};

// laterRows are the rows added after row 1, windowCompany is the company in use when the follow-up
// is saved, and expected is the number the new row must get.
struct SerialCase {
    const char* name;
    QList<int> laterRows;
    const char* windowCompany;
    int expected;
};

class FollowupSerialTest : public FollowupTest, public ::testing::WithParamInterface<SerialCase> {};

TEST_P(FollowupSerialTest, NextRowFollowsTheLargestAndMarksIt)
{
    const SerialCase& c = GetParam();
    const QString code = storeTask(c.laterRows);
    // The company changes after the task is stored, so in the third case a task of company 1 is
    // followed up from company 2. Set before storeTask, it would make the task one of company 2
    // and the case would test nothing new.
    g_strCompanyCode = QLatin1String(c.windowCompany);
    // Asked before the save, because the new row raises the answer: with rows 1, 2 and 5 it is 6
    // now and would be 7 afterwards.
    EXPECT_EQ(okValue(getNextUpdateSlNo(db, code)), QString::number(c.expected));
    const SaveResult saved = saveFollowup(db, followup(code), context());
    ASSERT_TRUE(saved.ok) << failureText(saved.failure).toStdString();
    EXPECT_EQ(saved.number, QString::number(c.expected));
    // In these cases expected - 1 is the largest row before the save (1, 5 and 1). That row is
    // marked as answered, while the new one waits for its own follow-up.
    EXPECT_EQ(followed(code, c.expected - 1), 1);
    EXPECT_EQ(followed(code, c.expected), 0);
    // Numbering that looked at rows of company 2 alone would start again at 1 in the third case
    // and give the task a second row 1.
    EXPECT_EQ(value("SELECT COUNT(*) FROM TaskSub WHERE SlNo = 1").toInt(), 1);
}

// In the gap case the rows are 1, 2 and 5: the largest plus one is 6, where a count of rows plus
// one would give 4.
INSTANTIATE_TEST_SUITE_P(Cases, FollowupSerialTest,
                         ::testing::Values(SerialCase{"FirstRowOnly", {}, "1", 2},
                                           SerialCase{"GapsCountTheLargest", {2, 5}, "1", 6},
                                           SerialCase{"TaskOfAnotherCompany", {}, "2", 2}),
                         caseName<SerialCase>);

TEST_F(FollowupTest, DatesAndTimesAreStoredAsTheirTextParts)
{
    const QString code = storeTask();
    ASSERT_TRUE(saveFollowup(db, followup(code), context()).ok);
    const QVariantMap r = subRow(code, 2);
    EXPECT_EQ(text(r, "DateDay") + "|" + text(r, "DateMonth") + "|" + text(r, "DateYear"), "22|07|2016");
    // The hour is in 24-hour form, is followed by a blank and still has PM beside it. The 9
    // seconds of the entry appear in none of the three texts.
    EXPECT_EQ(text(r, "TimeHH") + "|" + text(r, "TimeMM") + "|" + text(r, "TimeAMPM"), "14 |05|PM");
    EXPECT_EQ(text(r, "NextDateDay") + "|" + text(r, "NextDateMonth") + "|" + text(r, "NextDateYear"), "25|07|2016");
    // The next time has no blank after its hour, unlike the time of the follow-up itself.
    EXPECT_EQ(text(r, "NextTimeHH") + "|" + text(r, "NextTimeMM") + "|" + text(r, "NextTimeAMPM"), "10|30|AM");
    EXPECT_EQ(text(r, "ContactedPerson"), "O'NEIL");
    EXPECT_EQ(text(r, "UserCode"), "1");
    EXPECT_EQ(text(r, "TimeStartHH"), "");
    // A null QVariant converts to an empty string too, so this second check is what shows that an
    // empty text was stored and not NULL.
    EXPECT_FALSE(r.value("TimeStartHH").isNull());
}

TEST_F(FollowupTest, NoNextDateStoresSixEmptyTextsAndTheHistoryShowsSlashes)
{
    const QString code = storeTask();
    FollowupEntry e = followup(code);
    // An invalid QDateTime is how an entry says that there is no next date.
    e.nextDate = QDateTime();
    ASSERT_TRUE(saveFollowup(db, e, context()).ok);
    const QVariantMap r = subRow(code, 2);
    for (const char* column : {"NextDateDay", "NextDateMonth", "NextDateYear", "NextTimeHH", "NextTimeMM", "NextTimeAMPM"}) {
        EXPECT_EQ(text(r, column), "") << column;
        EXPECT_FALSE(r.value(QLatin1String(column)).isNull()) << column;
    }
    const QVector<FollowupRow> history = okValue(followupHistory(db, code));
    // Row 1 of the task and the new follow-up. The newer row comes first, as its description shows
    // below.
    ASSERT_EQ(history.size(), 2);
    // Three empty parts joined by two slashes.
    EXPECT_EQ(history.first().nextDate, "//");
    EXPECT_EQ(history.first().staff, "");  // no User 1 stored
    EXPECT_EQ(history.first().description, "Asked to call again");
}

TEST_F(FollowupTest, CloseTaskClosesItOnTheFollowupsDateAndKeepsTheRest)
{
    const QString code = storeTask();
    const QVariantMap before = mainRow(code);
    FollowupEntry e = followup(code);
    e.closeTask = true;
    ASSERT_TRUE(saveFollowup(db, e, context()).ok);
    QVariantMap after = mainRow(code);
    EXPECT_EQ(after.value("IsClosed").toInt(), 1);
    EXPECT_EQ(after.value("IsSuccessful").toInt(), 0);
    // The close date is the follow-up's own date, 22 July 2016, and not the day on which the
    // program runs.
    EXPECT_EQ(text(after, "CloseDateDay") + text(after, "CloseDateMonth") + text(after, "CloseDateYear"), "22072016");
    // An ordinary follow-up row stays pending; one that closes its task has nothing left to wait
    // for and is stored as followed.
    EXPECT_EQ(followed(code, 2), 1);
    // The four columns that closing may change are taken out of both maps, so the comparison
    // covers whatever else mainRow returns, including columns added later.
    for (const char* changed : {"IsClosed", "CloseDateDay", "CloseDateMonth", "CloseDateYear"}) after.remove(changed);
    QVariantMap unchanged = before;
    for (const char* changed : {"IsClosed", "CloseDateDay", "CloseDateMonth", "CloseDateYear"}) unchanged.remove(changed);
    EXPECT_EQ(after, unchanged);
    EXPECT_TRUE(okValue(isTaskClosed(db, code)));
}

// The successful tick takes effect in TaskMain together with closeTask. Without it the task row
// must stay the same in every column read.
TEST_F(FollowupTest, SuccessfulWithoutCloseChangesNothingInTheTask)
{
    const QString code = storeTask();
    const QVariantMap before = mainRow(code);
    FollowupEntry e = followup(code);
    e.successful = true;
    ASSERT_TRUE(saveFollowup(db, e, context()).ok);
    EXPECT_EQ(mainRow(code), before);
}

TEST_F(FollowupTest, FailureAtTheCloseLeavesNoRowAndTheAnsweredRowPending)
{
    const QString code = storeTask();
    // Closing has to update TaskMain, and this SQLite trigger makes that update fail. The TaskSub
    // writes are not blocked, so the counts below show whether they were undone along with the
    // failed close.
    sql("CREATE TRIGGER forced BEFORE UPDATE ON TaskMain BEGIN SELECT RAISE(ABORT, 'forced'); END");
    FollowupEntry e = followup(code);
    e.closeTask = true;
    const SaveResult saved = saveFollowup(db, e, context());
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(failureText(saved.failure).contains("forced"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM TaskSub").toInt(), 1);
    EXPECT_EQ(followed(code, 1), 0);
}

// Three blanks count as no description. The reasons are joined by \r with no heading and no \r at
// the end, unlike the text of a refused task. The order matters, as the first reason names the
// field that gets the focus.
TEST_F(FollowupTest, ChecksNameEveryBlankAndABlankDescriptionIsEmpty)
{
    FollowupEntry e;
    e.description = "   ";
    const Reasons reasons = chkToSave(e, false);
    EXPECT_EQ(followupReasonsText(reasons), "Please select student\rPlease write Description\rPlease create new task");
    EXPECT_EQ(reasons.first().field, FollowupNameField);
}

TEST_F(FollowupTest, PartyTasksListTheHighestJobNumberFirst)
{
    // Ten tasks are the fewest that tell the two orders apart: compared as text, "9" would come
    // before "10".
    for (int i = 0; i < 10; ++i) add(newTask());
    const QVector<PartyTask> tasks = okValue(partyTasks(db, "7"));
    ASSERT_EQ(tasks.size(), 10);
    EXPECT_EQ(tasks.first().name, "10");
    EXPECT_EQ(tasks.at(1).name, "9");
    EXPECT_EQ(tasks.first().taskName, "CALL");
    EXPECT_EQ(tasks.first().date, "01/04/2024");
}

// ---- the window ---------------------------------------------------------------------

class FollowupWindowTest : public FollowupTest {
protected:
    void TearDown() override
    {
        // The window goes first, so that no widget outlives what the base class set up.
        w.reset();
        FollowupTest::TearDown();
    }
    // Rights are set before show, so the window appears with them in force. A second call builds
    // the new window before the old one is destroyed, because the assignment runs after
    // make_unique.
    frmFollowup& open(bool add = true)
    {
        w = std::make_unique<frmFollowup>();
        w->m_blnView = true;
        w->m_blnAdd = add;
        w->show();
        // QApplication::focusWidget reports a widget of the active window, so the focus checks
        // depend on this call.
        QApplication::setActiveWindow(w.get());
        return *w;
    }
    // Fills the party boxes by hand in place of a pick, then has the window load that party's
    // tasks and follow-ups.
    void showParty(const QString& code, const QString& name)
    {
        w->txtStudentCode->setText(code);
        w->txtStudentName->setText(name);
        w->fillClientDetail(code);
    }
    std::unique_ptr<frmFollowup> w;
};

TEST_F(FollowupWindowTest, EmptySaveNamesEveryBlankAndFocusesTheName)
{
    for (bool clients : {false, true}) {
        // Set before open, as the caption is checked on a newly built window. The message says
        // "student" in both modes.
        g_blnUseAsClientManagement = clients;
        open();
        EXPECT_EQ(w->lblStudentName->text(), clients ? "Client :" : "Student Name :");
        // The focus starts elsewhere, so finding it on the name afterwards proves that the refused
        // save moved it.
        w->txtDescription->setFocus();
        w->cmdSave->click();
        EXPECT_EQ(messages.last(), "Please select student\rPlease write Description\rPlease create new task");
        EXPECT_EQ(QApplication::focusWidget(), w->txtStudentName);
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM TaskSub").toInt(), 0);
}

TEST_F(FollowupWindowTest, SavedFollowupEmptiesTheWindowButKeepsTheContact)
{
    const QString code = storeTask();
    open();
    showParty("7", "RAVI");
    // Grid rows include the heading, so 2 means one task. Its code is already in the box without a
    // click on the grid.
    ASSERT_EQ(w->msgTask->rows(), 2);
    EXPECT_EQ(w->txtTaskMainCode->text(), code);
    EXPECT_EQ(w->msgFollowup->rows(), 2);
    QTest::keyClicks(w->txtDescription, "Will visit");
    QTest::keyClicks(w->txtContactedPerson, "MEENA");
    QTest::keyClicks(w->txtAssociation, "WIFE");
    w->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(value("SELECT Remark FROM TaskSub WHERE SlNo = 2").toString(), "Will visit");
    EXPECT_EQ(w->txtStudentName->text(), "");
    EXPECT_EQ(w->txtDescription->toPlainText(), "");
    // Just the heading is left. The contact and association stay for the next follow-up.
    EXPECT_EQ(w->msgTask->rows(), 1);
    EXPECT_EQ(w->txtContactedPerson->text(), "MEENA");
    EXPECT_EQ(w->txtAssociation->text(), "WIFE");
}

TEST_F(FollowupWindowTest, ClosedTaskHidesSave)
{
    const QString code = storeTask();
    open();
    showParty("7", "RAVI");
    EXPECT_TRUE(w->cmdSave->isVisible());
    QTest::keyClicks(w->txtDescription, "Done");
    w->chkTaskCompleted->setChecked(true);
    w->cmdSave->click();
    // The save emptied the window, so the party is shown again; loading the closed task is what
    // hides Save.
    showParty("7", "RAVI");
    EXPECT_FALSE(w->cmdSave->isVisible());
    // The heading, the task's row 1 and the closing follow-up.
    EXPECT_EQ(w->msgFollowup->rows(), 3);
}

TEST_F(FollowupWindowTest, WithoutTheAddRightThereIsNoSave)
{
    storeTask();
    // The task is open here, so the missing add right alone keeps Save hidden after the party is
    // loaded.
    open(false);
    showParty("7", "RAVI");
    EXPECT_FALSE(w->cmdSave->isVisible());
}

}  // namespace
