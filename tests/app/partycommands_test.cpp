/*
 * Triggers party and client entries of the main menu and checks the window each opens. For the
 * modal party window a callback is set up before the entry runs; it inspects the window and
 * rejects it, which lets the run go on. Client windows stay open in the MDI area, so they are
 * counted afterwards.
 */
#include "commandtest.h"
#include "masters/ui/clientwindows.h"
#include "masters/ui/partywindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

using PartyCommandTest = MenuCommandTest;

TEST_F(PartyCommandTest, MembersOpensThePartyWindowOnTheSocietysMembers)
{
    grant("mnuMasterLoanMembers", true, true, false);
    // Turned true only inside the callback: if no window opened, its expectations would never run
    // and the test would otherwise pass.
    bool checked = false;
    onNextModal<frmParty>([&checked](frmParty* w) {
        EXPECT_EQ(w->windowTitle(), "Members  -View");
        EXPECT_EQ(w->table(), masters::PartyTable::LoanMembers);
        EXPECT_EQ(w->lblFathersName->text(), "F/H Name");
        EXPECT_FALSE(w->txtAccountTypeName->isVisible());
        EXPECT_TRUE(w->form->cmdAdd->isVisible());
        EXPECT_FALSE(w->form->cmdModify->isVisible());
        checked = true;
        w->reject();
    });
    run("mnuMasterLoanMembers");
    EXPECT_TRUE(checked);
}

TEST_F(PartyCommandTest, PartyGroupNeverShowsTheGroupOrTheAccountType)
{
    // Grouping is on here, so a hidden group field cannot be put down to the setting.
    g_blnUsePartyGrouping = true;
    grant("mnuMasterPartyGroup", true, false, false);
    bool checked = false;
    onNextModal<frmParty>([&checked](frmParty* w) {
        EXPECT_EQ(w->windowTitle(), "Party Group -View");
        EXPECT_FALSE(w->txtPartyGroupName->isVisible());
        EXPECT_FALSE(w->txtAccountTypeName->isVisible());
        checked = true;
        w->reject();
    });
    run("mnuMasterPartyGroup");
    // Reached even after a failed check, since EXPECT does not return; the global would otherwise
    // outlast this test.
    g_blnUsePartyGrouping = false;
    EXPECT_TRUE(checked);
}

TEST_F(PartyCommandTest, ClientOpensAChildWindowEachTimeAndIsRefusedWithoutTheViewRight)
{
    run("mnuMasterClient");
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
    grant("mnuMasterClient", true, true, true);
    main->show();
    run("mnuMasterClient");
    run("mnuMasterClient");
    const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 2);
    auto* client = qobject_cast<frmClient*>(children.first()->widget());
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->windowTitle(), "Client  -View");
    EXPECT_FALSE(client->m_blnDelete);
}

}  // namespace
