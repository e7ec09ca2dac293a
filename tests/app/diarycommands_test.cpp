#include "commandtest.h"
#include "diary/ui/newtaskwindow.h"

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
    EXPECT_FALSE(task->form->cmdModify->isVisible());
}

}  // namespace
