/*
 * Checks the diary's menu commands and the opening of a client's follow-ups from outside the menu.
 * Most tests first run a command without a grant and expect the refusal, then grant the right and
 * inspect the window that opens. Some entries give MDI children and others windows that stand
 * apart, so the tests look both in the MDI area and among the application's top-level widgets.
 */
#include "commandtest.h"
#include "diary/ui/followupwindow.h"
#include "core/ui/documentwindows.h"
#include "diary/ui/newtaskwindow.h"
#include "diary/ui/tasklistwindows.h"

#include <QApplication>
#include <QLineEdit>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

using DiaryCommandTest = MenuCommandTest;

TEST_F(DiaryCommandTest, NewTaskOpensAddingWithItsRightsAndIsRefusedWithoutTheViewRight)
{
    run("mnuTransactionNewTask");
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());

    grant("mnuTransactionNewTask", true, true, false);
    main->show();
    run("mnuTransactionNewTask");
    run("mnuTransactionNewTask");  // every pick opens a window of its own
    const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 2);
    auto* task = qobject_cast<frmNewTask*>(children.first()->widget());
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->windowTitle(), "Task  -Add");
    EXPECT_TRUE(task->form->cmdSave->isVisible());
    // The window opens in add mode, so saving is offered and modifying is not.
    EXPECT_FALSE(task->form->cmdModify->isVisible());
}

TEST_F(DiaryCommandTest, FollowUpOpensEmptyWithItsRightsAndIsRefusedWithoutTheViewRight)
{
    run("mnuTransactionFollowup");
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());

    grant("mnuTransactionFollowup", true, false, false);
    main->show();
    run("mnuTransactionFollowup");
    const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 1);
    auto* followup = qobject_cast<frmFollowup*>(children.first()->widget());
    ASSERT_NE(followup, nullptr);
    EXPECT_EQ(followup->windowTitle(), "Follow up");
    EXPECT_FALSE(followup->cmdSave->isVisible());  // the view right alone records nothing
    EXPECT_TRUE(followup->cmdClose->isVisible());
}

TEST_F(DiaryCommandTest, TaskListEntriesOpenTheirChoosers)
{
    run("mnuTransactionModifyTask");
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    grant("mnuTransactionModifyTask", true, false, true);
    main->show();
    run("mnuTransactionModifyTask");
    run("mnuViewDayTaskList");  // open to every user
    // The list is in order of creation, so index 0 is the window of the modify entry and index 1
    // that of the day list.
    const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 2);
    EXPECT_NE(qobject_cast<frmDate*>(children.at(0)->widget()), nullptr);
    EXPECT_NE(qobject_cast<frmFollowTaskDate*>(children.at(1)->widget()), nullptr);
    EXPECT_EQ(children.at(1)->widget()->windowTitle(), "Date");

    run("mnuViewTaskFollowed");
    run("mnuViewTaskNotFollowed");
    QList<int> types;
    // The two date range windows are not in the MDI area, so they are gathered from the top-level
    // widgets. The loop runs over a list returned by value, which is why a window can be deleted
    // inside it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* range = qobject_cast<frmDateFromTo*>(w)) {
            types << range->intTaskType;
            EXPECT_TRUE(range->isWindow());
            delete range;
        }
    // The order of topLevelWidgets() is not promised, so the types are sorted before they are
    // compared.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (QList<int>{7, 8}));
}

TEST_F(DiaryCommandTest, ClientSearchOpensTheClientsFollowupsByTheFollowupRights)
{
    // The name in this row is what the follow-up window must show later, proving that the client
    // was looked up and not just its code passed on.
    sql("INSERT INTO Client (Code, ClientID, Name, FathersName) VALUES (7, 'C7', 'RAVI', 'MOHAN')");
    main->show();
    // True is expected although the right is missing and no window appears, so the result does not
    // tell whether a window opened; the message and the MDI area do.
    ASSERT_TRUE(openDocumentWindow(documentkind::kClientFollowup, "7", main.get()));
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
    grant("mnuTransactionFollowup", true, true, false);
    openDocumentWindow(documentkind::kClientFollowup, "7", main.get());
    const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 1);
    auto* followup = qobject_cast<frmFollowup*>(children.first()->widget());
    ASSERT_NE(followup, nullptr);
    EXPECT_EQ(followup->txtStudentCode->text(), "7");
    EXPECT_EQ(followup->txtStudentName->text(), "RAVI");
}

}  // namespace
