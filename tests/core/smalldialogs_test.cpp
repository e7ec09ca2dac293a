/*
 * Drives three small input dialogs through real key presses and clicks and checks what a caller
 * can read afterwards. Each way of answering is run against all three: confirming must tick chkOk,
 * the others must leave it unticked, and the typed text must survive either way. Further tests
 * cover the key filter of the number box, the line break in the description box and a modal run.
 */
#include "core/ui/smalldialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(GotoDialog, NumberBoxDropsLettersAndKeepsDigitsSignPointAndBackspace)
{
    frmGoto dialog;
    dialog.show();
    // Of the eight keys a, b and x are dropped, leaving "1-2.3". Characters are filtered one by
    // one; the whole need not be a well-formed number.
    QTest::keyClicks(dialog.txtGoto, "a1-2.b3x");
    EXPECT_EQ(dialog.txtGoto->text(), "1-2.3");
    QTest::keyClick(dialog.txtGoto, Qt::Key_Backspace);
    EXPECT_EQ(dialog.txtGoto->text(), "1-2.");
}

enum class Answer { OkButton, EnterKey, CancelButton, EscapeKey, CloseBox };

struct AnswerCase {
    const char* name;
    Answer answer;
    bool ticked;
};

class SmallDialogAnswer : public ::testing::TestWithParam<AnswerCase> {};

// The two key answers go to the given input box, as when the user is still typing in it; the
// others act on the dialog.
void give(SmallInputDialog& dialog, QWidget* box, Answer answer)
{
    switch (answer) {
    case Answer::OkButton: dialog.cmdOk->click(); break;
    case Answer::EnterKey: QTest::keyClick(box, Qt::Key_Return); break;
    case Answer::CancelButton: dialog.cmdCancel->click(); break;
    case Answer::EscapeKey: QTest::keyClick(box, Qt::Key_Escape); break;
    case Answer::CloseBox: dialog.close(); break;
    }
}

TEST_P(SmallDialogAnswer, TicksOkOnlyWhenConfirmedAndKeepsTheTypedText)
{
    const AnswerCase& c = GetParam();

    frmGoto go;
    // Starts opposite to the expected state, so the dialog has to set the box itself: a cancel
    // must clear a tick that is already there.
    go.chkOk->setChecked(!c.ticked);
    go.show();
    QTest::keyClicks(go.txtGoto, "42");
    give(go, go.txtGoto, c.answer);
    EXPECT_EQ(go.chkOk->isChecked(), c.ticked);
    EXPECT_FALSE(go.isVisible());
    EXPECT_EQ(go.txtGoto->text(), "42");

    frmTakeWidthHeight size;
    size.show();
    size.txtTakeWidth->setText("12.5");
    size.txtTakeHeight->setText("8");
    give(size, size.txtTakeHeight, c.answer);
    EXPECT_EQ(size.chkOk->isChecked(), c.ticked);
    EXPECT_EQ(size.txtTakeWidth->text(), "12.5");

    frmTakeDescription description;
    description.show();
    description.txtTakeDescription->setPlainText("Teak, polished");
    // This box takes several lines, yet plain Enter must confirm and add no line break, or the
    // text compared below would differ.
    give(description, description.txtTakeDescription, c.answer);
    EXPECT_EQ(description.chkOk->isChecked(), c.ticked);
    EXPECT_EQ(description.txtTakeDescription->toPlainText(), "Teak, polished");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SmallDialogAnswer,
    ::testing::Values(AnswerCase{"OkButton", Answer::OkButton, true}, AnswerCase{"EnterKey", Answer::EnterKey, true},
                      AnswerCase{"CancelButton", Answer::CancelButton, false},
                      AnswerCase{"EscapeKey", Answer::EscapeKey, false},
                      AnswerCase{"CloseBox", Answer::CloseBox, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DescriptionDialog, CtrlEnterStartsANewLineWithoutAnswering)
{
    frmTakeDescription dialog;
    dialog.show();
    QTest::keyClicks(dialog.txtTakeDescription, "Line one");
    // With Ctrl held, the same key breaks the line and the dialog stays open.
    QTest::keyClick(dialog.txtTakeDescription, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(dialog.txtTakeDescription, "Line two");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.txtTakeDescription->toPlainText(), "Line one\nLine two");
}

TEST(GotoDialog, CallerReadsTheAnswerAfterTheModalShow)
{
    frmGoto dialog;
    dialog.txtGoto->setText("7");
    // exec() blocks until the dialog is answered, so the answer is queued beforehand and runs once
    // the modal event loop starts. It replaces the 7 with 15 and confirms.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.txtGoto->setText("15");
        dialog.cmdOk->click();
    });
    dialog.exec();
    EXPECT_TRUE(dialog.confirmed());
    EXPECT_EQ(dialog.txtGoto->text(), "15");
}

}  // namespace
