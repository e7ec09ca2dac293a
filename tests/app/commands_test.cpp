/*
 * Tests how a command row becomes a window: the rights are asked, the window is built, its members
 * are set, and it is shown as a dialog, an MDI child or a window of its own. Some tests trigger
 * real menu entries, while others pass rows made here to app::runCommand, with FakeMaster
 * recording what it was given. The command table is also compared with the menu tree, in both
 * directions. Dialogs block, so their checks run in a handler that is registered before the
 * command starts.
 */
#include "admin/ui/exhibitionplacewindow.h"
#include "admin/ui/exhibitionwindow.h"
#include "app/menutree.h"
#include "app/ui/commands/command.h"
#include "app/ui/mainwindow.h"
#include "commandtest.h"
#include "core/ui/recordmode.h"

#include <QAction>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// A master window as the menus open them: a caption stem and the rights members, which
// it reads when it loads (on showing).
class FakeMaster : public QDialog, public WindowRights {
public:
    using QDialog::QDialog;
    // Written by the row's opening step and read in showEvent, so it has to be set before the
    // window is shown.
    QString c_strFormCaption;
    QPushButton* cmdAdd = new QPushButton(QStringLiteral("&Add"), this);
    QPushButton* cmdModify = new QPushButton(QStringLiteral("&Modify"), this);
    QPushButton* cmdDelete = new QPushButton(QStringLiteral("Delete"), this);
    // A copy of the caption stem as it stood on showing; it lets a test prove that the stem was
    // there in time and not set afterwards.
    QString stemAtLoad;

protected:
    // The buttons follow the rights members as they stand at this moment; rights that arrived
    // after showing would have no effect on them.
    void showEvent(QShowEvent* e) override
    {
        stemAtLoad = c_strFormCaption;
        setWindowTitle(c_strFormCaption + modeSuffix(FormMode::View));
        cmdAdd->setVisible(m_blnAdd);
        cmdModify->setVisible(m_blnModify);
        cmdDelete->setVisible(m_blnDelete);
        QDialog::showEvent(e);
    }
};

// A window without rights members.
class PlainWindow : public QWidget {
public:
    using QWidget::QWidget;
};

class CommandTest : public MenuCommandTest {
protected:
    // Runs a row of a table of the test's own, answering the dialog it opens with `step`.
    void runFake(const app::Command& c, std::function<void(FakeMaster*)> step = {})
    {
        // A modal dialog holds runCommand until it closes, so its answer is arranged first. The
        // reject() after the step ends the dialog; without it the test would hang.
        if (c.show == app::ShowAs::Dialog)
            onNextModal<QDialog>([step](QDialog* d) {
                if (step) step(dynamic_cast<FakeMaster*>(d));
                d->reject();
            });
        app::runCommand(c, *main);
    }
    // The stem is captured by value because the row, with the lambda inside it, is used after this
    // function has returned.
    static app::Command fakeRow(app::Access access, const QString& stem = QStringLiteral("Area "))
    {
        return {.menuName = QStringLiteral("mnuMasterArea"),
                .open = app::windowOf<FakeMaster>({.members = [stem](FakeMaster* w) { w->c_strFormCaption = stem; }}),
                .access = access,
                .show = app::ShowAs::Dialog};
    }
    // Expects exactly one message, so a test that goes on to open a window clears the messages in
    // between.
    void expectRefused()
    {
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last(), "To use this option contact Administrator");
        EXPECT_EQ(messages.requests().last().title, "SHREE TRADERS");
        EXPECT_EQ(messages.requests().last().buttons, MsgButtons::Ok);
    }

};

TEST_F(CommandTest, EveryMenuEntryIsEnabledExactlyWhenItHasACommand)
{
    for (const app::MenuEntry& e : app::menuTree()) {
        if (e.hasChildren) continue;
        const QList<QAction*> actions = main->menuEntries(e.name);
        // Entries that share a name are told apart by index; a negative index means the name
        // stands alone and takes the first action. value() gives null when the index is out of
        // range, which the next assertion catches.
        QAction* a = e.index >= 0 ? actions.value(e.index) : actions.value(0);
        ASSERT_NE(a, nullptr) << e.name.toStdString();
        EXPECT_EQ(a->isEnabled(), app::commandTable().find(e.name, e.index) != nullptr) << e.name.toStdString();
    }
    EXPECT_TRUE(main->menuEntry("mnuTransactionWineEntry")->isEnabled());
    EXPECT_TRUE(main->menuEntry("mnuMasterExhibition")->isEnabled());
}

TEST_F(CommandTest, EveryCommandBelongsToOneEntryOfTheMenus)
{
    // The key joins name and index, so mnuGSTRegister#0 and mnuGSTRegister#1 count as two entries,
    // while an entry without an index ends in #-1.
    QSet<QString> entries;
    for (const app::MenuEntry& e : app::menuTree())
        if (!e.hasChildren) entries.insert(e.name + u'#' + QString::number(e.index));
    QSet<QString> seen;
    for (const app::Command& c : app::commandTable().rows()) {
        const QString key = c.menuName + u'#' + QString::number(c.index);
        EXPECT_TRUE(entries.contains(key)) << key.toStdString();
        EXPECT_FALSE(seen.contains(key)) << "two commands for " << key.toStdString();
        // A row either opens a window or runs an action: having both fails, and so does having
        // neither.
        EXPECT_TRUE(bool(c.open) != bool(c.action)) << key.toStdString();
        seen.insert(key);
    }
}

TEST_F(CommandTest, UserWithoutARightsRowIsRefusedUnderTheCompanyName)
{
    main->menuEntry("mnuMasterExhibition")->trigger();
    expectRefused();
    // The refusal must come without the window, so no exhibition window may be found among the
    // top-level widgets either.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<frmExhibition*>(w), nullptr);
}

TEST_F(CommandTest, RightsWithoutViewAreRefusedToo)
{
    // The flags stand for view, add, modify and delete in that order. Here the last three are
    // given, and the missing first one is still enough for a refusal.
    grant("mnuMasterExhibition", false, true, true, true);
    main->menuEntry("mnuMasterExhibition")->trigger();
    expectRefused();
}

TEST_F(CommandTest, ViewOnlyUserGetsTheWindowWithoutAddModifyAndDelete)
{
    grant("mnuMasterExhibition", true, false, false, false);
    // The expectations sit in the handler, which does not run if no window opens. This flag keeps
    // the test from passing in that case.
    bool seen = false;
    onNextModal<frmExhibition>([&seen](frmExhibition* w) {
        seen = true;
        EXPECT_FALSE(w->form->cmdAdd->isVisible());
        EXPECT_FALSE(w->form->cmdModify->isVisible());
        EXPECT_FALSE(w->form->cmdDelete->isVisible());
        EXPECT_TRUE(w->form->cmdClose->isVisible());
        w->form->cmdClose->click();
    });
    main->menuEntry("mnuMasterExhibition")->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(CommandTest, PlacesOpenWithTheirCaptionAndTables)
{
    grant("mnuMasterExhibitionPlace", true, true, false);
    bool seen = false;
    onNextModal<frmExhibitionPlace>([&seen](frmExhibitionPlace* w) {
        seen = true;
        EXPECT_EQ(w->windowTitle(), "Exhibition - Place ");
        EXPECT_EQ(w->strTableCategoryName, "MExhibition");
        EXPECT_EQ(w->strTableSubcategoryName, "MExhibitionSub");
        EXPECT_TRUE(w->form->cmdAdd->isVisible());
        EXPECT_FALSE(w->form->cmdModify->isVisible());
        w->form->cmdClose->click();
    });
    main->menuEntry("mnuMasterExhibitionPlace")->trigger();
    EXPECT_TRUE(seen);
}

TEST_F(CommandTest, CaptionStemIsUsedExactlyAsSet)
{
    grant("mnuMasterArea", true, true, true, true);
    QString title;
    runFake(fakeRow(app::Access::asked()), [&title](FakeMaster* w) { title = w->windowTitle(); });
    // The two spaces are right: the stem "Area " keeps its own trailing space, and the mode suffix
    // starts with another.
    EXPECT_EQ(title, "Area  -View");
}

TEST_F(CommandTest, OpeningMembersAreSetBeforeTheWindowLoadsAndRightsFollowTheRow)
{
    grant("mnuMasterArea", true, false, true, false);
    runFake(fakeRow(app::Access::asked()), [](FakeMaster* w) {
        EXPECT_EQ(w->stemAtLoad, "Area ");
        EXPECT_FALSE(w->cmdAdd->isVisible());
        EXPECT_TRUE(w->cmdModify->isVisible());
        EXPECT_FALSE(w->cmdDelete->isVisible());
    });
}

TEST_F(CommandTest, RightsAreAskedUnderTheRowsOwnNameWhereItGivesOne)
{
    // Full rights under the row's menu name do not help, because the row asks under
    // mnuViewSaleAnalysis, for which nothing is granted yet.
    grant("mnuMasterArea", true, true, true, true);
    app::runCommand(fakeRow(app::Access::asked("mnuViewSaleAnalysis")), *main);  // refused: nothing opens
    expectRefused();
    messages.clear();
    grant("MNUVIEWSALEANALYSIS", true, false, false, false);  // names compare without regard to case
    bool shown = false;
    runFake(fakeRow(app::Access::asked("mnuViewSaleAnalysis")), [&shown](FakeMaster*) { shown = true; });
    EXPECT_TRUE(shown);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(CommandTest, FixedRightsOpenForEveryUserWithoutALookUp)
{
    // Every right is denied in the table, yet the window opens with the modify button shown: the
    // row's fixed rights are used in place of the stored ones.
    grant("mnuMasterArea", false, false, false, false);
    runFake(fakeRow(app::Access::fixedRights(true, false, true, false)), [](FakeMaster* w) {
        EXPECT_FALSE(w->cmdAdd->isVisible());
        EXPECT_TRUE(w->cmdModify->isVisible());
        EXPECT_FALSE(w->cmdDelete->isVisible());
    });
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(CommandTest, OpenCommandShowsAWindowWithoutRightsMembersToEveryUser)
{
    const app::Command c{.menuName = QStringLiteral("mnuMasterImportItem"),
                         .open = app::windowOf<PlainWindow>(),
                         .access = app::Access::open(),
                         .show = app::ShowAs::Child};
    app::runCommand(c, *main);
    ASSERT_EQ(main->mdiArea()->subWindowList().size(), 1);
    EXPECT_NE(dynamic_cast<PlainWindow*>(main->mdiArea()->subWindowList().first()->widget()), nullptr);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(CommandTest, ChildWindowsOpenAnewAtEveryPick)
{
    grant("mnuFileCompanyDetail", true, false, true);
    main->menuEntry("mnuFileCompanyDetail")->trigger();
    main->menuEntry("mnuFileCompanyDetail")->trigger();
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 2);
}

TEST_F(CommandTest, TopLevelWindowStandsApartFromTheMainWindow)
{
    app::Command c = fakeRow(app::Access::open());
    c.show = app::ShowAs::TopLevel;
    app::runCommand(c, *main);
    FakeMaster* shown = nullptr;
    // The window is searched for among the top-level widgets since it is not an MDI child.
    // FakeMaster declares no Q_OBJECT, so dynamic_cast is what recognises it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<FakeMaster*>(w); f && f->isVisible()) shown = f;
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
    shown->close();
}

TEST_F(CommandTest, StepAfterTheRightsCheckCanDiscardTheWindowSilently)
{
    grant("mnuMasterArea", true, false, false);
    bool asked = false;
    const app::Command c{.menuName = QStringLiteral("mnuMasterArea"),
                         .open = app::windowOf<FakeMaster>({.afterRights = [&asked](FakeMaster* w) {
                             asked = true;
                             // The step returns false here because the grant gave no modify right,
                             // which also shows that the rights members are already filled when it
                             // runs. A false result drops the window without a message.
                             return w->m_blnModify;
                         }}),
                         .show = app::ShowAs::Child};
    app::runCommand(c, *main);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(messages.count(), 0);
}

}  // namespace
