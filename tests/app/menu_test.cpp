/*
 * Compares the menu bar of frmMdiMain with app::menuTree(), checks that each entry without
 * children has a command, and checks how setMenu shows or hides entries. Visibility comes from the
 * rows of MMenu and, for the register entries, also from the global g_blnUseGST. The visibility
 * tests therefore write their rows and set the flag first, then build the window and call setMenu.
 * Several actions can share one name, so lookups by name return a list, and an entry's index picks
 * its action from it.
 */
#include "app/menutree.h"
#include "app/ui/commands/command.h"
#include "app/ui/mainwindow.h"
#include "core/globals.h"
#include "support/fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// The GST flag is a global that outlives a test, so it is cleared on both sides: a case that turns
// it on cannot change the outcome of the next one.
class MenuTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        g_blnUseGST = false;
    }
    void TearDown() override
    {
        g_blnUseGST = false;
        DbTest::TearDown();
    }
    // The name doubles as the caption, since the tests using this look only at visibility. An
    // entry has no row until a test adds one.
    void row(const QString& name, bool visible)
    {
        sql("INSERT INTO MMenu (Name, Caption, IsVisible) VALUES (?, ?, ?)", {name, name, visible ? 1 : 0});
    }
    // True only if every action of that name is visible. False means at least one is hidden, not
    // that all are: of the two mnuGSTRegister actions, one hidden is enough. An unknown name fails
    // the test and also returns false.
    static bool shown(const frmMdiMain& w, const QString& name)
    {
        const QList<QAction*> a = w.menuEntries(name);
        EXPECT_FALSE(a.isEmpty()) << name.toStdString();
        for (QAction* x : a)
            if (!x->isVisible()) return false;
        return !a.isEmpty();
    }
};

TEST_F(MenuTest, MenuBarHoldsEveryEntryByItsControlNameAndCaption)
{
    frmMdiMain w;
    for (const app::MenuEntry& e : app::menuTree()) {
        const QList<QAction*> actions = w.menuEntries(e.name);
        ASSERT_FALSE(actions.isEmpty()) << e.name.toStdString();
        // A negative index means the first action of the name. value() gives null for an index
        // past the end, which the next line catches, where at() would assert or read out of
        // bounds.
        QAction* a = e.index >= 0 ? actions.value(e.index) : actions.first();
        ASSERT_NE(a, nullptr) << e.name.toStdString();
        EXPECT_EQ(a->objectName(), e.name);
        EXPECT_EQ(a->text(), e.caption) << e.name.toStdString();
    }
    EXPECT_EQ(w.menuEntry("mnuFileExit")->text(), "E&xit");
    EXPECT_EQ(w.menuEntries("mnuGSTRegister").size(), 2);
    EXPECT_EQ(w.menuEntries("mnuGSTRegister").at(1)->text(), "Purchase Register - GST");
    // Report > Sale is a submenu holding its reports.
    ASSERT_NE(w.menuEntry("mnuReportSale")->menu(), nullptr);
    // Separators count as actions too, so adding one to this submenu changes the number just as a
    // new report does.
    EXPECT_EQ(w.menuEntry("mnuReportSale")->menu()->actions().size(), 9);
    EXPECT_EQ(w.menuBar()->actions().size(), 9);
}

TEST_F(MenuTest, EveryEntryHasItsCommandAndRunsWhatIsSetOnIt)
{
    frmMdiMain w;
    // Every window is built now: an entry without a command row would stay disabled.
    QStringList missing;
    // Entries with children only open a submenu and need no command. Names are collected so that
    // one failure lists all that are missing.
    for (const app::MenuEntry& e : app::menuTree())
        if (!e.hasChildren && !app::commandTable().find(e.name, e.index)) missing << e.name;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
    for (const char* name : {"mnuReportSale", "mnuFile", "mnuFileExit", "mnuFileChangeExhibition",
                             "mnuTransactionWineEntry", "mnuViewSearchQuotation"})
        EXPECT_TRUE(w.menuEntry(name)->isEnabled()) << name;

    int runs = 0;
    w.setCommand("mnuViewSearchQuotation", [&runs]() { ++runs; });
    w.menuEntry("mnuViewSearchQuotation")->trigger();
    // Exactly one run also rules out a command connected twice to the same action.
    EXPECT_EQ(runs, 1);
}

// Covers both ways to be hidden: mnuFileUser has a row that says so, while mnuFileCompanyDetail,
// mnuReport and mnuSendSMS have no row at all.
TEST_F(MenuTest, SetMenuHidesEveryEntryWithoutARow)
{
    row("mnuFile", true);
    row("MNUFILEEXIT", true);  // names compare without regard to case
    row("mnuFileUser", false);
    frmMdiMain w;
    w.setMenu();
    EXPECT_TRUE(shown(w, "mnuFile"));
    EXPECT_TRUE(shown(w, "mnuFileExit"));
    EXPECT_FALSE(shown(w, "mnuFileUser"));
    EXPECT_FALSE(shown(w, "mnuFileCompanyDetail"));
    EXPECT_FALSE(shown(w, "mnuReport"));
    EXPECT_FALSE(shown(w, "mnuSendSMS"));
}

TEST_F(MenuTest, EveryEntryOfANewDataFileIsShown)
{
    // The GST flag is off here, so the rows alone must make the register entries visible.
    for (const admin::MenuRow& m : app::menuRowsOfNewDataFile()) row(m.name, m.visible);
    frmMdiMain w;
    w.setMenu();
    for (const app::MenuEntry& e : app::menuTree()) EXPECT_TRUE(shown(w, e.name)) << e.name.toStdString();
}

// The last field is the expected result. For the two register entries it is rowVisible or useGST:
// a hidden row with GST on gives shown. For mnuViewSale the row alone decides, so the same inputs
// give hidden.
struct GstCase {
    const char* name;
    const char* entry;
    bool rowVisible;
    bool useGST;
    bool shown;
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const GstCase& c, std::ostream* os) { *os << c.name; }

class GstRegisterMenuTest : public MenuTest, public ::testing::WithParamInterface<GstCase> {};

TEST_P(GstRegisterMenuTest, RegisterEntriesFollowTheGstSetting)
{
    const GstCase& c = GetParam();
    row(c.entry, c.rowVisible);
    g_blnUseGST = c.useGST;
    frmMdiMain w;
    w.setMenu();
    EXPECT_EQ(shown(w, c.entry), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GstRegisterMenuTest,
    ::testing::Values(GstCase{"HiddenRegisterMenuShownWithGst", "mnuRegister", false, true, true},
                      GstCase{"HiddenRegisterMenuHiddenWithoutGst", "mnuRegister", false, false, false},
                      GstCase{"ShownPairShownWithoutGst", "mnuGSTRegister", true, false, true},
                      GstCase{"HiddenPairShownWithGst", "mnuGSTRegister", false, true, true},
                      GstCase{"HiddenPairHiddenWithoutGst", "mnuGSTRegister", false, false, false},
                      GstCase{"OtherEntryIgnoresGst", "mnuViewSale", false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, NewDataFileRowsNameEveryEntryOnceAndTheRightsOnlyNames)
{
    const QVector<admin::MenuRow> rows = app::menuRowsOfNewDataFile();
    QStringList names;
    for (const admin::MenuRow& m : rows) names << m.name;
    // removeDuplicates returns how many it removed, so zero proves the names unique. Actions
    // sharing a name, such as the two of mnuGSTRegister, therefore share one row.
    EXPECT_EQ(names.removeDuplicates(), 0);
    for (const app::MenuEntry& e : app::menuTree()) EXPECT_TRUE(names.contains(e.name)) << e.name.toStdString();
    for (const QString& n : app::rightsOnlyNames()) EXPECT_TRUE(names.contains(n)) << n.toStdString();
    EXPECT_EQ(rows.first().code, 1);
    EXPECT_EQ(rows.first().caption, "File");
    // Captions tell apart entries of the same name in different menus.
    for (const admin::MenuRow& m : rows) {
        if (m.name == "mnuReportSaleDetail") EXPECT_EQ(m.caption, "Report - Sale - Detail");
        // The row's caption is the path through the menus without the mnemonic mark: the entry
        // reads "E&xit" in the menu bar but "File - Exit" here.
        if (m.name == "mnuFileExit") EXPECT_EQ(m.caption, "File - Exit");
    }
}

}  // namespace
