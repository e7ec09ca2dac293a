/*
 * Checks two ways of ticking rows in a FlexGrid: clsSelForMasterCon over a master table, and the
 * frmMultipleSelect dialog over the sub-items of one item. In the first, ticks live in the grid
 * until selectToPrint writes them to the table's Tag column, and a later fill reads them back from
 * there. The tests therefore fill first, change ticks second, store third, and compare both grid
 * and table. In the dialog nothing is stored: the caller reads the ticked codes and the state of
 * chkOKCancel.
 */
#include "core/globals.h"
#include "core/ui/flexgrid.h"
#include "core/ui/multipleselect.h"
#include "core/ui/selformaster.h"
#include "support/fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

namespace {

// ---- tick grids over a master table (the users table carries a Tag) ----

class TickGridTest : public DbTest {
protected:
    // The codes run from 1 for Brass to 5 for 12 Tin, so order by code and order by name differ.
    // Several tests depend on that.
    void SetUp() override
    {
        DbTest::SetUp();
        int code = 1;
        for (const char* name : {"Brass", "Copper", "120 Steel", "Iron", "12 Tin"})
            sql("INSERT INTO \"User\" (Code, Name) VALUES (?, ?)", {code++, name});
    }
    // A chooser opening: every row, by name.
    void open(FlexGrid& grid) { sel.fillSelection("User", "Name", "Code", &grid, db, "Name", ""); }
    // Column 0 holds the tick, column 1 the name and column 2 the hidden code.
    QStringList ticked(const FlexGrid& grid) const
    {
        QStringList out;
        for (int r = 0; r < grid.rows(); ++r)
            if (grid.cellChecked(r, 0)) out << grid.textMatrix(r, 1);
        return out;
    }
    // The inner query sorts before group_concat joins the names, which keeps the expected text
    // stable. With no tagged row the result is NULL and the text is empty.
    QString taggedInTable() { return value("SELECT group_concat(Name, ',') FROM (SELECT Name FROM \"User\" WHERE Tag ORDER BY Name)").toString(); }
    int row(const FlexGrid& grid, const QString& name) const
    {
        for (int r = 0; r < grid.rows(); ++r)
            if (grid.textMatrix(r, 1) == name) return r;
        return -1;
    }

    clsSelForMasterCon sel;
    FlexGrid grid;
};

TEST_F(TickGridTest, FillListsDescriptionsWithHiddenIdsAndStoredTicks)
{
    sql("UPDATE \"User\" SET Tag = 1 WHERE Name = 'Iron'");
    open(grid);
    ASSERT_EQ(grid.rows(), 5);
    // A space sorts before the digit 0, so 12 Tin precedes 120 Steel. It was inserted last, hence
    // the code 5 in the hidden column.
    EXPECT_EQ(grid.textMatrix(0, 1), "12 Tin");
    EXPECT_EQ(grid.textMatrix(0, 2), "5");
    EXPECT_TRUE(grid.colHidden(2));
    EXPECT_EQ(ticked(grid), QStringList{"Iron"});
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_FALSE(sel.selectedAll());
}

TEST_F(TickGridTest, ATickWritesThatRowsTagOnlyAndSurvivesReopening)
{
    open(grid);
    grid.setRow(row(grid, "Copper"));
    // SelectItem flips the tick in the grid only. The table changes with the next call, whose
    // equal first and last row limit the write to this one row.
    sel.SelectItem(&grid);
    ASSERT_TRUE(sel.selectToPrint(true, "Code", grid.row(), grid.row(), &grid, "User", db));
    EXPECT_EQ(taggedInTable(), "Copper");

    FlexGrid again;
    open(again);
    EXPECT_EQ(ticked(again), QStringList{"Copper"});

    // Double-clicking the ticked row clears it, for that row only.
    sql("UPDATE \"User\" SET Tag = 1 WHERE Name = 'Iron'");
    // Iron was tagged directly in the table after this grid was filled, so the grid still shows it
    // unticked. Storing more than Copper's row would wipe that tag.
    again.setRow(row(again, "Copper"));
    sel.SelectItem(&again);
    // The tick is read after SelectItem has flipped it, so false is written here.
    ASSERT_TRUE(sel.selectToPrint(again.cellChecked(again.row(), 0), "Code", again.row(), again.row(), &again, "User", db));
    EXPECT_EQ(taggedInTable(), "Iron");
}

TEST_F(TickGridTest, AllAndNoneMarkEveryRowAndStoreIt)
{
    open(grid);
    sel.selectAll(true, &grid);
    ASSERT_TRUE(sel.selectToPrint(true, "Code", 0, grid.rows() - 1, &grid, "User", db));
    EXPECT_TRUE(sel.selectedAll());
    EXPECT_EQ(value("SELECT COUNT(*) FROM \"User\" WHERE Tag").toInt(), 5);
    sel.selectAll(false, &grid);
    // The rows are given from last to first, 4 to 0, and must cover the same five rows as 0 to 4.
    ASSERT_TRUE(sel.selectToPrint(false, "Code", grid.rows() - 1, 0, &grid, "User", db));
    EXPECT_EQ(value("SELECT COUNT(*) FROM \"User\" WHERE Tag").toInt(), 0);
    EXPECT_TRUE(ticked(grid).isEmpty());
}

TEST_F(TickGridTest, ABlockChosenBottomUpMarksTheSameRowsAsTopDown)
{
    open(grid);
    sel.selectSelRow(true, &grid, true, 3, 1);
    const QStringList bottomUp = ticked(grid);
    // The ticks of the first run must go, or the second comparison would succeed even if nothing
    // were marked.
    sel.selectAll(false, &grid);
    sel.selectSelRow(true, &grid, true, 1, 3);
    EXPECT_EQ(ticked(grid), bottomUp);
    EXPECT_EQ(bottomUp.size(), 3);
}

TEST_F(TickGridTest, TheSelectedBlockRunsFromTheCurrentRowToTheSelectionsOtherEnd)
{
    open(grid);
    grid.setSelectionMode(QAbstractItemView::ContiguousSelection);
    // The current row is the lower end, 3, and the selection reaches up to 1. Called without row
    // numbers, selectSelRow must find rows 1 to 3 from the grid itself.
    grid.setRow(3);
    grid.setRangeSelected(QTableWidgetSelectionRange(1, 0, 3, 2), true);
    sel.selectSelRow(true, &grid);
    EXPECT_EQ(ticked(grid).size(), 3);
    EXPECT_FALSE(grid.cellChecked(0, 0));
    EXPECT_FALSE(grid.cellChecked(4, 0));
}

TEST_F(TickGridTest, SearchesIgnoreCaseAndMatchTheBeginning)
{
    open(grid);
    sel.searchDescription("br", &grid);
    EXPECT_EQ(grid.textMatrix(grid.row(), 1), "Brass");
    EXPECT_EQ(grid.col(), 1);
    // A search without a match leaves the current row where it was.
    sel.searchDescription("zz", &grid);
    EXPECT_EQ(grid.textMatrix(grid.row(), 1), "Brass");
    // In code order "120 Steel" comes before "12 Tin": the first row beginning with "12" wins.
    sel.fillSelection("User", "Name", "Code", &grid, db, "Code", "");
    // The search runs over column 1 as text, so the number 12 also matches the beginning of "120
    // Steel".
    sel.searchCode(12, &grid, 1);
    EXPECT_EQ(grid.textMatrix(grid.row(), 1), "120 Steel");
}

TEST_F(TickGridTest, SelectNoneClearsEveryTag)
{
    sql("UPDATE \"User\" SET Tag = 1");
    ASSERT_TRUE(sel.SelectNoneToPrint("User", db));
    EXPECT_EQ(value("SELECT COUNT(*) FROM \"User\" WHERE Tag").toInt(), 0);
}

TEST_F(TickGridTest, AnEmptyTableGivesAnEmptyGridAndClearsSelectedAll)
{
    sql("DELETE FROM \"User\"");
    // The flag is set beforehand so that the test shows the fill resetting it, even when there is
    // no row to read.
    sel.setSelectedAll(true);
    open(grid);
    EXPECT_EQ(grid.rows(), 0);
    EXPECT_FALSE(sel.selectedAll());
}

TEST_F(TickGridTest, AFailingWriteIsReportedAndChangesNothing)
{
    open(grid);
    EXPECT_FALSE(sel.selectToPrint(true, "Code", 0, 4, &grid, "NoSuchTable", db));
    // Here the function shows the failure itself, with its own name at the end, and also returns
    // false.
    EXPECT_TRUE(messages.last().endsWith("in module:selectToPrint"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM \"User\" WHERE Tag").toInt(), 0);
}

struct ConditionCase {
    const char* name;
    // One entry for each grid row, from the top.
    QVector<bool> ticks;
    bool selectedAll;
    const char* sql;
    int binds;
};

class SelectedConditionTest : public TickGridTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(SelectedConditionTest, RestrictsToTheTickedRowsOnly)
{
    const ConditionCase& c = GetParam();
    // Filled in code order, so entry i of the ticks belongs to code i + 1: true, false, true
    // selects codes 1 and 3 and needs two bound values.
    sel.fillSelectionForEntry("User", "Name", "Code", &grid, db, "ORDER BY Code", "");
    sel.setSelectedAll(c.selectedAll);
    const auto cond = sel.selectedItemCondition(c.ticks, &grid, "Code = ");
    EXPECT_EQ(cond.sql.toStdString(), c.sql);
    EXPECT_EQ(cond.binds.size(), c.binds);
}

// With all five rows ticked no restriction is needed, so the text is empty. The selected-all flag
// outweighs the ticks: one tick together with the flag also gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Conditions, SelectedConditionTest,
    ::testing::Values(ConditionCase{"TwoTicked", {true, false, true, false, false}, false, " WHERE Code = ? OR Code = ?", 2},
                      ConditionCase{"NoneTicked", {false, false, false, false, false}, false, "", 0},
                      ConditionCase{"AllTicked", {true, true, true, true, true}, false, "", 0},
                      ConditionCase{"SelectedAll", {true, false, false, false, false}, true, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the sub-item multi-select list ----

class MultipleSelectTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The item tables as the quotation window reads them.
        sql("CREATE TABLE IF NOT EXISTS MItemMaster (Code INTEGER, Name TEXT COLLATE NOCASE)");
        sql("CREATE TABLE IF NOT EXISTS MSubItem (MainItemCode TEXT, ItemCode TEXT)");
        sql("INSERT INTO MItemMaster (Code, Name) VALUES (10, 'Tap'), (11, 'Pipe'), (12, 'Bend')");
        // Item 77 has no row in MItemMaster, which makes it the missing item of the first test.
        // The codes are text here but integers in the master table, so the lookup has to match
        // across both types.
        sql("INSERT INTO MSubItem (MainItemCode, ItemCode) VALUES ('5', '11'), ('5', '12'), ('5', '77'), ('6', '10')");
    }
    frmMultipleSelect window;
};

TEST_F(MultipleSelectTest, ListsTheSubItemsOfTheMainItemWithMissingItemsUnnamed)
{
    window.fillSelection("5");
    ASSERT_EQ(window.msgName->rows(), 3);
    EXPECT_EQ(window.msgName->textMatrix(0, 1), "Pipe");
    // A sub-item without a master row keeps its line and its code; only the name is empty.
    EXPECT_EQ(window.msgName->textMatrix(2, 1), "");
    EXPECT_EQ(window.msgName->textMatrix(2, 2), "77");
    EXPECT_TRUE(window.msgName->colHidden(2));
}

TEST_F(MultipleSelectTest, ClicksToggleTicksAndOkHandsTheTickedCodes)
{
    window.fillSelection("5");
    window.show();
    // An item view takes its mouse events on the viewport, and visualItemRect answers in the
    // viewport's coordinates. The window is shown first so that the rows have been laid out.
    const auto click = [&](int row) {
        QTest::mouseClick(window.msgName->viewport(), Qt::LeftButton, {},
                          window.msgName->visualItemRect(window.msgName->item(row, 1)).center());
    };
    click(0);
    click(2);
    click(1);
    // The second click on row 1 takes its tick back, so 12 is missing from the codes and rows 0
    // and 2 remain.
    click(1);
    EXPECT_EQ(window.tickedCodes(), QStringList({"11", "77"}));
    window.cmdOK->click();
    EXPECT_TRUE(window.chkOKCancel->isChecked());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(MultipleSelectTest, CancelLeavesTheResultUnticked)
{
    window.fillSelection("5");
    window.show();
    // A ticked row does not matter on Cancel: the caller must look at chkOKCancel before using any
    // codes.
    window.msgName->setCellChecked(0, 0, true);
    window.cmdCancel->click();
    EXPECT_FALSE(window.chkOKCancel->isChecked());
}

TEST_F(MultipleSelectTest, AMainItemWithoutSubItemsGivesAnEmptyList)
{
    window.fillSelection("99");
    EXPECT_EQ(window.msgName->rows(), 0);
    EXPECT_TRUE(window.tickedCodes().isEmpty());
}

}  // namespace
