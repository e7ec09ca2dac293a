/*
 * Triggers entries of the Masters menu and checks which window opens, under which caption, and
 * which of its add, modify and delete buttons show. A test that opens a modal window first
 * registers a handler with onNextModal; the handler copies what it needs into locals and closes
 * the window, and the checks run once trigger() returns. Refusals are read from messages, so a
 * count of zero means the user was not turned away. The terms window, which is not modal, and the
 * pick-list entries behind helpMaster are examined directly.
 */
#include "app/ui/commands/command.h"
#include "commandtest.h"
#include "core/ui/helpmaster.h"
#include "masters/digitcodestore.h"
#include "masters/ui/brandwindow.h"
#include "masters/ui/categorywindow.h"
#include "masters/ui/incomeexpensewindow.h"
#include "masters/ui/numberconversionwindow.h"
#include "masters/ui/termsandconditionswindow.h"
#include "support/params.h"

#include <QAction>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>

namespace {

using MastersCommandTest = MenuCommandTest;

// The entry is both granted and triggered; table and title are what the opened window must report.
// Titles are compared exactly, so spacing counts: "Area  -View" has two spaces before the dash,
// "Brand -View" has one.
struct MenuCase {
    const char* name;
    const char* entry;
    const char* table;
    const char* title;
};

class LookupMenuTest : public MastersCommandTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(LookupMenuTest, OpensItsTableUnderItsCaptionWithTheUsersRights)
{
    const MenuCase& c = GetParam();
    // A mixed set of rights, so a window that shows all its buttons or none of them fails: only
    // modify may be visible below.
    grant(c.entry, true, false, true, false);
    QString table, title;
    // Each flag starts as the opposite of the expected value, so a handler that never runs fails
    // the checks instead of passing on untouched defaults.
    bool add = true, modify = false, remove = true;
    onNextModal<MasterWindow>([&](MasterWindow* w) {
        table = w->tableName();
        title = w->windowTitle();
        add = w->form->cmdAdd->isVisible();
        modify = w->form->cmdModify->isVisible();
        remove = w->form->cmdDelete->isVisible();
        w->form->cmdClose->click();
    });
    main->menuEntry(c.entry)->trigger();
    // The text after << is evaluated only when the check fails, so last() is not called on an
    // empty list.
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(table, c.table);
    EXPECT_EQ(title, c.title);
    EXPECT_FALSE(add);
    EXPECT_TRUE(modify);
    EXPECT_FALSE(remove);
}

// Table names cannot be derived from entry names: mnuMasterAddressBookCategory opens
// AddressCategory, without the M prefix the others have.
INSTANTIATE_TEST_SUITE_P(
    Master, LookupMenuTest,
    ::testing::Values(MenuCase{"Brand", "mnuMasterBrand", "MBrand", "Brand -View"},
                      MenuCase{"Area", "mnuMasterArea", "MArea", "Area  -View"},
                      MenuCase{"Measurement", "mnuMasterMeasurement", "MMeasurement", "Measurement -View"},
                      MenuCase{"Task", "mnuMasterTask", "MTask", "Task  -View"},
                      MenuCase{"AddressCategory", "mnuMasterAddressBookCategory", "AddressCategory",
                               "AddressCategory -View"},
                      MenuCase{"Category", "mnuMasterCategory", "MCategory", "Category  -View"},
                      MenuCase{"NatureOfWork", "mnuMasterNatureOfWork", "MNatureOfWork", "Nature of Work  -View"},
                      MenuCase{"NatureOfArchitecturalService", "mnuMasterNatureOfArchitecturalService",
                               "MNatureOfArchitecturalService", "Nature of Architectural Service  -View"},
                      MenuCase{"IncomeExpense", "mnuMasterIncomeExpense", "MIncomeExpense",
                               "Income / Expense  -View"},
                      MenuCase{"Shift", "mnuMasterShift", "MShift", "Shift  -View"}),
    caseName<MenuCase>);

// Nothing is granted here, so the trigger must end in exactly one message.
TEST_F(MastersCommandTest, ShiftWithoutTheViewRightOpensNoWindow)
{
    main->menuEntry("mnuMasterShift")->trigger();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), "To use this option contact Administrator");
    EXPECT_EQ(messages.requests().last().title, "SHREE TRADERS");
}

// No right is granted either, yet the window must open, with modify as its only editing button.
TEST_F(MastersCommandTest, NumberConversionOpensForEveryUserToChangeOnly)
{
    ASSERT_FALSE(masters::seedDigitCodes(db, "1", "1").failed());
    bool add = true, modify = false, remove = true;
    QString title;
    onNextModal<frmNumberConversion>([&](frmNumberConversion* w) {
        title = w->windowTitle();
        add = w->form->cmdAdd->isVisible();
        modify = w->form->cmdModify->isVisible();
        remove = w->form->cmdDelete->isVisible();
        w->form->cmdClose->click();
    });
    main->menuEntry("mnuMasterNumberConversion")->trigger();
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(title, "Digit Code -View");
    EXPECT_FALSE(add);
    EXPECT_TRUE(modify);
    EXPECT_FALSE(remove);
}

TEST_F(MastersCommandTest, TermsOpenBesideTheMainWindowForEveryUserAndGoWhenClosed)
{
    main->menuEntry("mnuMasterTermsAndConditions")->trigger();
    main->menuEntry("mnuMasterTermsAndConditions")->trigger();
    // A QPointer turns null when its object is destroyed, which is how the deletion is proved
    // after the close below.
    QList<QPointer<frmTermsAndConditions>> open;
    // Hidden windows are listed among the top-level widgets too, hence the visibility test.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<frmTermsAndConditions*>(w); t && t->isVisible()) open << t;
    ASSERT_EQ(open.size(), 2);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
    EXPECT_FALSE(open.first()->isModal());
    open.first()->form->cmdClose->click();
    // Deferred deletions wait for an event loop, and none runs here. Without this call the closed
    // window would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.first().isNull());
    open.last()->close();
}

TEST_F(MastersCommandTest, PickListsFindTheBrandAndCategoryWindowsUnderTheirMenuRights)
{
    // The result is dropped: the call matters only for what it sets up before the helpMaster
    // lookups.
    app::commandTable();
    const HelpMasterEntry* brand = helpMaster("MBrand");
    ASSERT_NE(brand, nullptr);
    EXPECT_EQ(brand->menuName, "mnuMasterBrand");
    std::unique_ptr<HelpMaster> window = brand->create(main.get());
    EXPECT_NE(dynamic_cast<frmBrand*>(window.get()), nullptr);
    const HelpMasterEntry* category = helpMaster("MCategory");
    ASSERT_NE(category, nullptr);
    // Assigning the new window destroys the brand window. The pointer taken next is only borrowed
    // from this owner.
    window = category->create(main.get());
    auto* c = dynamic_cast<frmCategory*>(window.get());
    ASSERT_NE(c, nullptr);
    // Handed over without a table, the window keeps its own under its own caption.
    c->ensureLoaded();
    EXPECT_EQ(c->tableName(), "MCategory");
    EXPECT_EQ(c->c_strFormCaption, "Category");
}

}  // namespace
