/*
 * Searches income and expense vouchers by text, first through the store function and then through
 * the search window. The fixture stores one income voucher, one expense voucher and one replaced
 * version that must stay out of the results. gridFor() runs the search and turns what it finds
 * into grid rows: matching lines, then a "Party Name" caption row, then the vouchers whose party
 * matches. The window tests type into the box, click Show and read the same layout below a heading
 * row.
 */
#include "accounts/incomeexpensestore.h"
#include "accounts/ui/incomeexpensefields.h"
#include "accounts/ui/incomeexpenseswindow.h"
#include "accounts/ui/searchincomeexpensewindow.h"
#include "core/ui/flexgrid.h"
#include "incomeexpensetest.h"
#include "support/params.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

using namespace accounts;

namespace {

// Rows of the result grid as "kind number description amount" texts.
QStringList described(const QVector<QStringList>& rows)
{
    QStringList out;
    // Leaves out the serial (0), the date (3) and the hidden Code (6), which the tests check
    // separately where they matter.
    for (const QStringList& r : rows) out << QStringList{r[1], r[2], r[4], r[5]}.join(u'|');
    return out;
}

class IncomeExpenseSearch : public IncomeExpenseTest {
protected:
    void SetUp() override
    {
        IncomeExpenseTest::SetUp();
        addHeader(true, 1, 1, {{"PartyName", "Rent House"}, {"Address1", "Main Rd"}, {"TotalAmount", 12.5}});
        addLine(true, 1, 2, 1, "Shop rent", 12.5);
        addHeader(false, 1, 1, {{"PartyName", "Cash"}, {"TotalAmount", 300}});
        addLine(false, 1, 1, 2, "Wages", 100);
        addLine(false, 1, 2, 1, "Godown RENT", 200);
        // A replaced version and its lines are never listed.
        addHeader(false, 2, 2, {{"PartyName", "Rent Old"}, {"IsInUse", 0}});
        addLine(false, 2, 1, 1, "old rent", 5, 0);
    }
    QVector<QStringList> gridFor(const QString& text) { return foundGridRows(okValue(searchIncomeExpense(db, text))); }
};

// "rent" also matches "RENT", so letter case does not count. The caption row shows no serial but
// still uses up number 3, so the voucher after it is 4.
TEST_F(IncomeExpenseSearch, LinesThenThePartyNameRowThenVouchersNumberedAcrossIt)
{
    const QVector<QStringList> rows = gridFor("rent");
    EXPECT_EQ(described(rows), (QStringList{"Income|1|Shop rent|12.5", "Expense|1|Godown RENT|200", "|Party Name||", 
                                            "Income|1|Rent House - Main Rd  |12.5"}));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[2][2], "Party Name");
    QStringList sn;
    for (const QStringList& r : rows) sn << r[0];
    EXPECT_EQ(sn, (QStringList{"1", "2", "", "4"}));
    EXPECT_EQ(rows[0][3], "01/04/2024");
    EXPECT_EQ(rows[1][6], "1") << "the hidden column holds the voucher's Code";
}

TEST_F(IncomeExpenseSearch, ThreeLinesAndTwoVouchersGiveOneToThreeThenFiveAndSix)
{
    addHeader(false, 3, 3, {{"PartyName", "Rent Payer"}});
    QStringList sn;
    // The blanks around the text are dropped before matching; "Shop rent" does not contain " rent
    // " yet is still found.
    for (const QStringList& r : gridFor(" rent ")) sn << r[0];
    EXPECT_EQ(sn, (QStringList{"1", "2", "", "4", "5"}));
    // A third line pushes the caption to the fourth place, so the vouchers move from 4 and 5 to 5
    // and 6.
    addLine(false, 3, 1, 1, "rent advance", 1);
    sn.clear();
    for (const QStringList& r : gridFor("rent")) sn << r[0];
    EXPECT_EQ(sn, (QStringList{"1", "2", "3", "", "5", "6"}));
}

TEST_F(IncomeExpenseSearch, BlankTextListsEveryInUseLineAndVoucher)
{
    const IncomeExpenseFound found = okValue(searchIncomeExpense(db, "   "));
    EXPECT_EQ(found.lines.size(), 3);
    EXPECT_EQ(found.vouchers.size(), 2);
}

// Both characters are wildcards in an SQL LIKE pattern. Left unescaped, either would match each
// description that is not empty instead of just the one holding it.
TEST_F(IncomeExpenseSearch, PercentAndUnderscoreAreMatchedLiterally)
{
    addLine(true, 1, 3, 1, "50% off", 1);
    addLine(true, 1, 4, 1, "a_b", 1);
    EXPECT_EQ(described(gridFor("%")), (QStringList{"Income|1|50% off|1", "|Party Name||"}));
    EXPECT_EQ(described(gridFor("_")), (QStringList{"Income|1|a_b|1", "|Party Name||"}));
}

TEST_F(IncomeExpenseSearch, NothingFoundLeavesThePartyNameRowAlone)
{
    EXPECT_EQ(described(gridFor("nowhere")), QStringList{"|Party Name||"});
}

TEST_F(IncomeExpenseSearch, OneNumberInTwoPeriodsListsTheGreaterPeriodFirst)
{
    // Voucher number 1 now exists in two periods, under Codes 1 and 10. Period 9 is the greater,
    // so its line comes first, and the Code in column 6 tells the two apart.
    addHeader(false, 10, 1, {{"ExhibitionCode", 9}, {"Date", "2025-01-02"}});
    addLine(false, 10, 1, 2, "Wages later", 70);
    const QVector<QStringList> rows = gridFor("wages");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0][4], "Wages later");
    EXPECT_EQ(rows[0][3], "02/01/2025");
    EXPECT_EQ(rows[0][6], "10");
    EXPECT_EQ(rows[1][4], "Wages");
    EXPECT_EQ(rows[1][6], "1");
}

class SearchWindow : public IncomeExpenseSearch {
protected:
    void TearDown() override
    {
        // openCurrentRow() leaves its voucher window open as a top-level widget. It is deleted
        // here, while the database is still up.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmIncomeExpenses*>(w)) delete w;
        delete window;
        IncomeExpenseSearch::TearDown();
    }
    void search(const QString& text)
    {
        window->txtSearch->setText(text);
        window->cmdShow->click();
    }
    // Made together with the fixture object, so before SetUp adds the rows. The search runs only
    // on Show, by which time the rows are there.
    frmSearchIncomeExpense* window = new frmSearchIncomeExpense;
};

TEST_F(SearchWindow, TheBoxKeepsBlanksAloneAndIsTrimmedWhenItHoldsText)
{
    search("   ");
    EXPECT_EQ(window->txtSearch->text(), "   ");
    // One heading, three lines, the caption and two vouchers.
    EXPECT_EQ(window->msgItem->rows(), 1 + 3 + 1 + 2);
    search("  rent ");
    EXPECT_EQ(window->txtSearch->text(), "rent");
    EXPECT_EQ(window->msgItem->rows(), 1 + 4);
    EXPECT_EQ(window->msgItem->textMatrix(0, 1), "Inc. / Exp.");
}

TEST_F(SearchWindow, DoubleClickOpensTheExpenseViewOnlyAndCaptionRowsOpenNothing)
{
    insertRow("MParty", {{"Code", 7}, {"Name", "Ravi Stores"}, {"AccountTypeCode", 3}});
    // Blank text fills seven rows: the heading in 0, lines in 1 to 3, the caption in 4, the income
    // voucher in 5 and the expense voucher in 6.
    search("");
    window->msgItem->setRow(4);  // the "Party Name" row
    EXPECT_EQ(window->msgItem->textMatrix(4, 2), "Party Name");
    // The handler is called directly because the test needs the window it returns; a caption row
    // gives null.
    EXPECT_EQ(window->openCurrentRow(), nullptr);
    window->msgItem->setRow(6);  // the expense voucher
    frmIncomeExpenses* opened = window->openCurrentRow();
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(opened->m_blnIsIncome);
    EXPECT_EQ(opened->windowTitle(), "Expense  -View");
    EXPECT_EQ(opened->fraDetail->code(), "1");
    // The heading and the two lines of expense voucher 1.
    EXPECT_EQ(opened->msgItem->rows(), 3);
    EXPECT_FALSE(opened->form->cmdAdd->isVisible());
    EXPECT_FALSE(opened->form->cmdModify->isVisible());
    EXPECT_FALSE(opened->form->cmdDelete->isVisible());
    EXPECT_TRUE(opened->form->cmdClose->isVisible());
}

}  // namespace
