/*
 * Triggers the entries of the main window's File menu and checks what each one opens, reports or
 * changes. The fixture builds a fresh window over the administration fixture's database and
 * folder. A test sets up rights or data, queues its answer to the next modal window with
 * onNextModal, and only then calls pick, because a modal entry holds pick until its window closes.
 * Results are read from the recorded messages, the stored skin name, the g_ globals and the
 * database.
 */
#include "admin/admintest.h"
#include "admin/password.h"
#include "admin/ui/exhibitionlistwindow.h"
#include "admin/ui/passwordwindow.h"
#include "admin/ui/userrightswindow.h"
#include "admin/ui/userwindow.h"
#include "app/installation.h"
#include "app/skin.h"
#include "app/ui/commands/command.h"
#include "app/ui/mainwindow.h"
#include "app/ui/periodchoice.h"
#include "core/paths.h"
#include "core/ui/helpmaster.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>

namespace {

// The stored skin name, g_strSkinPath, the company name and the period chooser all outlive the
// window, so SetUp and TearDown bracket them to keep one test's choice out of the next.
class FileMenuTest : public AdminTest {
protected:
    void SetUp() override
    {
        // The base comes first and the window last, so the window is built with the company name
        // already set. TearDown goes the other way round.
        AdminTest::SetUp();
        g_strCompanyName = QStringLiteral("SHREE TRADERS");
        m_skinBefore = app::storedSkinName();
        m_skinPathBefore = g_strSkinPath;
        main = std::make_unique<frmMdiMain>();
    }
    void TearDown() override
    {
        main.reset();
        app::storeSkinName(m_skinBefore);
        g_strSkinPath = m_skinPathBefore;
        app::setWorkingPeriodChooser({});
        g_strCompanyName.clear();
        AdminTest::TearDown();
    }
    // The entry is found by its object name, not its caption, and must exist: the result is used
    // without a check.
    void pick(const char* entry) { main->menuEntry(QLatin1String(entry))->trigger(); }
    QString writeFile(const QString& relative, const QString& text)
    {
        const QString path = QDir(folder()).filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The file is closed, and so written out, when f goes out of scope. The caller gets the
        // path of a complete file.
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        return path;
    }
    // Answers the skin dialog with a file, or cancels it.
    void chooseInSkinDialog(const QString& path)
    {
        // The path is captured by value because the answer runs later, inside pick, when this
        // function has already returned.
        onNextModal<QFileDialog>([path](QFileDialog* d) {
            if (path.isEmpty()) {
                d->reject();
                return;
            }
            d->selectFile(path);
            // accept is protected in QFileDialog, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(d, "accept");
        });
    }

    std::unique_ptr<frmMdiMain> main;

private:
    QString m_skinBefore;
    QString m_skinPathBefore;
};

TEST_F(FileMenuTest, FileMenuHoldsItsEntriesInOrderEachWithACommand)
{
    const QList<QPair<QString, QString>> expected = {
        {"mnuFileCompanyDetail", "Company Detail"}, {"mnuFilePassword", "Password"},
        {"mnuFileUser", "User"},                    {"mnuFileUserRights", "User Rights"},
        {"mnuFileSkins", "Skins"},                  {"mnuFileUpdateStock", "Update Stock"},
        {"mnuFileChangeExhibition", "Change Exhibition"}, {"mnuFileImportStudent", "Import Members"},
        {"mnuFileCorrectNull", "Correct Null"},     {"mnuFileExit", "E&xit"}};
    const QList<QAction*> actions = main->menuEntry("mnuFile")->menu()->actions();
    // An assertion that stops the test, since the loop counts over actions and would index past
    // the end of expected if the menu had grown.
    ASSERT_EQ(actions.size(), expected.size());
    for (int i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(actions[i]->objectName(), expected[i].first);
        EXPECT_EQ(actions[i]->text(), expected[i].second);
        EXPECT_TRUE(actions[i]->isEnabled()) << expected[i].first.toStdString();
    }
}

// --- Password, User and User Rights follow the command pattern. ---

TEST_F(FileMenuTest, PasswordOpensOnlyWithViewAndModify)
{
    // The flags are View, Add, Modify and, where given, Delete. Here Add is withheld to show that
    // Password doesn't need it.
    grant("mnuFilePassword", true, false, true);
    bool shown = false;
    onNextModal<frmPassword>([&shown](frmPassword* w) {
        shown = true;
        w->cmdCancel->click();
    });
    pick("mnuFilePassword");
    EXPECT_TRUE(shown);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(FileMenuTest, PasswordWithViewAloneDoesNothingVisible)
{
    // Add is granted and makes no difference: without Modify there is neither a window nor a
    // refusal.
    grant("mnuFilePassword", true, true, false);
    pick("mnuFilePassword");
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(FileMenuTest, PasswordWithoutViewIsRefused)
{
    // Missing View is the case that gets a message, even with Add and Modify granted.
    grant("mnuFilePassword", false, true, true);
    pick("mnuFilePassword");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), "To use this option contact Administrator");
    EXPECT_EQ(messages.requests().last().title, "SHREE TRADERS");
}

TEST_F(FileMenuTest, UserOpensTheUsersWindowWithTheUsersRights)
{
    grant("mnuFileUser", true, true, false, true);
    bool shown = false;
    onNextModal<frmUser>([&shown](frmUser* w) {
        shown = true;
        EXPECT_EQ(w->windowTitle(), "User  -View");
        // isVisible is true only while the window itself is shown, so the buttons are checked in
        // here, before the click that closes it. Rights true, true, false, true leave Add and
        // Delete but not Modify.
        EXPECT_TRUE(w->form->cmdAdd->isVisible());
        EXPECT_FALSE(w->form->cmdModify->isVisible());
        EXPECT_TRUE(w->form->cmdDelete->isVisible());
        w->form->cmdClose->click();
    });
    pick("mnuFileUser");
    EXPECT_TRUE(shown);
}

TEST_F(FileMenuTest, UserRightsOpensWithItsCaptionStemAndTables)
{
    grant("mnuFileUserRights", true, false, true);
    bool shown = false;
    onNextModal<frmUserRights>([&shown](frmUserRights* w) {
        shown = true;
        EXPECT_EQ(w->windowTitle(), "User Rights ");
        EXPECT_EQ(w->strTableCategoryName, "User");
        EXPECT_EQ(w->strTableSubcategoryName, "MMenu");
        EXPECT_TRUE(w->form->cmdModify->isVisible());
        w->form->cmdClose->click();
    });
    pick("mnuFileUserRights");
    EXPECT_TRUE(shown);
}

TEST_F(FileMenuTest, CompanyDetailOpensAsAChildWindow)
{
    grant("mnuFileCompanyDetail", true, false, true);
    // No modal answer is queued: this window opens inside the MDI area and pick returns with it
    // still open.
    pick("mnuFileCompanyDetail");
    ASSERT_EQ(main->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(main->mdiArea()->subWindowList().first()->widget()->objectName(), "frmCompanyDetail");
}

TEST_F(FileMenuTest, PickListsOverUsersAddThroughTheUsersWindowUnderItsRights)
{
    const HelpMasterEntry* master = helpMaster("user");
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->menuName, "mnuFileUser");
    const std::unique_ptr<HelpMaster> window = master->create(main.get());
    // The cast proves the type of window made, which a non-null widget alone would not.
    EXPECT_NE(dynamic_cast<frmUser*>(window->widget()), nullptr);
}

// --- Change Exhibition ---

TEST_F(FileMenuTest, ChangeExhibitionChangesPeriodCodeAndDatesButNotTheYear)
{
    addPeriod(1, "2023", "2023-04-01", "2024-03-31");
    addPeriod(2, "2024", "2024-04-01", "2025-03-31");
    g_strExhibitionCode = "1";
    g_dtDateFrom = QDate(2023, 4, 1);
    g_dtDateTo = QDate(2024, 3, 31);
    g_strYear = "2023";
    g_strUserName = "ADMIN";
    // The chooser receives the parent first, while chooseWorkingPeriod takes it second, hence the
    // lambda.
    app::setWorkingPeriodChooser([](QWidget* parent, bool atStartup) { return chooseWorkingPeriod(atStartup, parent); });
    onNextModal<frmExhibitionList>([](frmExhibitionList* w) {
        w->dtLstContract->item(0)->setSelected(true);  // newest first: "2024"
        w->cmdOk->click();
    });
    pick("mnuFileChangeExhibition");
    EXPECT_EQ(g_strExhibitionCode, "2");
    EXPECT_EQ(g_dtDateFrom, QDate(2024, 4, 1));
    EXPECT_EQ(g_dtDateTo, QDate(2025, 3, 31));
    // Period 2 is named "2024" and the code and both dates have moved to it, yet the year stays at
    // "2023".
    EXPECT_EQ(g_strYear, "2023");
    EXPECT_TRUE(main->panelText(2).contains("2024"));
}

TEST_F(FileMenuTest, ChangeExhibitionClosedWithoutAChoiceKeepsThePeriod)
{
    addPeriod(1, "2023", "2023-04-01", "2024-03-31");
    g_strExhibitionCode = "1";
    g_dtDateFrom = QDate(2023, 4, 1);
    app::setWorkingPeriodChooser([](QWidget* parent, bool atStartup) { return chooseWorkingPeriod(atStartup, parent); });
    onNextModal<frmExhibitionList>([](frmExhibitionList* w) { w->cmdCancel->click(); });
    pick("mnuFileChangeExhibition");
    EXPECT_EQ(g_strExhibitionCode, "1");
    EXPECT_EQ(g_dtDateFrom, QDate(2023, 4, 1));
    // Cancelling the list while the program is running must leave it running.
    EXPECT_FALSE(main->hasShutDown());
}

// --- Skins ---

TEST_F(FileMenuTest, SkinOutsideTheSkinsFolderIsRefusedAndNothingIsStored)
{
    writeFile("Skins/green.qss", "QWidget { color: green; }");
    app::storeSkinName("green.qss");
    const QString outside = writeFile("elsewhere/evil.qss", "QWidget { color: red; }");
    chooseInSkinDialog(outside);
    pick("mnuFileSkins");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), "A skin must be a file of the Skins folder.");
    EXPECT_EQ(app::storedSkinName(), "green.qss");
}

TEST_F(FileMenuTest, SkinPathThatClimbsOutOfTheFolderIsRefused)
{
    writeFile("Skins/green.qss", "");
    const QString outside = writeFile("evil.qss", "QWidget { color: red; }");
    // The path starts inside Skins as text but resolves to the file beside it, so a comparison of
    // prefixes would not be enough.
    EXPECT_EQ(app::skinNameOf(QDir(folder()).filePath("Skins/../evil.qss")), "");
    EXPECT_EQ(app::skinNameOf(outside), "");
    EXPECT_EQ(app::skinNameOf(QDir(folder()).filePath("Skins/green.qss")), "green.qss");
    EXPECT_EQ(app::skinNameOf(QDir(folder()).filePath("Skins/missing.qss")), "");
    // The link's name lies in Skins and its target outside. Creating it is asserted because a
    // missing red.qss would also give an empty name, and the next check would pass for the wrong
    // reason.
    ASSERT_TRUE(QFile::link(outside, QDir(folder()).filePath("Skins/red.qss")));
    EXPECT_EQ(app::skinNameOf(QDir(folder()).filePath("Skins/red.qss")), "");
}

TEST_F(FileMenuTest, CancelledSkinDialogChangesNothing)
{
    app::storeSkinName("green.qss");
    chooseInSkinDialog(QString());
    pick("mnuFileSkins");
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(app::storedSkinName(), "green.qss");
}

TEST_F(FileMenuTest, ChosenSkinIsStoredByNameAndAppliedToTheNextWindowOpened)
{
    const QString sheet = QStringLiteral("QDialog { background: #203040; }");
    const QString chosen = writeFile("Skins/night.qss", sheet);
    chooseInSkinDialog(chosen);
    pick("mnuFileSkins");
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(app::storedSkinName(), "night.qss");

    // View alone is enough to open the users window, which serves here as the next window to carry
    // the skin.
    grant("mnuFileUser", true, false, false);
    QString applied;
    onNextModal<frmUser>([&applied](frmUser* w) {
        applied = w->styleSheet();
        w->form->cmdClose->click();
    });
    pick("mnuFileUser");
    EXPECT_EQ(applied, sheet);
}

// --- Update Stock and Correct Null ---

TEST_F(FileMenuTest, UpdateStockReportsSuccessWhenTheRecalculationWorked)
{
    sql("INSERT INTO MItemMaster (Code, Name) VALUES (1, 'SOAP')");
    g_strExhibitionCode = "1";
    pick("mnuFileUpdateStock");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), "Stock recalculated successfully");
    // No override cursor may remain once the command ends; one left behind would cover the whole
    // application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FileMenuTest, UpdateStockThatFailsNeverSaysSuccess)
{
    g_strExhibitionCode = "1";
    // Without the item table the recalculation cannot succeed.
    sql("DROP TABLE MItemMaster");
    pick("mnuFileUpdateStock");
    ASSERT_GE(messages.count(), 1);
    // Every message is searched, not just the last, so a success reported before the error would
    // be caught too.
    EXPECT_FALSE(messages.texts().contains("Stock recalculated successfully"));
    EXPECT_TRUE(messages.last().contains("recalculateStock")) << messages.last().toStdString();
}

TEST_F(FileMenuTest, CorrectNullFillsEmptyFieldsWithoutAMessage)
{
    sql("INSERT INTO \"User\" (Code, Name, UserName, Add1) VALUES (5, 'RAM', 'RAM', NULL)");
    pick("mnuFileCorrectNull");
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(value("SELECT Add1 FROM \"User\" WHERE Code = 5").toString(), "");
    // A NULL also reads as an empty string through toString, so the line above cannot tell the two
    // apart. This check shows that the field was really filled.
    EXPECT_FALSE(value("SELECT Add1 FROM \"User\" WHERE Code = 5").isNull());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
