/*
 * Checks how a loan receipt's amount is split over the dues, and what saving, modifying, deleting
 * and reading back a receipt does to the loan tables. The split is tested apart, on plain values;
 * the other tests build a receipt and its grid rows in memory, hand them to the store and look at
 * the stored rows with SQL. A receipt saved without a code is an addition, while one carrying the
 * Code and number of a stored version becomes that receipt's next version. Tests of refusals and
 * forced failures compare table dumps taken before and after.
 */
#include "core/money.h"
#include "core/text.h"
#include "loans/loandues.h"
#include "loans/loanrepayment.h"
#include "loans/repaymentstore.h"
#include "support/fixture.h"
#include "support/params.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace loans;

namespace {

// The first text lands in ExhibitionCode and the second in UserCode, which the first save test
// reads back as 1 and 7.
const LoanDocContext kCtx{QStringLiteral("1"), QStringLiteral("7")};

// Penal 50, charges 20, overdue interest 100, current interest 80, principal 5000,
// overdue principal 400, current principal 300.
DueTexts usualDues()
{
    // The order is that of the allocation: penal, charges and the two interests, then the
    // principal, then its overdue and current parts. The 400 and 300 lie inside the 5000, so the
    // whole debt is 50 + 20 + 100 + 80 + 5000 = 5250, not 5950.
    return {"50", "20", "100", "80", "5000", "400", "300"};
}

// Gives the tests two open loans and a cash party, with helpers that build a receipt and its dues
// rows. No schedule is inserted here, because its last instalment helps decide whether a loan
// clears; a test that depends on it adds its own.
class RepaymentTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        loan(1);
        loan(2);
        // Code 50 is the party that receipt() puts in toPartyCode.
        insertRow("MParty", {{"Code", 50}, {"Name", "CASH"}, {"AccountTypeCode", 1}});
    }
    // LoanClearedDate is left unset even for a cleared loan, and ClearingTest relies on that when
    // it expects no date on a loan that stays open.
    void loan(qint64 code, bool cleared = false)
    {
        insertRow("MLoanAccount", {{"Code", code}, {"Name", QStringLiteral("L-%1").arg(code)}, {"IsLoanCleared", cleared}});
    }
    // The loan's schedule of the period: instalments 1 to `last`.
    void schedule(qint32 last, qint64 loanCode = 1)
    {
        // Both dates are counted from January and not from the previous row, since addMonths()
        // cuts the day to the length of the month: 31 January plus one month is 29 February 2024,
        // plus two is 31 March. Stepping on from February would keep the 29th.
        for (qint32 i = 1; i <= last; ++i)
            insertRow("LoanRepaymentSchedule", {{"LoanCode", loanCode},
                                                {"InstalmentNo", i},
                                                {"DateFrom", QDate(2024, 1, 1).addMonths(i - 1).toString(Qt::ISODate)},
                                                {"DateTo", QDate(2024, 1, 31).addMonths(i - 1).toString(Qt::ISODate)},
                                                {"ExhibitionCode", 1}});
    }
    // Sets neither code nor name, so the save adds a receipt. For a modification the test
    // afterwards sets code to the stored version's Code and name to its number. The fixed date of
    // 15 June 2024 comes back in the expectations as the start of the new balance and as the
    // loan's cleared date.
    static LoanReceipt receipt(const QString& amount, const DueTexts& dues = usualDues(), const QString& loanCode = "1")
    {
        LoanReceipt r = newLoanReceipt(QDate(2024, 6, 15));
        r.loanCode = loanCode;
        r.amount = amount;
        r.toPartyCode = QStringLiteral("50");
        r.chequeNo = QStringLiteral("CQ-9");
        r.remark = QStringLiteral("June");
        r.dues = dues;
        return r;
    }
    // Dues rows as the grid holds them, the last on instalment `lastInstalment`.
    static QVector<QStringList> rows(qint32 lastInstalment, int count = 2)
    {
        QVector<QStringList> out;
        for (int i = 1; i <= count; ++i) {
            // Rows before the last stand on instalment 1, so a test can see which row decides the
            // clearing. The demand principal grows by 100 a row to tell the rows apart: rows(3)
            // gives instalments 1 and 3 with 100 and 200.
            DuesRow row{5000, QDate(2024, 5, 1), QDate(2024, 5, 31), 30, 49.5, "Demand Interest", kTypeInterest,
                        0,    kStatusOver,       100.0 * i,          i == count ? lastInstalment : 1};
            out.append(duesRowTexts(row, i));
        }
        return out;
    }
    // The grid goes through receiptDuesRows() as cell texts, so the reading of the cells is tested
    // together with the writing of the rows.
    ReceiptSaveResult save(const LoanReceipt& r, const QVector<QStringList>& grid = rows(3))
    {
        return saveLoanReceipt(db, r, receiptDuesRows(grid), kCtx);
    }
    // Saves a new receipt and answers its Code.
    QString saved(const LoanReceipt& r, const QVector<QStringList>& grid = rows(3))
    {
        const ReceiptSaveResult s = save(r, grid);
        // EXPECT is used because ASSERT returns without a value and would not compile in a
        // function that answers a QString. After a failed save the test therefore runs on with
        // whatever code the result holds.
        EXPECT_TRUE(s.ok) << cannotSaveText(s.reasons).toStdString() << s.failure.description.toStdString();
        return s.code;
    }
    QString dump(const QString& table)
    {
        // Ordering by rowid keeps unchanged rows in the same order in both dumps. NULL and an
        // empty string both become an empty cell here, so a dump cannot tell one from the other.
        QSqlQuery q = sql(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
        QStringList out;
        while (q.next()) {
            QStringList cells;
            for (int c = 0; c < q.record().count(); ++c) cells << q.value(c).toString();
            out << cells.join('|');
        }
        return out.join('\n');
    }
    // Covers the receipt versions, the balance, the dues rows and the loan's cleared flag, so a
    // write left behind in one of them shows up as a difference.
    QStringList dumpAll()
    {
        return {dump("LoanRepayment"), dump("LoanPrincipalAmount"), dump("LoanInterestAmount"), dump("MLoanAccount")};
    }
    bool cleared(qint64 loanCode = 1)
    {
        return value("SELECT IsLoanCleared FROM MLoanAccount WHERE Code = ?", {loanCode}).toInt() != 0;
    }
    // RAISE(ABORT) undoes just the statement that fired the trigger and leaves the transaction
    // open, so earlier writes of the same save survive unless the store rolls them back. SQLite
    // triggers run per row, so the statement must touch at least one row. The trigger's name is
    // fixed, which allows one call per database.
    void failOn(const char* when)
    {
        sql(QStringLiteral("CREATE TRIGGER forced %1 BEGIN SELECT RAISE(ABORT, 'forced failure'); END")
                .arg(QLatin1String(when)));
    }
};

// ---- Allocation ----------------------------------------------------------------------

struct AllocationCase {
    // Labels the case through caseName(), so it must be unique in the suite and hold only letters,
    // digits and underscores, as GoogleTest demands of parameter names.
    const char* name;
    double amount;
    DueTexts dues;
    // Same order as the dues. The last two entries are shares of the fifth, the principal paid, so
    // adding up all seven would count them twice.
    std::array<const char*, kDueHeads> paid;
    // The principal due less the principal paid, with the two decimals of money().
    const char* balance;
};

// Has no database behind it, because the allocation is given just the amount and the dues.
class AllocationTest : public ::testing::TestWithParam<AllocationCase> {};

// The amount runs down the heads, each taking what it can. Of 1000 the first four take 250 and the
// principal gets 750; those 750 are then shared out again, 400 to the overdue part and 300 to the
// current part, and the other 50 reduce principal that is not yet due.
TEST_P(AllocationTest, PaysInterestHeadsThenPrincipalOverdueFirst)
{
    const AllocationCase& c = GetParam();
    const RepaymentAllocation a = allocateRepayment(c.amount, c.dues);
    QStringList paid, expected;
    for (int h = 0; h < kDueHeads; ++h) {
        paid << numberText(a.paid[size_t(h)]);
        expected << QLatin1String(c.paid[size_t(h)]);
    }
    EXPECT_EQ(paid, expected);
    EXPECT_EQ(money(a.principalBalance), c.balance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AllocationTest,
    ::testing::Values(
        AllocationCase{"PartPaymentCoversInterestThenPrincipal", 1000, usualDues(),
                       {"50", "20", "100", "80", "750", "400", "300"}, "4250.00"},
        AllocationCase{"MoreThanEverythingPaysAllAndLeavesNothing", 9000, usualDues(),
                       {"50", "20", "100", "80", "5000", "400", "300"}, "0.00"},
        AllocationCase{"AmountOfThePenaltyPaysOnlyThePenalty", 50, usualDues(), {"50", "0", "0", "0", "0", "0", "0"},
                       "5000.00"},
        AllocationCase{"PrincipalShortOfTheOverduePartPaysItFirst", 500, usualDues(),
                       {"50", "20", "100", "80", "250", "250", "0"}, "4750.00"},
        AllocationCase{"BlankBoxesCountZero", 100, {"", "", "30", "", "500", "", ""},
                       {"0", "0", "30", "0", "70", "0", "0"}, "430.00"},
        AllocationCase{"NegativeAmountPaysNothing", -100, usualDues(), {"0", "0", "0", "0", "0", "0", "0"},
                       "5000.00"},
        AllocationCase{"PaisaLeftRoundsToNothing", 1000, {"", "", "", "", "1000.004", "", ""},
                       {"0", "0", "0", "0", "1000", "0", "0"}, "0.00"}),
    caseName<AllocationCase>);

// ---- Checks --------------------------------------------------------------------------

struct CheckCase {
    const char* name;
    const char* loanCode;
    const char* party;
    const char* amount;
    // The whole message with its \r after each reason, so the order of the reasons is tested too.
    const char* text;
};

// Adds WithParamInterface alone, because the fixture already brings testing::Test and
// TestWithParam would bring it in a second time.
class ReceiptCheckTest : public RepaymentTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ReceiptCheckTest, RefusesAndWritesNothing)
{
    const CheckCase& c = GetParam();
    // Loan 3 serves the ClearedLoan case; the other cases name loan 1 or no loan.
    loan(3, true);
    LoanReceipt r = receipt(c.amount, usualDues(), c.loanCode);
    r.toPartyCode = c.party;
    const ReceiptSaveResult s = save(r);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(cannotSaveText(s.reasons), c.text);
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanRepayment").toInt(), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanInterestAmount").toInt(), 0);
}

// With nothing chosen, three reasons arrive in one message instead of the first alone, and a party
// of a single space counts as blank. "12abc" is refused and not read as 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReceiptCheckTest,
    ::testing::Values(
        CheckCase{"NothingChosen", "", " ", "0",
                  "Cannot save - \rCustomer Name cannot be blank\rCash/Bank cannot be blank\rAmount cannot be Zero\r"},
        CheckCase{"ClearedLoan", "3", "50", "100", "Cannot save - \rLoan Cleared. Cannot save.\r"},
        CheckCase{"NegativeAmount", "1", "50", "-100", "Cannot save - \rAmount cannot be Negative\r"},
        CheckCase{"AmountWithLettersAfterIt", "1", "50", "12abc", "Cannot save - \rAmount should be a number\r"}),
    caseName<CheckCase>);

// ---- Save ----------------------------------------------------------------------------

TEST_F(RepaymentTest, FirstReceiptStoresItsSplitItsBalanceAndItsDuesRows)
{
    schedule(12);
    const ReceiptSaveResult s = save(receipt("1000"));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.code, "1");
    EXPECT_EQ(s.number, "1");
    EXPECT_FALSE(s.loanCleared);
    QSqlQuery q = sql("SELECT Name, LoanCode, Amount, Date, Remark, IsInUse, ExhibitionCode, UserCode, ChequeNo, "
                      "ToPartyCode, PenaltyPaid, RecoveryChargesPaid, InterestPaid, CurrentInterestPaid, PrincipalPaid, "
                      "DemandPrincipalPaid, CurrentDemandPrincipalPaid, PrincipalDueTillDate, PenaltyDueTillDate "
                      "FROM LoanRepayment");
    ASSERT_TRUE(q.next());
    QStringList got;
    for (int c = 0; c < q.record().count(); ++c) got << q.value(c).toString();
    // The run from 50 to 300 is the split of 1000. The closing 5000 and 50 are the principal and
    // penalty owed before the payment: the DueTillDate columns keep what was due, not what is
    // left.
    EXPECT_EQ(got.join('|'), "1|1|1000|2024-06-15|June|1|1|7|CQ-9|50|50|20|100|80|750|400|300|5000|50");
    // The new balance is 5000 - 750 = 4250 from the receipt's date on; the last cell is the
    // receipt's number.
    EXPECT_EQ(dump("LoanPrincipalAmount"), "1|4250|2024-06-15|1|1");
    // GROUP_CONCAT makes the text inside SQLite, where a real keeps its point and gives 100.0.
    // Values fetched as numbers and turned into text by Qt, as in dump(), give 4250 without it.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(SlNo || ':' || InstalmentNo || ':' || DateFrom || ':' || Interest || ':' || "
                    "DemandPrincipalToAdd, ' ') FROM LoanInterestAmount WHERE LoanRepaymentName = 1")
                  .toString(),
              "1:1:2024-05-01:49.5:100.0 2:3:2024-05-01:49.5:200.0");
    EXPECT_FALSE(cleared());
}

TEST_F(RepaymentTest, MoreThanEverythingKeepsTheExcessInTheAmountOnly)
{
    schedule(3);
    ASSERT_FALSE(saved(receipt("9000")).isEmpty());
    EXPECT_EQ(value("SELECT Amount FROM LoanRepayment").toString(), "9000");
    // The two demand principal columns are left out of the sum because PrincipalPaid already
    // contains them. The sum is 5250, so 3750 of the 9000 appear in Amount alone.
    EXPECT_EQ(value("SELECT PrincipalPaid + PenaltyPaid + RecoveryChargesPaid + InterestPaid + CurrentInterestPaid "
                    "FROM LoanRepayment")
                  .toString(),
              "5250");
    EXPECT_EQ(value("SELECT PrincipalAmount FROM LoanPrincipalAmount").toString(), "0");
}

// The receipt pays 1000 in each case, so `principal` settles what is left: 1000 leaves nothing,
// 1000.01 leaves one paisa.
struct ClearingCase {
    const char* name;
    const char* principal;
    int rowsLast;  // -1: the grid holds its headings alone
    qint32 scheduleLast;
    bool clears;
};

class ClearingTest : public RepaymentTest, public ::testing::WithParamInterface<ClearingCase> {};

// Two things must hold for a loan to clear: the principal left rounds to zero, and the last dues
// row does not stand on an instalment before the schedule's last.
TEST_P(ClearingTest, ClearsOnlyWhenNothingIsLeftOnTheLastInstalment)
{
    const ClearingCase& c = GetParam();
    schedule(c.scheduleLast);
    const QVector<QStringList> grid = c.rowsLast < 0 ? QVector<QStringList>{} : rows(c.rowsLast);
    const ReceiptSaveResult s = save(receipt("1000", {"", "", "", "", c.principal, "", ""}), grid);
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.loanCleared, c.clears);
    EXPECT_EQ(cleared(), c.clears);
    EXPECT_EQ(value("SELECT LoanClearedDate FROM MLoanAccount WHERE Code = 1").toString(),
              c.clears ? "2024-06-15" : "");
    // Loan 2 shows that the clearing is limited to the loan of the receipt.
    EXPECT_FALSE(cleared(2));
}

// The last row decides, not the highest instalment: rows(0) holds instalments 1 and 0 and still
// clears against a schedule of 12. Instalment 5 of 12 keeps the loan open even with no principal
// left.
INSTANTIATE_TEST_SUITE_P(Cases, ClearingTest,
                         ::testing::Values(ClearingCase{"LastInstalmentPaidOff", "1000", 12, 12, true},
                                           ClearingCase{"RowsWithoutInstalment", "1000", 0, 12, true},
                                           ClearingCase{"HeadingsAlone", "1000", -1, 12, true},
                                           ClearingCase{"PaisaLeftCountsAsNothing", "1000.004", 12, 12, true},
                                           ClearingCase{"EarlierInstalment", "1000", 5, 12, false},
                                           ClearingCase{"PrincipalLeft", "1000.01", 12, 12, false}),
                         caseName<ClearingCase>);

TEST_F(RepaymentTest, LoanWithoutScheduleSaysSoAndClearsOnInstalmentZeroOnly)
{
    // Without a schedule there is no last instalment to compare with. The save goes through all
    // the same, reports this in invalidData, and clears the loan because the last row stands on
    // instalment 0.
    const ReceiptSaveResult s = save(receipt("1000", {"", "", "", "", "1000", "", ""}), rows(0));
    ASSERT_TRUE(s.ok);
    EXPECT_TRUE(s.invalidData);
    EXPECT_TRUE(cleared());
}

// ---- Versions ------------------------------------------------------------------------

TEST_F(RepaymentTest, ModifyKeepsTheNumberTakesANewCodeAndReplacesTheRows)
{
    schedule(12);
    saved(receipt("100", usualDues(), "2"));  // another loan's receipt, number 1
    LoanReceipt r = receipt("1000");
    // Codes count versions and numbers count receipts. This one is Code 2, number 2; after the
    // modification it is Code 3 and still number 2.
    r.code = saved(r, rows(3, 3));
    r.name = "2";
    sql("UPDATE MLoanAccount SET IsLoanCleared = 0");
    r.amount = "2000";
    const ReceiptSaveResult s = save(r, rows(4, 1));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.code, "3");
    EXPECT_EQ(s.number, "2");
    // The replaced version stays in the table with IsInUse 0, beside the new one with 1.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Code || ':' || IsInUse, ' ') FROM LoanRepayment WHERE Name = 2").toString(),
              "2:0 3:1");
    // Of 2000 the interest heads take 250, so 5000 - 1750 = 3250 is left. The single value shows
    // that the first version's 4250 was removed and not kept beside it.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(PrincipalAmount, ' ') FROM LoanPrincipalAmount WHERE LoanRepaymentName = 2")
                  .toString(),
              "3250.0");
    // Three rows were stored before and one remains, while the two rows of receipt 1 below are
    // untouched: the replacement goes by receipt number.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(InstalmentNo, ' ') FROM LoanInterestAmount WHERE LoanRepaymentName = 2")
                  .toString(),
              "4");
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanInterestAmount WHERE LoanRepaymentName = 1").toInt(), 2);
}

TEST_F(RepaymentTest, ModifyUnclearsTheLoanOfTheReplacedVersion)
{
    schedule(12);
    LoanReceipt r = receipt("1000", {"", "", "", "", "1000", "", ""}, "2");
    r.code = saved(r, rows(12));
    r.name = "1";
    // The schedule belongs to loan 1, so the flags are set by hand instead of relying on what the
    // first save did to loan 2.
    sql("UPDATE MLoanAccount SET IsLoanCleared = 1 WHERE Code = 2");
    sql("UPDATE MLoanAccount SET IsLoanCleared = 0 WHERE Code = 1");
    // From here on the receipt names loan 1 only. Loan 2 can be found just through the stored
    // version, which is where the save has to look for the loan to open again.
    r.loanCode = "1";
    r.amount = "10";
    ASSERT_TRUE(save(r).ok);
    EXPECT_FALSE(cleared(2));
}

TEST_F(RepaymentTest, SecondWindowsSaveOfTheSameVersionIsRefused)
{
    LoanReceipt r = receipt("1000");
    r.code = saved(r);
    r.name = "1";
    // r keeps the Code of the first version after this save, as a second open window would. That
    // version is out of use by then, so the next save(r) is refused.
    ASSERT_TRUE(save(r).ok);
    const QStringList before = dumpAll();
    const ReceiptSaveResult again = save(r);
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(cannotSaveText(again.reasons), "Cannot save - \rThis receipt has been saved again in another window\r");
    EXPECT_EQ(dumpAll(), before);
}

TEST_F(RepaymentTest, FailureAfterTheRetireLeavesEveryTableAsBefore)
{
    schedule(12);
    LoanReceipt r = receipt("1000");
    r.code = saved(r);
    r.name = "1";
    const QStringList before = dumpAll();
    // A modification is used so that more is at stake than new rows: if the rollback failed, the
    // old version could be left out of use with its replacement incomplete.
    failOn("BEFORE INSERT ON LoanInterestAmount");
    const ReceiptSaveResult s = save(r);
    EXPECT_FALSE(s.ok);
    EXPECT_TRUE(s.failure.description.contains("forced failure"));
    EXPECT_EQ(dumpAll(), before);
}

// ---- Delete --------------------------------------------------------------------------

TEST_F(RepaymentTest, DeleteRemovesTheLatestReceiptWithEveryVersionAndUnclearsItsLoan)
{
    schedule(12);
    saved(receipt("100"));  // number 1
    LoanReceipt r = receipt("1000", {"", "", "", "", "1000", "", ""});
    r.code = saved(r, rows(12));  // number 2 clears the loan
    ASSERT_TRUE(cleared());
    // ReceiptCheckTest shows a cleared loan being refused, so the flag is taken off before the
    // receipt is saved again.
    sql("UPDATE MLoanAccount SET IsLoanCleared = 0");
    r.name = "2";
    saved(r, rows(12));  // a second version of number 2, clearing again
    saved(receipt("50", usualDues(), "2"));  // another loan's later receipt, number 3

    // The argument is the receipt's number, so both its versions, Codes 2 and 3, go together.
    // Receipt 3 is later but belongs to loan 2 and does not stand in the way.
    const SaveResult d = deleteLoanReceipt(db, "2");
    ASSERT_TRUE(d.ok) << cannotSaveText(d.reasons).toStdString();
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Name, ' ') FROM LoanRepayment").toString(), "1 3");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(LoanRepaymentName, ' ') FROM LoanPrincipalAmount").toString(), "1 3");
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanInterestAmount WHERE LoanRepaymentName = 2").toInt(), 0);
    // Two dues rows each for receipts 1 and 3.
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanInterestAmount").toInt(), 4);
    EXPECT_FALSE(cleared());
}

TEST_F(RepaymentTest, DeleteOfAnEarlierReceiptIsRefused)
{
    saved(receipt("100"));
    saved(receipt("200"));
    const QStringList before = dumpAll();
    // Both receipts are on loan 1, so number 2 blocks the deletion of number 1.
    const SaveResult d = deleteLoanReceipt(db, "1");
    EXPECT_FALSE(d.ok);
    ASSERT_EQ(d.reasons.size(), 1);
    EXPECT_EQ(d.reasons.first().text, kLaterReceiptText);
    EXPECT_EQ(dumpAll(), before);
}

TEST_F(RepaymentTest, FailedDeleteRemovesNothing)
{
    saved(receipt("100"));
    const QStringList before = dumpAll();
    // The receipt was saved with two dues rows, which gives the trigger a row to fire on.
    failOn("BEFORE DELETE ON LoanInterestAmount");
    const SaveResult d = deleteLoanReceipt(db, "1");
    EXPECT_FALSE(d.ok);
    EXPECT_TRUE(d.failure.failed());
    EXPECT_EQ(dumpAll(), before);
}

// ---- Reading back --------------------------------------------------------------------

TEST_F(RepaymentTest, StoredVersionAndItsRowsReadBackAsTheGridShowedThem)
{
    const QString code = saved(receipt("1000"));
    // Loading goes by Code, which picks one version, while storedDuesRows() below goes by number.
    // Both happen to be 1 here.
    const std::optional<LoanReceipt> r = okValue(loadLoanReceipt(db, code));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->name, "1");
    EXPECT_EQ(r->amount, "1000");
    EXPECT_EQ(r->date, QDate(2024, 6, 15));
    EXPECT_EQ(r->toPartyCode, "50");
    const DueTexts dues = usualDues();
    EXPECT_EQ(QStringList(r->dues.begin(), r->dues.end()), QStringList(dues.begin(), dues.end()));
    // SlNo 0 puts this row ahead of the two saved ones. It is still shown as 1, so the shown
    // number is counted while reading and not taken from SlNo.
    insertRow("LoanInterestAmount", {{"LoanRepaymentName", 1}, {"SlNo", 0}, {"Particular", "nulls"}});
    const QVector<QStringList> shown = okValue(storedDuesRows(db, "1"));
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].join('|'), "1|0||||0.00|nulls||0||0|");
    // The 30 days are the distance from 1 to 31 May; the table stores the two dates and no day
    // count.
    EXPECT_EQ(shown[1].join('|'), "2|5000|01/05/2024|31/05/2024|30|49.50|Demand Interest|1|0|Over|100|1");
    EXPECT_FALSE(okValue(loadLoanReceipt(db, "99")).has_value());
}

}  // namespace

// ---- Round trip through the dues -----------------------------------------------------

namespace {

// Works out the dues, pays part of them, then works out the next month's dues and expects their "-
// Previous" rows to match, in order, what the receipt left unpaid.
TEST_F(RepaymentTest, NextDuesStartFromWhatTheReceiptLeftUnpaid)
{
    // 120000 lent on 10/01/2024 at 12 %, a year of monthly instalments.
    insertRow("MLoanCategory", {{"Code", 1}, {"Name", "CROP"}, {"CalDemandPrincipalAfterMonth", 0}});
    sql("UPDATE MLoanAccount SET MethodOfRepayment = 2, RateOfInterest = 12, PeriodOfRepayment = 1, "
        "DueDate = '2024-01-31', LoanCategoryCode = 1 WHERE Code = 1");
    insertRow("LoanAmountGiven", {{"Code", 1}, {"Name", 1}, {"LoanCode", 1}, {"Amount", 120000},
                                  {"Date", "2024-01-10"}, {"IsInUse", true}, {"ExhibitionCode", 1}});
    // LoanRepaymentName 0 ties this opening balance to no receipt. The saved receipt gets number 1
    // and a balance row of its own, which the query further down picks out.
    insertRow("LoanPrincipalAmount", {{"LoanCode", 1}, {"PrincipalAmount", 120000}, {"DateFrom", "2024-01-10"},
                                      {"LoanRepaymentName", 0}, {"ExhibitionCode", 1}});
    const LoanDues due = duesAt(db, "1", "1", QDate(2024, 2, 5));
    ASSERT_TRUE(due.ok);
    // The boxes must follow the allocation's order, with the total principal ahead of its two
    // demand parts.
    LoanReceipt r = receipt("3000", {due.penalInterest.text(), due.recoveryCharges.text(), due.demandInterest.text(),
                                     due.currentInterest.text(), due.totalPrincipal.text(), due.demandPrincipal.text(),
                                     due.currentDemandPrincipal.text()});
    r.date = QDate(2024, 2, 5);
    ASSERT_FALSE(saved(r, due.rows).isEmpty());

    QSqlQuery left = sql("SELECT PenaltyDueTillDate - PenaltyPaid, RecoveryChargesDueTillDate - RecoveryChargesPaid, "
                         "InterestDueTillDate - InterestPaid, CurrentInterestDueTillDate - CurrentInterestPaid, "
                         "DemandPrincipalDueTillDate - DemandPrincipalPaid, CurrentDemandPrincipalDueTillDate - "
                         "CurrentDemandPrincipalPaid FROM LoanRepayment");
    ASSERT_TRUE(left.next());
    // Stands in the same order as the six differences selected above, since both are read with one
    // index.
    const char* particulars[] = {"Penal Interest - Previous", "RC - Previous", "Interest - Previous",
                                 "Current Interest - Previous", "Demand Pricipal - Previous",
                                 "Current Demand Pricipal - Previous"};
    QStringList expected;
    // A head that was paid in full is expected to give no row, so just positive remainders are
    // listed.
    for (int c = 0; c < 6; ++c)
        if (left.value(c).toDouble() > 0)
            expected << QString::fromLatin1(particulars[c]) + "=" + numberText(left.value(c).toDouble());
    expected << "Principal - Previous=" + value("SELECT PrincipalAmount FROM LoanPrincipalAmount WHERE "
                                                "LoanRepaymentName = 1")
                                              .toString();
    ASSERT_GE(expected.size(), 2);  // something of the dues was left unpaid

    const LoanDues next = duesAt(db, "1", "1", QDate(2024, 3, 5));
    ASSERT_TRUE(next.ok);
    QStringList previous;
    for (const QStringList& row : next.rows) {
        if (!row[IgParticular].endsWith("- Previous")) continue;
        // The amount sits in a different column by kind of row. "Pricipal" is matched letter for
        // letter: it finds the two demand rows and passes over "Principal - Previous", which is
        // why that one has its own test.
        const bool principal = row[IgParticular].contains("Pricipal");
        const bool outstanding = row[IgParticular] == "Principal - Previous";
        const QString amount = outstanding ? row[IgPrincipalToAdd] : principal ? row[IgPrincipal] : row[IgInterest];
        previous << row[IgParticular] + "=" + numberText(Val(amount));
    }
    EXPECT_EQ(previous.join('\n').toStdString(), expected.join('\n').toStdString());
}

}  // namespace
