/*
 * Runs the transaction, view and search quotation commands and checks which window each opens. The
 * transaction command chooses by g_strCompanyCode between the letter and the showroom window,
 * while the view command opens the letter window whatever the code. Rights are granted and the
 * code is set before a command runs, and the opened windows are then read from the main window's
 * MDI area.
 */
#include "commandtest.h"
#include "quotations/ui/quotationwindow.h"
#include "quotations/ui/searchquotationwindow.h"
#include "quotations/ui/showroomwindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

using QuotationsCommandTest = MenuCommandTest;

TEST_F(QuotationsCommandTest, TransactionQuotationOpensTheLetterWindowWithItsRights)
{
    // This code leads to the letter window; the showroom test below uses "012" and "23" for the
    // other one.
    g_strCompanyCode = "123";
    run("mnuTransactionQuotation");
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());

    grant("mnuTransactionQuotation", true, true, false);
    // The main window has to be shown before the buttons are checked, since isVisible() is false
    // for a widget inside a hidden parent.
    main->show();
    run("mnuTransactionQuotation");
    const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 1);
    auto* letter = qobject_cast<frmQuotation*>(children.first()->widget());
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->windowTitle(), "Quotation  -View");
    EXPECT_TRUE(letter->form->cmdAdd->isVisible());
    EXPECT_FALSE(letter->form->cmdModify->isVisible());
}

TEST_F(QuotationsCommandTest, ViewQuotationOpensTheLetterWindowForEveryCompany)
{
    grant("mnuViewQuotation", true, false, false);
    main->show();
    // "23" opens the showroom window through the transaction command, so its place in this list
    // proves that viewing ignores that choice.
    for (const char* company : {"123", "12", "23"}) {
        g_strCompanyCode = company;
        run("mnuViewQuotation");
    }
    const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
    // Three runs leave three children: the command opens a further window each time and does not
    // bring an earlier one forward.
    ASSERT_EQ(children.size(), 3);
    for (QMdiSubWindow* child : children) EXPECT_NE(qobject_cast<frmQuotation*>(child->widget()), nullptr);
}

TEST_F(QuotationsCommandTest, AShowroomFirmsTransactionQuotationOpensTheShowroomWindow)
{
    grant("mnuTransactionQuotation", true, true, true);
    main->show();
    for (const char* company : {"012", "23"}) {
        g_strCompanyCode = company;
        run("mnuTransactionQuotation");
    }
    const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 2);
    for (QMdiSubWindow* child : children) {
        auto* showroom = qobject_cast<frmQuotationDunmora*>(child->widget());
        ASSERT_NE(showroom, nullptr);
        // With the add right the window starts on a new quotation.
        EXPECT_EQ(showroom->windowTitle(), "Quotation  -Add");
    }
}

TEST_F(QuotationsCommandTest, SearchQuotationOpensOnlyWithItsOwnViewRight)
{
    // The enquiry search's right beside it opens nothing.
    grant("mnuViewSearchEnquiry", true, true, true);
    // The other right is granted in full, so a refusal here can only come from the quotation
    // search's own missing right.
    run("mnuViewSearchQuotation");
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
    // The first flag alone is enough to open the search.
    grant("mnuViewSearchQuotation", true, false, false);
    main->show();
    run("mnuViewSearchQuotation");
    const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 1);
    auto* search = qobject_cast<frmSearchQuotation*>(children.first()->widget());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->windowTitle(), "Search Quotation");
}

}  // namespace
