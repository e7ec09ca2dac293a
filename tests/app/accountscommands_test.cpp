/*
 * Triggers the receipts and payments entries of the main window's menu and inspects the voucher
 * window that results. Rights are granted per entry before it is triggered; without them the user
 * gets a message and no window opens. Both entries lead to the same window class, told apart by
 * its table name, payment flag and title.
 */
#include "accounts/ui/receiptspaymentswindow.h"
#include "accounts/ui/voucherfields.h"
#include "commandtest.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

using AccountsCommandTest = MenuCommandTest;

// Null for no sub-window, for several, or for one of another class, so a single ASSERT_NE on the
// result checks both count and type.
frmReciptsPayments* onlyVoucherWindow(frmMdiMain& main)
{
    const auto windows = main.mdiArea()->subWindowList();
    return windows.size() == 1 ? qobject_cast<frmReciptsPayments*>(windows.first()->widget()) : nullptr;
}

TEST_F(AccountsCommandTest, ReceiptsAndPaymentsOpenTheOneWindowOnTheirTable)
{
    main->show();  // a child window loads when it shows
    for (const QString entry : {"mnuTransactionReceipts", "mnuTransactionPayments"}) {
        SCOPED_TRACE(entry.toStdString());
        grant(entry, true, true, true);
        // onlyVoucherWindow accepts exactly one sub-window, so whatever the first entry opened is
        // closed before the second is triggered.
        main->mdiArea()->closeAllSubWindows();
        main->menuEntry(entry)->trigger();
        frmReciptsPayments* w = onlyVoucherWindow(*main);
        ASSERT_NE(w, nullptr);
        const bool payment = entry.endsWith("Payments");
        EXPECT_EQ(w->m_strTableName, payment ? "Payments" : "Receipts");
        EXPECT_EQ(w->m_blnIsPayment, payment);
        EXPECT_EQ(w->windowTitle(), payment ? "Payments  -View" : "Receipts  -View");
        EXPECT_EQ(w->fraDetail->lblPartyName->text(), "Party Name:");
    }
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
}

TEST_F(AccountsCommandTest, ReceiptsAreRefusedWithoutTheViewRight)
{
    main->menuEntry("mnuTransactionReceipts")->trigger();
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
}

TEST_F(AccountsCommandTest, AHostelsReceiptsNameTheStudent)
{
    g_blnUseAsHostelSoftware = true;
    grant("mnuTransactionReceipts", true, true, true);
    main->menuEntry("mnuTransactionReceipts")->trigger();
    // Put back before the first assertion: a failing ASSERT_NE returns from the test at once and
    // would leave this global set for later tests.
    g_blnUseAsHostelSoftware = false;
    frmReciptsPayments* w = onlyVoucherWindow(*main);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->fraDetail->lblPartyName->text(), "Student Name");
}

}  // namespace
