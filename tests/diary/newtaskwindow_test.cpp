/*
 * Works a real frmNewTask through key strokes, clicks and its boxes, and checks caption, focus,
 * messages and the rows in TaskMain. Most tests start with open, which sets the rights, loads a
 * stored task if given a code, and shows the window; the caption then tells whether it is in Add,
 * Edit or View. chooseParty fills the boxes without which a save is refused, and listed answers a
 * pick list from inside its modal loop. The last test places the window in an MDI area instead,
 * because the question about unsaved typing comes when the frame is closed.
 */
#include "core/ui/datagrid.h"
#include "core/ui/datebox.h"
#include "core/ui/helplist.h"
#include "diary/ui/newtaskwindow.h"
#include "diary/ui/optionaldate.h"
#include "diarytest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <memory>

using namespace diary;

namespace {

class TaskWindowTest : public DiaryTest {
protected:
    void TearDown() override
    {
        // Destroyed before the base class takes down its own set-up, which the window was built
        // on.
        w.reset();
        DiaryTest::TearDown();
    }
    // Rights come first, then the stored task, then show. With a known code the modify right gives
    // Edit and its absence View; with no code, or one that is not found, the add right decides
    // between Add and View.
    frmNewTask& open(bool add = true, bool modify = true, const QString& code = QString())
    {
        w = std::make_unique<frmNewTask>();
        w->m_blnView = true;
        w->m_blnAdd = add;
        w->m_blnModify = modify;
        if (!code.isEmpty()) w->getDetailForModification(code);
        w->show();
        // Without an active window QApplication::focusWidget returns null and the focus checks
        // would fail.
        QApplication::setActiveWindow(w.get());
        return *w;
    }
    // Writes names and codes straight into the boxes, so tests of saving do not depend on the pick
    // lists.
    void chooseParty()
    {
        w->txtParty->setText("RAVI");
        w->txtPartyCode->setText("7");
        w->txtTask->setText("CALL");
        w->txtTaskCode->setText("1");
    }
    // The names a pick list offers, read as it opens; then it is cancelled or the first
    // row is chosen.
    QStringList listed(QLineEdit* box, char key, bool choose)
    {
        QStringList names;
        // Registered before the key is sent, because the key opens a modal list and keyClick does
        // not return until that list closes. For the same reason names can be captured by
        // reference: the handler runs while this function is still active.
        onNextModal<frmHelpMasterListNew>([&names, choose](frmHelpMasterListNew* list) {
            for (int r = 0; r < list->msgName->rows(); ++r) names << list->msgName->textMatrix(r, 0);
            if (choose) list->cmdOk_Click();
            else list->cmdCancel_Click();
        });
        QTest::keyClick(box, key);
        return names;
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    int tasks() { return value("SELECT COUNT(*) FROM TaskMain").toInt(); }

    std::unique_ptr<frmNewTask> w;
};

TEST_F(TaskWindowTest, NewWindowAddsATaskWithThePartyFocused)
{
    open();
    EXPECT_EQ(w->windowTitle(), "Task  -Add");
    EXPECT_EQ(focus(), w->txtParty);
    EXPECT_TRUE(w->form->cmdSave->isVisible());
    EXPECT_FALSE(w->form->cmdAdd->isVisible());
    EXPECT_FALSE(w->form->cmdModify->isVisible());
    EXPECT_FALSE(w->form->cmdClose->isVisible());
    // With no task stored, the code and the job number both begin at 1.
    EXPECT_EQ(w->txtCode->text(), "1");
    EXPECT_EQ(w->txtName->text(), "1");
    EXPECT_EQ(w->txtUser->text(), "ADMIN");
    // The fixture's fixed start-up date, so the result does not depend on the day of the run.
    EXPECT_EQ(w->dtpDate->date(), QDate(2024, 4, 1));
    EXPECT_EQ(w->dtpNextDate->date(), QDate(2024, 4, 1));
    EXPECT_FALSE(w->txtTarget->isEnabled());
}

TEST_F(TaskWindowTest, EscapeClosesTheWindowWritingNothing)
{
    open();
    chooseParty();
    // Something is typed first, so the window holds unsaved input when Escape closes it.
    QTest::keyClicks(w->txtContactedPerson, "MEENA");
    QTest::keyClick(w->txtContactedPerson, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(tasks(), 0);
}

TEST_F(TaskWindowTest, SavedTaskIsFollowedByTheNextNewTask)
{
    open();
    chooseParty();
    QTest::keyClicks(w->txtContactedPerson, "O'NEIL");
    QTest::keyClicks(w->txtRemark, "Don't call");
    w->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(tasks(), 1);
    EXPECT_EQ(value("SELECT ContactedPerson FROM TaskMain").toString(), "O'NEIL");
    // The remark loses its apostrophe on the way to the table, while the contact's name keeps it.
    EXPECT_EQ(value("SELECT Remark FROM TaskMain").toString(), "Dont call");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Task  -Add");
    // The window stays open in Add and has already prepared the next task: job number 2, empty
    // boxes, and the focus back on the party.
    EXPECT_EQ(w->txtName->text(), "2");
    EXPECT_EQ(w->txtParty->text(), "");
    EXPECT_EQ(w->txtContactedPerson->text(), "");
    EXPECT_EQ(focus(), w->txtParty);
}

TEST_F(TaskWindowTest, RefusedSaveNamesTheBlanksAndFocusesTheParty)
{
    open();
    // Moves the focus away from the party, where a new window puts it, so the check below proves
    // that the refusal brought it back.
    w->txtContactedPerson->setFocus();
    w->form->cmdSave->click();
    // The whole list of messages is compared, so a second message would fail the test. Here the
    // reasons follow a heading and each ends in \r.
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rParty cannot be blank\rTask cannot be blank\r"});
    EXPECT_EQ(focus(), w->txtParty);
    EXPECT_EQ(w->windowTitle(), "Task  -Add");
    EXPECT_EQ(tasks(), 0);
}

TEST_F(TaskWindowTest, WithoutTheAddRightThereIsNoSave)
{
    open(false);
    EXPECT_EQ(w->windowTitle(), "Task  -View");
    EXPECT_FALSE(w->form->cmdSave->isVisible());
    EXPECT_FALSE(w->form->cmdAdd->isVisible());
    EXPECT_FALSE(w->fraDetail->isEnabled());
    // With party and task filled in, a blank field cannot be the reason why nothing is stored.
    chooseParty();
    // The button is hidden and cannot be clicked, so the handler is called directly: it has to
    // refuse by itself and not rely on the button being out of reach.
    w->cmdSave_Click();
    EXPECT_EQ(tasks(), 0);
}

TEST_F(TaskWindowTest, StoredTaskIsCorrectedAndTheWindowCloses)
{
    const QString code = add(newTask()).code;
    open(true, true, code);
    EXPECT_EQ(w->windowTitle(), "Task  -Edit");
    EXPECT_EQ(w->txtParty->text(), "RAVI");
    EXPECT_EQ(w->txtTask->text(), "CALL");
    QTest::keyClicks(w->txtAssociation, "SON");
    w->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    // A corrected task closes the window, whereas a task saved in Add leaves it open for the next
    // one.
    EXPECT_FALSE(w->isVisible());
    // The column is spelled this way in the table.
    EXPECT_EQ(value("SELECT AssocationOfContactPerson FROM TaskMain").toString(), "SON");
    // Still one row: the save changed the stored task and did not add a copy.
    EXPECT_EQ(tasks(), 1);
}

TEST_F(TaskWindowTest, TaskOpenedWithoutTheModifyRightIsOnlyShown)
{
    const QString code = add(newTask()).code;
    // The add right is given and makes no difference: for a stored task the modify right decides.
    open(true, false, code);
    EXPECT_EQ(w->windowTitle(), "Task  -View");
    EXPECT_FALSE(w->form->cmdSave->isVisible());
    EXPECT_EQ(w->txtTask->text(), "CALL");
}

TEST_F(TaskWindowTest, UnknownTaskLeavesAFreshWindowInAdd)
{
    add(newTask());
    open(true, true, "99");
    EXPECT_EQ(w->windowTitle(), "Task  -Add");
    // Code 99 is not found, so the window prepares a new task. Code 1 is taken, which makes 2 the
    // next.
    EXPECT_EQ(w->txtCode->text(), "2");
    EXPECT_EQ(w->txtTask->text(), "");
}

// ---- pick lists --------------------------------------------------------------------

TEST_F(TaskWindowTest, TaskListOffersOnlyTheFirmsTaskTypesAndCancelEmptiesTheTask)
{
    // Each of the two foreign types differs from the firm in one thing: VISIT in the company, MAIL
    // in the session. A list that checked just one of them would still show the other.
    sql("INSERT INTO MTask (Code, Name, SessionCode, CompanyCode) VALUES (2, 'VISIT', '1', '2')");
    sql("INSERT INTO MTask (Code, Name, SessionCode, CompanyCode) VALUES (3, 'MAIL', '2', '1')");
    open();
    const QStringList names = listed(w->txtTask, 'c', true);
    EXPECT_TRUE(names.contains("CALL"));
    EXPECT_FALSE(names.contains("VISIT"));
    EXPECT_FALSE(names.contains("MAIL"));
    EXPECT_EQ(w->txtTask->text(), "CALL");
    EXPECT_EQ(w->txtTaskCode->text(), "1");

    // Cancelling empties the code as well as the name, so no code of the earlier choice is left
    // behind an empty box.
    listed(w->txtTask, 'x', false);
    EXPECT_EQ(w->txtTask->text(), "");
    EXPECT_EQ(w->txtTaskCode->text(), "");
}

TEST_F(TaskWindowTest, ClientWithoutAFathersNameIsListedAndChosen)
{
    g_blnUseAsClientManagement = true;
    // In SQL a text joined with NULL is NULL, so a label built from name and father's name would
    // be lost for this client. The list must show "RAVI / " with nothing after the slash.
    sql("INSERT INTO Client (Code, ClientID, Name, FathersName, Add1, City) VALUES (7, 'C7', 'RAVI', NULL, 'MG ROAD', 'KOCHI')");
    open();
    const QStringList names = listed(w->txtParty, 'r', true);
    EXPECT_TRUE(names.contains("RAVI / ")) << names.join('|').toStdString();
    EXPECT_EQ(w->txtParty->text(), "RAVI / ");
    EXPECT_EQ(w->txtPartyCode->text(), "7");
    // The missing father's name leaves no stray comma in the address.
    EXPECT_EQ(w->txtAddress->toPlainText(), "MG ROAD, KOCHI");
}

TEST_F(TaskWindowTest, CancelledPartyListKeepsThePartyAndRebuildsItsAddress)
{
    g_blnUseAsHostelSoftware = true;
    sql("INSERT INTO StudentSchool (Code, Name, FName, AdmNo, Add1) VALUES ('S1', 'Ravi', 'Mohan', '1045', 'HOSTEL')");
    open();
    w->txtParty->setText("Ravi / Mohan - 1045");
    w->txtPartyCode->setText("S1");
    // Unlike the task list, a cancelled party list changes neither name nor code.
    listed(w->txtParty, 'z', false);
    EXPECT_EQ(w->txtParty->text(), "Ravi / Mohan - 1045");
    // The test never filled the address, so it was rebuilt from the student stored under the code
    // in the box: the father's name, then the address line.
    EXPECT_EQ(w->txtAddress->toPlainText(), "Mohan, HOSTEL");
}

// ---- field rules -------------------------------------------------------------------

TEST_F(TaskWindowTest, FieldRulesFollowTheCloseAndNextDates)
{
    open();
    // An invalid date stands for no date, and a next time has no meaning without one.
    w->dtpNextDate->setDate(QDate());
    EXPECT_FALSE(w->dtpNextTime->isEnabled());
    w->dtpNextDate->chkSet->setChecked(true);
    EXPECT_TRUE(w->dtpNextTime->isEnabled());

    // The tick follows the date in both directions: a close date sets it and clearing the date
    // removes it.
    w->dtpCloseDate->setDate(QDate(2024, 4, 2));
    EXPECT_TRUE(w->chkTaskCompleted->isChecked());
    w->dtpCloseDate->setDate(QDate());
    EXPECT_FALSE(w->chkTaskCompleted->isChecked());

    w->chkSuccessful->setChecked(true);
    // The tick may be set at first; the rule is applied on leaving the box. As the task is not
    // closed, the tick is dropped. The event is sent by hand, so no real focus change is needed.
    QFocusEvent leaving(QEvent::FocusOut);
    QCoreApplication::sendEvent(w->chkSuccessful, &leaving);
    EXPECT_FALSE(w->chkSuccessful->isChecked());
}

TEST_F(TaskWindowTest, StampsTakeTheClocksTime)
{
    open();
    // The argument is in milliseconds: 2 h 5 min 7 s is 7507 s. The stamp then reads 12:05:07, so
    // the test clock stood at 10:00:00.
    Clock::advance((2 * 3600 + 5 * 60 + 7) * 1000);
    w->cmdStartTime->click();
    EXPECT_EQ(w->dtpTimeStart->time(), QTime(12, 5, 7));
    Clock::advance(60 * 1000);
    w->cmdEndTime->click();
    EXPECT_EQ(w->dtpTimeEnd->time(), QTime(12, 6, 7));
}

// The frame's close box asks only for what was typed since the last save: the window
// stays in Add after a save, with nothing of the user's in it.
TEST_F(TaskWindowTest, CloseBoxAsksOnlyAfterSomethingIsTypedSinceTheSave)
{
    QMdiArea area;
    // addSubWindow hands the window to the frame, which deletes it, so it is not kept in w.
    auto* task = new frmNewTask;
    task->m_blnView = task->m_blnAdd = task->m_blnModify = true;
    // A QPointer turns null when the frame is deleted, which the end of the test checks.
    QPointer<QMdiSubWindow> frame = area.addSubWindow(task);
    area.show();
    frame->show();
    QApplication::setActiveWindow(&area);
    const auto typeATask = [task](const char* person) {
        task->txtParty->setText("RAVI");
        task->txtPartyCode->setText("7");
        task->txtTask->setText("CALL");
        task->txtTaskCode->setText("1");
        // The contact is typed by key because setText does not count as user editing in Qt: it
        // emits no textEdited.
        QTest::keyClicks(task->txtContactedPerson, person);
    };

    typeATask("MEENA");
    task->form->cmdSave->click();
    ASSERT_EQ(tasks(), 1);
    // The form still counts as editing after the save, so that state alone cannot tell whether
    // there is anything to discard.
    ASSERT_TRUE(task->form->editing());
    QTest::keyClicks(task->txtContactedPerson, "GOPAL");
    // The answer is queued before the close, which asks its question before it returns. No must
    // keep the frame open with the typed text in place.
    messages.answer(MsgAnswer::No);
    frame->close();
    ASSERT_EQ(messages.texts(), QStringList{"Discard the record being edited in Task  -Add?"});
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(task->txtContactedPerson->text(), "GOPAL");

    // Forgets the first question, so the count of 0 below speaks for the second close alone.
    messages.clear();
    typeATask("SITA");
    task->form->cmdSave->click();
    ASSERT_EQ(tasks(), 2);
    ASSERT_TRUE(task->form->editing());
    frame->close();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_FALSE(frame->isVisible());
    // Qt carries out a deferred delete when its event is handled. No event loop is running here,
    // so the event is sent on by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(tasks(), 2);
}

}  // namespace
