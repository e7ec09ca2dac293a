// The paginator on its own: bands made by hand on a small page, its page header and
// footer asked of a recording stand-in, so each page-breaking rule and the rows a page's
// totals run over can be seen without a layout file.
#include "helpers.h"
#include "reports/engine/paginator.h"

using namespace reports;

namespace {

// A page of 3000 twips with margins of 100: the body runs from 100 to 2900.
Layout smallPage()
{
    Layout l;
    l.page.size = QStringLiteral("custom");
    l.page.width = 6000;
    l.page.height = 3000;
    l.page.marginLeft = l.page.marginTop = l.page.marginRight = l.page.marginBottom = 100;
    return l;
}

// The text is also the object name, so a band can be found by either. The item's rectangle starts
// at 0, 0 of its band, not of the page. pos is the data row the band belongs to, and -1 if a test
// gives none.
Band band(const QString& text, int height, int pos = -1, SectionKind kind = SectionKind::Detail)
{
    Band b;
    b.height = height;
    b.pos = pos;
    b.kind = kind;
    PageItem it;
    it.kind = PageItem::Kind::Text;
    it.rect = QRectF(0, 0, 1000, height);
    it.text = text;
    it.object = text;
    b.items << it;
    return b;
}

struct FakePageSections : PageSections {
    struct Call {
        SectionKind kind;
        int pos, firstRow, lastRow;
        // Lets the tests compare whole lists of calls in one go.
        bool operator==(const Call&) const = default;
    };
    // Headers and footers are kept together in the order they were asked for; callsOf picks out
    // one kind.
    QVector<Call> calls;
    QVector<QPair<int, int>> repeated;  // level, row
    // At 0 no page header is printed and the bands have the full 2800 twips.
    int headerHeight = 0;

    void pageBands(SectionKind kind, int pos, int firstRow, int lastRow, QVector<Band>& out) override
    {
        // Recorded before the height is looked at, so the rows passed in can be checked even when
        // no band is handed back.
        calls << Call{kind, pos, firstRow, lastRow};
        if (kind == SectionKind::PageHeader && headerHeight > 0) out << band(QStringLiteral("page header"), headerHeight);
    }
    void repeatedGroupHeader(int level, int pos, QVector<Band>& out) override
    {
        repeated << qMakePair(level, pos);
        // The row goes into the text, so a test sees on the page itself which row the header was
        // repeated for.
        out << band(QStringLiteral("again %1").arg(pos), 300);
    }
    QVector<Call> callsOf(SectionKind kind) const
    {
        QVector<Call> out;
        for (const Call& c : calls)
            if (c.kind == kind) out << c;
        return out;
    }
};

// The bands are passed by value, so run() works on a copy and a test can still use its own list
// afterwards.
PageModel paginate(const Layout& layout, QVector<Band> bands, PageSections& sections)
{
    PageModel model;
    Paginator(layout, sections, model).run(bands);
    return model;
}

// ---- where each band goes ----

struct BandOptions {
    // The cases fill these in by position, so their order matters: {300, false, false, false, 3}
    // is a band of 300 with keepUntil 3.
    int height;
    bool keepWithNext = false;
    bool newPageBefore = false;
    bool newPageAfter = false;
    // The index of the last band to stay on the same page, that band included; -1 keeps nothing
    // together.
    int keepUntil = -1;
};

struct PlacementCase {
    const char* name;
    QVector<BandOptions> bands;
    QVector<int> pages;  // the page each band lands on
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, EachBandLandsOnItsPage)
{
    QVector<Band> bands;
    for (const BandOptions& s : GetParam().bands) {
        // Named after its index, b0, b1 and so on, which is how its page is looked up after the
        // run.
        Band b = band(QStringLiteral("b%1").arg(bands.size()), s.height, int(bands.size()));
        b.keepWithNext = s.keepWithNext;
        b.newPageBefore = s.newPageBefore;
        b.newPageAfter = s.newPageAfter;
        b.keepUntil = s.keepUntil;
        bands << b;
    }
    FakePageSections sections;
    const PageModel model = paginate(smallPage(), bands, sections);
    QVector<int> pages;
    for (int k = 0; k < bands.size(); ++k) pages << model.pageWithText(QStringLiteral("b%1").arg(k));
    EXPECT_EQ(pages, GetParam().pages);
    // Compared as well because an empty page at the end would not change where any band lands.
    EXPECT_EQ(model.pageCount(), GetParam().pages.last() + 1);
}

// A page holds 2800. The header of 500 would end at 2500 and fit, but the band below it would
// reach 3000, so both move. The kept group needs 300 + 600 + 600 = 1500 below the 1500 already
// used and moves whole; without its last band it would have fitted. The taller group needs 3000,
// so it starts at 1000 and is split.
INSTANTIATE_TEST_SUITE_P(
    Paginator, PlacementTest,
    ::testing::Values(
        PlacementCase{"BandThatDoesNotFitStartsTheNextPage", {{1000}, {1000}, {1000}}, {0, 0, 1}},
        PlacementCase{"HeaderAtTheFootMovesWithTheBandBelowIt", {{1000}, {1000}, {500, true}, {500}}, {0, 0, 1, 1}},
        PlacementCase{"GroupKeptTogetherMovesWhole", {{1500}, {300, false, false, false, 3}, {600}, {600}}, {0, 1, 1, 1}},
        PlacementCase{"GroupKeptTogetherTallerThanAPageStartsWhereItIs",
                      {{1000}, {1000, false, false, false, 3}, {1000}, {1000}}, {0, 0, 1, 1}},
        PlacementCase{"NewPageBeforeOnAFreshPageAddsNoBlankPage", {{500, false, true}, {500, false, true}}, {0, 1}},
        PlacementCase{"NewPageAfterTheLastBandAddsNoEmptyPage", {{500, false, false, true}, {500, false, false, true}}, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- what the page header and footer are told ----

TEST(PaginatorTest, PageFooterTotalsRunOverThePageRowsAndTheHeaderOverThoseBefore)
{
    // Rows 0-1 fill page 1, rows 2-3 page 2, row 4 page 3; row 4's group header still fits
    // on page 2, but its row has not printed there.
    QVector<Band> bands;
    for (int r = 0; r < 4; ++r) bands << band(QStringLiteral("r%1").arg(r), 1000, r);
    // The header ends at 2000 + 300 = 2300 on page 2 and stays, as it does not ask to be kept with
    // the next band. Row 4 would reach 3300 and goes to page 3.
    bands << band(QStringLiteral("group 4"), 300, 4, SectionKind::GroupHeader) << band(QStringLiteral("r4"), 1000, 4);
    FakePageSections sections;
    const PageModel model = paginate(smallPage(), bands, sections);
    ASSERT_EQ(model.pageCount(), 3);
    using Call = FakePageSections::Call;
    // The values are pos, first row and last row. A header is asked before its page has printed a
    // row, so its last row is one less than its first: 0 and -1 on page 1, 2 and 1 on page 2.
    EXPECT_EQ(sections.callsOf(SectionKind::PageHeader),
              (QVector<Call>{{SectionKind::PageHeader, 0, 0, -1},
                             {SectionKind::PageHeader, 2, 2, 1},
                             {SectionKind::PageHeader, 4, 4, 3}}));
    // On page 2 pos is 4, from the group header that ends the page, but the rows stop at 3. Taking
    // pos as the last row would count row 4 in the totals of two pages.
    EXPECT_EQ(sections.callsOf(SectionKind::PageFooter),
              (QVector<Call>{{SectionKind::PageFooter, 1, 0, 1},
                             {SectionKind::PageFooter, 4, 2, 3},
                             {SectionKind::PageFooter, 4, 4, 4}}));
}

TEST(PaginatorTest, OpenGroupHeaderRepeatsBelowThePageHeaderOnlyOnPagesItRunsOnto)
{
    Layout layout = smallPage();
    Group g;
    g.name = QStringLiteral("G");
    g.repeatHeader = true;
    layout.body.groups << g;
    QVector<Band> bands;
    Band header = band(QStringLiteral("group 0"), 300, 0, SectionKind::GroupHeader);
    // Level 0 ties the band to the one group in the layout, whose repeatHeader is set.
    header.level = 0;
    bands << header;
    for (int r = 0; r < 4; ++r) bands << band(QStringLiteral("r%1").arg(r), 1000, r);
    FakePageSections sections;
    // Page 1 holds 200 + 300 + 2 x 1000 = 2500, so row 2 opens page 2, where the page header and
    // the repeated one take up the same 500.
    sections.headerHeight = 200;
    const PageModel model = paginate(layout, bands, sections);
    ASSERT_EQ(model.pageCount(), 2);
    // One call, for level 0 at row 2. Page 1 has the group header itself and must not ask for it
    // again.
    EXPECT_EQ(sections.repeated, (QVector<QPair<int, int>>{{0, 2}}));
    EXPECT_EQ(model.texts(1), QStringList({"page header", "again 2", "r2", "r3"}));
}

TEST(PaginatorTest, PageNumbersRunWithinEachRunAndFillTheirTexts)
{
    QVector<Band> bands;
    for (int r = 0; r < 5; ++r) {
        Band b = band(QString(), 1000, r);
        // The place markers stay in the text on purpose. pageField marks the item so that the
        // paginator fills them in, and the number of pages is not known until the run has ended.
        b.items[0].text = QStringLiteral("Page %1 of %2");
        b.items[0].pageField = PageNofMField;
        bands << b;
    }
    // The fourth row starts a new run: pages of rows 0-1 and 2 are 1 and 2 of 2, the page
    // of rows 3-4 is 1 of 1.
    bands[3].newPageBefore = true;
    // newPageBefore makes the break and resetsNumbering starts the count again. Without the break
    // row 3 would still fit below row 2.
    bands[3].resetsNumbering = true;
    FakePageSections sections;
    const PageModel model = paginate(smallPage(), bands, sections);
    ASSERT_EQ(model.pageCount(), 3);
    QStringList numbers;
    for (const Page& p : model.pages) numbers << QStringLiteral("%1/%2").arg(p.number).arg(p.count);
    EXPECT_EQ(numbers, QStringList({"1/2", "2/2", "1/1"}));
    // Page 3 holds two bands, rows 3 and 4, and the text of each is filled in.
    EXPECT_EQ(model.texts(2), QStringList({"Page 1 of 1", "Page 1 of 1"}));
    EXPECT_EQ(model.texts(1), QStringList({"Page 2 of 2"}));
}

}  // namespace
