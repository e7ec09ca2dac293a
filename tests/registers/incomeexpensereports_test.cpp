// The income and expense books: which vouchers and lines each of the six reports walks,
// the columns of its rows, their order, and the look-up of the line's head.
#include "registers/reportbuilders.h"
#include "accounts/incomeexpensetest.h"
#include "support/params.h"

#include <QSet>

using namespace reportbuilders;

namespace {

// The April range that run() uses unless a test passes its own dates.
const QDate kFrom(2024, 4, 1);
const QDate kTo(2024, 4, 30);

// One crptFields row as a report left it, with the columns the books fill.
struct Written {
    QString group, subGroup;
    QStringList cols;  // Col1..Col3
    QVariant col11;

    // Three decimals, one more than the reports keep, so a value stored unrounded would show:
    // 99.999 has to come back as 100.000.
    QString amount() const { return QString::number(col11.toDouble(), 'f', 3); }
};

// One book's three reports.
struct Book {
    // The name is also the first word of the report titles, so changing it breaks the title test.
    const char* name;
    bool income;
    int summary, detail, headWise;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Book.
// Without it a failing case would print the bytes of the struct.
void PrintTo(const Book& b, std::ostream* os) { *os << b.name; }

const Book kIncome{"Income", true, kIncomeSummary, kIncomeDetail, kIncomeHeadWise};
const Book kExpense{"Expense", false, kExpenseSummary, kExpenseDetail, kExpenseHeadWise};

class IncomeExpenseReportTest : public IncomeExpenseTest {
protected:
    RunResult run(int number, const QString& user = QStringLiteral("5"), QDate from = kFrom, QDate to = kTo)
    {
        // All runs select the period kPeriod, so a voucher of another period must be missing from
        // the result.
        return runReport(db, number, Selection{user, kPeriod, DateRange{from, to}});
    }
    // Runs the report and reads the user's rows back in the order written.
    QVector<Written> rows(int number, const QString& user = QStringLiteral("5"))
    {
        const RunResult r = run(number, user);
        // Not fatal, because the function returns a value; after a failed run the rows found in
        // the table are still returned.
        EXPECT_TRUE(r.ok) << r.failure.description.toStdString();
        return written(number, user);
    }
    // Reads without running anything, which lets a test look at another user's rows or at what an
    // earlier run left behind.
    QVector<Written> written(int number, const QString& user = QStringLiteral("5"))
    {
        QVector<Written> out;
        // The rowid stands for the order of insertion, and that order is what many tests compare.
        // Sorting by a data column here would hide a report that walks its lines wrongly.
        QSqlQuery q = sql("SELECT * FROM crptFields WHERE ReportType = ? AND UserCode = ? ORDER BY rowid", {number, user});
        while (q.next()) {
            Written w{q.value("Group").toString(), q.value("SubGroup").toString(), {}, q.value("Col11")};
            for (int c = 1; c <= 3; ++c) w.cols << q.value(QStringLiteral("Col%1").arg(c)).toString();
            // Columns the books never set stay empty.
            for (int c = 4; c <= 10; ++c) EXPECT_EQ(q.value(QStringLiteral("Col%1").arg(c)).toString(), "") << c;
            out << w;
        }
        return out;
    }
    static QStringList groups(const QVector<Written>& w)
    {
        QStringList g;
        for (const Written& r : w) g << r.group;
        return g;
    }
};

// Each test of this suite runs once per book, against that book's own tables and report numbers.
class BookTest : public IncomeExpenseReportTest, public ::testing::WithParamInterface<Book> {};

// Voucher 7 of Ramesh: three in-use lines under Rent and Wages and one line out of use;
// around it, vouchers a wrong filter would let in.
TEST_P(BookTest, OneVoucherOfThreeLinesUnderTwoHeads)
{
    const Book& b = GetParam();
    addHeader(b.income, 10, 7, {{"Date", "2024-04-05"}, {"PartyName", "Ramesh"}, {"TotalAmount", 600}});
    // The lines go in as 2, 1, 3, so the expected order 1, 2, 3 cannot come from insertion order.
    addLine(b.income, 10, 2, 2, "Helper", 200);
    addLine(b.income, 10, 1, 1, "April rent", 100);
    addLine(b.income, 10, 3, 1, "Store rent", 300);
    addLine(b.income, 10, 4, 3, "Replaced line", 999, 0);
    // Has the same number 7 and a date in range; just the cleared in-use flag keeps it out.
    addHeader(b.income, 11, 7, {{"IsInUse", 0}, {"Date", "2024-04-05"}});  // the replaced version
    addLine(b.income, 11, 1, 1, "Old version", 50);
    // In use and dated in April, so the period alone excludes it.
    addHeader(b.income, 12, 8, {{"ExhibitionCode", "2"}, {"Date", "2024-04-06"}});
    addLine(b.income, 12, 1, 1, "Other period", 50);
    // Carries header code 10 in the other book's table. A report that took its lines from the
    // wrong table would list it.
    addLine(!b.income, 10, 1, 3, "The other book's line", 50);

    const QVector<Written> summary = rows(b.summary);
    ASSERT_EQ(summary.size(), 1);
    EXPECT_EQ(summary[0].group, "05/04/2024");
    EXPECT_EQ(summary[0].subGroup, "");
    EXPECT_EQ(summary[0].cols, QStringList({"7", "Ramesh", ""}));
    EXPECT_EQ(summary[0].amount(), "600.000");

    const QVector<Written> detail = rows(b.detail);
    ASSERT_EQ(detail.size(), 3);
    for (const Written& w : detail) {
        EXPECT_EQ(w.group, "05/04/2024");
        EXPECT_EQ(w.subGroup, "7 : Ramesh");
    }
    EXPECT_EQ(detail[0].cols, QStringList({"Rent", "April rent", ""}));
    EXPECT_EQ(detail[1].cols, QStringList({"Wages", "Helper", ""}));
    EXPECT_EQ(detail[2].cols, QStringList({"Rent", "Store rent", ""}));
    EXPECT_EQ(detail[1].amount(), "200.000");

    const QVector<Written> headWise = rows(b.headWise);
    ASSERT_EQ(headWise.size(), 3);
    const QStringList heads = groups(headWise);
    // Rows stay in line order and are not gathered by head, so Rent comes back after Wages. The
    // set below counts the two distinct heads.
    EXPECT_EQ(heads, QStringList({"Rent", "Wages", "Rent"}));
    EXPECT_EQ(QSet<QString>(heads.begin(), heads.end()).size(), 2);
    EXPECT_EQ(headWise[2].subGroup, "");
    // Against the detail report the columns shift: the head moves to Group, and the date and
    // voucher number take Col1 and Col2 in front of the description.
    EXPECT_EQ(headWise[2].cols, QStringList({"05/04/2024", "7", "Store rent"}));
    EXPECT_EQ(headWise[2].amount(), "300.000");
    EXPECT_EQ(messages.count(), 0);
}

TEST_P(BookTest, TitlesNameTheBookAndTheRange)
{
    const Book& b = GetParam();
    const QString book = QLatin1String(b.name);
    const struct {
        int number;
        QString title;
    } cases[] = {{b.summary, book + " Report - Summary (01/04/2024 - 30/04/2024)"},
                 {b.detail, book + " Report - Detail (01/04/2024 - 30/04/2024)"},
                 {b.headWise, book + " Report - Head wise (01/04/2024 - 30/04/2024)"}};
    for (const auto& c : cases) {
        const RunResult r = run(c.number);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.reportNo, c.number);
        EXPECT_EQ(r.subHeading, c.title);
        // All six reports open in the listing window, whatever their layout of columns.
        EXPECT_EQ(r.target, Target::Listing);
    }
}

TEST_P(BookTest, LineColumnsFollowTheirRules)
{
    const Book& b = GetParam();
    // 200 characters with the change of letter at 120: cut at 150, the text must end in 30 times
    // b, which tells a cut at the end from one at the start.
    const QString longText = QString(120, u'a') + QString(80, u'b');
    // No date is given; the default that addHeader sets must lie in April, or the reports below
    // would come back empty.
    addHeader(b.income, 10, 7, {{"PartyName", ""}});
    addLine(b.income, 10, 1, 44, longText, 99.999);             // a deleted head
    addLine(b.income, 10, 2, 1, QString(150, u'c'), 12.345);    // exactly 150
    addLine(b.income, 10, 3, 2, QString(), 0);                  // no description, nothing to pay
    // A negative amount goes through with its sign.
    addLine(b.income, 10, 4, 3, "short", -2.5);
    // A character of two UTF-16 units at the cut stays whole.
    const QString wide = QString(149, u'd') + QString::fromUtf8("\xF0\x9F\x99\x8F") + QStringLiteral("tail");
    addLine(b.income, 10, 5, 3, wide, 1);

    const QVector<Written> detail = rows(b.detail);
    ASSERT_EQ(detail.size(), 5);
    EXPECT_EQ(detail[0].subGroup, "7 : ") << "a voucher without party keeps the separator";
    EXPECT_EQ(detail[0].cols[0], "") << "a deleted head leaves the head column empty";
    EXPECT_EQ(detail[0].cols[1], longText.left(150));
    EXPECT_EQ(detail[1].cols[1], QString(150, u'c'));
    EXPECT_EQ(detail[2].cols[1], "");
    EXPECT_EQ(detail[3].cols[1], "short");
    // The cut would fall between the two halves of the character at units 150 and 151, so the text
    // keeps 149 + 2 = 151 units.
    EXPECT_EQ(detail[4].cols[1], wide.left(151));
    const QStringList amounts{detail[0].amount(), detail[1].amount(), detail[2].amount(), detail[3].amount()};
    // Amounts are rounded to two decimals: 99.999 becomes 100.00 and 12.345 becomes 12.35.
    EXPECT_EQ(amounts, QStringList({"100.000", "12.350", "0.000", "-2.500"}));

    const QVector<Written> headWise = rows(b.headWise);
    ASSERT_EQ(headWise.size(), 5);
    EXPECT_EQ(headWise[0].group, "") << "a deleted head files the line under an empty group";
    EXPECT_EQ(headWise[0].cols[2], longText.left(150));
    EXPECT_EQ(headWise[3].group, "Electricity");
    EXPECT_EQ(headWise[3].cols[2], "short");
    EXPECT_EQ(messages.count(), 0) << "an unknown head is no error";
}

TEST_P(BookTest, RangeIncludesBothEndsAndARerunReplacesOnlyTheUsersRows)
{
    const Book& b = GetParam();
    const struct {
        int code;
        // The first and last dates lie one day outside the range and the middle two exactly on its
        // ends.
        const char* date;
    } vouchers[] = {{1, "2024-03-31"}, {2, "2024-04-01"}, {3, "2024-04-30"}, {4, "2024-05-01"}};
    for (const auto& v : vouchers) {
        addHeader(b.income, v.code, v.code, {{"Date", v.date}});
        addLine(b.income, v.code, 1, 1, "x", 1);
    }
    // Two leftovers of the same report: the row of user 5, who runs it below, has to go, while
    // that of user 6 has to stay.
    insertRow("crptFields", {{"ReportType", b.detail}, {"UserCode", 5}, {"Group", "earlier run"}});
    insertRow("crptFields", {{"ReportType", b.detail}, {"UserCode", 6}, {"Group", "other user"}});

    EXPECT_EQ(groups(rows(b.summary)), QStringList({"01/04/2024", "30/04/2024"}));
    EXPECT_EQ(groups(rows(b.detail)), QStringList({"01/04/2024", "30/04/2024"}));
    EXPECT_EQ(groups(written(b.detail, "6")), QStringList{"other user"});

    // June has no vouchers. The run succeeds, and the read after it does not run the report again,
    // so it sees what this run left.
    const RunResult empty = run(b.detail, "5", QDate(2024, 6, 1), QDate(2024, 6, 30));
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(written(b.detail).isEmpty()) << "a range without vouchers still empties the partition";
}

INSTANTIATE_TEST_SUITE_P(Books, BookTest, ::testing::Values(kIncome, kExpense), caseName<Book>);

// Only the income summary puts vouchers of one number in date order; every report walks
// vouchers by number and lines by their number.
TEST_F(IncomeExpenseReportTest, VouchersFollowTheirNumberAndLinesTheirOrder)
{
    // An older file, written before the database kept one in-use version per number,
    // holds number 10 twice in one period.
    sql("DROP INDEX ux_IncomeMain_Period_Name_InUse");
    sql("DROP INDEX ux_ExpenseMain_Period_Name_InUse");
    for (bool income : {true, false}) {
        addHeader(income, 1, 10, {{"Date", "2024-04-20"}, {"PartyName", "later"}});
        addHeader(income, 2, 9, {{"Date", "2024-04-25"}, {"PartyName", "nine"}});
        addHeader(income, 3, 10, {{"Date", "2024-04-02"}, {"PartyName", "earlier"}});
        addLine(income, 2, 10, 1, "ten", 1);
        addLine(income, 2, 9, 1, "nine", 1);
        addLine(income, 1, 1, 1, "later", 1);
        addLine(income, 3, 1, 1, "earlier", 1);
    }
    // Col2 holds the party in a summary but the line's description in a detail report, which is
    // why the line texts above repeat the party names.
    const auto parties = [](const QVector<Written>& w) {
        QStringList p;
        for (const Written& r : w) p << r.cols[1];
        return p;
    };
    EXPECT_EQ(parties(rows(kIncomeSummary)), QStringList({"nine", "earlier", "later"}));
    // Within number 10 the expense book does not look at the date: the voucher of 20 April, with
    // header code 1, stays ahead of that of 2 April, with code 3.
    EXPECT_EQ(parties(rows(kExpenseSummary)), QStringList({"nine", "later", "earlier"}));
    EXPECT_EQ(parties(rows(kExpenseDetail)), QStringList({"nine", "ten", "later", "earlier"}));
    const QVector<Written> headWise = rows(kIncomeHeadWise);
    ASSERT_EQ(headWise.size(), 4);
    EXPECT_EQ(headWise[0].cols, QStringList({"25/04/2024", "9", "nine"}));
    EXPECT_EQ(headWise[1].cols, QStringList({"25/04/2024", "9", "ten"}));
}

}  // namespace
