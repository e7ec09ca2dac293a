/*
 * Drives key filters, drop-down fillings, window placement and a list grid's type-ahead through
 * live Qt widgets, and checks what the user would see. Filter and centring rules are tables of
 * cases, run once for each row. The list tests share a fixture that stands in for a master window:
 * the typed text goes into each search and comes back from it, until the reset timer clears it. A
 * manual clock moves that timer, so the two-second limit is tested without waiting.
 */
#include "core/clock.h"
#include "core/keyfilters.h"
#include "core/typeahead.h"
#include "core/ui/flexgrid.h"
#include "core/ui/inputfeel.h"
#include "core/ui/navigation.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// ---- key filters ----

struct KeyCase {
    const char* name;
    int key;
    int number;  // what checkForNumber gives
    int digit;   // what checkForDigit gives
};

class KeyFilterTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyFilterTest, LetsThroughOnlyItsCharacters)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(checkForNumber(c.key), c.number);
    EXPECT_EQ(checkForDigit(c.key), c.digit);
}

// A filter gives back the key it lets through and 0 for one it swallows. Backspace (8) passes
// both, or a filtered box could not be corrected; Enter and Tab give 0 like a letter.
INSTANTIATE_TEST_SUITE_P(Keys, KeyFilterTest,
                         ::testing::Values(KeyCase{"Seven", '7', '7', '7'}, KeyCase{"Point", '.', '.', 0},
                                           KeyCase{"Minus", '-', '-', 0}, KeyCase{"Backspace", 8, 8, 8},
                                           KeyCase{"LetterA", 'a', 0, 0}, KeyCase{"Enter", 13, 0, 0},
                                           KeyCase{"Tab", 9, 0, 0}, KeyCase{"Blank", ' ', 0, 0},
                                           KeyCase{"NotAscii", 0x20B9, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputFeelTest, NumberBoxSwallowsLettersButKeepsNumbersAndEditing)
{
    QLineEdit box;
    attachKeyFilter(&box, KeyFilterKind::Number);
    QTest::keyClicks(&box, "-1a2.5x");
    EXPECT_EQ(box.text(), "-12.5");
    // The filter judges keys, not the text they leave: "-12." may stand although no digit follows
    // the point.
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "-12.");
}

TEST(InputFeelTest, DigitBoxSwallowsPointAndMinus)
{
    QLineEdit box;
    attachKeyFilter(&box, KeyFilterKind::Digit);
    QTest::keyClicks(&box, "-1.2");
    EXPECT_EQ(box.text(), "12");
}

TEST(InputFeelTest, BoxSelectsItsWholeTextOnFocus)
{
    QWidget window;
    auto* first = new QLineEdit("first", &window);
    auto* box = new QLineEdit("12.50", &window);
    first->move(0, 0);
    box->move(0, 40);
    selectWholeTextOnFocus(box);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The box must gain focus from another widget: setFocus on one that already has it sends no
    // focus event, and nothing would be selected.
    first->setFocus();
    box->setFocus();
    // Lets a selection queued behind the focus event run before it is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(box->selectedText(), "12.50");
}

// ---- drop-down fillings ----

TEST(DropDownTest, FillNumberGivesPlainNumbersAndClearsFirst)
{
    QComboBox list;
    list.addItem("old");
    FillNumber(&list, 1, 24);
    ASSERT_EQ(list.count(), 24);
    EXPECT_EQ(list.itemText(0), "1");
    EXPECT_EQ(list.itemText(23), "24");
    // An end below the start is an empty range, yet the 24 earlier entries still go.
    FillNumber(&list, 5, 4);
    EXPECT_EQ(list.count(), 0);
}

TEST(DropDownTest, FillSalutationAppendsWithoutClearing)
{
    QComboBox list;
    fillSalutation(&list);
    fillSalutation(&list);
    // One filling is seven entries, so the second starts again with "Mrs." at index 7; a caller
    // that fills twice gets duplicates.
    ASSERT_EQ(list.count(), 14);
    EXPECT_EQ(list.itemText(0), "Mrs.");
    EXPECT_EQ(list.itemText(6), "Shree");
    EXPECT_EQ(list.itemText(7), "Mrs.");
}

// ---- placement ----

struct CentreCase {
    const char* name;
    QSize area, window;
    QPoint expected;
};

class CentreTest : public ::testing::TestWithParam<CentreCase> {};

TEST_P(CentreTest, CentresOrSitsAtTheTopLeft)
{
    const CentreCase& c = GetParam();
    EXPECT_EQ(centredPosition(c.area, c.window), c.expected);
}

// Each axis is halved on its own: (1000 - 400) / 2 = 300 and (800 - 300) / 2 = 250. A window
// larger than the area would get a negative offset, (800 - 900) / 2 = -50, and is put at 0 so its
// top left corner stays reachable.
INSTANTIATE_TEST_SUITE_P(Windows, CentreTest,
                         ::testing::Values(CentreCase{"Smaller", {1000, 800}, {400, 300}, {300, 250}},
                                           CentreCase{"LargerThanTheScreen", {800, 600}, {1000, 700}, {0, 0}},
                                           CentreCase{"WiderOnly", {800, 600}, {900, 200}, {0, 200}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlacementTest, AChildWindowIsCentredInTheMainWindowsInnerArea)
{
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    auto* child = new QWidget;
    QMdiSubWindow* sub = area.addSubWindow(child);
    sub->resize(400, 300);
    sub->show();
    // Takes the inner widget but moves the sub-window that addSubWindow wrapped round it.
    CenterChild(child);
    const QSize inner = area.viewport()->size();
    EXPECT_EQ(sub->pos(), QPoint((inner.width() - sub->frameGeometry().width()) / 2,
                                 (inner.height() - sub->frameGeometry().height()) / 2));
}

// ---- list grid navigation and type-ahead ----

// A master window's list: a search box over a name grid, with the reset timer whose
// tick forgets the typed text.
class MasterListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is shared by the whole process, so TearDown must hand it back to the system or
        // later tests would run on a standing one.
        Clock::useManual();
        grid.setCols(2);
        for (const char* name : {"ASHOK", "BATA", "BRASS", "BROWN", "CANVAS", "CARE", "DELTA"})
            grid.addRow({name, "x"});
        grid.resize(200, 400);
        grid.show();
        grid.setRow(0);
        // Stops itself after one tick; the next key that is searched starts it again.
        timer.onTick = [this]() {
            buffer.clear();
            timer.stop();
        };
    }
    void TearDown() override { Clock::useSystem(); }

    // The search box's key-press handler of a master window.
    void type(int key)
    {
        // findInMaster changes its key argument: 0 once it has used the key, unchanged when the
        // key is left to the box. lastKey therefore has to be read after the call.
        buffer = findInMaster(key, buffer, &box, &timer, &grid, 0);
        lastKey = key;
    }
    QString current() const { return grid.textMatrix(grid.row(), 0); }

    FlexGrid grid;
    QLineEdit box;
    ResetTimer timer;
    QString buffer;
    int lastKey = -1;
};

TEST_F(MasterListTest, TwoKeysWithinTwoSecondsSearchTheirJoinedText)
{
    type('b');
    Clock::advance(1500);
    type('r');
    EXPECT_EQ(box.text(), "BR");
    EXPECT_EQ(current(), "BRASS");
    EXPECT_EQ(lastKey, 0);
}

TEST_F(MasterListTest, AKeyAfterTwoSecondsStartsANewSearch)
{
    type('b');
    type('r');
    // Exactly 2000 ms is already too late to join: the limit itself counts as expired.
    Clock::advance(2000);
    type('c');
    EXPECT_EQ(buffer, "C");
    EXPECT_EQ(box.text(), "C");
    EXPECT_EQ(current(), "CANVAS");
}

TEST_F(MasterListTest, TheTwoSecondsCountFromTheLastKey)
{
    type('b');
    Clock::advance(1500);
    type('r');
    Clock::advance(1500);
    // 3000 ms after 'b' but only 1500 after 'r', so the text survives because 'r' restarted the
    // count.
    type('o');
    EXPECT_EQ(buffer, "BRO");
    EXPECT_EQ(current(), "BROWN");
}

TEST_F(MasterListTest, BackspaceDropsTheLastLetterAndSearchesAgain)
{
    type('b');
    type('r');
    // From BRASS back up to BATA: the shorter text is searched from the top of the list, not from
    // the current row.
    type(8);
    EXPECT_EQ(buffer, "B");
    EXPECT_EQ(box.text(), "B");
    EXPECT_EQ(current(), "BATA");
    EXPECT_EQ(box.cursorPosition(), 1);
}

TEST_F(MasterListTest, BackspaceOnAnEmptyBufferAndEnterAreLeftToTheBox)
{
    type(8);
    EXPECT_EQ(lastKey, 8);
    type(13);
    EXPECT_EQ(lastKey, 13);
    // Nothing was typed, so there is nothing to forget and no timer runs.
    EXPECT_FALSE(timer.isActive());
}

TEST_F(MasterListTest, ATextNoRowBeginsWithLeavesTheCurrentRow)
{
    type('c');
    type('z');
    EXPECT_EQ(current(), "CANVAS");
    EXPECT_EQ(box.text(), "CZ");
}

TEST_F(MasterListTest, SearchIgnoresCaseAndPutsTheRowOnTop)
{
    searchDescription("de", &grid, 0);
    EXPECT_EQ(current(), "DELTA");
    // An empty text leads back to the first row, here from DELTA in row 6.
    searchDescription("", &grid, 0);
    EXPECT_EQ(grid.row(), 0);
}

TEST_F(MasterListTest, ArrowsChangeNothingAtEitherEnd)
{
    GoUpOrDownInMsg(&grid, keys::kUp);
    EXPECT_EQ(grid.row(), 0);
    GoUpOrDownInMsg(&grid, keys::kDown);
    EXPECT_EQ(grid.row(), 1);
    grid.setRow(6);
    GoUpOrDownInMsg(&grid, keys::kDown);
    EXPECT_EQ(grid.row(), 6);
    GoUpOrDownInMsg(&grid, 37);  // left arrow: nothing
    EXPECT_EQ(grid.row(), 6);
}

TEST_F(MasterListTest, UpStopsBelowTheHeadingRow)
{
    // Row 0 becomes the heading, which makes row 1 the highest that Up may reach.
    grid.setFixedRows(1);
    grid.setTextMatrix(0, 0, "Name");
    grid.setRow(1);
    GoUpOrDownInMsg(&grid, keys::kUp);
    EXPECT_EQ(grid.row(), 1);
}

TEST(GridScrollTest, AGridOneRowHighScrollsUntilTheCurrentRowIsOnTop)
{
    FlexGrid grid;
    grid.setCols(1);
    grid.setColWidth(0, 50);
    for (int i = 0; i < 10; ++i) grid.addRow({QString::number(i)});
    // Otherwise setRow could bring row 4 into view itself and leave msgRowColChange nothing to do.
    grid.setAutoScroll(false);
    grid.show();
    // Room for one row plus the frame above and below, so a row is visible only when it is the top
    // one.
    grid.resize(120, grid.rowHeight(0) + 2 * grid.frameWidth());
    grid.setRow(4);
    grid.setTopRow(0);
    ASSERT_FALSE(grid.rowIsVisible(4));
    msgRowColChange(&grid);
    EXPECT_EQ(grid.topRow(), 4);
    EXPECT_TRUE(grid.rowIsVisible(4));
}

}  // namespace
