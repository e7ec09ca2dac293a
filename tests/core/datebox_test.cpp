/*
 * Drives a DateBox with simulated keys in an active window and checks which date it holds
 * afterwards. The tests type over a starting date and end the entry with Tab, Return or an Alt
 * shortcut. A text that reads as a date replaces the old one; any other brings the old date back
 * and raises one message, which the tests read from the fixture's messages list.
 */
#include "core/ui/datebox.h"
#include "support/fixture.h"
#include "support/params.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A date box holding 17/12/2026 in an active window, with a box after it and a button
// whose Alt+S shortcut reads the date as a Save would.
class DateBoxTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        auto* column = new QVBoxLayout(&window);
        box = new DateBox(&window);
        next = new QLineEdit(&window);
        save = new QPushButton(QStringLiteral("&Save"), &window);
        column->addWidget(box);
        column->addWidget(next);
        column->addWidget(save);
        // The date is read at the moment of the click, so saved shows whether the typed text had
        // already been taken by then.
        QObject::connect(save, &QPushButton::clicked, [this] { saved << box->date(); });
        box->setDate(QDate(2026, 12, 17));
        window.show();
        window.activateWindow();
        // Keyboard focus and shortcuts work only in an active window, so the focus is set after
        // this wait. A failure here ends the test before its body runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus();
    }
    // Types over the box's text as a user does after entering it.
    void typeOver(const QString& keys)
    {
        box->selectAll();
        // Needed for the Blank case: keyClicks sends nothing for an empty text, so without Delete
        // the old date would stay in the box.
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, keys);
    }

    QWidget window;
    DateBox* box = nullptr;
    QLineEdit* next = nullptr;
    QPushButton* save = nullptr;
    QList<QDate> saved;
};

struct TypedCase {
    const char* name;
    const char* typed;
    QDate expected;  // invalid: refused
};

class DateBoxTypingTest : public DateBoxTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(DateBoxTypingTest, LeavingTheBoxTakesTheTypedDateOrRefusesItAndKeepsTheOldOne)
{
    const TypedCase& c = GetParam();
    typeOver(c.typed);
    QTest::keyClick(box, Qt::Key_Tab);
    if (c.expected.isValid()) {
        EXPECT_EQ(box->date(), c.expected);
        // The text is rewritten in full form: 1/4/2026 and 01042026 both have to read 01/04/2026
        // afterwards.
        EXPECT_EQ(box->text(), c.expected.toString("dd/MM/yyyy"));
        // The streamed message is evaluated only when the check fails, so last() is not called on
        // an empty list.
        EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    } else {
        EXPECT_EQ(box->date(), QDate(2026, 12, 17));
        EXPECT_EQ(box->text(), "17/12/2026");
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.last().startsWith(QString(c.typed) + " is not a date."))
            << messages.last().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateBoxTypingTest,
    ::testing::Values(TypedCase{"DayMonthYear", "01/04/2026", QDate(2026, 4, 1)},
                      TypedCase{"SingleDigitDayAndMonth", "1/4/2026", QDate(2026, 4, 1)},
                      TypedCase{"EightDigits", "01042026", QDate(2026, 4, 1)},
                      TypedCase{"LeapDay", "29/02/2028", QDate(2028, 2, 29)},
                      TypedCase{"LettersAndDashesAreNotTyped", "0a1-/04/20x26", QDate(2026, 4, 1)},
                      TypedCase{"ThirtyFirstOfFebruary", "31/02/2026", QDate()},
                      TypedCase{"LeapDayOfAnOrdinaryYear", "29/02/2026", QDate()},
                      TypedCase{"ThirteenthMonth", "01/13/2026", QDate()},
                      TypedCase{"TwoDigitYear", "01/04/26", QDate()},
                      TypedCase{"Blank", "", QDate()}),
    caseName<TypedCase>);

TEST_F(DateBoxTest, EnterTakesTheTypedDate)
{
    typeOver("15/08/2026");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->date(), QDate(2026, 8, 15));
}

TEST_F(DateBoxTest, AltShortcutRunsWithTheTypedDateAndNotAtAllWithAnImpossibleOne)
{
    typeOver("31/02/2026");
    // The focus is still in the box here, so the shortcut itself has to make the box take or
    // refuse its text.
    QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(box->text(), "17/12/2026");
    typeOver("01/04/2026");
    QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !saved.isEmpty(); }));
    // One entry, not two: the first Alt+S, pressed over 31/02/2026, must not have clicked the
    // button.
    EXPECT_EQ(saved, QList<QDate>{QDate(2026, 4, 1)});
}

}  // namespace
