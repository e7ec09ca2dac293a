#include "commandtest.h"
#include "loans/ui/loanaccountwindow.h"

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
    main->show();
    run("mnuMasterLoanAccount");
    const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 1);
    auto* loans = qobject_cast<frmLoanAccount*>(children.first()->widget());
    ASSERT_NE(loans, nullptr);
    EXPECT_EQ(loans->windowTitle(), "Loan Account  -View");
    EXPECT_TRUE(loans->form->cmdAdd->isVisible());
    EXPECT_FALSE(loans->form->cmdModify->isVisible());
    EXPECT_FALSE(loans->form->cmdDelete->isVisible());
}

}  // namespace
