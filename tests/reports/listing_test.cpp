// A grouped listing over rows of a scratch table: group headers and footers with sums,
// a grand total, page breaks that repeat the page header, "Page N of M", a remark left
// out when empty and a can-grow item name that pushes the objects below it down.
#include "core/money.h"
#include "helpers.h"
#include "reports/engine/format.h"
#include "reports/engine/reporttable.h"
#include "support/fixture.h"

#include <QMap>

using namespace reports;
using namespace reporttest;

namespace {

// Row 5 carries this name. It must need more than one line in the item column, as the can-grow
// test measures how far it grows, and no other row has it, so a search by text finds that one
// line.
const QString kLongName = QStringLiteral(
    "Stainless steel pressure cooker with induction base, five litres, with spare gasket and safety valve");

// The tests work out their expected sums and counts from these copies of the inserted rows, not
// from the report's own figures.
struct Row {
    QString region, town, item, remark, qty, code;
    double amount;
};

class GroupedListingTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Group is an SQL keyword, hence the quotes around it here and in the query below.
        sql("CREATE TABLE rptScratch (\"Group\" TEXT, SubGroup TEXT, Col1 TEXT, Col2 TEXT, Col3 TEXT, Col4 TEXT, "
            "Col11 REAL)");
        // Both lists are in alphabetical order, so the 3 x 3 x 12 = 108 rows go in just as the
        // query sorts them, and rows has the same order as the printed lines.
        const QStringList regions{"North", "South", "West"};
        const QStringList towns{"Alpha", "Bravo", "Charlie"};
        int i = 0;
        db::Transaction tx(db);
        for (const QString& r : regions)
            for (const QString& t : towns)
                for (int k = 0; k < 12; ++k, ++i) {
                    // Every third row, from row 0, has no remark, which leaves 72 of 108 with one.
                    // Row 5 gets 185 + 0.25 + 1000 = 1185.25. Quarters are exact in binary and in
                    // two decimals, so sums can be compared as text, whatever the order of adding.
                    Row row{r, r + u' ' + t, i == 5 ? kLongName : QStringLiteral("Item %1").arg(i),
                            i % 3 == 0 ? QString() : QStringLiteral("Remark %1").arg(i), QString::number(k + 1),
                            QStringLiteral("CODE-%1").arg(i), (i * 37 % 1000) + 0.25 * (i % 4) + 1000 * (i % 2)};
                    rows << row;
                    sql("INSERT INTO rptScratch VALUES (?, ?, ?, ?, ?, ?, ?)",
                        {row.region, row.town, row.item, row.remark, row.qty, row.code, row.amount});
                }
        ASSERT_TRUE(tx.commit());

        report = loadReport(QStringLiteral("TestGroupedListing"));
        // Within a town rowid keeps the order of insertion, so items follow one another by number.
        const Fetched<ReportTable> table =
            ReportTable::fromSql(db, "SELECT * FROM rptScratch ORDER BY \"Group\", SubGroup, rowid", {});
        ASSERT_TRUE(table.ok()) << table.failure.description.toStdString();
        report.setData(table.value());
        ASSERT_TRUE(report.setText("txtTitle", "Vessaro Traders"));
        // The data and the title must be set before this. Most tests read this one rendering; the
        // test without rows renders the report again.
        pages = render(report);
        savePng(pages, 0, "listing-page1");
        savePng(pages, 1, "listing-page2");
    }

    static QString amount(double v) { return formatValue(v, "###,##0.00"); }
    static double amountOf(const QString& text) { return QString(text).remove(u',').toDouble(); }

    QVector<Row> rows;
    Report report;
    PageModel pages;
};

TEST_F(GroupedListingTest, PageHeaderRepeatsOnEveryPageWithPageNofM)
{
    ASSERT_GE(pages.pageCount(), 3);
    for (int p = 0; p < pages.pageCount(); ++p) {
        const QStringList texts = pages.texts(p);
        EXPECT_TRUE(texts.contains("Vessaro Traders")) << "page " << p + 1;
        EXPECT_TRUE(texts.contains("Amount")) << "page " << p + 1;
        const auto nofm = pages.itemsOf("pageNofM", p);
        // Stops the test before nofm[0] is read from an empty list.
        ASSERT_EQ(nofm.size(), 1);
        EXPECT_EQ(nofm[0]->text, QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages.pageCount()));
    }
    // The report header prints once, above the first page header.
    EXPECT_EQ(pages.itemsOf("txtReportTitle").size(), 1);
    EXPECT_LT(pages.itemsOf("txtReportTitle", 0)[0]->rect.top(), pages.itemsOf("txtTitle", 0)[0]->rect.top());
}

TEST_F(GroupedListingTest, GroupFootersCarryTheirGroupSumsAndGrandTotal)
{
    // QMap runs through its keys in sorted order. "North Alpha" to "West Charlie" is also the
    // order in which the footers print, so the lists can be compared item by item. Town names
    // include their region, so the three Alphas stay apart.
    QMap<QString, double> byTown, byRegion;
    double grand = 0;
    for (const Row& r : rows) {
        byTown[r.town] += r.amount;
        byRegion[r.region] += r.amount;
        grand += r.amount;
    }
    QStringList towns, regions;
    for (double v : byTown) towns << amount(v);
    for (double v : byRegion) regions << amount(v);
    EXPECT_EQ(textsOf(pages, "sumTown"), towns);
    EXPECT_EQ(textsOf(pages, "sumRegion"), regions);
    // Three towns of 12 rows make 36 lines for a region.
    EXPECT_EQ(textsOf(pages, "countRegion"), QStringList({"36", "36", "36"}));
    EXPECT_EQ(textsOf(pages, "sumGrand"), QStringList{amount(grand)});
    // Each footer follows its own group's last line.
    const int lastPage = pages.pageCount() - 1;
    // Takes the text that comes right after the caption on the last page. value(1) gives an empty
    // string if nothing follows it, so the comparison fails without reading past the end.
    EXPECT_EQ(pages.texts(lastPage).mid(pages.texts(lastPage).indexOf("Grand total")).value(1), amount(grand));
}

TEST_F(GroupedListingTest, EmptyRemarkIsLeftOutWithItsRule)
{
    int remarks = 0;
    for (const Row& r : rows) remarks += r.remark.isEmpty() ? 0 : 1;
    EXPECT_EQ(pages.itemsOf("fldRemark").size(), remarks);
    int rules = 0;
    // The rules are counted by their look, pen 5 and no height, which leaves out vertical lines
    // such as the band's edge. One for each printed remark means that a blank remark leaves no
    // stray line behind.
    for (const Page& p : pages.pages)
        for (const PageItem& it : p.items)
            if (it.kind == PageItem::Kind::Line && it.pen == 5 && it.rect.height() == 0) ++rules;
    EXPECT_EQ(rules, remarks);
    for (const PageItem* it : pages.itemsOf("fldRemark")) EXPECT_FALSE(it->text.isEmpty());
}

TEST_F(GroupedListingTest, CanGrowTextPushesTheObjectsBelowItDown)
{
    // These point into the items of pages, which the fixture keeps for the whole test.
    const PageItem* longItem = nullptr;
    const PageItem* normalItem = nullptr;
    for (const PageItem* it : pages.itemsOf("fldItem")) {
        if (it->text == kLongName) longItem = it;
        if (it->text == "Item 4") normalItem = it;
    }
    ASSERT_TRUE(longItem && normalItem);
    // Positions are measured on a page, so the codes and the next item are looked up on the page
    // of the long item. Rows 4, 5 and 6 belong to the same town and are expected there together.
    const int page = pages.pageWithText(kLongName);
    const auto codeOf = [&](const QString& code) -> const PageItem* {
        for (const PageItem* it : pages.itemsOf("fldCode", page))
            if (it->text == code) return it;
        return nullptr;
    };
    const PageItem* longCode = codeOf("CODE-5");
    const PageItem* normalCode = codeOf("CODE-4");
    ASSERT_TRUE(longCode && normalCode);

    // An item name that has not grown is 240 high. If this one came out at 480, growth would be
    // 240, its code would stand 250 + 240 = 490 below its top, and Item 6 would start 500 + 240 =
    // 740 below it.
    const double growth = longItem->rect.height() - 240;
    EXPECT_GE(growth, 200);  // at least one more line
    EXPECT_DOUBLE_EQ(normalCode->rect.top() - normalItem->rect.top(), 250);
    EXPECT_DOUBLE_EQ(longCode->rect.top() - longItem->rect.top(), 250 + growth);
    // The next line starts below the grown band, and the band's vertical rule grew with it.
    const PageItem* next = nullptr;
    for (const PageItem* it : pages.itemsOf("fldItem", page))
        if (it->text == "Item 6") next = it;
    ASSERT_TRUE(next);
    EXPECT_DOUBLE_EQ(next->rect.top() - longItem->rect.top(), 500 + growth);
    // The edge of the grown band is found by its top, which it shares with the item. If no edge
    // starts there, stretched stays false and the test fails.
    bool stretched = false;
    for (const PageItem* it : pages.itemsOf("detailEdge", page))
        if (it->rect.top() == longItem->rect.top()) stretched = it->rect.height() == 500 + growth;
    EXPECT_TRUE(stretched);
}

TEST_F(GroupedListingTest, PageBreakWithinRegionRepeatsRegionHeaderUnderPageHeader)
{
    // The first page is left out, since the report header above its page header moves everything
    // down. On later pages the first region header stands at 400 + 700 + 40 = 1140, whether it is
    // repeated or opens a new region.
    for (int p = 1; p < pages.pageCount(); ++p) {
        const auto regions = pages.itemsOf("fldRegion", p);
        ASSERT_FALSE(regions.isEmpty()) << "page " << p + 1;
        EXPECT_DOUBLE_EQ(regions[0]->rect.top(), 400 + 700 + 40) << "page " << p + 1;
    }
}

TEST_F(GroupedListingTest, NoBandRunsIntoThePageFooterOrLeavesAHeaderAlone)
{
    const double footerTop = 16838 - 400 - 320;
    for (int p = 0; p < pages.pageCount(); ++p) {
        for (const PageItem& it : pages.pages[p].items) {
            // && binds before ||, so all the "fld" objects are checked, and the "sum" objects
            // except sumCarried, which stands in the page footer itself.
            if (it.object.startsWith("fld") || it.object.startsWith("sum") && it.object != "sumCarried")
                EXPECT_LE(it.rect.bottom(), footerTop) << it.object.toStdString() << " on page " << p + 1;
        }
        // A town header is followed by at least one of its lines on the same page.
        const auto towns = pages.itemsOf("fldTown", p);
        const auto items = pages.itemsOf("fldItem", p);
        for (const PageItem* t : towns) {
            bool followed = false;
            // A line of an earlier town higher up on the page does not count, so the item has to
            // stand lower than this header.
            for (const PageItem* i : items) followed = followed || i->rect.top() > t->rect.top();
            EXPECT_TRUE(followed) << "page " << p + 1;
        }
    }
}

TEST_F(GroupedListingTest, PageFooterCarriesTheRunningTotalForward)
{
    // The total is never set back between pages, so the footer of page 2 must show the lines of
    // pages 1 and 2 together. It is added up from the printed amounts, which lose nothing at two
    // decimals.
    double running = 0;
    for (int p = 0; p < pages.pageCount(); ++p) {
        for (const PageItem* it : pages.itemsOf("fldAmount", p)) running += amountOf(it->text);
        const auto carried = pages.itemsOf("sumCarried", p);
        ASSERT_EQ(carried.size(), 1);
        EXPECT_EQ(carried[0]->text, amount(running)) << "page " << p + 1;
    }
}

TEST_F(GroupedListingTest, NoRowsPrintTheHeadingsAndZeroTotalOnOnePage)
{
    // The columns are those of the scratch table, without a row. This replaces the data from
    // SetUp, while the title set there stays, and the fixture's pages still hold the earlier
    // rendering.
    report.setData(ReportTable(QStringList{"Group", "SubGroup", "Col1", "Col2", "Col3", "Col4", "Col11"}));
    const PageModel empty = render(report);
    ASSERT_EQ(empty.pageCount(), 1);
    EXPECT_TRUE(empty.texts(0).contains("Vessaro Traders"));
    EXPECT_EQ(textsOf(empty, "sumGrand"), QStringList{"0.00"});
    EXPECT_EQ(textsOf(empty, "pageNofM"), QStringList{"Page 1 of 1"});
    // With no rows no group opens, so there is no region header, though the grand total still
    // prints as zero.
    EXPECT_TRUE(empty.itemsOf("fldRegion").isEmpty());
}

}  // namespace
