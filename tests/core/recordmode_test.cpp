/*
 * Puts small windows under a RecordMode and drives them through their buttons, keys and close box.
 * A click runs the window's own Click function, which calls setMode on the form; that changes the
 * title and the visible buttons and calls the lock step. BillWindow writes its clicks and lock
 * calls into two lists, so the tests can compare the whole sequence at the end. EditedWindow adds
 * input boxes to check that the close box asks only about input made since the last setMode. The
 * form exists only after makeRecordMode, so nothing may use it or the buttons earlier.
 */
#include "core/ui/recordmode.h"
#include "support/fixture.h"
#include "support/params.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A bill window as the sale windows make theirs: its buttons under its own names,
// its Click functions as the steps, Close closing it as a child window.
class BillWindow : public QWidget, public WindowRights, public RecordButtons {
public:
    // The rights are set before the mode is made. The right to delete is not among them, and the
    // first test relies on that to find cmdDelete hidden. The title prefix ends in a space, hence
    // the two spaces in "Sales  -View".
    BillWindow()
    {
        m_blnView = m_blnAdd = m_blnModify = true;
        makeRecordMode(this, this, RecordMode::Look{.icons = false},
                       RecordMode::childWindowSteps(this, [this](FormMode, bool editing) { locks << editing; }),
                       QStringLiteral("Sales "));
    }
    void cmdAdd_Click()
    {
        pressed << QStringLiteral("add");
        form->setMode(FormMode::Add, true);
    }
    void cmdModify_Click()
    {
        pressed << QStringLiteral("modify");
        form->setMode(FormMode::Edit, true);
    }
    void cmdSave_Click()
    {
        pressed << QStringLiteral("save");
        form->setMode(FormMode::View, false);
    }
    void cmdCancel_Click()
    {
        pressed << QStringLiteral("cancel");
        form->setMode(FormMode::View, false);
    }
    void cmdDelete_Click() { pressed << QStringLiteral("delete"); }

    QStringList pressed;
    // Gets one entry for each lock call, holding the editing flag alone; the mode passed with it
    // is ignored.
    QList<bool> locks;
};

TEST(RecordButtonsTest, TheWindowsButtonsAreTheFormsAndRunItsClickSteps)
{
    BillWindow w;
    const struct {
        QPushButton* own;
        QPushButton* form;
        const char* name;
    } buttons[] = {{w.cmdAdd, w.form->cmdAdd, "cmdAdd"},          {w.cmdModify, w.form->cmdModify, "cmdModify"},
                   {w.cmdSave, w.form->cmdSave, "cmdSave"},       {w.cmdCancel, w.form->cmdCancel, "cmdCancel"},
                   {w.cmdDelete, w.form->cmdDelete, "cmdDelete"}, {w.cmdClose, w.form->cmdClose, "cmdClose"}};
    for (const auto& b : buttons) {
        // An assertion, because a null button would crash at the objectName() call below.
        ASSERT_NE(b.own, nullptr) << b.name;
        EXPECT_EQ(b.own, b.form) << b.name;
        EXPECT_EQ(b.own->objectName(), QLatin1String(b.name));
    }

    w.form->setMode(FormMode::View, false);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Sales  -View"));
    // No right to delete: the button stays out of view.
    EXPECT_TRUE(w.cmdDelete->isHidden());
    EXPECT_FALSE(w.cmdAdd->isHidden());

    w.cmdAdd->click();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Sales  -Add"));
    EXPECT_TRUE(w.cmdAdd->isHidden());
    EXPECT_FALSE(w.cmdSave->isHidden());
    // click() needs an enabled button, not a visible one. That is why cmdDelete can be pressed
    // here although it is hidden.
    w.cmdCancel->click();
    w.cmdModify->click();
    w.cmdSave->click();
    w.cmdDelete->click();
    EXPECT_EQ(w.pressed, (QStringList{"add", "cancel", "modify", "save", "delete"}));
    // In order: View at the start gives false, add true, cancel false, modify true, save false.
    // Delete sets no mode and so adds no entry.
    EXPECT_EQ(w.locks, (QList<bool>{false, true, false, true, false}));
}

TEST(RecordButtonsTest, CloseClosesTheChildWindowItSitsIn)
{
    QMdiArea area;
    auto* w = new BillWindow;
    QMdiSubWindow* sub = area.addSubWindow(w);
    // A sub-window that deletes itself on closing would leave sub dangling when its visibility is
    // read below.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    area.show();
    sub->show();
    ASSERT_TRUE(sub->isVisible());
    w->cmdClose->click();
    EXPECT_FALSE(sub->isVisible());
}

// A record window with a box of each kind, in a frame whose close box is pressed.
class EditedWindow : public BillWindow {
public:
    // The boxes are declared further down but already exist here, since member initialisers run
    // before the constructor body. The base constructor has made the form by then too, so addTo
    // can place its buttons.
    EditedWindow()
    {
        auto* layout = new QVBoxLayout(this);
        // The casts give the braced list one common element type, which the loop cannot deduce
        // from three different box classes.
        for (QWidget* box : {static_cast<QWidget*>(name), static_cast<QWidget*>(shown), static_cast<QWidget*>(paid),
                             static_cast<QWidget*>(kind)})
            layout->addWidget(box);
        form->addTo(layout);
        shown->setReadOnly(true);
        kind->addItems({"Cash", "Credit"});
    }
    QLineEdit* name = new QLineEdit(this);
    QLineEdit* shown = new QLineEdit(this);
    QCheckBox* paid = new QCheckBox(QStringLiteral("Paid"), this);
    QComboBox* kind = new QComboBox(this);
};

struct TypedCase {
    const char* name;
    // A plain function pointer, so the lambdas in the cases cannot capture anything and get the
    // window as their argument.
    void (*act)(EditedWindow*);
    bool asks;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class CloseBoxQuestionTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(CloseBoxQuestionTest, AsksOnlyForWhatWasTypedSinceTheModeWasSet)
{
    MessageRecorder messages;
    QMdiArea area;
    auto* w = new EditedWindow;
    QMdiSubWindow* frame = area.addSubWindow(w);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    area.show();
    frame->show();
    QApplication::setActiveWindow(&area);
    // Entering Add mode sets the point from which input counts; the case's action comes after it.
    w->cmdAdd->click();
    GetParam().act(w);

    // The answer has to be ready before close(), since the question is asked while close() runs.
    // No means that the record is kept and the frame stays open.
    messages.answer(MsgAnswer::No);
    frame->close();
    if (GetParam().asks) {
        EXPECT_EQ(messages.texts(), QStringList{"Discard the record being edited in Sales  -Add?"});
        EXPECT_TRUE(frame->isVisible());
    } else {
        EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
        EXPECT_FALSE(frame->isVisible());
    }
}

// Input counts, not a changed text: a Backspace in an empty box asks, while setText from the
// program does not. Keys that a read-only box ignores and Alt shortcuts do not count either.
INSTANTIATE_TEST_SUITE_P(
    Edits, CloseBoxQuestionTest,
    ::testing::Values(
        TypedCase{"NothingTyped", [](EditedWindow*) {}, false},
        TypedCase{"TextTheWindowFilledIn", [](EditedWindow* w) { w->name->setText("RAVI"); }, false},
        TypedCase{"KeysTypedIntoABox", [](EditedWindow* w) { QTest::keyClicks(w->name, "RAVI"); }, true},
        TypedCase{"ABackspace", [](EditedWindow* w) { QTest::keyClick(w->name, Qt::Key_Backspace); }, true},
        TypedCase{"KeysIntoAReadOnlyBox", [](EditedWindow* w) { QTest::keyClicks(w->shown, "RAVI"); }, false},
        TypedCase{"AnAltShortcut", [](EditedWindow* w) { QTest::keyClick(w->name, Qt::Key_S, Qt::AltModifier); },
                  false},
        TypedCase{"ATickClicked", [](EditedWindow* w) { QTest::mouseClick(w->paid, Qt::LeftButton, {}, QPoint(6, w->paid->height() / 2)); },
                  true},
        TypedCase{"AListStepped", [](EditedWindow* w) { QTest::keyClick(w->kind, Qt::Key_Down); }, true},
        TypedCase{"TypedThenSavedIntoTheNextNewRecord",
                  [](EditedWindow* w) {
                      QTest::keyClicks(w->name, "RAVI");
                      // Setting the mode again, even the same one, forgets what was typed before,
                      // as after a save that goes straight on to a new record.
                      w->form->setMode(FormMode::Add, true);
                  },
                  false},
        TypedCase{"TypedAgainAfterTheSave",
                  [](EditedWindow* w) {
                      QTest::keyClicks(w->name, "RAVI");
                      w->form->setMode(FormMode::Add, true);
                      QTest::keyClicks(w->name, "MEENA");
                  },
                  true}),
    caseName<TypedCase>);

}  // namespace
