/*
 * Triggers the party ledger and due list entries and reads the one window that results in the MDI
 * area. Rights and the global settings are put in place before the trigger, because the tests look
 * at the window as it stands straight after opening, with no further input to it.
 */
#include "registers/ui/partyledgerwindow.h"
#include "commandtest.h"
#include "core/ui/flexgrid.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

class PartyLedgerCommandTest : public MenuCommandTest {
protected:
    void TearDown() override
    {
        // The settings are globals that outlive the fixture, and a failed ASSERT leaves a test
        // early, so they are reset here rather than at the end of each test.
        g_blnUsePartyGrouping = false;
        g_blnUseAsHostelSoftware = false;
        MenuCommandTest::TearDown();
    }
    frmViewPartyLedger* onlyLedger()
    {
        const auto windows = main->mdiArea()->subWindowList();
        // Null for no window, for two or more, or for one of another type, so the callers'
        // ASSERT_NE covers all three.
        return windows.size() == 1 ? qobject_cast<frmViewPartyLedger*>(windows.first()->widget()) : nullptr;
    }
};

TEST_F(PartyLedgerCommandTest, BothEntriesAreRefusedWithoutTheViewRight)
{
    for (const QString entry : {"mnuViewPartyLeadger", "mnuViewPartyDueList"}) main->menuEntry(entry)->trigger();
    EXPECT_EQ(messages.texts(),
              (QStringList{"To use this option contact Administrator", "To use this option contact Administrator"}));
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
}

TEST_F(PartyLedgerCommandTest, PartyLedgerOpensWithPrintAndAHostelAsksForAStudent)
{
    grant("mnuViewPartyLeadger", true, false, false);
    g_blnUseAsHostelSoftware = true;
    main->menuEntry("mnuViewPartyLeadger")->trigger();
    frmViewPartyLedger* w = onlyLedger();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "View Party Ledger");
    EXPECT_FALSE(w->cmdPrint->isHidden());
    EXPECT_FALSE(w->dueListMode());
    EXPECT_EQ(w->lblPartyName->text(), "Student Name");
}

TEST_F(PartyLedgerCommandTest, DueListIsBuiltAtOnceWithoutGroupingAndWaitsWithIt)
{
    grant("mnuViewPartyDueList", true, false, false);
    sql("INSERT INTO MParty (Code, Name, AccountTypeCode) VALUES (7, 'Ravi', 3)");
    sql("INSERT INTO SalesMain (Code, Name, PartyCode, Date, NetAmount, IsCash, IsInUse) "
        "VALUES (1, 1, '7', '2024-05-01', 40, 0, 1)");
    for (bool grouping : {false, true}) {
        SCOPED_TRACE(grouping);
        // Without this the first pass's window would still be open on the second, and onlyLedger
        // would find two and give null.
        main->mdiArea()->closeAllSubWindows();
        g_blnUsePartyGrouping = grouping;
        main->menuEntry("mnuViewPartyDueList")->trigger();
        frmViewPartyLedger* w = onlyLedger();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "View Party Due List");
        EXPECT_TRUE(w->dueListMode());
        EXPECT_EQ(w->txtPartyGroup->isHidden(), !grouping);
        EXPECT_EQ(w->cmdPrint->isHidden(), !grouping);
        // The single sale of 40 gives 3 rows at once without grouping; with it the grid stays at 1
        // row.
        EXPECT_EQ(w->msgItem->rows(), grouping ? 1 : 3);
    }
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
}

}  // namespace
