// The grouped listing of crptFields rows: every report number's column layout, landscape
// widening, bands and totals read from the page model, the order of the rows (dates by
// date, numbers by value), the user's partition, and the listing window.
#include "core/globals.h"
#include "helpers.h"
#include "reports/crptfieldsstore.h"
#include "reports/groupsubgrouplisting.h"
#include "reports/ui/groupsubgrouplistingwindow.h"
#include "reports/ui/reportviewer.h"
#include "support/fixture.h"

#include <QTemporaryDir>
#include <algorithm>

using namespace reports;
using namespace reporttest;

namespace {

// Checks the listing at three levels: the design as adapted to a report number, the pages rendered
// from stored rows, and the window that shows them. This helper loads the shared design and
// applies the dispatch to it, in that order, so layout tests need no database. The row tests write
// a partition for a user, build the report from it and read the texts back from the page model.
// The window tests add what is kept between calls and what happens when reading fails. User code
// and company name are globals that the fixture sets and clears around a test.
Report adaptedDesign(int reportNo)
{
    Report r;
    // A function that returns a value cannot use ASSERT, so a failed load is recorded and the
    // report is returned all the same.
    const Failure loaded = r.load(kListingDesign);
    EXPECT_FALSE(loaded.failed()) << loaded.description.toStdString();
    const Failure adapted = applyListingDispatch(&r, reportNo);
    EXPECT_FALSE(adapted.failed()) << adapted.description.toStdString();
    return r;
}

// The position is taken from the heading. The field is held by name so that the tests can compare
// its own position with that of the heading.
struct ShownColumn {
    QString heading, field;
    int left, width;
};

// The column headings a report shows, left to right, with their fields.
QVector<ShownColumn> shownColumns(const Report& r)
{
    QVector<ShownColumn> out;
    QStringList pairs;
    // Ten numbered pairs and the two amount pairs make twelve candidates. Heading and field travel
    // as one string and are split again at the bar.
    for (int k = 1; k <= 10; ++k) pairs << QStringLiteral("ColumnHeading%1|ColumnField%1").arg(k);
    pairs << "AmountHeading|AmountField" << "SecondAmountHeading|SecondAmountField";
    for (const QString& p : pairs) {
        const QString h = p.section('|', 0, 0), f = p.section('|', 1, 1);
        // The heading alone decides whether a column counts as shown; whether the field agrees
        // with it is left to the layout test.
        if (r.isSuppressed(h)) continue;
        out.push_back({h, f, r.left(h), r.width(h)});
    }
    // The dispatch may place columns in another order than their numbers, so they are sorted by
    // position before neighbours are compared.
    std::sort(out.begin(), out.end(), [](const ShownColumn& a, const ShownColumn& b) { return a.left < b.left; });
    return out;
}

// The expected geometry of one report number. The columns start at 600 with gaps of 100, so
// rightEnd also fixes the sum of their widths: report 108 has 3 columns ending at 8300, hence 8300
// - 600 - 2 * 100 = 7500 for the widths together.
struct LayoutCase {
    int reportNo;
    int rightEnd;  // where the last shown column ends
    bool landscape;
    bool amountRight;
    const char* firstHeading;
    int columns;
};

// Names the report number in failure messages, where GoogleTest would otherwise dump the bytes of
// the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << "report " << c.reportNo; }

class ListingLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ListingLayoutTest, ColumnsStandInARowHundredTwipsApartUnderTheirHeadings)
{
    const LayoutCase& c = GetParam();
    const Report r = adaptedDesign(c.reportNo);
    const QVector<ShownColumn> cols = shownColumns(r);
    // Stops here on a wrong count, so that first() and last() below are not called on an empty
    // list.
    ASSERT_EQ(cols.size(), c.columns);
    EXPECT_EQ(cols.first().heading, QString::fromLatin1(c.firstHeading));
    EXPECT_EQ(cols.first().left, 600);
    for (int i = 0; i < cols.size(); ++i) {
        EXPECT_FALSE(r.isSuppressed(cols[i].field)) << cols[i].field.toStdString();
        EXPECT_EQ(r.left(cols[i].field), cols[i].left) << cols[i].field.toStdString();
        EXPECT_EQ(r.width(cols[i].field), cols[i].width) << cols[i].field.toStdString();
        // A column starts where its left neighbour ends plus 100, so changing one width moves the
        // columns that follow it.
        if (i > 0) EXPECT_EQ(cols[i].left, cols[i - 1].left + cols[i - 1].width + 100) << cols[i].heading.toStdString();
    }
    EXPECT_EQ(cols.last().left + cols.last().width, c.rightEnd);
    // Hidden headings leave their fields hidden too.
    for (int k = 1; k <= 10; ++k)
        if (r.isSuppressed(QStringLiteral("ColumnHeading%1").arg(k)))
            EXPECT_TRUE(r.isSuppressed(QStringLiteral("ColumnField%1").arg(k))) << k;

    // Reports that hide the amount heading skip the checks of alignment and totals, which would
    // have no column to refer to.
    const bool hasAmount = !r.isSuppressed("AmountHeading");
    if (hasAmount) {
        for (const char* o : {"AmountHeading", "AmountField"})
            EXPECT_EQ(r.layout().object(o)->align == Align::Right, c.amountRight) << o;
        // The totals stand under the amount column.
        for (const char* t : {"AmountTotalField1", "AmountTotalField2"}) {
            // The totals are objects of their own in the footers. If the amount column moved
            // without them, the sums would print under another column.
            EXPECT_EQ(r.left(t), r.left("AmountHeading")) << t;
            EXPECT_EQ(r.width(t), r.width("AmountHeading")) << t;
        }
    }

    // Heading texts and rules share one right edge that depends on the orientation, so a listing
    // turned to landscape has to widen them as well.
    const int headingWidth = c.landscape ? 15500 : 11000;
    EXPECT_EQ(r.layout().page.orientation, c.landscape ? Orientation::Landscape : Orientation::Portrait);
    EXPECT_EQ(r.width("HeadingText"), headingWidth);
    EXPECT_EQ(r.width("SubHeadingText"), headingWidth);
    for (const char* rule : {"RuleLine1", "RuleLine2", "RuleLine3"})
        EXPECT_EQ(r.left(rule) + r.width(rule), headingWidth) << rule;
    // Left plus width is compared, not either alone, because it is the right end that must meet
    // the edge of the rules.
    EXPECT_EQ(r.left("RightEdgeField") + r.width("RightEdgeField"), headingWidth);
}

// The report number becomes the test name, such as Report101, so a number may appear once in this
// table.
INSTANTIATE_TEST_SUITE_P(
    EveryReportNumber, ListingLayoutTest,
    ::testing::Values(LayoutCase{1, 11000, false, false, "ColumnHeading1", 5},
                      LayoutCase{2, 11000, false, false, "ColumnHeading1", 5},
                      LayoutCase{4, 10400, false, true, "ColumnHeading1", 4},
                      LayoutCase{5, 10500, false, true, "ColumnHeading1", 5},
                      LayoutCase{101, 15600, true, true, "ColumnHeading1", 11},
                      LayoutCase{102, 15600, true, true, "ColumnHeading1", 11},
                      LayoutCase{103, 15600, true, true, "ColumnHeading1", 11},
                      LayoutCase{104, 10600, false, true, "ColumnHeading1", 7},
                      LayoutCase{108, 8300, false, true, "ColumnHeading3", 3},
                      LayoutCase{109, 8300, false, true, "ColumnHeading3", 3},
                      LayoutCase{110, 9800, false, false, "ColumnHeading1", 3},
                      LayoutCase{112, 8300, false, true, "ColumnHeading3", 3},
                      LayoutCase{201, 10300, false, true, "ColumnHeading1", 7},
                      LayoutCase{202, 15600, true, true, "ColumnHeading1", 11},
                      LayoutCase{203, 15600, true, true, "ColumnHeading1", 11},
                      LayoutCase{204, 10700, false, true, "ColumnHeading1", 8},
                      LayoutCase{262, 10600, false, true, "ColumnHeading1", 7},
                      LayoutCase{282, 10600, false, true, "ColumnHeading1", 7},
                      LayoutCase{301, 9800, false, false, "ColumnHeading1", 3},
                      LayoutCase{302, 9800, false, false, "ColumnHeading1", 3},
                      LayoutCase{401, 8000, false, true, "ColumnHeading1", 3},
                      LayoutCase{402, 10000, false, true, "ColumnHeading1", 3},
                      LayoutCase{403, 10700, false, true, "ColumnHeading1", 4},
                      LayoutCase{404, 8000, false, true, "ColumnHeading1", 3},
                      LayoutCase{405, 10000, false, true, "ColumnHeading1", 3},
                      LayoutCase{406, 10700, false, true, "ColumnHeading1", 4}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return "Report" + std::to_string(info.param.reportNo); });

TEST(ListingLayoutTableTest, EveryDispatchedNumberHasALayoutCase)
{
    // Written out by hand and compared with the numbers the dispatch knows. A number newly added
    // there fails here until it is listed, and it needs a row in the table above too.
    const QVector<int> expected{1,   2,   4,   5,   101, 102, 103, 104, 108, 109, 110, 112, 201,
                                202, 203, 204, 262, 282, 301, 302, 401, 402, 403, 404, 405, 406};
    EXPECT_EQ(listingReportNumbers(), expected);
}

TEST(ListingLayoutTableTest, HeadingsAreThoseOfEachListing)
{
    struct Heading {
        int reportNo;
        const char* object;
        const char* text;
    };
    // Captions are compared to the letter, and near twins do differ: report 101 has "VAT Amt."
    // with a full stop, report 102 has "VAT Amt" without one. An empty text is also a real
    // expectation, since reports 110 and 301 show a second heading without a caption.
    const Heading headings[] = {
        {101, "ColumnHeading10", "VAT Amt."}, {102, "ColumnHeading10", "VAT Amt"}, {103, "ColumnHeading10", "GST Amt"},
        {101, "ColumnHeading9", "Dis. Amt."}, {102, "ColumnHeading9", "Dis. Amt."}, {103, "ColumnHeading9", "Dis. Amt."},
        {104, "ColumnHeading5", "Dis. Amt"},  {262, "ColumnHeading5", "Dis. Amt"},  {282, "ColumnHeading5", "Dis. Amt"},
        {201, "ColumnHeading6", "Oth. Exp"},  {204, "ColumnHeading7", "Oth. Exp."}, {108, "ColumnHeading6", "Qty."},
        {110, "ColumnHeading2", ""},          {301, "ColumnHeading2", ""},          {302, "ColumnHeading2", "Invoice No"},
        {202, "ColumnHeading1", "Ref. No"},   {203, "ColumnHeading10", "VAT Amt"},  {201, "ColumnHeading3", "Inv. No."},
        {204, "ColumnHeading2", "Inv. No"},   {4, "AmountHeading", "Withdraw"},     {4, "SecondAmountHeading", "Deposit"},
        {5, "ColumnHeading10", "Balance"},    {403, "ColumnHeading2", "Income No"}, {406, "ColumnHeading2", "Expense No"},
        {401, "ColumnHeading1", "Income S. No"}, {404, "ColumnHeading1", "Expense S. No"}, {1, "ColumnHeading1", "Brand"},
        {2, "ColumnHeading1", "Category"},
    };
    for (const Heading& h : headings) {
        const Report r = adaptedDesign(h.reportNo);
        EXPECT_EQ(r.text(h.object), QString::fromLatin1(h.text)) << h.reportNo << " " << h.object;
        // A caption on a hidden heading would not print, so the heading must be visible as well,
        // even where its text is empty.
        EXPECT_FALSE(r.isSuppressed(h.object)) << h.reportNo << " " << h.object;
    }
    // The stock listings leave out the column that repeats the group.
    for (int n : {1, 2}) EXPECT_TRUE(adaptedDesign(n).isSuppressed("ColumnField3")) << n;
}

TEST(ListingLayoutTableTest, ANumberWithoutARowLeavesTheDesignAsItIs)
{
    Report plain;
    ASSERT_FALSE(plain.load(kListingDesign).failed());
    // The dispatch accepts an unknown number without a failure; adaptedDesign would record one.
    const Report r = adaptedDesign(7);
    // The design hides all its column headings, and the dispatch is what brings the needed ones
    // into view.
    EXPECT_TRUE(shownColumns(r).isEmpty());
    EXPECT_EQ(r.width("HeadingText"), plain.width("HeadingText"));
    EXPECT_EQ(r.layout().page.orientation, Orientation::Portrait);
}

// Rows of the listings written into crptFields as a builder would.
class ListingRowsTest : public DbTest {
protected:
    // The database of the base fixture comes first. The user code set here equals the default user
    // of write(), so rows written without a user are those that listing() reads.
    void SetUp() override
    {
        DbTest::SetUp();
        g_strUserCode = QStringLiteral("1");
        g_strCompanyName = QStringLiteral("Vessaro Traders");
    }
    // Clears the globals so that later tests in the same process do not inherit this user or
    // company.
    void TearDown() override
    {
        g_strUserCode.clear();
        g_strCompanyName.clear();
        DbTest::TearDown();
    }

    // Replaces the whole partition of this number and user, so a second call for the same pair
    // drops the rows of the first. The ASSERT inside leaves this helper alone; the calling test
    // goes on with its failure recorded.
    void write(int reportNo, const QVector<CrptRow>& rows, const QString& user = QStringLiteral("1"))
    {
        const Failure e = replaceCrptFields(db, reportNo, user, rows);
        ASSERT_FALSE(e.failed()) << e.description.toStdString();
    }

    // Goes the full way from the stored rows through the report to its pages, for the user in
    // g_strUserCode.
    PageModel listing(int reportNo, const QString& subHeading = QStringLiteral("Listing"))
    {
        const Fetched<Report> r = makeListingReport(db, reportNo, g_strUserCode, g_strCompanyName, subHeading);
        EXPECT_TRUE(r.ok()) << r.failure.description.toStdString();
        const PageModel pages = render(r.value());
        savePng(pages, 0, QStringLiteral("listing-%1").arg(reportNo));
        return pages;
    }

    // Whether a rule of the given width runs along the top of an item.
    static bool ruleAbove(const PageModel& pages, const PageItem* item)
    {
        // Lines that come from a named object, such as RuleLine1, are passed over by the empty
        // name. The height must match exactly, while the ends may fall short of the item by up to
        // 1 unit.
        for (const Page& p : pages.pages)
            for (const PageItem& it : p.items)
                if (it.kind == PageItem::Kind::Line && it.object.isEmpty() && it.rect.top() == item->rect.top() &&
                    it.rect.left() <= item->rect.left() + 1 && it.rect.right() >= item->rect.right() - 1)
                    return true;
        return false;
    }
    // Compares the height alone and not the horizontal extent. That makes it strict where it is
    // used to show that no rule exists: an unnamed line at that height counts wherever it runs.
    static bool ruleBelow(const PageModel& pages, const PageItem* item)
    {
        for (const Page& p : pages.pages)
            for (const PageItem& it : p.items)
                if (it.kind == PageItem::Kind::Line && it.object.isEmpty() && it.rect.top() == item->rect.bottom())
                    return true;
        return false;
    }
};

// Without a group the date itself is the group and the sub-group stays empty. With one, the date
// moves down to the sub-group, as in saleBill("15/01/2024", "3", 7, "Binu"), which gives Group
// "Binu" and SubGroup "15/01/2024".
CrptRow saleBill(const char* date, const char* billNo, double net, const char* group = nullptr)
{
    return {{"Group", group ? group : date}, {"SubGroup", group ? date : ""}, {"Col1", billNo}, {"Col2", billNo},
            {"Col3", "Cash"}, {"Col11", net}};
}

TEST_F(ListingRowsTest, DateWiseSummariesPrintOneLinePerDateAndAGroupTotalUnderOneRule)
{
    for (int reportNo : {110, 301}) {
        // Written out of order, as bills come: the dates still print in calendar order.
        write(reportNo, {saleBill("01/02/2024", "12", 40, "Asha"), saleBill("15/01/2024", "10", 100, "Asha"),
                         saleBill("15/01/2024", "11", 50.5, "Asha"), saleBill("15/01/2024", "3", 7, "Binu")});
        const PageModel pages = listing(reportNo);
        // The bills themselves stay hidden; they reach the page through the totals alone.
        EXPECT_TRUE(pages.itemsOf("ColumnField1").isEmpty()) << reportNo;
        EXPECT_TRUE(pages.itemsOf("AmountField").isEmpty()) << reportNo;
        // As text "01/02/2024" would come before "15/01/2024", so this order shows that the
        // sub-groups are compared as dates.
        EXPECT_EQ(textsOf(pages, "SubGroupLevelField"), QStringList({"15/01/2024", "01/02/2024", "15/01/2024"}));
        // Two bills of 15/01/2024 merge into 100 + 50.50 = 150.50. The group total below adds the
        // 40.00 of the other date and gives 190.50.
        EXPECT_EQ(textsOf(pages, "AmountTotalField1"), QStringList({"150.50", "40.00", "7.00"}));
        EXPECT_EQ(textsOf(pages, "AmountTotalField2"), QStringList({"190.50", "7.00"}));
        EXPECT_EQ(textsOf(pages, "GroupLevelField"), QStringList({"Asha", "Binu"}));
        for (const PageItem* t : pages.itemsOf("AmountTotalField1")) {
            // The sub-group totals serve as the ordinary lines of this listing, so rules around
            // them would look like group ends.
            EXPECT_FALSE(ruleAbove(pages, t)) << reportNo;
            EXPECT_FALSE(ruleBelow(pages, t)) << reportNo;
        }
        for (const PageItem* t : pages.itemsOf("AmountTotalField2")) EXPECT_TRUE(ruleAbove(pages, t)) << reportNo;
    }
}

TEST_F(ListingRowsTest, VatSummaryPrintsOneLinePerRateByValue)
{
    const auto line = [](const char* rate, const char* slNo, double net) {
        return CrptRow{{"Group", ""}, {"SubGroup", rate}, {"Col1", slNo}, {"Col3", "Kettle"}, {"Col11", net}};
    };
    write(112, {line("12.5", "1", 112.5), line("4", "2", 104), line("12.5", "3", 10), line("0", "4", 20)});
    const PageModel pages = listing(112);
    EXPECT_TRUE(pages.itemsOf("ColumnField3").isEmpty());
    EXPECT_TRUE(pages.itemsOf("GroupHeaderField1").isEmpty());
    EXPECT_TRUE(pages.itemsOf("AmountTotalField2").isEmpty());
    // Compared as text, "12.5" would stand before "4".
    EXPECT_EQ(textsOf(pages, "SubGroupLevelField"), QStringList({"0", "4", "12.5"}));
    // The two rows at 12.5 are not adjacent as written but still make one line, 112.50 + 10.00 =
    // 122.50.
    EXPECT_EQ(textsOf(pages, "AmountTotalField1"), QStringList({"20.00", "104.00", "122.50"}));
}

TEST_F(ListingRowsTest, CashBookPrintsItsLinesByKeyAndOneSetOfTotalsAtTheEnd)
{
    // Col30 holds the date as year, month and day, so ordering by it gives calendar order, while
    // the date in Col1 is there to be printed.
    const auto entry = [](const char* key, const char* date, const char* what, double out, double in) {
        return CrptRow{{"Group", ""}, {"SubGroup", ""}, {"Col30", key}, {"Col1", date}, {"Col2", what},
                       {"Col11", out}, {"Col12", in}};
    };
    write(4, {entry("20240203", "03/02/24", "Loan 7", 500, 0), entry("20240131", "31/01/24", "Opening Bal.", 0, 1000),
              entry("20240201", "01/02/24", "Repayment 3", 0, 250)});
    const PageModel pages = listing(4);
    EXPECT_EQ(textsOf(pages, "ColumnField2"), QStringList({"Opening Bal.", "Repayment 3", "Loan 7"}));
    EXPECT_TRUE(pages.itemsOf("AmountTotalField1").isEmpty());
    EXPECT_TRUE(pages.itemsOf("GroupHeaderField1").isEmpty());
    // Money out and money in are summed apart: 500 on one side, 1000 + 250 = 1250 on the other,
    // each printed once for the whole listing.
    EXPECT_EQ(textsOf(pages, "AmountTotalField2"), QStringList{"500.00"});
    EXPECT_EQ(textsOf(pages, "SecondAmountTotalField2"), QStringList{"1250.00"});
    EXPECT_TRUE(ruleAbove(pages, pages.itemsOf("AmountTotalField2")[0]));
    EXPECT_TRUE(ruleAbove(pages, pages.itemsOf("SecondAmountTotalField2")[0]));
}

TEST_F(ListingRowsTest, LedgerPrintsItsLinesInNumericCodeOrderWithoutTotals)
{
    QVector<CrptRow> rows;
    // The codes are chosen to tell the two orders apart: sorted as text they would run 1, 10, 11,
    // 2, 9.
    for (int i : {10, 9, 1, 11, 2})
        rows.push_back({{"Code", i}, {"Col1", "01/04/2024"}, {"Col2", QStringLiteral("Line %1").arg(i)},
                        {"Col11", 1.0 * i}, {"Col10", QString::number(i)}});
    write(5, rows);
    const PageModel pages = listing(5);
    EXPECT_EQ(textsOf(pages, "ColumnField2"), QStringList({"Line 1", "Line 2", "Line 9", "Line 10", "Line 11"}));
    // The rows do carry amounts in Col11, so the missing totals come from the layout and not from
    // a lack of figures.
    for (const char* t : {"AmountTotalField1", "AmountTotalField2", "SecondAmountTotalField1", "SecondAmountTotalField2",
                          "GroupLevelField", "GroupHeaderField1"})
        EXPECT_TRUE(pages.itemsOf(t).isEmpty()) << t;
}

TEST_F(ListingRowsTest, BillSummaryPrintsDatesInCalendarOrderAndBillsByNumber)
{
    write(104, {saleBill("01/02/2024", "1", 10), saleBill("15/01/2024", "10", 20), saleBill("15/01/2024", "9", 30),
                saleBill("15/01/2024", "100", 40)});
    const PageModel pages = listing(104);
    EXPECT_EQ(textsOf(pages, "GroupHeaderField1"), QStringList({"15/01/2024", "01/02/2024"}));
    // Within 15/01/2024 the bills go by value, where text order would give 10, 100, 9. Bill 1
    // comes last because it belongs to the later date.
    EXPECT_EQ(textsOf(pages, "ColumnField1"), QStringList({"9", "10", "100", "1"}));
    // Sub-group totals only: no group footer, no sub-group header.
    EXPECT_EQ(textsOf(pages, "AmountTotalField1"), QStringList({"90.00", "10.00"}));
    EXPECT_TRUE(pages.itemsOf("AmountTotalField2").isEmpty());
    EXPECT_TRUE(pages.itemsOf("GroupHeaderField2").isEmpty());
}

TEST_F(ListingRowsTest, TextGroupsSortWithoutRegardToCase)
{
    const auto line = [](const char* brand, const char* item) {
        return CrptRow{{"Group", brand}, {"SubGroup", "02/04/2024"}, {"Col2", item}, {"Col11", 1.0}};
    };
    write(102, {line("zenith", "Fan"), line("Acme", "Kettle"), line("bajaj", "Iron")});
    EXPECT_EQ(textsOf(listing(102), "GroupHeaderField1"), QStringList({"Acme", "bajaj", "zenith"}));
}

TEST_F(ListingRowsTest, OnlyTheUsersRowsOfTheNumberShow)
{
    const auto only = [](const char* item) { return CrptRow{{"Col1", "1"}, {"Col3", item}, {"Col11", 1.0}}; };
    write(108, {only("Mine 108")});
    // Same report number, other user. This write must neither remove the row above nor show up in
    // the listing of user 1.
    write(108, {only("Theirs 108")}, "2");
    write(109, {only("Mine 109")});
    EXPECT_EQ(textsOf(listing(108), "ColumnField3"), QStringList{"Mine 108"});
    EXPECT_EQ(textsOf(listing(109), "ColumnField3"), QStringList{"Mine 109"});
}

TEST_F(ListingRowsTest, ReplacingAPartitionLeavesTheOthersAndAFailureKeepsTheEarlierRows)
{
    write(5, {{{"Code", 1}, {"Col2", "user 1 first"}}});
    write(5, {{{"Code", 1}, {"Col2", "user 2"}}}, "2");
    write(105, {{{"Code", 1}, {"Col2", "bill row"}}});
    // Repeats the number and user of the first write, so "user 1 first" has to disappear while the
    // two partitions written in between stay.
    write(5, {{{"Code", 1}, {"Col2", "user 1 again"}}, {{"Code", 2}, {"Col2", "user 1 line 2"}}});
    // Reads the stored rows directly, without a report, so the checks concern the table and not
    // the printing.
    const auto col2 = [&](int reportNo, const char* user) {
        const Fetched<ReportTable> read = readCrptFields(db, reportNo, user);
        EXPECT_TRUE(read.ok());
        // A reference into the fetched result, which lives until the lambda returns; the texts are
        // copied out before that.
        const ReportTable& t = read.value();
        QStringList out;
        for (int i = 0; i < t.rowCount(); ++i) out << t.value(i, "Col2").toString();
        return out;
    };
    EXPECT_EQ(col2(5, "1"), QStringList({"user 1 again", "user 1 line 2"}));
    EXPECT_EQ(col2(5, "2"), QStringList{"user 2"});
    EXPECT_EQ(col2(105, "1"), QStringList{"bill row"});

    // The second row of the next run is refused part-way: the run leaves nothing of itself.
    sql("CREATE TRIGGER refuseSecond BEFORE INSERT ON crptFields WHEN NEW.Col2 = 'refused' "
        "BEGIN SELECT RAISE(ABORT, 'refused by test'); END");
    // The row "new 1" passes the trigger and "refused" does not. In SQLite, RAISE(ABORT) undoes
    // the failing statement alone, so bringing back the old rows, deleted earlier in the run,
    // depends on the transaction around the whole replacement.
    const Failure e =
        replaceCrptFields(db, 5, "1", {{{"Code", 1}, {"Col2", "new 1"}}, {{"Code", 2}, {"Col2", "refused"}}});
    EXPECT_TRUE(e.failed());
    // The trigger's own message must reach the caller, which shows that the failure is this one
    // and not some other error.
    EXPECT_TRUE(e.description.contains("refused by test")) << e.description.toStdString();
    EXPECT_EQ(col2(5, "1"), QStringList({"user 1 again", "user 1 line 2"}));
}

TEST_F(ListingRowsTest, PdfOfASaleListingHoldsSubHeadingHeadingsAndRowsInOrder)
{
    QVector<CrptRow> rows;
    // The amounts 100, 101 and 102 add up to the 303.00 that closes the list of expected texts.
    for (int i = 0; i < 3; ++i)
        rows.push_back({{"Group", "S-7"}, {"SubGroup", "02/04/2024"}, {"Col1", "Acme"},
                        {"Col2", QStringLiteral("Kettle %1").arg(i)}, {"Col3", "Kitchen"}, {"Col5", "1"},
                        {"Col11", 100.0 + i}});
    write(101, rows);
    const PageModel pages = listing(101, "Sale Report - Slip No (01/04/2024 - 30/04/2024)");
    QTemporaryDir dir;
    const QString file = dir.filePath("listing.pdf");
    const Failure written = writePdf(pages, file);
    ASSERT_FALSE(written.failed()) << written.description.toStdString();
    const QString text = pdfText(file, true);
    // Tells a missing extraction tool or an unreadable PDF apart from a text that lacks one of the
    // expected strings.
    ASSERT_FALSE(text.isEmpty()) << "pdftotext gave nothing";
    const QStringList expected{"Vessaro Traders", "Sale Report - Slip No (01/04/2024 - 30/04/2024)", "Brand",
                               "Item Name", "VAT Amt.", "Net Amt.", "S-7", "02/04/2024", "Kettle 0", "100.00",
                               "Kettle 1", "Kettle 2", "303.00"};
    // The search position moves past each hit, so a string must come after the one before it.
    // Finding them all therefore also proves their order on the page.
    int at = 0;
    for (const QString& s : expected) {
        const int found = text.indexOf(s, at);
        ASSERT_GE(found, 0) << s.toStdString() << " not after position " << at << " in:\n" << text.toStdString();
        at = found + int(s.size());
    }
}

// The window: rows read once, kept, caption and failure.
class ListingWindowTest : public ListingRowsTest {};

// Reads the pages the viewer already holds and renders nothing again, so the tests see what the
// window is showing.
QStringList itemsShown(const ui::frmRptGroupSubGroupListing& w, const char* object)
{
    return textsOf(w.viewer()->pages(), object);
}

TEST_F(ListingWindowTest, WindowKeepsTheRowsItReadWhileTheReportRunsAgain)
{
    write(104, {saleBill("01/04/2024", "1", 10)});
    ui::frmRptGroupSubGroupListing first;
    // Both headings are set before setForm, because that call builds the report and its pages from
    // them.
    first.strHeading = g_strCompanyName;
    first.strSubHeading = QStringLiteral("Sales Report - Summary (01/04/2024 - 30/04/2024)");
    ASSERT_TRUE(first.setForm(104, db));
    EXPECT_EQ(first.windowTitle(), QStringLiteral("Sales Report - Summary (01/04/2024 - 30/04/2024)"));
    EXPECT_EQ(itemsShown(first, "ColumnField1"), QStringList{"1"});
    EXPECT_EQ(itemsShown(first, "HeadingText"), QStringList{"Vessaro Traders"});

    // Changes the table while the first window is open. Bill 1 no longer exists in the database
    // from here on.
    write(104, {saleBill("01/04/2024", "2", 20), saleBill("01/04/2024", "3", 30)});
    // A second setForm only keeps the number.
    EXPECT_TRUE(first.setForm(108, db));
    // The number changes to 108, yet the rows and the caption checked below are still those of
    // report 104.
    EXPECT_EQ(first.intReportType, 108);
    EXPECT_EQ(itemsShown(first, "ColumnField1"), QStringList{"1"});
    EXPECT_EQ(first.report().text("ColumnHeading5"), QStringLiteral("Dis. Amt"));

    // A new window reads the table afresh and gets bills 2 and 3, which shows that the first one
    // really lives on its own copy of the rows.
    ui::frmRptGroupSubGroupListing second;
    ASSERT_TRUE(second.setForm(104, db));
    EXPECT_EQ(itemsShown(second, "ColumnField1"), QStringList({"2", "3"}));
    EXPECT_EQ(itemsShown(first, "ColumnField1"), QStringList{"1"});
}

TEST_F(ListingWindowTest, NumberWithoutARowShowsTheTwoHeadingsAndNoRows)
{
    // A row does exist under number 7, so the empty listing comes from the number having no layout
    // and not from missing data.
    write(7, {saleBill("01/04/2024", "1", 10)});
    ui::frmRptGroupSubGroupListing w;
    w.strHeading = g_strCompanyName;
    w.strSubHeading = QStringLiteral("Nothing");
    ASSERT_TRUE(w.setForm(7, db));
    // The page is still produced, with the two headings on it, and an unknown number raises no
    // message.
    EXPECT_EQ(w.viewer()->pageCount(), 1);
    EXPECT_EQ(itemsShown(w, "HeadingText"), QStringList{"Vessaro Traders"});
    EXPECT_EQ(itemsShown(w, "SubHeadingText"), QStringList{"Nothing"});
    EXPECT_TRUE(itemsShown(w, "GroupHeaderField1").isEmpty());
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(ListingWindowTest, FailedReadShowsTheErrorBoxAndClosesTheWindow)
{
    // Without the table the read itself fails, which is a different case from a partition that has
    // no rows.
    sql("DROP TABLE crptFields");
    ui::frmRptGroupSubGroupListing w;
    // The window has to be visible first; otherwise the check that it was closed would pass
    // without setForm doing anything.
    w.show();
    EXPECT_FALSE(w.setForm(104, db));
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.isPrepared());
    // One failure gives one box. ASSERT stops the test here if there is none, since last() needs a
    // message to return.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().contains("setForm")) << messages.last().toStdString();

    // Empties the record so that the next count belongs to the opener alone.
    messages.clear();
    // The opener returns null after a failed read, so its callers have to check the result before
    // using the window.
    EXPECT_EQ(ui::openGroupSubGroupListing(104, "Sales", nullptr), nullptr);
    EXPECT_EQ(messages.count(), 1);
}

TEST_F(ListingWindowTest, OpenerShowsTheCompanyNameAndSubHeadingMaximised)
{
    write(5, {{{"Code", 1}, {"Col1", "01/04/2024"}, {"Col2", "Opening"}}});
    QWidget* w = ui::openGroupSubGroupListing(5, "Kettle (01/04/2024 - 30/04/2024)", nullptr);
    ASSERT_NE(w, nullptr);
    // The opener hands back a plain QWidget, so the cast both checks the type and gives access to
    // the members of the listing.
    auto* listing = qobject_cast<ui::frmRptGroupSubGroupListing*>(w);
    ASSERT_NE(listing, nullptr);
    EXPECT_EQ(listing->intReportType, 5);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Kettle (01/04/2024 - 30/04/2024)"));
    EXPECT_TRUE(w->isMaximized());
    // Saves a picture of the window when this variable names a folder. The checks do not depend on
    // it, and the window is brought to a fixed size so that pictures from different screens can be
    // compared.
    if (const QString folder = qEnvironmentVariable("VESSARO_REPORT_PNG"); !folder.isEmpty()) {
        w->resize(1100, 800);
        w->grab().save(QDir(folder).filePath("listing-window.png"));
    }
    EXPECT_EQ(itemsShown(*listing, "ColumnField2"), QStringList{"Opening"});
    // The company name is not among the arguments, so the opener must have taken it from
    // g_strCompanyName, which the fixture set.
    EXPECT_EQ(itemsShown(*listing, "HeadingText"), QStringList{"Vessaro Traders"});
    // The window was opened without a parent, so no other widget deletes it and the test has to.
    delete w;
}

}  // namespace
