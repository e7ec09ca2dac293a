/*
 * Drives the item entries of the master menu through the main window and checks which child window
 * opens, which buttons it shows and what happens to it on exit. Each test first grants rights for
 * a menu entry, or leaves them out to see the refusal, then runs the entry and looks at the MDI
 * area and the recorded messages. The exit tests also set the global data file name before running
 * the entry, close the main window, and empty that name again at the end.
 */
#include "app/startup.h"
#include "commandtest.h"
#include "core/globals.h"
#include "masters/itemrecord.h"
#include "masters/ui/itemrecordpanel.h"
#include "masters/ui/itemexclusionwindow.h"
#include "masters/ui/itemwindow.h"
#include "masters/ui/subitemwindow.h"
#include "support/params.h"

#include <QDir>
#include <QTest>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

class ItemCommandTest : public MenuCommandTest {
protected:
    void SetUp() override
    {
        MenuCommandTest::SetUp();
        // Qt reports a child widget as visible only when its ancestors are shown too, so without
        // this the isVisible() checks on buttons would be false whatever the rights.
        main->show();
    }
    // Null when there is no child window, more than one, or one of another type, so a single
    // ASSERT_NE against nullptr checks both the count and the type.
    template <typename W>
    W* onlyChild()
    {
        const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
        return children.size() == 1 ? qobject_cast<W*>(children.first()->widget()) : nullptr;
    }
};

struct RefusalCase {
    const char* name;
    const char* entry;
};

class ItemCommandRefusalTest : public ItemCommandTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ItemCommandRefusalTest, WithoutTheViewRightTheUserIsRefusedAndNoWindowStays)
{
    run(GetParam().entry);
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_EQ(messages.requests().first().title, "SHREE TRADERS");
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Entries, ItemCommandRefusalTest,
                         ::testing::Values(RefusalCase{"Item", "mnuMasterItem"},
                                           RefusalCase{"DeleteItem", "mnuMasterDeleteItem"},
                                           RefusalCase{"SubItem", "mnuMasterSubItem"}),
                         caseName<RefusalCase>);

// Looks at plain files directly in Backup; a folder that does not exist gives an empty list.
QStringList backups(const QString& folder)
{
    return QDir(folder + "/Backup").entryList(QDir::Files);
}

TEST_F(ItemCommandTest, ExitWithTheItemWindowInAddAsksAndNoKeepsTheWindowAndItsTypedName)
{
    grant("mnuMasterItem", true, true, true);
    g_strDataFile = dataFile();
    run("mnuMasterItem");
    frmItem* w = onlyChild<frmItem>();
    ASSERT_NE(w, nullptr);
    w->form->cmdAdd->click();
    QLineEdit* name = w->fraDetail->txtFields.at(items::ItemBox::Name);
    QTest::keyClicks(name, "jug");
    // Read back from the field instead of assuming "jug", so the later comparison holds even if
    // the field alters what is typed.
    const QString typed = name->text();

    // The answer has to be set before close(), because the question is asked and answered inside
    // that call.
    messages.answer(MsgAnswer::No);
    main->close();
    ASSERT_EQ(messages.texts(), QStringList{"Discard the record being edited in Item -Add?"});
    EXPECT_EQ(messages.requests().first().defaultAnswer, MsgAnswer::No);
    EXPECT_FALSE(main->hasShutDown());
    // The same pointer as before: the window was kept, not closed and opened anew.
    ASSERT_EQ(onlyChild<frmItem>(), w);
    EXPECT_EQ(main->mdiArea()->activeSubWindow()->widget(), w);
    EXPECT_EQ(w->windowTitle(), "Item -Add");
    EXPECT_EQ(name->text(), typed);
    EXPECT_TRUE(backups(folder()).isEmpty());

    // The same window is still in add, so the second close asks again; with Yes it goes through,
    // and only now is there a backup.
    messages.answer(MsgAnswer::Yes);
    main->close();
    EXPECT_TRUE(main->hasShutDown());
    EXPECT_EQ(backups(folder()).size(), 1);
    g_strDataFile.clear();
}

TEST_F(ItemCommandTest, ExitWithWindowsOnlyViewingAsksNothing)
{
    grant("mnuMasterItem", true, true, true);
    g_strDataFile = dataFile();
    run("mnuMasterItem");
    main->close();
    // The streamed text is evaluated only when the check fails, so last() is reached only if there
    // is a message.
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
    EXPECT_TRUE(main->hasShutDown());
    g_strDataFile.clear();
}

// Global because a Qt message handler is a plain function pointer and cannot capture a local list.
QStringList g_caughtWarnings;

void catchWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg) g_caughtWarnings << text;
}

TEST_F(ItemCommandTest, ExitRemovesTheMainConnectionWithNoWindowStillUsingIt)
{
    grant("mnuMasterItem", true, true, true);
    grant("mnuMasterSubItem", true, true, true);
    // The windows read through the program's own connection, as they do outside tests.
    QSqlDatabase mainDb;
    const Failure opened = db::openDataFile(dataFile(), app::kMainConnection, &mainDb);
    ASSERT_FALSE(opened.failed()) << opened.description.toStdString();
    g_cnnMain = mainDb;
    // Lets go of the local handle, leaving the copy in g_cnnMain. A handle still held here would
    // itself make Qt warn that the connection is in use when it is removed.
    mainDb = QSqlDatabase();
    g_strDataFile = dataFile();
    run("mnuMasterItem");
    run("mnuMasterSubItem");
    ASSERT_EQ(main->mdiArea()->subWindowList().size(), 2);

    g_caughtWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(catchWarning);
    main->close();
    // Put back before the checks, so that only warnings given during close() are collected.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(main->hasShutDown());
    EXPECT_FALSE(QSqlDatabase::contains(app::kMainConnection));
    EXPECT_TRUE(g_caughtWarnings.filter("still in use").isEmpty()) << g_caughtWarnings.join("\n").toStdString();
    EXPECT_EQ(backups(folder()).size(), 1);
    g_strDataFile.clear();
}

TEST_F(ItemCommandTest, ItemOpensTheItemWindowWithTheUsersRights)
{
    grant("mnuMasterItem", true, true, false);
    run("mnuMasterItem");
    frmItem* w = onlyChild<frmItem>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Item -View");
    EXPECT_TRUE(w->form->cmdAdd->isVisible());
    EXPECT_FALSE(w->form->cmdModify->isVisible());
    EXPECT_FALSE(w->cmdDeleteUnusedItem->isVisible());
}

class DeleteItemCommandTest : public ItemCommandTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DeleteItemCommandTest, OpensTheDeleteUseWithDeleteOnlyForTheDeleteRight)
{
    // The fourth flag is the delete right, the one varied here. The third is the modify right,
    // granted on purpose: this window must hide Modify even so.
    grant("mnuMasterDeleteItem", true, false, true, GetParam());
    run("mnuMasterDeleteItem");
    frmItemExcludeInSearch* w = onlyChild<frmItemExcludeInSearch>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Delete Items -View");
    EXPECT_EQ(w->form->cmdDelete->isVisible(), GetParam());
    EXPECT_FALSE(w->form->cmdModify->isVisible());
    EXPECT_FALSE(w->cmdRefresh->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Rights, DeleteItemCommandTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "WithDeleteRight" : "WithoutDeleteRight");
                         });

TEST_F(ItemCommandTest, SubItemOffersModifyByTheRightsOfItsEntry)
{
    // With modify granted and delete not, the two buttons must differ, which shows that each
    // follows its own flag.
    grant("mnuMasterSubItem", true, false, true, false);
    run("mnuMasterSubItem");
    frmSubItem* w = onlyChild<frmSubItem>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Sub Item -View");
    EXPECT_TRUE(w->form->cmdModify->isVisible());
    EXPECT_FALSE(w->form->cmdDelete->isVisible());
}

}  // namespace
