// Send SMS opens a new bulk SMS window inside the main window for every user.
#include "commandtest.h"
#include "sms/ui/sendsmswindow.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

using SmsCommandTest = MenuCommandTest;

TEST_F(SmsCommandTest, AnyUserOpensSeveralSendSmsWindows)
{
    main->show();
    // The user has no rights row at all: the entry asks none.
    QAction* entry = main->menuEntry("mnuSendSMS");
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    entry->trigger();
    const auto windows = main->mdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_NE(windows[0]->widget(), windows[1]->widget());
    for (QMdiSubWindow* frame : windows) {
        auto* w = qobject_cast<frmSendSMS*>(frame->widget());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "Send SMS");
    }
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
}

}  // namespace
