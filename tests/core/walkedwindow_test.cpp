// The frame of the windows over one document at a time checks the user's rights before
// a record step runs: a press that reaches a hidden button (its key, a click from
// elsewhere) leaves a view-only user's window in View and offers no Save. The arrows walk
// by the window's Ctrl rule, and a failed Go to is shown the window's way.
#include "core/documentstore.h"
#include "core/ui/smalldialogs.h"
#include "core/ui/walkedwindow.h"
#include "support/fixture.h"
#include "support/modal.h"
#include "support/params.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The smallest window the frame accepts: instead of reading or writing documents it notes which
// steps the frame let through and which Code it was told to show.
class OneDocumentWindow : public WalkedWindow {
public:
    OneDocumentWindow() : WalkedWindow(QStringLiteral("frmOneDocument"), nullptr, Arrows::Ignored)
    {
        // Delete comes in as a function, while Add, Modify and Save are overrides below; all four
        // write to the same list, so their order can be compared. The blank ending the caption is
        // why the title expected further down has two blanks before "-View".
        makeRecordButtons(QStringLiteral("Document "), {.remove = [this] { ran << QStringLiteral("delete"); }});
    }
    // Keeping the Code is enough to see what the frame asked for; an empty one means that the
    // window was to be emptied.
    void getDetail(const QString& code) override { shown = code; }

    // Starts filled, so that a window emptied after a failure can be told from one left alone.
    QString shown = QStringLiteral("1");
    QStringList ran;
    Fetched<QString> typedFound = QString();
    GoToFailure goTo = GoToFailure::Numbered;

protected:
    void load() override { setForm(1, false); }
    Fetched<QString> walkTarget(Walk) override { return QString(); }
    // The typed number is ignored: the answer is whatever the test has put in typedFound, a
    // failure included.
    Fetched<QString> codeOfNumber(const QString&) override { return typedFound; }
    GoToFailure goToFailure() const override { return goTo; }
    QString shownCode() const override { return shown; }
    void onAdd() override
    {
        // Noted before beginAdd, so the entry proves that the frame called this step, whatever
        // beginAdd then does.
        ran << QStringLiteral("add");
        beginAdd();
    }
    void onModify() override
    {
        ran << QStringLiteral("modify");
        beginModify();
    }
    void onSave() override
    {
        ran << QStringLiteral("save");
        // Saving has to bring the window back from adding or modifying: the rights test presses
        // Modify straight after the first Save and expects View at the end.
        viewSaved(shown, Reread::No);
    }
};

struct RightsCase {
    const char* name;
    // Filled by position in the table, in the order add, modify, remove.
    bool add, modify, remove;
    QStringList ran;  // the steps Add, Modify, Save and Delete pressed in turn run
};
void PrintTo(const RightsCase& c, std::ostream* os) { *os << c.name; }

class WalkedWindowRights : public ::testing::TestWithParam<RightsCase> {};

TEST_P(WalkedWindowRights, RunsOnlyTheStepsTheRightsAllow)
{
    OneDocumentWindow w;
    // The same for each row, so the rows differ only in the three rights that follow.
    w.m_blnView = true;
    w.m_blnAdd = GetParam().add;
    w.m_blnModify = GetParam().modify;
    w.m_blnDelete = GetParam().remove;
    // The window must really be shown, because isVisible() is false for any button of a hidden
    // window and the check on Save would then prove nothing.
    w.show();
    // click() works on a hidden button as long as it is enabled, which is how a press gets past
    // the missing button. Save comes after both Add and Modify, so a Save with nothing begun is
    // tried as well: with the right to modify only, the first Save must do nothing and the second
    // must run, giving "modify", "save".
    for (QPushButton* press : {w.form->cmdAdd, w.form->cmdSave, w.form->cmdModify, w.form->cmdSave, w.form->cmdDelete})
        press->click();
    EXPECT_EQ(w.ran, GetParam().ran);
    EXPECT_EQ(w.form->mode(), FormMode::View);
    EXPECT_FALSE(w.form->cmdSave->isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Document  -View"));
}

INSTANTIATE_TEST_SUITE_P(
    Frame, WalkedWindowRights,
    ::testing::Values(RightsCase{"ViewOnly", false, false, false, {}},
                      RightsCase{"AddOnly", true, false, false, {"add", "save"}},
                      RightsCase{"ModifyOnly", false, true, false, {"modify", "save"}},
                      RightsCase{"DeleteOnly", false, false, true, {"delete"}},
                      RightsCase{"Every", true, true, true, {"add", "save", "modify", "save", "delete"}}),
    caseName<RightsCase>);

struct GoToFailureCase {
    const char* name;
    GoToFailure failure;
    QString shownAfter;  // the Code the window shows once the failure was reported
};
void PrintTo(const GoToFailureCase& c, std::ostream* os) { *os << c.name; }

class WalkedWindowGoTo : public ::testing::TestWithParam<GoToFailureCase> {};

TEST_P(WalkedWindowGoTo, AFailedLookUpIsReportedOnceAndShowsWhatTheWindowKeeps)
{
    MessageRecorder messages;
    OneDocumentWindow w;
    w.m_blnView = true;
    // The failure carries a text of its own, which the message is searched for below.
    w.typedFound = fetchFailed(plainFailure(QStringLiteral("disk I/O error")), QString());
    w.goTo = GetParam().failure;
    w.show();
    // Set up before the click, since the dialog is modal and the click returns only once it has
    // been closed.
    onNextModal<frmGoto>([](frmGoto* d) {
        d->txtGoto->setText(QStringLiteral("5"));
        d->cmdOk->click();
    });
    w.cmdGoTo->click();
    // Exactly one message: a failure reported both by the look-up and by the window would count
    // two. The test stops here otherwise, as last() needs a message to return.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().contains(QStringLiteral("disk I/O error"))) << messages.last().toStdString();
    EXPECT_EQ(w.shown, GetParam().shownAfter);
}

// The window starts on Code "1", so an empty text shows that the frame cleared it, and "1" that
// the document stayed.
INSTANTIATE_TEST_SUITE_P(Frame, WalkedWindowGoTo,
                         ::testing::Values(GoToFailureCase{"NumberedEmptiesTheWindow", GoToFailure::Numbered, ""},
                                           GoToFailureCase{"AsFoundEmptiesTheWindow", GoToFailure::AsFound, ""},
                                           GoToFailureCase{"AsFoundKeepingShownKeepsTheShownDocument",
                                                           GoToFailure::AsFoundKeepingShown, "1"}),
                         caseName<GoToFailureCase>);

struct ArrowCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    CtrlArrows ctrl;
    std::optional<Walk> walked;  // none: the key is left to the focused box
};
void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }

class ArrowWalk : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowWalk, UpAndDownWalkUnlessCtrlIsHeldAsTheWindowReadsIt)
{
    const ArrowCase& c = GetParam();
    // The event goes straight to walkByArrow, so neither a window nor an event loop takes part.
    const QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
    std::optional<Walk> walked;
    // The return value must agree with the callback: true exactly when a walk was made. A key that
    // was taken without walking would be lost to the focused box.
    EXPECT_EQ(walkByArrow(&press, [&walked](Walk move) { walked = move; }, c.ctrl), c.walked.has_value());
    EXPECT_EQ(walked, c.walked);
}

constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kPad = Qt::KeypadModifier;

// The two rules differ only for Ctrl together with the keypad flag. Exact leaves the key alone for
// Ctrl by itself, so Ctrl with the keypad flag still walks; KeypadToo leaves both alone. Shift or
// the keypad flag without Ctrl doesn't stop a walk.
INSTANTIATE_TEST_SUITE_P(
    Keys, ArrowWalk,
    ::testing::Values(ArrowCase{"UpWalksBack", Qt::Key_Up, Qt::NoModifier, CtrlArrows::Exact, Walk::Previous},
                      ArrowCase{"DownWalksOn", Qt::Key_Down, Qt::NoModifier, CtrlArrows::Exact, Walk::Next},
                      ArrowCase{"ShiftStillWalks", Qt::Key_Down, Qt::ShiftModifier, CtrlArrows::Exact, Walk::Next},
                      ArrowCase{"CtrlLeavesIt", Qt::Key_Down, kCtrl, CtrlArrows::Exact, std::nullopt},
                      ArrowCase{"CtrlOnTheKeypadWalksByDefault", Qt::Key_Up, kCtrl | kPad, CtrlArrows::Exact,
                                Walk::Previous},
                      ArrowCase{"CtrlOnTheKeypadLeavesItWhereAsked", Qt::Key_Up, kCtrl | kPad,
                                CtrlArrows::KeypadToo, std::nullopt},
                      ArrowCase{"CtrlLeavesItWhereAsked", Qt::Key_Down, kCtrl, CtrlArrows::KeypadToo, std::nullopt},
                      ArrowCase{"TheKeypadAloneWalks", Qt::Key_Down, kPad, CtrlArrows::KeypadToo, Walk::Next},
                      ArrowCase{"LeftNeverWalks", Qt::Key_Left, Qt::NoModifier, CtrlArrows::Exact, std::nullopt}),
    caseName<ArrowCase>);

}  // namespace
