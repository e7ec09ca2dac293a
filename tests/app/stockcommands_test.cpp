/*
 * Fires stock menu entries on the main window and checks, for different rights, whether a window
 * opens and which buttons it offers. Dialogs are inspected from inside a handler passed to
 * onNextModal, which has to be registered before the entry is fired; a flag captured by reference
 * proves that the handler ran. Refusals are read from the shared message recorder, which is
 * cleared after an expected refusal so that the later counts cover only the permitted openings.
 * Sale Analysis opens without a modal handler and is found among the main window's children
 * instead.
 */
#include "commandtest.h"
#include "stock/ui/changeableratewindow.h"
#include "stock/ui/marginrangewindow.h"
#include "stock/ui/categoryitemratewindow.h"
#include "stock/ui/saleschemewindow.h"
#include "registers/ui/viewstockwindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using StockCommandTest = MenuCommandTest;

// Margin ranges open and save under the user's own rights on the entry: no rights, no
// window; the view right alone shows the ranges with nothing to add or change.
TEST_F(StockCommandTest, MarginRangeTakesTheUsersRightsOnItsEntry)
{
    main->menuEntry("mnuMasterMarginRange")->trigger();
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    messages.clear();

    // The flags after the name stand for view, add and modify in that order, as the buttons
    // checked below bear out.
    grant("mnuMasterMarginRange", true, false, false);
    bool seen = false;
    onNextModal<frmMarginRange>([&seen](frmMarginRange* w) {
        seen = true;
        EXPECT_EQ(w->windowTitle(), "Margin Range -View");
        EXPECT_FALSE(w->form->cmdAdd->isVisible());
        EXPECT_FALSE(w->form->cmdModify->isVisible());
        EXPECT_FALSE(w->form->cmdDelete->isVisible());
        // The keys go to the dialog itself, since a check of the hidden buttons alone would miss a
        // shortcut that the window handles.
        QTest::keyClick(w, Qt::Key_A, Qt::AltModifier);
        QTest::keyClick(w, Qt::Key_M, Qt::AltModifier);
        EXPECT_FALSE(w->form->editing()) << "no key starts what the buttons do not offer";
        w->form->cmdClose->click();
    });
    main->menuEntry("mnuMasterMarginRange")->trigger();
    EXPECT_TRUE(seen);
    // The streamed text is evaluated only when the check fails, so last() is not asked for while
    // the recorder is empty.
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM MMarginRange").toInt(), 0);

    // Changes the granted row in place: view, add and delete are on and modify stays off. The same
    // main window has to pick this up at the next trigger.
    sql("UPDATE UserRights SET AllowAdd = 1, AllowDelete = 1 WHERE MMenuName = 'mnuMasterMarginRange'");
    seen = false;
    onNextModal<frmMarginRange>([&seen](frmMarginRange* w) {
        seen = true;
        EXPECT_TRUE(w->form->cmdAdd->isVisible());
        EXPECT_FALSE(w->form->cmdModify->isVisible());
        EXPECT_TRUE(w->form->cmdDelete->isVisible());
        w->form->cmdAdd->click();
        // Index 1 feeds the Name column, as the query after the dialog closes shows.
        w->txtFields[1]->setText("500");
        w->form->cmdSave->click();
        w->form->cmdClose->click();
    });
    main->menuEntry("mnuMasterMarginRange")->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(value("SELECT Name FROM MMarginRange").toString(), "500");
}

TEST_F(StockCommandTest, ChangeableRatesOpenUnderTheirOwnRights)
{
    main->menuEntry("mnuMasterSetChangeableRate")->trigger();
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    messages.clear();

    grant("mnuMasterSetChangeableRate", true, false, true);
    bool seen = false;
    onNextModal<frmChangeableRate>([&seen](frmChangeableRate* w) {
        seen = true;
        // The -View suffix appears although modify is granted, so it does not stand for view-only
        // rights.
        EXPECT_EQ(w->windowTitle(), "Set Changeable Rate -View");
        EXPECT_EQ(w->strTableCategoryName, "MItemMaster");
        EXPECT_FALSE(w->form->cmdAdd->isVisible());
        EXPECT_TRUE(w->form->cmdModify->isVisible());
        w->form->cmdClose->click();
    });
    main->menuEntry("mnuMasterSetChangeableRate")->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
}

// Sale Analysis asks the rights of another name than its menu entry's own.
TEST_F(StockCommandTest, SaleAnalysisIsRefusedUnderItsEntrysOwnName)
{
    // Every flag is on, so the refusal can only come from the name under which the rights are
    // looked up.
    grant("mnuViewItemSaleAnalysis", true, true, true);
    run("mnuViewItemSaleAnalysis");
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    messages.clear();

    grant("mnuViewSaleAnalysis", true, false, false);
    run("mnuViewItemSaleAnalysis");
    EXPECT_EQ(messages.count(), 0);
    const auto windows = main->findChildren<frmViewStock*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->m_blnViewSaleAnalysis);
    EXPECT_EQ(windows[0]->windowTitle(), "Sale Analysis");
    // isVisibleTo asks whether the box would show if its window did, so the check does not depend
    // on the main window being shown.
    EXPECT_TRUE(windows[0]->chkShowStock->isVisibleTo(windows[0]));
}

TEST_F(StockCommandTest, SaleSchemesAndSaleRatesOpenAsDialogsUnderTheirRights)
{
    grant("mnuMasterSaleScheme", true, true, false);
    grant("mnuMasterSetSaleRate", true, false, true);
    bool schemes = false, rates = false;
    onNextModal<frmSaleScheme>([&schemes](frmSaleScheme* w) {
        schemes = true;
        EXPECT_EQ(w->windowTitle(), "Set Sale Scheme");
        EXPECT_TRUE(w->schemeForm->cmdAdd->isVisible());
        EXPECT_FALSE(w->form->cmdModify->isVisible());
        w->form->cmdClose->click();
    });
    run("mnuMasterSaleScheme");
    onNextModal<frmCategoryItemRate>([&rates](frmCategoryItemRate* w) {
        rates = true;
        EXPECT_EQ(w->windowTitle(), "Set Sale Rate");
        EXPECT_TRUE(w->form->cmdModify->isVisible());
        w->form->cmdClose->click();
    });
    run("mnuMasterSetSaleRate");
    EXPECT_TRUE(schemes);
    EXPECT_TRUE(rates);
    EXPECT_EQ(messages.count(), 0);
}

}  // namespace
