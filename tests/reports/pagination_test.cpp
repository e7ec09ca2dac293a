// Page-breaking and totalling options on small pages: groups kept together, sections
// left out when blank, a new page after a section, running totals and other summaries.
#include "helpers.h"
#include "reports/engine/reporttable.h"

using namespace reports;
using namespace reporttest;

namespace {

// Pages of 3000 twips with margins of 100: 2800 twips of body.
Report smallReport(const QString& groupOptions, const QString& sections)
{
    // groupOptions goes in straight after the field name, so it is either empty or starts with a
    // comma. sections is a list of objects parted by commas. Both are filled in by one arg() call,
    // so a place marker inside one of them is not replaced by the other.
    const QString json = QStringLiteral(R"({"page": {"size": "custom", "width": 6000, "height": 3000, "margins": 100},
        "groups": [{"name": "G", "field": "Group" %1}], "sections": [%2]})")
                             .arg(groupOptions, sections);
    const Fetched<Layout> read = loadLayoutFromJson(json.toUtf8(), "Small");
    EXPECT_TRUE(read.ok()) << read.failure.description.toStdString();
    Layout layout = read.value();
    return Report(layout);
}

// n runs on across the groups, so sizes {3, 2} give G1 the amounts 1, 2, 3 and G2 the amounts 4,
// 5. Rows with an odd n have a remark; the others have an empty one.
ReportTable groupedRows(const QVector<int>& groupSizes)
{
    ReportTable t(QStringList{"Group", "Item", "Remark", "Amount"});
    int n = 0;
    for (int g = 0; g < groupSizes.size(); ++g)
        for (int i = 0; i < groupSizes[g]; ++i, ++n)
            t.addRow({QStringLiteral("G%1").arg(g + 1), QStringLiteral("Item %1").arg(n),
                      n % 2 ? QStringLiteral("note %1").arg(n) : QString(), double(n + 1)});
    return t;
}

// The list is left open, without brackets, so that a test can append further sections beginning
// with a comma. The running summary starts again with each G.
const QString kBands = QStringLiteral(R"(
    {"kind": "groupHeader", "group": "G", "height": 300, "objects": [{"kind": "field", "name": "hdr", "field": "Group", "left": 0, "top": 0, "width": 3000, "height": 280}]},
    {"kind": "detail", "height": 300, "objects": [{"kind": "field", "name": "item", "field": "Item", "left": 0, "top": 0, "width": 3000, "height": 280},
        {"kind": "summary", "name": "running", "field": "Amount", "reset": "G", "format": "0", "left": 3000, "top": 0, "width": 1000, "height": 280}]})");

TEST(PaginationTest, GroupKeptTogetherStartsOnANewPageRatherThanSplit)
{
    // Groups of 4 lines take 300 + 4 x 300 = 1500 twips: the second would straddle page 1.
    Report split = smallReport("", kBands);
    // Group 2 starts at 1500, and its header and three lines reach 2700 of the 2800. The fourth
    // line would end at 3000, so it goes to page 2 while the header stays on page 1.
    split.setData(groupedRows({4, 4}));
    const PageModel splitPages = render(split);
    EXPECT_EQ(splitPages.pageWithText("G2"), 0);

    Report kept = smallReport(R"(, "keepTogether": true)", kBands);
    kept.setData(groupedRows({4, 4}));
    const PageModel keptPages = render(kept);
    ASSERT_EQ(keptPages.pageCount(), 2);
    EXPECT_EQ(keptPages.pageWithText("G2"), 1);
    // All four lines have moved along with their header.
    EXPECT_EQ(keptPages.itemsOf("item", 1).size(), 4);
}

TEST(PaginationTest, GroupLongerThanAPageIsSplitAnyway)
{
    Report kept = smallReport(R"(, "keepTogether": true)", kBands);
    // The first group takes 900 and the second 300 + 12 x 300 = 3900, more than the 2800 of a
    // page.
    kept.setData(groupedRows({2, 12}));
    const PageModel pages = render(kept);
    // It could not fit any page, so it starts where it is rather than leaving a gap.
    EXPECT_EQ(pages.itemsOf("item").size(), 14);
    EXPECT_EQ(pages.pageWithText("G2"), 0);
    // Starting at 900, the second group has room for five lines on page 1 and seven on page 2. Had
    // it moved to a fresh page first, it would have needed a third.
    EXPECT_EQ(pages.pageCount(), 2);
}

TEST(PaginationTest, DetailRunningTotalStartsAgainWithEachGroup)
{
    Report r = smallReport("", kBands);
    r.setData(groupedRows({3, 2}));
    // G1 adds up 1, 1 + 2, 1 + 2 + 3. G2 starts from nothing with 4, then 4 + 5 = 9.
    EXPECT_EQ(textsOf(render(r), "running"), QStringList({"1", "3", "6", "4", "9"}));
}

TEST(PaginationTest, SectionWithNothingToPrintIsLeftOutWhenAsked)
{
    // A second detail section prints below the first for the same row. Being blank, it must take
    // no height at all, not just show nothing.
    const QString sections = kBands + QStringLiteral(R"(,
        {"kind": "detail", "suppressIfBlank": true, "height": 250, "objects": [
            {"kind": "field", "name": "remark", "field": "Remark", "left": 200, "top": 0, "width": 3000, "height": 240}]})");
    Report r = smallReport("", sections);
    r.setData(groupedRows({4}));
    const PageModel pages = render(r);
    const auto items = pages.itemsOf("item");
    ASSERT_EQ(items.size(), 4);
    // Lines 0 and 2 have no remark: the next line follows at once.
    EXPECT_DOUBLE_EQ(items[1]->rect.top() - items[0]->rect.top(), 300);
    EXPECT_DOUBLE_EQ(items[2]->rect.top() - items[1]->rect.top(), 550);
}

TEST(PaginationTest, NewPageAfterASectionButNoEmptyPageAtTheEnd)
{
    // The total names no reset, yet it covers just the group whose footer it stands in.
    const QString sections = kBands + QStringLiteral(R"(,
        {"kind": "groupFooter", "group": "G", "newPageAfter": true, "height": 300, "objects": [
            {"kind": "summary", "name": "total", "field": "Amount", "format": "0.00", "left": 3000, "top": 0, "width": 1000, "height": 280}]})");
    Report r = smallReport("", sections);
    // Each group takes 900, so all three would fit one page of 2800. The breaks therefore come
    // from newPageAfter alone, and a fourth page would mean that the last one was not held back.
    r.setData(groupedRows({1, 1, 1}));
    const PageModel pages = render(r);
    ASSERT_EQ(pages.pageCount(), 3);
    EXPECT_EQ(textsOf(pages, "total"), QStringList({"1.00", "2.00", "3.00"}));
}

struct SummaryCase {
    const char* name;
    const char* function;
    const char* field;
    const char* expected;
};
// GoogleTest finds this by the type's namespace, so it has to stay beside SummaryCase. It prints
// the case name where a parameter is shown, in place of the raw bytes.
void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }

class SummaryFunctionTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryFunctionTest, ReportFooterSummarisesEveryRow)
{
    const SummaryCase& c = GetParam();
    // The footer is the sole section, so nothing else prints. "0.##" drops decimals that are not
    // needed, which is why whole results are expected as "15" and not "15.00".
    const QString footer = QStringLiteral(R"({"kind": "reportFooter", "height": 300, "objects": [
        {"kind": "summary", "name": "s", "function": "%1", "field": "%2", "format": "0.##", "left": 0, "top": 0, "width": 2000, "height": 280}]})")
                               .arg(QLatin1String(c.function), QLatin1String(c.field));
    Report r = smallReport("", footer);
    // Amounts 1..5; Remark is empty on rows 1, 3 and 5.
    r.setData(groupedRows({2, 3}));
    EXPECT_EQ(textsOf(render(r), "s"), QStringList{QString::fromLatin1(c.expected)});
}

// A count without a field takes every row, 5. A count of Remark takes those that have a value,
// which are rows 2 and 4. The average is 15 / 5 = 3. The names become part of the test names, so
// they must be unique and have no spaces.
INSTANTIATE_TEST_SUITE_P(Functions, SummaryFunctionTest,
                         ::testing::Values(SummaryCase{"Sum", "sum", "Amount", "15"},
                                           SummaryCase{"CountOfRows", "count", "", "5"},
                                           SummaryCase{"CountSkipsEmptyValues", "count", "Remark", "2"},
                                           SummaryCase{"Average", "average", "Amount", "3"},
                                           SummaryCase{"Minimum", "minimum", "Amount", "1"},
                                           SummaryCase{"Maximum", "maximum", "Amount", "5"}),
                         [](const ::testing::TestParamInfo<SummaryCase>& i) { return std::string(i.param.name); });

}  // namespace
