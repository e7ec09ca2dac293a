#include "commandtest.h"
#include "projects/ui/agreementwindow.h"
#include "projects/ui/enquirywindow.h"
#include "projects/ui/searchenquirywindow.h"
#include "support/params.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

struct ProjectCommandCase {
    const char* name;
    const char* menuName;
    const char* className;
    const char* caption;
};

class ProjectCommandTest : public MenuCommandTest, public ::testing::WithParamInterface<ProjectCommandCase> {};

TEST_P(ProjectCommandTest, OpensItsWindowOnlyWithTheViewRightOfItsOwnEntry)
{
    const ProjectCommandCase& c = GetParam();
    // Another entry's right (the quotation search's beside the enquiry search) opens nothing.
    grant("mnuViewSearchQuotation", true, true, true);
    run(c.menuName);
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
    grant(c.menuName, true, true, false);
    main->show();
    run(c.menuName);
    const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 1);
    QWidget* w = children.first()->widget();
    EXPECT_STREQ(w->metaObject()->className(), c.className);
    EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.caption));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ProjectCommandTest,
    ::testing::Values(ProjectCommandCase{"EnquiryForm", "mnuTransactionEnquiryForm", "frmEnquiryForm",
                                         "Enquiry Form  -View"},
                      ProjectCommandCase{"Agreement", "mnuTransactionAgreement", "frmAgreement",
                                         "Agreement for Architectural Services  -View"},
                      ProjectCommandCase{"WorkBarChart", "mnuTransactionWorkBarChart", "frmWorkBarChart",
                                         "Work Bar Chart  -View"},
                      ProjectCommandCase{"WorkBarChartDetail", "mnuTransactionWorkBarChartDetail",
                                         "frmWorkBarChartDetail", "Work Bar Chart Detail  -Add"},
                      ProjectCommandCase{"SearchEnquiry", "mnuViewSearchEnquiry", "frmSearchEnquiry", "Search"}),
    caseName<ProjectCommandCase>);

TEST_F(MenuCommandTest, DocumentWindowsFollowTheirRightsAndTheAgreementItsPaymentMember)
{
    grant("mnuTransactionAgreement", true, false, true, true);
    main->show();
    run("mnuTransactionAgreement");
    const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 1);
    auto* w = qobject_cast<frmAgreement*>(children.first()->widget());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->m_blnIsPayment);
    EXPECT_EQ(w->m_strTableName, "MAgreement");
    EXPECT_FALSE(w->form->cmdAdd->isVisible());
    EXPECT_TRUE(w->form->cmdModify->isVisible());
    EXPECT_TRUE(w->form->cmdDelete->isVisible());
}

}  // namespace
