// The renderer's report of texts that do not fit their boxes, and can-grow texts with the
// boxes around them.
#include "helpers.h"
#include "reports/engine/report.h"

using namespace reports;

namespace {

// The two spaces at the end keep words apart when the tests join several copies; otherwise the
// last "28" would run into the next "GST".
const QString kLong = QStringLiteral("GST 0% on 500 = 0  5% on 180 = 9  12% on 300 = 36  18% on 200 = 36  28% on 100 = 28  ");

// wrap and canGrow keep their defaults here; withFlags sets them. Family and size are fixed
// because the cases depend on how wide and high the text is measured.
ReportObject text(const QString& name, const QString& value, int left, int top, int width, int height)
{
    ReportObject o;
    o.kind = ObjectKind::Text;
    o.name = name;
    o.text = value;
    o.left = left;
    o.top = top;
    o.width = width;
    o.height = height;
    o.font.family = QStringLiteral("Noto Sans");
    o.font.size = 9;
    return o;
}

// One report header holding the objects, on A4 with the default margins.
Report reportOf(const QVector<ReportObject>& objects, int sectionHeight)
{
    // The table has a column but no rows, which is enough for a report header to print.
    // sectionHeight has to hold the objects as they are laid out, before any of them grows.
    Layout l;
    l.name = QStringLiteral("Overflow");
    l.font.family = QStringLiteral("Noto Sans");
    Section s;
    s.kind = SectionKind::ReportHeader;
    s.name = QStringLiteral("ReportHeaderSection1");
    s.height = sectionHeight;
    s.objects = objects;
    l.body.sections << s;
    Report r(l);
    r.setData(ReportTable(QStringList{"Col1"}));
    return r;
}

// tooWide and tooTall are compared only when overflows is true. Both may be false even then, for a
// text that fits its box while the box runs off the paper.
struct OverflowCase {
    const char* name;
    ReportObject object;
    bool overflows;
    bool tooWide, tooTall;
};

// Works on its own copy and returns it, so it can be wrapped around a call of text().
ReportObject withFlags(ReportObject o, bool wrap, bool canGrow)
{
    o.wrap = wrap;
    o.canGrow = canGrow;
    return o;
}

class OverflowTest : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(OverflowTest, TheRenderedReportNamesEveryTextThatIsClipped)
{
    const OverflowCase& c = GetParam();
    const PageModel pages = reporttest::render(reportOf({c.object}, 2000));
    // Must stop the test on a wrong count, because first() below needs an entry in the list.
    ASSERT_EQ(pages.overflows().size(), c.overflows ? 1 : 0) << pages.overflowReport().toStdString();
    if (!c.overflows) return;
    const TextOverflow o = pages.overflows().first();
    EXPECT_EQ(o.page, 0);
    EXPECT_EQ(o.object, "txtSummary");
    EXPECT_EQ(o.text, c.object.text);
    // Both directions are checked: a text that is only too tall must not be reported as too wide
    // as well.
    EXPECT_EQ(o.needed.width() > o.box.width(), c.tooWide);
    EXPECT_EQ(o.needed.height() > o.box.height(), c.tooTall);
    // Pages count from 0 in the model and from 1 in the report, so page 0 reads "page 1".
    EXPECT_TRUE(pages.overflowReport().startsWith("page 1, txtSummary: needs ")) << pages.overflowReport().toStdString();
}

// A can-grow text breaks into lines even with wrap off, so three copies of the long text fit. A
// 40-character word without a space has nowhere to break, so it stays too wide for 1500. A line
// break makes two lines in a box meant for one, which is too tall. The last box ends at 10000 +
// 2500 = 12500 twips, past the 11906 of A4, though its text fits inside it.
INSTANTIATE_TEST_SUITE_P(
    Texts, OverflowTest,
    ::testing::Values(
        OverflowCase{"ShortTextFits", text("txtSummary", "GST 5% on 100 = 5", 0, 0, 4500, 240), false, false, false},
        OverflowCase{"OneLineTooWide", text("txtSummary", kLong, 0, 0, 4500, 240), true, true, false},
        OverflowCase{"WrappedTooTallForItsFixedHeight",
                     withFlags(text("txtSummary", kLong + kLong, 0, 0, 4500, 480), true, false), true, false, true},
        OverflowCase{"WrappedWithinItsHeight", withFlags(text("txtSummary", kLong, 0, 0, 4500, 520), true, false),
                     false, false, false},
        OverflowCase{"CanGrowShowsEveryLine",
                     withFlags(text("txtSummary", kLong + kLong + kLong, 0, 0, 4500, 240), false, true), false, false,
                     false},
        OverflowCase{"CanGrowWordLongerThanItsBox",
                     withFlags(text("txtSummary", "GSTIN32ABCDE1234F1Z5GSTIN32ABCDE1234F1Z5", 0, 0, 1500, 240), false,
                               true),
                     true, true, false},
        OverflowCase{"LineBreaksInAOneLineBox", text("txtSummary", "First line\nSecond line", 0, 0, 4500, 240), true,
                     false, true},
        OverflowCase{"RunsOffThePaper", text("txtSummary", "GST 5% on 100 = 5", 10000, 0, 2500, 240), true, false,
                     false}),
    [](const auto& i) { return std::string(i.param.name); });

// A box around a can-grow text holds all of its lines; what stands below moves down, and
// the text is drawn broken into lines as it was measured.
TEST(CanGrowTest, TheBoxAroundAGrownTextHoldsItAndWhatFollowsMovesDown)
{
    // As laid out, the summary runs from 100 to 340, the caption from 400 to 640 and the box ends
    // at 700. Were the summary to grow by 720, it would end at 1060, the caption at 1360 and the
    // box at 1420, so both gaps stay 60.
    ReportObject box;
    box.kind = ObjectKind::Box;
    box.name = "boxFrame";
    box.width = 4700;
    box.height = 700;
    ReportObject summary = withFlags(text("txtSummary", kLong + kLong + kLong, 100, 100, 4500, 240), false, true);
    ReportObject caption = text("txtNetAmountCaption", "Net Amount :", 100, 400, 1500, 240);
    // Starts at the same height as the summary but to the right of the box, so growth must not
    // move it.
    ReportObject beside = text("txtBeside", "Total :", 4800, 100, 1500, 240);
    const PageModel pages = reporttest::render(reportOf({box, summary, caption, beside}, 1000));
    EXPECT_TRUE(pages.overflows().isEmpty()) << pages.overflowReport().toStdString();

    // value(0) gives a null pointer when the object was not drawn, which the assertion below
    // catches before any of them is used.
    const PageItem* s = pages.itemsOf("txtSummary").value(0);
    const PageItem* b = pages.itemsOf("boxFrame").value(0);
    const PageItem* c = pages.itemsOf("txtNetAmountCaption").value(0);
    const PageItem* t = pages.itemsOf("txtBeside").value(0);
    ASSERT_TRUE(s && b && c && t);
    // The object itself has wrap off. The drawn item must have it on, or the grown box would show
    // a single line.
    EXPECT_TRUE(s->wrap);
    const qreal grown = s->rect.height() - 240;
    EXPECT_GT(grown, 240);
    EXPECT_NEAR(c->rect.top() - s->rect.bottom(), 400 - 340, 1);
    EXPECT_NEAR(b->rect.bottom() - c->rect.bottom(), 700 - 640, 1);
    EXPECT_EQ(t->rect.top(), s->rect.top());  // beside the text, not below it
}

// Texts of later pages are reported with their page.
TEST(OverflowPageTest, ARowOnTheSecondPageIsReportedThere)
{
    Layout l;
    l.name = "Rows";
    Section detail;
    detail.kind = SectionKind::Detail;
    detail.name = "DetailSection1";
    detail.height = 300;
    // Built as a text for its font and size, then turned into a field that takes its value from
    // the Name column.
    ReportObject field = text("fldName", QString(), 0, 0, 1500, 240);
    field.kind = ObjectKind::Field;
    field.field = "Name";
    detail.objects << field;
    l.body.sections << detail;
    Report rows(l);
    ReportTable t(QStringList{"Name"});
    // 80 rows of 300 twips take 24000, more than the 16838 of an A4 page, so a second page is
    // certain. The long text is in the last row and must be reported on the last page.
    for (int i = 0; i < 80; ++i) t.addRow(QVariantList{i == 79 ? kLong : QStringLiteral("Row %1").arg(i)});
    rows.setData(t);
    const PageModel pages = reporttest::render(rows);
    ASSERT_GT(pages.pageCount(), 1);
    ASSERT_EQ(pages.overflows().size(), 1) << pages.overflowReport().toStdString();
    EXPECT_EQ(pages.overflows().first().page, pages.pageCount() - 1);
    EXPECT_EQ(pages.overflows().first().text, kLong);
}

}  // namespace
