// View > Search opens a new item catalogue window each time, for a user with its right.
#include "accounts/ui/cataloguewindow.h"
#include "commandtest.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

using CatalogueCommandTest = MenuCommandTest;

TEST_F(CatalogueCommandTest, SearchOpensANewCatalogueWindowEachTime)
{
    main->show();
    grant("mnuViewSearch", true, false, false);
    QAction* entry = main->menuEntry("mnuViewSearch");
    ASSERT_TRUE(entry->isEnabled());
    // Two picks must leave two windows; an entry that merely raised the first one again would
    // leave a count of 1.
    entry->trigger();
    entry->trigger();
    const auto windows = main->mdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 2);
    auto* w = qobject_cast<frmView*>(windows.first()->widget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "View");
    // The grant gave the view right without the add right, and the window's members must carry
    // over exactly that.
    EXPECT_TRUE(w->m_blnView);
    EXPECT_FALSE(w->m_blnAdd);
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
}

TEST_F(CatalogueCommandTest, SearchIsRefusedWithoutTheViewRight)
{
    // No grant comes first, so the rights check turns the user away: one message and an empty MDI
    // area.
    main->menuEntry("mnuViewSearch")->trigger();
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
}

}  // namespace
