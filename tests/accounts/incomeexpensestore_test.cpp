/*
 * Checks the store functions that save, load, walk and look up vouchers, without a window. A save
 * never overwrites: it writes a header and lines under a new Code, and a changed voucher keeps its
 * number while its old rows get IsInUse = 0. Code therefore names one version, and the number
 * names the voucher within its period. Income and expenses have separate tables with separate
 * counts. The tests save or insert rows, then compare the tables themselves with what the load and
 * walk functions return.
 */
#include "accounts/incomeexpensestore.h"
#include "core/db.h"
#include "incomeexpensetest.h"
#include "support/params.h"

#include <functional>

using namespace accounts;

namespace {

using IncomeExpenseStore = IncomeExpenseTest;

// The kind in the context picks the expense tables, and the period is the one in which the voucher
// gets its number.
IncomeExpenseContext expenses(const QString& user = "5")
{
    return {IncomeExpenseKind::Expense, kPeriod, user};
}

struct CheckCase {
    const char* name;
    // Applied to a filled voucher just before the save, so each case differs from a complete
    // voucher in one respect.
    std::function<void(IncomeExpenseVoucher&)> change;
    QString refusal;  // "" when the save goes through
    int line;         // the line the refusal focuses, -1 for none
};
// GoogleTest finds this overload by its name and prints the case's name on failure; without it the
// struct would appear as raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class IncomeExpenseChecks : public IncomeExpenseTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(IncomeExpenseChecks, RefuseOrSave)
{
    IncomeExpenseVoucher v = filledVoucher();
    GetParam().change(v);
    const SaveResult saved = saveIncomeExpense(db, v, expenses());
    if (GetParam().refusal.isEmpty()) {
        EXPECT_TRUE(saved.ok) << cannotSaveText(saved.reasons).toStdString();
        return;
    }
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(cannotSaveText(saved.reasons), GetParam().refusal);
    // value(0) gives a default entry when the list is empty, so a missing reason fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(saved.reasons.value(0).line, GetParam().line);
    // The checks must come before any write: a refused voucher leaves neither a header nor lines.
    EXPECT_EQ(rows("ExpenseMain"), 0);
    EXPECT_EQ(rows("ExpenseSub"), 0);
}

// The cases mark where the checks end. An empty name is refused, but one made of blanks passes. A
// head is demanded only where there is an amount, so a line with a note and zero passes. A voucher
// may also have no lines at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, IncomeExpenseChecks,
    ::testing::Values(
        CheckCase{"EmptyNameIsRefused", [](IncomeExpenseVoucher& v) { v.partyName.clear(); },
                  "Cannot save - \rName cannot be blank\r", -1},
        CheckCase{"NameOfBlanksPasses", [](IncomeExpenseVoucher& v) { v.partyName = "   "; }, "", -1},
        CheckCase{"AmountWithoutHeadIsRefusedOnItsLine",
                  [](IncomeExpenseVoucher& v) { v.lines.append(ieLine(0, 50)); },
                  "Cannot save - \rHead cannot be blank\r", 2},
        CheckCase{"ZeroAmountWithoutHeadPasses",
                  [](IncomeExpenseVoucher& v) { v.lines.insert(0, ieLine(0, 0, "note")); }, "", -1},
        CheckCase{"NoLinesPasses", [](IncomeExpenseVoucher& v) { v.lines.clear(); }, "", -1},
        CheckCase{"AccountAndChequeMayBeEmpty",
                  [](IncomeExpenseVoucher& v) {
                      v.accountCode.clear();
                      v.chequeNo.clear();
                  },
                  "", -1}),
    caseName<CheckCase>);

TEST_F(IncomeExpenseStore, SavedVoucherHoldsItsFieldsTheLinesSumAndOnlyLinesWithAHead)
{
    IncomeExpenseVoucher v = filledVoucher();
    v.partyName = "Ravi Stores";
    v.address1 = "Market Road";
    v.accountCode = "7";
    v.chequeNo = "CH-9";
    v.chequeDate = QDate(2024, 3, 30);
    // Serials follow the grid: the row without a head leaves a gap.
    v.lines = {ieLine(1, 100), ieLine(0, 0, "no head"), ieLine(2, 50.5), ieLine(3, 0.25)};
    const SaveResult saved = saveIncomeExpense(db, v, expenses());
    ASSERT_TRUE(saved.ok) << saved.failure.description.toStdString();
    EXPECT_EQ(saved.number, "1");
    EXPECT_EQ(value("SELECT TotalAmount FROM ExpenseMain WHERE Code = ?", {saved.code}).toDouble(), 150.75);
    // Each pair is serial:head. The Name column of a line holds the voucher's number, here 1.
    EXPECT_EQ(value("SELECT group_concat(SlNo || ':' || IncomeExpenseCode, ',') FROM ExpenseSub WHERE Code = ? "
                    "AND IsInUse = 1 AND Name = 1",
                    {saved.code})
                  .toString(),
              "1:1,3:2,4:3");
    EXPECT_EQ(rows("IncomeMain"), 0) << "an expense never touches the income tables";
    const std::optional<IncomeExpenseVoucher> stored =
        okValue(loadIncomeExpense(db, IncomeExpenseKind::Expense, saved.code));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->partyName, "Ravi Stores");
    EXPECT_EQ(stored->address1, "Market Road");
    EXPECT_EQ(stored->accountCode, "7");
    EXPECT_EQ(stored->chequeNo, "CH-9");
    EXPECT_EQ(stored->chequeDate, QDate(2024, 3, 30));
    EXPECT_EQ(stored->date, kToday);
    ASSERT_EQ(stored->lines.size(), 3);
    // After loading, the skipped line is gone from the list, so index 1 is the Wages line that was
    // entered third.
    EXPECT_EQ(stored->lines[1].headName, "Wages");
    EXPECT_EQ(stored->lines[1].amount, 50.5);
}

// A user code of blanks counts as none. The inner query sorts by Code so that the joined text
// follows the order of the saves.
TEST_F(IncomeExpenseStore, UserCodeIsStoredOr9999WhenBlank)
{
    ASSERT_TRUE(saveIncomeExpense(db, filledVoucher(), expenses("5")).ok);
    ASSERT_TRUE(saveIncomeExpense(db, filledVoucher(), expenses("  ")).ok);
    EXPECT_EQ(value("SELECT group_concat(UserCode, ',') FROM (SELECT UserCode FROM ExpenseMain ORDER BY Code)").toString(),
              "5,9999");
}

// The Code continues from the highest in the expense tables, whatever its period and even if that
// row was replaced: 41 gives 42. The number looks only at the voucher's own period, which is still
// empty, so it starts at 1.
TEST_F(IncomeExpenseStore, FirstVoucherOfANewPeriodIsOneWhileCodeContinues)
{
    addHeader(false, 40, 12, {{"ExhibitionCode", 2}});
    addHeader(false, 41, 13, {{"ExhibitionCode", 2}, {"IsInUse", 0}});
    addHeader(true, 90, 1);  // the income tables count apart
    const SaveResult saved = saveIncomeExpense(db, filledVoucher(), expenses());
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.code, "42");
    EXPECT_EQ(saved.number, "1");
}

TEST_F(IncomeExpenseStore, VoucherWithoutLinesIsStoredWithTotalZero)
{
    IncomeExpenseVoucher v = filledVoucher();
    v.lines.clear();
    const SaveResult saved = saveIncomeExpense(db, v, expenses());
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(value("SELECT TotalAmount FROM ExpenseMain").toDouble(), 0.0);
    EXPECT_EQ(rows("ExpenseSub"), 0);
}

TEST_F(IncomeExpenseStore, ModifyingVoucherFourRetiresHeaderAndLinesAndKeepsItsNumber)
{
    // Code and number are equal for these four vouchers, so after the save the new Code 5 can be
    // told from the kept number 4.
    for (int n = 1; n <= 4; ++n) {
        addHeader(false, n, n);
        addLine(false, n, 1, 1, "rent", 10 * n);
    }
    addLine(false, 4, 2, 2, "wages", 5);
    std::optional<IncomeExpenseVoucher> shown = okValue(loadIncomeExpense(db, IncomeExpenseKind::Expense, "4"));
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->lines.size(), 2);
    shown->lines[0].amount = 70;
    const SaveResult saved = saveIncomeExpense(db, *shown, expenses());
    ASSERT_TRUE(saved.ok) << saved.failure.description.toStdString();
    EXPECT_EQ(saved.code, "5");
    EXPECT_EQ(saved.number, "4");
    EXPECT_EQ(rows("ExpenseMain", "Code = 4 AND IsInUse = 0"), 1);
    EXPECT_EQ(rows("ExpenseSub", "Code = 4 AND IsInUse = 0"), 2);
    EXPECT_EQ(rows("ExpenseSub", "Code = 3 AND IsInUse = 1"), 1) << "other vouchers keep their lines";
    EXPECT_EQ(rows("ExpenseSub", "Code = 5 AND IsInUse = 1 AND Name = 4"), 2);
    // The changed first line and the untouched second one: 70 + 5. Before the change the lines
    // came to 40 + 5.
    EXPECT_EQ(value("SELECT TotalAmount FROM ExpenseMain WHERE Code = 5").toDouble(), 75.0);
    EXPECT_FALSE(okValue(loadIncomeExpense(db, IncomeExpenseKind::Expense, "4"))) << "a replaced version is not shown";
    // The walk goes by number among versions in use, so voucher 4 is now reached through Code 5.
    const QString code = okValue(walkIncomeExpense(db, IncomeExpenseKind::Expense, kPeriod, Walk::Last, ""));
    EXPECT_EQ(code, "5");
}

TEST_F(IncomeExpenseStore, ModifyingAVersionSavedAgainElsewhereIsRefusedAndWritesNothing)
{
    addHeader(false, 1, 1);
    std::optional<IncomeExpenseVoucher> shown = okValue(loadIncomeExpense(db, IncomeExpenseKind::Expense, "1"));
    ASSERT_TRUE(shown);
    // The first save retires Code 1 and writes Code 2, but `shown` still carries Code 1. Saving
    // the same copy again must be noticed, or there would be two versions in use under one number.
    ASSERT_TRUE(saveIncomeExpense(db, *shown, expenses()).ok);
    const SaveResult again = saveIncomeExpense(db, *shown, expenses());
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(cannotSaveText(again.reasons), "Cannot save - \rThis voucher has been saved again in another window\r");
    EXPECT_EQ(rows("ExpenseMain"), 2);
    EXPECT_EQ(rows("ExpenseMain", "IsInUse = 1"), 1);
}

TEST_F(IncomeExpenseStore, AFailingLineWriteLeavesTheOldVersionInUseAndNothingNew)
{
    addHeader(false, 1, 1);
    addLine(false, 1, 1, 1, "rent", 10);
    // The trigger refuses only head 2, so the line with head 1 gets through and the appended one
    // fails. RAISE(ABORT) undoes just the failing statement, so the store has to roll back what it
    // wrote before: the new header, the new line and the retiring of the old version.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON ExpenseSub WHEN NEW.IncomeExpenseCode = 2 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    std::optional<IncomeExpenseVoucher> shown = okValue(loadIncomeExpense(db, IncomeExpenseKind::Expense, "1"));
    ASSERT_TRUE(shown);
    shown->lines.append(ieLine(2, 5));
    const SaveResult saved = saveIncomeExpense(db, *shown, expenses());
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.failure.failed());
    EXPECT_EQ(rows("ExpenseMain"), 1);
    EXPECT_EQ(rows("ExpenseMain", "Code = 1 AND IsInUse = 1"), 1);
    EXPECT_EQ(rows("ExpenseSub", "Code = 1 AND IsInUse = 1"), 1);
}

// The rows are inserted out of order, and serial 1 is marked as not in use. Loading sorts by
// serial and goes by the voucher's Code alone, so that line still comes back while the line of
// voucher 8 does not.
TEST_F(IncomeExpenseStore, LinesComeBackInSerialOrderWhateverTheirInUseFlag)
{
    addHeader(true, 7, 3);
    addLine(true, 7, 4, 3, "fourth", 4);
    addLine(true, 7, 1, 1, "first", 1, 0);
    addLine(true, 7, 3, 2, "third", 3);
    addLine(true, 8, 2, 2, "another voucher", 99);
    const std::optional<IncomeExpenseVoucher> v = okValue(loadIncomeExpense(db, IncomeExpenseKind::Income, "7"));
    ASSERT_TRUE(v);
    QStringList descriptions;
    for (const IncomeExpenseLine& l : v->lines) descriptions << l.description;
    EXPECT_EQ(descriptions, (QStringList{"first", "third", "fourth"}));
    EXPECT_EQ(v->lines[2].headName, "Electricity");
}

struct WalkCase {
    const char* name;
    Walk move;
    // A walk starts from the number on show but answers with a Code; an empty text means none is
    // shown, or none was found.
    QString shownNumber;
    QString expectedCode;
};
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class IncomeExpenseWalk : public IncomeExpenseTest, public ::testing::WithParamInterface<WalkCase> {
protected:
    void SetUp() override
    {
        IncomeExpenseTest::SetUp();
        addHeader(false, 11, 1);
        // The replaced version and the current one share number 2, so a walk that ignored IsInUse
        // could stop at Code 12 instead of 13.
        addHeader(false, 12, 2, {{"IsInUse", 0}});
        addHeader(false, 13, 2);
        addHeader(false, 14, 3);
        addHeader(false, 15, 9, {{"ExhibitionCode", 1}});  // another period
        addHeader(true, 16, 4);                            // the other kind
    }
};

TEST_P(IncomeExpenseWalk, FindsTheInUseVoucherOfThePeriod)
{
    EXPECT_EQ(okValue(walkIncomeExpense(db, IncomeExpenseKind::Expense, kPeriod, GetParam().move, GetParam().shownNumber)),
              GetParam().expectedCode);
}

// Last must give 14 (number 3), although number 9 exists in another period and number 4 among the
// incomes. An empty number acts as one below the first: Next then finds 11 and Previous finds
// nothing.
INSTANTIATE_TEST_SUITE_P(Cases, IncomeExpenseWalk,
                         ::testing::Values(WalkCase{"FirstIsNumberOne", Walk::First, "2", "11"},
                                           WalkCase{"LastIsTheHighestNumber", Walk::Last, "", "14"},
                                           WalkCase{"NextSkipsReplacedVersions", Walk::Next, "1", "13"},
                                           WalkCase{"NextOnTheLastFindsNothing", Walk::Next, "3", ""},
                                           WalkCase{"PreviousOnTheFirstFindsNothing", Walk::Previous, "1", ""},
                                           WalkCase{"NextWithNoneShownFindsTheFirst", Walk::Next, "", "11"},
                                           WalkCase{"PreviousWithNoneShownFindsNothing", Walk::Previous, "", ""}),
                         caseName<WalkCase>);

TEST_F(IncomeExpenseStore, GoToComparesTheTypedNumberAsANumberWithinThePeriod)
{
    addHeader(false, 1, 4);
    addHeader(false, 2, 5, {{"ExhibitionCode", 1}});
    // "04" finds number 4, which a comparison as text would miss. Number 5 exists only in another
    // period, and the income tables have no number 4, so both give an empty Code.
    EXPECT_EQ(okValue(incomeExpenseCodeByNumber(db, IncomeExpenseKind::Expense, kPeriod, "04")), "1");
    EXPECT_EQ(okValue(incomeExpenseCodeByNumber(db, IncomeExpenseKind::Expense, kPeriod, "5")), "");
    EXPECT_EQ(okValue(incomeExpenseCodeByNumber(db, IncomeExpenseKind::Income, kPeriod, "4")), "");
}

}  // namespace
