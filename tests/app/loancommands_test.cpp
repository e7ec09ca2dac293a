/*
 * Runs loan entries of the main window's menu by name and checks who may open them and what opens.
 * Each test first runs its entry with no right granted, expecting the refusal text and no child
 * window, then grants rights, shows the main window and runs the entry again. The child found in
 * the MDI area is cast to its form class, and its caption and buttons are compared with the rights
 * given.
 */
#include "commandtest.h"
#include "loans/ui/loanaccountwindow.h"
#include "loans/ui/loandocframe.h"
#include "support/params.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

using LoanCommandTest = MenuCommandTest;

TEST_F(LoanCommandTest, LoanAccountOpensAChildWindowWithItsRightsAndIsRefusedWithoutTheViewRight)
{
    run("mnuMasterLoanAccount");
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
    grant("mnuMasterLoanAccount", true, true, false);
    // Qt's isVisible() is true only when every ancestor is shown too, so without this the Add
    // check below would fail even with the right granted.
    main->show();
    run("mnuMasterLoanAccount");
    const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
    // Stops the test here on a wrong count, since first() must not be called on an empty list.
    ASSERT_EQ(children.size(), 1);
    auto* loans = qobject_cast<frmLoanAccount*>(children.first()->widget());
    ASSERT_NE(loans, nullptr);
    EXPECT_EQ(loans->windowTitle(), "Loan Account  -View");
    EXPECT_TRUE(loans->form->cmdAdd->isVisible());
    EXPECT_FALSE(loans->form->cmdModify->isVisible());
    EXPECT_FALSE(loans->form->cmdDelete->isVisible());
}

struct LoanDocCase {
    const char* name;
    const char* menuName;
    const char* className;
    const char* caption;
};

class LoanDocCommandTest : public MenuCommandTest, public ::testing::WithParamInterface<LoanDocCase> {};

TEST_P(LoanDocCommandTest, OpensWithTheEntrysRightsAndIsRefusedWithoutTheViewRight)
{
    const LoanDocCase& c = GetParam();
    run(QLatin1String(c.menuName));
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
    grant(QLatin1String(c.menuName), true, false, false);
    main->show();
    run(QLatin1String(c.menuName));
    const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 1);
    auto* w = qobject_cast<LoanDocFrame*>(children.first()->widget());
    ASSERT_NE(w, nullptr);
    // The cast above accepts any LoanDocFrame, so the class name tells which subclass really
    // opened.
    EXPECT_STREQ(w->metaObject()->className(), c.className);
    // Three entries open the same class, so only the caption tells Share Capital from Loan
    // Disbursement.
    EXPECT_EQ(w->windowTitle().toStdString(), c.caption);
    // The view right alone: walking only.
    EXPECT_FALSE(w->form->cmdAdd->isVisible());
    EXPECT_FALSE(w->form->cmdModify->isVisible());
    EXPECT_TRUE(w->cmdGoTo->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, LoanDocCommandTest,
    ::testing::Values(
        LoanDocCase{"ShareCapital", "mnuLoanShareCapital", "frmLoanReceiptPayment", "Share Capital  -View"},
        LoanDocCase{"Disbursement", "mnuLoanDisbursement", "frmLoanReceiptPayment", "Loan Disbursement  -View"},
        LoanDocCase{"Insurance", "mnuLoanInsurance", "frmLoanReceiptPayment", "Loan Holder Insurance  -View"},
        LoanDocCase{"ChangeInterestRate", "mnuLoanChangeInterestRate", "frmLoanChangeInterestRate",
                    "Change Interest Rate -View"}),
    caseName<LoanDocCase>);

}  // namespace
