/*
 * Checks the loan list builders against a small database that each test fills row by row. The base
 * fixture writes the lookup tables and its helpers add loans and vouchers; a builder then takes
 * the database and a period and returns a LoanList, whose rows and totals are compared as text by
 * column index. Cell 0 is the serial number, cells 1 to 12 describe the loan and later cells
 * belong to the particular list. Parameterised fixtures run shared checks over the voucher and
 * document lists. Building the due list also rewrites repayment schedules, so its tests look at
 * that table too.
 */
#include "core/money.h"
#include "core/text.h"
#include "loans/loandues.h"
#include "loans/loanlists.h"
#include "support/fixture.h"
#include "support/params.h"

using namespace loans;

namespace {

// Matches the ExhibitionCode 1 that the helpers store by default; rows stored under 2 belong to
// another period and must stay out of the lists.
const QString kPeriod = QStringLiteral("1");

// Takes yyyy-MM-dd only. Any other text gives an invalid QDate rather than an error, so a typing
// slip here would surface as a strange list.
QDate day(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

// Holds the master rows and row builders shared by every list test. The codes written in SetUp are
// the ones loan() and voucher() refer to, so changing one side means changing the other.
class LoanListsTest : public DbTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the inserts below work on the database it
        // provides.
        DbTest::SetUp();
        insertRow("MCaste", {{"Code", 1}, {"Name", "GEN"}});
        insertRow("MRepaymentMethod", {{"Code", 1}, {"Name", "Yearly"}});
        // loan() stores its method as the text "2", and the cell test expects this name back, so
        // the lookup has to match text against a numeric code.
        insertRow("MRepaymentMethod", {{"Code", 2}, {"Name", "Monthly"}});
        insertRow("MLoanCategory", {{"Code", 1}, {"Name", "CROP"}, {"CalDemandPrincipalAfterMonth", 0}});
        insertRow("MLoanCategory", {{"Code", 2}, {"Name", "TRACTOR"}, {"CalDemandPrincipalAfterMonth", 0}});
        insertRow("MParty", {{"Code", 5}, {"Name", "SBI"}});
    }
    // A monthly loan of 12000 at 12 % over a year, bonded on `bond`, first due 31/01/2024.
    void loan(qint64 code, int category = 1, const char* bond = "2024-01-05", bool cleared = false)
    {
        // The sanctioned amount of 12000.005 is chosen for its half paisa. It shows as 12000.01,
        // and two loans total 24000.02, not the 24000.01 of the raw sum, so the expected totals
        // prove that rounded amounts are added.
        insertRow("MLoanAccount", {{"Code", code},
                                   {"Name", QStringLiteral("L-%1").arg(code)},
                                   {"ContactPerson", QStringLiteral("BORROWER %1").arg(code)},
                                   {"FHName", "FATHER"},
                                   {"CasteCode", 1},
                                   {"Add1", "GANDHI NAGAR"},
                                   {"Add2", ""},
                                   {"City", "JAIPUR"},
                                   {"AmountSanctioned", 12000.005},
                                   {"DateOfBound", bond},
                                   {"DateOfDisbursement", "2024-01-10"},
                                   {"RateOfInterest", 12.5},
                                   {"PeriodOfRepayment", 1},
                                   {"MethodOfRepayment", "2"},
                                   {"DueDate", "2024-01-31"},
                                   {"LoanCategoryCode", category},
                                   {"IsLoanCleared", cleared},
                                   {"LoanClearedDate", cleared ? QVariant("2024-03-15") : QVariant()}});
    }
    // One helper serves all the voucher tables because they share these columns. The defaults give
    // a voucher that counts: period 1, in use and without a cheque. A test overrides just the
    // argument it is about.
    void voucher(const QString& table, qint64 name, qint64 loanCode, double amount, const char* date,
                 qint64 period = 1, bool inUse = true, const QVariant& chequeNo = QVariant(),
                 const QVariant& chequeDate = QVariant())
    {
        insertRow(table, {{"Code", ++m_code},
                          {"Name", name},
                          {"LoanCode", loanCode},
                          {"Amount", amount},
                          {"Date", date},
                          {"ExhibitionCode", period},
                          {"IsInUse", inUse},
                          {"ChequeNo", chequeNo},
                          {"ChequeDate", chequeDate},
                          {"ToPartyCode", 5}});
    }
    // An empty category means no narrowing by category; from and to are both inclusive in the
    // lists.
    LoanListInput period(const char* from, const char* to, const QString& category = QString())
    {
        return {kPeriod, day(from), day(to), category};
    }
    // Reads one cell from each row, in row order, so a single comparison checks both the content
    // and the sorting. QStringList::value gives an empty string for a row that is too short, which
    // shows up as a mismatch instead of a crash.
    static QStringList column(const LoanList& list, int c)
    {
        QStringList out;
        for (const QStringList& r : list.rows) out << r.value(c);
        return out;
    }
    // One counter for every table a test fills. It is raised before use, so the first code is 1,
    // and it starts again in each test because googletest builds a new fixture object.
    qint64 m_code = 0;
};

// ---- Vouchers and instalments collected ------------------------------------------------

using Builder = LoanList (*)(const QSqlDatabase&, const LoanListInput&);

// One voucher list under test: the table its vouchers are written to, the builder that must read
// that same table, and the points on which the lists differ.
struct VoucherCase {
    const char* name;
    const char* table;
    Builder build;
    // Expected width of every row and of the totals row; the instalment list is declared with its
    // own constant because it adds the split of the payment.
    int columns;
    // True where the list honours the category in the input. The others ignore it and return every
    // category.
    bool followsCategory;
};

class VoucherListTest : public LoanListsTest, public ::testing::WithParamInterface<VoucherCase> {
protected:
    // Four vouchers qualify, inserted out of order and worth 1000.004 together. The five that must
    // be dropped are worth 1, 2, 4, 8 and 16, so a wrong total tells which of them leaked in:
    // 1006.00 would mean the second and third.
    void vouchers()
    {
        loan(1, 1);
        loan(2, 2);
        const QString t = QLatin1String(GetParam().table);
        // Shares its date with voucher 8 but is inserted before it, so only sorting by number
        // within the date puts 300 ahead of 200.
        voucher(t, 9, 2, 200, "2024-05-10");
        voucher(t, 7, 1, 100.004, "2024-04-01");
        // Falls on the last day with a time of day. Comparing the stored text directly with
        // "2024-06-30" would lose it, so the filter has to work on the date part.
        voucher(t, 4, 2, 400, "2024-06-30 18:30:00");
        voucher(t, 8, 1, 300, "2024-05-10");
        // Noise a wrong filter lets through.
        voucher(t, 2, 1, 1, "2024-03-31");
        // This and the voucher of 31 March lie one day outside the range at either end.
        voucher(t, 3, 1, 2, "2024-07-01");
        voucher(t, 5, 1, 4, "2024-05-01", 2);
        voucher(t, 6, 1, 8, "2024-05-01", 1, false);
        // Loan 99 does not exist. Voucher lists drop such a row, whereas the document lists
        // further down keep theirs.
        voucher(t, 10, 99, 16, "2024-05-02");
    }
};

// The sorted numbers are 7, 8, 9 and 4, which gives amounts 100, 300, 200 and 400. Number 4 comes
// last because its date outranks its number.
TEST_P(VoucherListTest, ListsThePeriodsVouchersByDateThenNumber)
{
    vouchers();
    const LoanList list = GetParam().build(db, period("2024-04-01", "2024-06-30"));
    // Stops here on a failed query, so the report shows the database's message instead of a string
    // of cell mismatches.
    ASSERT_FALSE(list.failure) << list.failure.description.toStdString();
    EXPECT_EQ(column(list, 16), QStringList({"100.00", "300.00", "200.00", "400.00"}));
    EXPECT_EQ(column(list, 0), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(column(list, 1), QStringList({"L-1", "L-1", "L-2", "L-2"}));
    for (const QStringList& row : list.rows) EXPECT_EQ(row.size(), GetParam().columns);
    ASSERT_EQ(list.totals.size(), GetParam().columns);
    EXPECT_EQ(list.totals[16], "1000.00");
    EXPECT_EQ(list.totalColumns, QVector<int>({16}));
    // Joining all the totals cells must give the amount alone, which proves that the other cells
    // are empty and hold no stray zero.
    EXPECT_EQ(list.totals.join(QString()), "1000.00");
}

TEST_P(VoucherListTest, ACategoryNarrowsOnlyTheListsThatFollowIt)
{
    vouchers();
    // The spaces around the code are deliberate: the builder has to trim the category before it
    // compares.
    const LoanList list = GetParam().build(db, period("2024-04-01", "2024-06-30", " 1 "));
    if (GetParam().followsCategory) {
        EXPECT_EQ(column(list, 16), QStringList({"100.00", "300.00"}));
        // Serial numbers are given after filtering, so they run on without gaps.
        EXPECT_EQ(column(list, 0), QStringList({"1", "2"}));
        EXPECT_EQ(list.totals[16], "400.00");
    } else {
        EXPECT_EQ(column(list, 16), QStringList({"100.00", "300.00", "200.00", "400.00"}));
        EXPECT_EQ(list.totals[16], "1000.00");
    }
}

TEST_P(VoucherListTest, NoVoucherGivesTheTotalsRowAlone)
{
    vouchers();
    // The range ends before it starts, so no date can fall inside it although the table has
    // vouchers. The result is an empty list with a total of 0.00, not a failure.
    const LoanList list = GetParam().build(db, period("2024-06-30", "2024-04-01"));
    EXPECT_TRUE(list.rows.isEmpty());
    EXPECT_EQ(list.totals[16], "0.00");
    EXPECT_EQ(list.totalColumns, QVector<int>({16}));
}

// A cheque date shows only beside a cheque number. All three vouchers store 03/04/2024 as the
// cheque date, but only the first has a number; the second holds just spaces and the third NULL,
// and both leave the date cell empty.
TEST_P(VoucherListTest, ChequeDateIsTheChequesOwnBesideANumber)
{
    loan(1);
    const QString t = QLatin1String(GetParam().table);
    voucher(t, 1, 1, 50, "2024-04-05", 1, true, "123456", "2024-04-03");
    voucher(t, 2, 1, 60, "2024-04-06", 1, true, "  ", "2024-04-03");
    voucher(t, 3, 1, 70, "2024-04-07", 1, true, QVariant(), "2024-04-03");
    const LoanList list = GetParam().build(db, period("2024-04-01", "2024-04-30"));
    ASSERT_EQ(list.rows.size(), 3);
    EXPECT_EQ(list.rows[0][13], "123456");
    EXPECT_EQ(list.rows[0][14], "03/04/2024");
    EXPECT_EQ(list.rows[0][15], "SBI");
    EXPECT_EQ(list.rows[1][14], "");
    EXPECT_EQ(list.rows[2][13], "");
    EXPECT_EQ(list.rows[2][14], "");
}

// Each builder is paired with its own table here. The category flag is true for amounts given and
// instalments collected, and false for share capital and insurance.
INSTANTIATE_TEST_SUITE_P(Lists, VoucherListTest,
                         ::testing::Values(VoucherCase{"AmountGiven", "LoanAmountGiven", &fillLoanAmountGivenList,
                                                       kVoucherListColumns, true},
                                           VoucherCase{"ShareCapital", "LoanShareCapital", &fillShareCapitalList,
                                                       kVoucherListColumns, false},
                                           VoucherCase{"Insurance", "LoanInsurance", &fillInsuranceList,
                                                       kVoucherListColumns, false},
                                           VoucherCase{"InstalmentsCollected", "LoanRepayment",
                                                       &fillRepaymentCollectedList, kRepaymentListColumns, true}),
                         caseName<VoucherCase>);

TEST_F(LoanListsTest, LoanCellsShowTheAccountWithItsNames)
{
    loan(1);
    // Add3 becomes NULL while Add2 is already an empty string, so the address covers both kinds of
    // blank. Each part keeps its separating space, which is why three spaces stand between GANDHI
    // NAGAR and JAIPUR.
    sql("UPDATE MLoanAccount SET Add3 = NULL, State = 'RJ', Pin = '302001' WHERE Code = 1");
    voucher("LoanAmountGiven", 1, 1, 50, "2024-04-05");
    const LoanList list = fillLoanAmountGivenList(db, period("2024-04-01", "2024-04-30"));
    ASSERT_EQ(list.rows.size(), 1);
    EXPECT_EQ(list.rows[0].mid(0, 13),
              QStringList({"1", "L-1", "BORROWER 1", "FATHER", "GEN", "GANDHI NAGAR   JAIPUR RJ 302001", "12000.01",
                           "05/01/2024", "10/01/2024", "12.5", "Monthly", "31/01/2024", "CROP"}));
}

TEST_F(LoanListsTest, BlankOrUnknownCodesLeaveTheirNamesEmpty)
{
    loan(1);
    // Code 7 has no category row, so this covers a code that points nowhere as well as codes that
    // are NULL or empty. The loan must still be listed, with just the names missing.
    sql("UPDATE MLoanAccount SET CasteCode = NULL, MethodOfRepayment = '', LoanCategoryCode = 7, "
        "RateOfInterest = NULL WHERE Code = 1");
    insertRow("MCaste", {{"Code", 0}, {"Name", "NONE"}});
    voucher("LoanInsurance", 1, 1, 50, "2024-04-05");
    const LoanList list = fillInsuranceList(db, period("2024-04-01", "2024-04-30"));
    ASSERT_EQ(list.rows.size(), 1);
    EXPECT_EQ(list.rows[0][4], "NONE");  // a blank caste is caste 0
    EXPECT_EQ(list.rows[0][9], "");
    EXPECT_EQ(list.rows[0][10], "");
    EXPECT_EQ(list.rows[0][12], "");
}

TEST_F(LoanListsTest, InstalmentsCollectedShowTheSplit)
{
    loan(1);
    // Every component has a different value, so two swapped columns cannot pass unnoticed.
    insertRow("LoanRepayment", {{"Code", 1},           {"Name", 1},
                                {"LoanCode", 1},       {"Amount", 1000},
                                {"Date", "2024-04-05"}, {"IsInUse", true},
                                {"ExhibitionCode", 1}, {"ToPartyCode", 5},
                                {"PrincipalPaid", 600}, {"InterestPaid", 100.25},
                                {"CurrentInterestPaid", 50.5}, {"RecoveryChargesPaid", 20},
                                {"PenaltyPaid", 10},   {"DemandPrincipalPaid", 400},
                                {"CurrentDemandPrincipalPaid", 200}});
    const LoanList list = fillRepaymentCollectedList(db, period("2024-04-01", "2024-04-30"));
    ASSERT_EQ(list.rows.size(), 1);
    // The third figure is the interest paid in all, 100.25 + 50.5 = 150.75. Its two parts follow
    // at the end of the row as 100.25 and 50.50.
    EXPECT_EQ(list.rows[0].mid(16), QStringList({"1000.00", "600.00", "150.75", "20.00", "10.00", "400.00", "200.00",
                                                 "100.25", "50.50"}));
}

// ---- Notices, orders and warrants ---------------------------------------------------------

struct DocumentCase {
    const char* name;
    // The kind passed to the builder; it must select the same table as the one named below, which
    // the test fills.
    LoanDocTable kind;
    const char* table;
};

// Adds a writer for the three document tables, which share one set of columns, so a test can fill
// all of them and ask for one kind.
class DocumentListTest : public LoanListsTest, public ::testing::WithParamInterface<DocumentCase> {
protected:
    void document(const char* table, qint64 name, qint64 loanCode, const char* date, double principal,
                  qint64 periodCode = 1, bool inUse = true)
    {
        insertRow(QLatin1String(table), {{"Code", ++m_code},
                                         {"Name", name},
                                         {"LoanCode", loanCode},
                                         {"Date", date},
                                         {"Principal", principal},
                                         {"Interest", 12.5},
                                         {"Penalty", 3},
                                         {"RC", 0},
                                         {"ExhibitionCode", periodCode},
                                         {"IsInUse", inUse}});
    }
};

// All three tables get the same five documents and differ only in principal. The document of the
// builder's own kind with number 1 carries 1001, while in the other tables it carries 2, so
// reading the wrong table is visible in the cells.
TEST_P(DocumentListTest, ListsOnlyItsOwnKind)
{
    loan(1);
    loan(2);
    for (const char* t : {"LoanNotice", "LoanOrder", "LoanWarrant"}) {
        const double own = qstrcmp(t, GetParam().table) == 0 ? 1000 : 1;
        document(t, 2, 1, "2024-05-01", own);
        document(t, 1, 2, "2024-05-01", own + 1);
        document(t, 3, 1, "2024-04-30", own + 2, 2);   // another period
        document(t, 4, 1, "2024-04-30", own + 3, 1, false);  // replaced
        document(t, 5, 1, "2024-07-01", own + 4);
    }
    const LoanList list = fillNoticeOrderWarrantList(db, period("2024-04-01", "2024-06-30"), GetParam().kind);
    ASSERT_FALSE(list.failure) << list.failure.description.toStdString();
    ASSERT_EQ(list.rows.size(), 2);
    // Both remaining documents have the same date, so number 1 comes first although it was
    // inserted second. Figures appear as stored, without two forced decimals: 1001, 12.5, 3, 0.
    EXPECT_EQ(list.rows[0].mid(13), QStringList({"1", "01/05/2024", "1001", "12.5", "3", "0"}));
    EXPECT_EQ(list.rows[1].mid(13, 3), QStringList({"2", "01/05/2024", "1000"}));
    EXPECT_EQ(column(list, 1), QStringList({"L-2", "L-1"}));
    // The only total is that of the sanctioned amounts, 12000.01 twice; principal, interest and
    // charges are not totalled.
    EXPECT_EQ(list.totals[6], "24000.02");
    EXPECT_EQ(list.totalColumns, QVector<int>({6}));
}

// The document's own cells survive without the loan: the twelve loan cells are blank, the
// principal still shows 500, and the missing sanctioned amount adds nothing to the total.
TEST_P(DocumentListTest, ADeletedLoansDocumentKeepsItsRow)
{
    document(GetParam().table, 1, 42, "2024-05-01", 500);
    const LoanList list = fillNoticeOrderWarrantList(db, period("2024-04-01", "2024-06-30"), GetParam().kind);
    ASSERT_EQ(list.rows.size(), 1);
    EXPECT_EQ(list.rows[0].mid(1, 12), QStringList(12, QString()));
    EXPECT_EQ(list.rows[0][15], "500");
    EXPECT_EQ(list.totals[6], "0.00");
}

INSTANTIATE_TEST_SUITE_P(Lists, DocumentListTest,
                         ::testing::Values(DocumentCase{"Notices", LoanDocTable::Notice, "LoanNotice"},
                                           DocumentCase{"Orders", LoanDocTable::Order, "LoanOrder"},
                                           DocumentCase{"Warrants", LoanDocTable::Warrant, "LoanWarrant"}),
                         caseName<DocumentCase>);

// ---- Bonds issued -------------------------------------------------------------------------

TEST_F(LoanListsTest, BondListTakesLoansBondedInTheRangeClearedOrNot)
{
    // The time of day on the last date checks that the whole closing day counts. This loan is
    // inserted first but listed last, since the order follows the bond date.
    loan(1, 1, "2024-06-30 17:00:00");
    loan(2, 2, "2024-04-01");
    loan(3, 1, "2024-05-01", true);
    loan(4, 1, "2024-03-31");
    loan(5, 1, "2024-07-01");
    // Has no bond date at all, so it must not appear; its 5 would also spoil the total.
    insertRow("MLoanAccount", {{"Code", 6}, {"Name", "L-6"}, {"AmountSanctioned", 5}});
    const LoanList all = fillBondList(db, period("2024-04-01", "2024-06-30"));
    EXPECT_EQ(column(all, 1), QStringList({"L-2", "L-3", "L-1"}));
    EXPECT_EQ(column(all, 0), QStringList({"1", "2", "3"}));
    // Three loans at the rounded 12000.01 each; the cleared loan L-3 counts like the others.
    EXPECT_EQ(all.totals[6], "36000.03");
    const LoanList crop = fillBondList(db, period("2024-04-01", "2024-06-30", "1"));
    EXPECT_EQ(column(crop, 1), QStringList({"L-3", "L-1"}));
    EXPECT_EQ(crop.totals[6], "24000.02");
    for (const QStringList& row : crop.rows) EXPECT_EQ(row.size(), kBondListColumns);
}

// ---- Due list -----------------------------------------------------------------------------

class DueListTest : public LoanListsTest {
protected:
    void lent(qint64 loanCode, double amount = 12000, const char* date = "2024-01-10")
    {
        // Initialisers in braces are evaluated from left to right, so Name receives the value that
        // Code has just been raised to.
        insertRow("LoanAmountGiven", {{"Code", ++m_code}, {"Name", m_code}, {"LoanCode", loanCode},
                                      {"Amount", amount}, {"Date", date}, {"IsInUse", true},
                                      {"ExhibitionCode", 1}});
    }
    // Marks an instalment as paid through an interest row only; no repayment voucher is needed for
    // the due list to see it.
    void paidInstalment(qint64 loanCode, qint32 instalment)
    {
        insertRow("LoanInterestAmount",
                  {{"LoanCode", loanCode}, {"InstalmentNo", instalment}, {"ExhibitionCode", 1},
                   {"LoanRepaymentName", 1}, {"InterestType", 1}});
    }
    // Counts the schedule rows of every period, which lets a test tell whether a loan was rebuilt
    // or left alone.
    int scheduleRows(qint64 loanCode)
    {
        return value("SELECT COUNT(*) FROM LoanRepaymentSchedule WHERE LoanCode = ?", {loanCode}).toInt();
    }
};

// Instalments end on the last day of each month from 31/01/2024, so numbers 2 and 3 both end in
// the range and only 3 is shown. Loan 2 has 3 paid and drops out. The rest are ordered by bond
// date, which puts L-3 (6 January) before L-1 (7 January).
TEST_F(DueListTest, ListsTheHighestUnpaidInstalmentEndingInTheRange)
{
    loan(1, 1, "2024-01-07");
    lent(1);
    loan(2, 1, "2024-01-05");
    lent(2);
    paidInstalment(2, 3);  // instalment 3 paid: nothing due
    loan(3, 1, "2024-01-06");
    lent(3);
    paidInstalment(3, 2);
    const LoanList list = fillDueList(db, period("2024-02-01", "2024-03-31"));
    ASSERT_FALSE(list.failure) << list.failure.description.toStdString();
    ASSERT_EQ(list.rows.size(), 2);
    EXPECT_EQ(column(list, 1), QStringList({"L-3", "L-1"}));
    EXPECT_EQ(column(list, 0), QStringList({"1", "2"}));
    // The cells are the last instalment paid, the one now due and its end date. Loan 1 has paid
    // none, so its first cell is "0".
    EXPECT_EQ(list.rows[0].mid(13, 3), QStringList({"2", "3", "31/03/2024"}));
    EXPECT_EQ(list.rows[1].mid(13, 3), QStringList({"0", "3", "31/03/2024"}));
    for (const QStringList& row : list.rows) EXPECT_EQ(row.size(), kDueListColumns);
    EXPECT_GT(scheduleRows(2), 0);  // examined, so rebuilt, though not listed
}

TEST_F(DueListTest, DuesAreTheServicesFiguresAtTo)
{
    loan(1);
    lent(1);
    const LoanList list = fillDueList(db, period("2024-03-01", "2024-04-30"));
    ASSERT_EQ(list.rows.size(), 1);
    // Dues are taken at the end of the range, not at the instalment's own end date, so the
    // comparison uses the same day.
    const LoanDues dues = duesAt(db, kPeriod, "1", day("2024-04-30"));
    ASSERT_TRUE(dues.ok);
    const QStringList& row = list.rows[0];
    EXPECT_EQ(row[16], dues.total);
    EXPECT_EQ(row[17], dues.totalPrincipal.text());
    // Column 18 combines the two interest figures, which also appear separately in the last two
    // cells.
    EXPECT_EQ(row[18], numberText(Val(dues.demandInterest.text()) + Val(dues.currentInterest.text())));
    EXPECT_EQ(row.mid(19), QStringList({dues.recoveryCharges.text(), dues.penalInterest.text(),
                                        dues.demandPrincipal.text(), dues.currentDemandPrincipal.text(),
                                        dues.demandInterest.text(), dues.currentInterest.text()}));
    // Guards the comparisons above, which would also hold if both sides were zero.
    EXPECT_NE(row[16], "0");
    EXPECT_EQ(list.totals[16], fixed(Val(row[16]), 0));
    EXPECT_EQ(list.totalColumns, QVector<int>({16, 17, 18, 19, 20, 21, 22, 23, 24}));
}

TEST_F(DueListTest, ClearedLoansAreNeverExamined)
{
    loan(1, 1, "2024-01-05", true);
    lent(1);
    // The seeded row ends inside the range, so it would be a candidate if cleared loans were
    // examined. Its odd start date lets the checks below tell an untouched row from a rebuilt one.
    insertRow("LoanRepaymentSchedule", {{"LoanCode", 1}, {"InstalmentNo", 1}, {"DateFrom", "2023-01-01"},
                                        {"DateTo", "2024-03-31"}, {"ExhibitionCode", 1}});
    const LoanList list = fillDueList(db, period("2024-02-01", "2024-03-31"));
    EXPECT_TRUE(list.rows.isEmpty());
    EXPECT_EQ(scheduleRows(1), 1);
    EXPECT_EQ(value("SELECT DateFrom FROM LoanRepaymentSchedule WHERE LoanCode = 1").toString(), "2023-01-01");
}

TEST_F(DueListTest, NoLoanDueGivesNineZeroTotals)
{
    loan(1, 2);
    lent(1);
    loan(2);
    lent(2);
    // Its schedule starts in January; a stale row of another period ends in December.
    insertRow("LoanRepaymentSchedule", {{"LoanCode", 2}, {"InstalmentNo", 5}, {"DateFrom", "2023-12-01"},
                                        {"DateTo", "2023-12-31"}, {"ExhibitionCode", 2}});
    const LoanList list = fillDueList(db, period("2023-12-01", "2023-12-31", "1"));
    ASSERT_FALSE(list.failure) << list.failure.description.toStdString();
    EXPECT_TRUE(list.rows.isEmpty());
    // One row was seeded by hand, so more than one proves that the rebuild added its own.
    EXPECT_GT(scheduleRows(2), 1);  // examined and rebuilt
    ASSERT_EQ(list.totals.size(), kDueListColumns);
    // Due totals are whole numbers, so an empty list shows "0" here and not the "0.00" of the
    // voucher lists.
    EXPECT_EQ(list.totals.mid(16), QStringList(9, "0"));
    EXPECT_EQ(scheduleRows(1), 0);  // another category: not examined
}

TEST_F(DueListTest, AFailedRebuildStopsTheListKeepingTheRowsSoFar)
{
    // Loans are examined in order of bond date, so loan 1 has to be bonded first for its row to
    // exist when loan 2 fails.
    loan(1, 1, "2024-01-01");
    lent(1);
    loan(2, 1, "2024-01-02");
    lent(2);
    sql("CREATE TRIGGER refuse BEFORE INSERT ON LoanRepaymentSchedule WHEN NEW.LoanCode = 2 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const LoanList list = fillDueList(db, period("2024-02-01", "2024-03-31"));
    EXPECT_TRUE(list.failure);
    ASSERT_EQ(list.rows.size(), 1);
    EXPECT_EQ(list.rows[0][1], "L-1");
    // The totals are still filled after the failure and cover just the rows that were kept.
    EXPECT_EQ(list.totals[16], list.rows[0][16]);
}

}  // namespace
