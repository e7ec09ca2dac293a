/*
 * Exercises FlexGrid, a table whose fixed rows and columns stay in view, and the printing of such
 * a grid to PDF. Grid row numbers count the fixed rows: with one fixed row, that row lives in the
 * horizontal header and table row 0 is grid row 1, while with the five rows of titleBlock both
 * numberings agree. The tests build a grid, often with titleBlock or longList, and check texts,
 * merging, scrolling by comparing pictures, column widths that grow for headings, dates and
 * figures, and the commit of a typed cell. Parameterised suites run one check over several ways of
 * reaching the same state.
 */
#include "core/ui/flexgrid.h"
#include "core/ui/gridprinter.h"
#include "support/params.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

// A list laid out as the loan lists are: three merged title rows, a spacer, captions.
void titleBlock(FlexGrid& g, int columns)
{
    // The fixed counts are cleared first and raised only once the five rows and the columns exist,
    // so they never exceed the size of the grid on the way.
    g.setFixedCols(0);
    g.setFixedRows(0);
    g.setRows(5);
    g.setCols(columns);
    g.setFixedRows(5);
    g.setFixedCols(1);
    g.setMergeCells(FlexGrid::Merge::FixedOnly);
    const QStringList titles{"ACME SOCIETY", "Bond List", "From 01/04/2024 To 30/06/2024"};
    for (int r = 0; r < 3; ++r) {
        g.setMergeRow(r, true);
        // The same text in each column from 1 on is what makes the cells merge. Column 0 stays
        // empty and so outside the run: with 5 columns the span at column 1 is 4.
        for (int c = 1; c < columns; ++c) g.setTextMatrix(r, c, titles[r]);
        // Alignment and font are set on column 1 alone, the first cell of the merged run.
        g.setCellAlignment(r, 1, Qt::AlignCenter);
        g.setCellFontSize(r, 1, r == 0 ? 25 : 20);
        g.setRowHeightOf(r, 37);
    }
    // Row 3 is left empty as the spacer. The captions are numbered so that no two neighbours are
    // equal.
    for (int c = 0; c < columns; ++c) g.setTextMatrix(4, c, QStringLiteral("Head%1").arg(c));
}

TEST(FlexGridTest, SeveralFixedRowsAreTheFirstRowsAndDataFollows)
{
    FlexGrid g;
    titleBlock(g, 4);
    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.fixedRows(), 5);
    EXPECT_EQ(g.textMatrix(1, 2), "Bond List");
    EXPECT_EQ(g.textMatrix(4, 3), "Head3");
    // addRow returns the grid row it filled; after five fixed rows, 0 to 4, the first data row is
    // 5.
    EXPECT_EQ(g.addRow({"1", "x"}), 5);
    EXPECT_EQ(g.textMatrix(5, 1), "x");
    EXPECT_FALSE(g.item(4, 2)->flags() & Qt::ItemIsSelectable);  // a caption
    EXPECT_FALSE(g.item(5, 0)->flags() & Qt::ItemIsSelectable);  // the fixed column
    EXPECT_TRUE(g.item(5, 1)->flags() & Qt::ItemIsSelectable);
    // Cutting the grid to five rows drops the data row and must leave the fixed rows with their
    // texts.
    g.setRows(5);
    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.textMatrix(0, 1), "ACME SOCIETY");
}

// Many rows at once give the grid cell by cell gives: texts, shading of the fixed column,
// column alignment, merged fixed rows, the grid grown, and the same picture once shown.
TEST(FlexGridTest, RowsSetAtOnceMatchRowsSetCellByCell)
{
    // The rows are uneven on purpose: the second has a text too many for three columns, which must
    // be dropped, and the third has one too few, which leaves column 2 without a text.
    const QVector<QStringList> rows{{"1", "a", "10.00"}, {"2", "", "5.00", "beyond the last column"}, {"3", "c"}};
    FlexGrid byCell, atOnce;
    // Both grids get the same layout and size and are shown before any data arrives, so the way
    // the texts are set is the only difference left to find.
    for (FlexGrid* g : {&byCell, &atOnce}) {
        titleBlock(*g, 3);
        g->setColAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        g->resize(300, 300);
        g->show();
    }
    // Setting cell by cell needs the rows to exist first, 5 + 3 = 8 here; setTextRows has to grow
    // its grid to the same count by itself.
    byCell.setRows(5 + int(rows.size()));
    for (int i = 0; i < rows.size(); ++i)
        for (int c = 0; c < std::min(3, int(rows[i].size())); ++c) byCell.setTextMatrix(5 + i, c, rows[i][c]);
    atOnce.setTextRows(5, rows);
    // Fixed rows keep merging their equal neighbours when set the same way.
    byCell.setTextMatrix(1, 1, "Cash Book"), byCell.setTextMatrix(1, 2, "Cash Book");
    atOnce.setTextRows(1, {{QString(), "Cash Book", "Cash Book"}});
    // The row set at once also covers column 0, with a null text. The same write here keeps the
    // grids alike, since the loop below also compares whether a cell has an item at all.
    byCell.setTextMatrix(1, 0, QString());

    ASSERT_EQ(atOnce.rows(), byCell.rows());
    for (int r = 0; r < byCell.rows(); ++r)
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(QStringLiteral("%1,%2").arg(r).arg(c).toStdString());
            EXPECT_EQ(atOnce.textMatrix(r, c), byCell.textMatrix(r, c));
            EXPECT_EQ(atOnce.cellAlignment(r, c), byCell.cellAlignment(r, c));
            EXPECT_EQ(atOnce.mergedSpan(r, c), byCell.mergedSpan(r, c));
            const QTableWidgetItem* a = atOnce.item(r, c);  // five fixed rows: grid row = table row
            const QTableWidgetItem* b = byCell.item(r, c);
            ASSERT_EQ(bool(a), bool(b));
            if (a) EXPECT_EQ(a->flags(), b->flags());
        }
    EXPECT_EQ(atOnce.mergedSpan(1, 1), 2);
    QApplication::processEvents();
    EXPECT_EQ(atOnce.grab().toImage(), byCell.grab().toImage());
}

TEST(FlexGridTest, OneFixedRowStaysTheHeadingRowAcrossChanges)
{
    FlexGrid g;
    titleBlock(g, 3);
    g.addRow({"1", "data"});
    // Going from five fixed rows to one moves grid row 0 into the header. The count stays 6 and
    // the data stays in grid row 5, although its table row changes.
    g.setFixedRows(1);
    EXPECT_EQ(g.rows(), 6);
    EXPECT_EQ(g.textMatrix(0, 1), "ACME SOCIETY");
    EXPECT_EQ(g.horizontalHeaderItem(1)->text(), "ACME SOCIETY");
    EXPECT_EQ(g.textMatrix(5, 1), "data");
    // Table row 0 is now grid row 1, which was a fixed title until the call above.
    EXPECT_TRUE(g.item(0, 1)->flags() & Qt::ItemIsSelectable);  // no longer fixed
    g.setFixedRows(3);
    EXPECT_EQ(g.rows(), 6);
    EXPECT_EQ(g.textMatrix(0, 1), "ACME SOCIETY");
    EXPECT_EQ(g.textMatrix(5, 1), "data");
}

TEST(FlexGridTest, EqualNeighboursMergeInSwitchedFixedRowsOnly)
{
    FlexGrid g;
    titleBlock(g, 5);
    EXPECT_EQ(g.mergedSpan(0, 1), 4);
    EXPECT_EQ(g.mergedSpan(0, 0), 1);
    EXPECT_EQ(g.mergedSpan(4, 1), 1);  // captions differ
    g.setTextMatrix(3, 1, "same");
    g.setTextMatrix(3, 2, "same");
    EXPECT_EQ(g.mergedSpan(3, 1), 1);  // row 3 is not switched on
    const int data = g.addRow({"", "d", "d"});
    g.setMergeRow(data, true);
    EXPECT_EQ(g.mergedSpan(data, 1), 1);  // data rows never merge
    // This splits the run of columns 1 to 4: columns 1 and 2 still match, giving a span of 2, and
    // column 3 differs from both its neighbours, giving 1.
    g.setTextMatrix(0, 3, "other");
    EXPECT_EQ(g.mergedSpan(0, 1), 2);
    EXPECT_EQ(g.mergedSpan(0, 3), 1);
    g.setMergeRow(0, false);
    EXPECT_EQ(g.mergedSpan(0, 1), 1);
}

TEST(FlexGridTest, CellFontsAlignmentAndRowHeights)
{
    FlexGrid g;
    titleBlock(g, 3);
    EXPECT_EQ(g.cellFont(0, 1).pointSizeF(), 25);
    EXPECT_EQ(g.cellFont(1, 1).pointSizeF(), 20);
    EXPECT_EQ(g.cellAlignment(2, 1), Qt::AlignCenter);
    EXPECT_EQ(g.rowHeightOf(1), 37);
    const int totals = g.addRow({"", "", "9.00"});
    // Bold is set on one cell of the row; the neighbour checked below must not take it over.
    g.setCellFontBold(totals, 2, true);
    EXPECT_TRUE(g.cellFont(totals, 2).bold());
    EXPECT_FALSE(g.cellFont(totals, 1).bold());
}

// A title block over 200 data rows, wider and taller than its window, shown.
void longList(FlexGrid& g)
{
    titleBlock(g, 12);
    // The widths come to 60 + 11 * 140 = 1600 pixels against a window 700 wide, so there is room
    // to scroll sideways.
    for (int c = 0; c < 12; ++c) g.setColWidth(c, c == 0 ? 60 : 140);  // wide enough for its caption
    for (int i = 1; i <= 200; ++i) g.addRow({QString::number(i), QStringLiteral("L-%1").arg(i), "x"});
    g.resize(700, 420);
    g.show();
    // The layout and the scroll bar ranges settle while events are processed; callers read
    // geometry right after this.
    QApplication::processEvents();
}

// The rectangle is in the coordinates of the whole grid, not of its viewport. Pending events run
// first so that the picture shows the latest scroll position.
QImage area(FlexGrid& g, const QRect& r)
{
    QApplication::processEvents();
    return g.grab(r).toImage();
}

// The left and right ends of the dark (text) pixels of a band of an image.
QPair<int, int> ink(const QImage& image, int top, int height)
{
    // The ends start crossed over, so the first dark pixel sets both. A band without dark pixels
    // gives back {width, -1}.
    int left = image.width(), right = -1;
    for (int y = top; y < top + height && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

TEST(FlexGridTest, FixedRowsAndColumnsStayInViewWhileTheDataScrolls)
{
    FlexGrid g;
    longList(g);
    // The viewport's geometry is given in its parent's coordinates, which are the ones area()
    // takes.
    const QRect vp = g.viewport()->geometry();
    const int titleHeight = 3 * 37 + g.rowHeightOf(3) + g.rowHeightOf(4);
    ASSERT_EQ(g.frozenHeight(), titleHeight);
    EXPECT_EQ(g.frozenWidth(), 60);
    const QRect top(vp.x(), vp.y(), vp.width(), 3 * 37);  // the titles; captions scroll sideways
    const QRect left(vp.x(), vp.y(), 60, vp.height());
    // Both reference pictures are taken before any scrolling; the later ones are compared with
    // them.
    const QImage titles = area(g, top);
    const QImage firstColumn = area(g, left);

    g.scrollToBottom();
    EXPECT_EQ(area(g, top), titles);  // the title block did not move
    EXPECT_TRUE(g.rowIsVisible(g.rows() - 1));
    // Row 5 is the first data row. It has to count as out of view once the list is at its end,
    // although the fixed rows above it still show.
    EXPECT_FALSE(g.rowIsVisible(5));
    auto* band = g.findChild<QTableView*>("frozenRows");
    ASSERT_TRUE(band);
    EXPECT_EQ(band->geometry().topLeft(), vp.topLeft());
    // The captions row sits at the bottom of the block, in the grid's viewport.
    EXPECT_EQ(band->rowViewportPosition(4) + band->rowHeight(4), titleHeight);

    g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
    const QImage scrolled = area(g, top);
    for (int r = 0; r < 3; ++r) {  // each title stays centred on the part in view
        // The picture begins at the top of the viewport and each title is 37 high, so title r
        // fills the band from r * 37. Only the ends of the text are compared, with one pixel
        // allowed for the rounding of the centring.
        const QPair<int, int> was = ink(titles, r * 37, 37), is = ink(scrolled, r * 37, 37);
        EXPECT_NEAR(is.first, was.first, 1) << r;
        EXPECT_NEAR(is.second, was.second, 1) << r;
    }
    g.horizontalScrollBar()->setValue(0);
    // The fixed column scrolls up and down with the data, so its picture can match firstColumn
    // only from the top of the list.
    g.scrollToTop();
    g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
    EXPECT_EQ(area(g, left), firstColumn);
}

TEST(FlexGridTest, RowsBroughtIntoViewComeOutFromUnderTheFixedRows)
{
    FlexGrid g;
    longList(g);
    // The top row is the first one below the fixed rows, not the first in the viewport: row 50
    // must show whole there, with row 49 hidden behind the block.
    g.setTopRow(50);
    EXPECT_EQ(g.topRow(), 50);
    EXPECT_TRUE(g.rowIsVisible(50));
    EXPECT_FALSE(g.rowIsVisible(49));
    g.scrollToBottom();
    // Coming up from the end of the list, the grid has to scroll far enough for row 6 to clear the
    // fixed rows, not merely to reach the viewport's upper edge.
    g.setRow(6);
    EXPECT_TRUE(g.rowIsVisible(6));
    g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
    g.setCol(1);
    // A left edge smaller than the frozen width would put the current column partly under the
    // fixed one.
    EXPECT_GE(g.columnViewportPosition(1), g.frozenWidth());
}

TEST(FlexGridTest, ClicksOnTheFixedColumnReachTheGrid)
{
    FlexGrid g;
    longList(g);
    // The fixed column is drawn by a view of its own lying over the grid, so the mouse events go
    // to that view and the grid has to learn of them.
    auto* band = g.findChild<QTableView*>("frozenCols");
    ASSERT_TRUE(band);
    // The spy listens to the grid's own signal, as a window would, and not to the band's.
    QSignalSpy doubles(&g, &QTableWidget::cellDoubleClicked);
    const QPoint at = band->visualRect(band->model()->index(7, 0)).center();
    QTest::mouseClick(band->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(g.row(), 7);
    QTest::mouseDClick(band->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(doubles.size(), 1);
    EXPECT_EQ(doubles.at(0).at(0).toInt(), 7);
}

TEST(FlexGridTest, HeadingRowKeepsItsFixedColumnHeadingInView)
{
    FlexGrid g;
    g.setFixedRows(1);
    g.setCols(12);
    for (int c = 0; c < 12; ++c) {
        g.setTextMatrix(0, c, QStringLiteral("Head%1").arg(c));
        g.setColWidth(c, 140);
    }
    for (int i = 1; i <= 30; ++i) g.addRow({QString::number(i), "x"});
    g.setFixedCols(1);
    g.resize(600, 300);
    g.show();
    const QRect vp = g.viewport()->geometry();
    // The single fixed row is in the header above the viewport, so the strip starts higher by the
    // header's height to take in the heading of the fixed column.
    const QRect left(vp.x(), vp.y() - g.horizontalHeader()->height(), 140, vp.height());
    const QImage before = area(g, left);
    g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
    EXPECT_EQ(area(g, left), before);
    g.setFixedCols(0);
    // No events are processed in between, so the extra view must be gone from the grid's children
    // by the time setFixedCols returns.
    EXPECT_FALSE(g.findChild<QTableView*>("frozenCols"));
}

// Gives back what the program wrote to standard output. A program that cannot be started gives an
// empty text, so callers have to check that they got something.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// ---- readable widths -----------------------------------------------------------------

// A skin's heading: bold, 10 pixels of padding on either side and a border of 1.
const QString kSkin = QStringLiteral("QHeaderView::section { padding: 2px 10px; border: 1px solid gray; "
                                     "font-weight: bold; }");
// Padding of 10 and a border of 1 on both sides: 22 pixels beyond the text.
constexpr int kSkinRoom = 2 * 10 + 2;

// Measures the text in bold whatever weight the header's own font has, because the skin sets the
// weight on the sections.
int boldAdvance(const FlexGrid& g, const QString& text)
{
    QFont bold = g.horizontalHeader()->font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(text);
}

struct HeadingCase {
    const char* name;
    void (*build)(FlexGrid& g);  // lays out column 1, 20 pixels wide, headed "O. Reading"
};

void PrintTo(const HeadingCase& c, std::ostream* os) { *os << c.name; }

class ReadableHeadingTest : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(ReadableHeadingTest, HeadingShowsWholeInTheSkinsBoldAndPadding)
{
    FlexGrid g;
    g.setStyleSheet(kSkin);
    g.setCols(3);
    GetParam().build(g);
    EXPECT_GE(g.colWidth(1), boldAdvance(g, "O. Reading") + kSkinRoom);
    // In the merged group case column 2 does carry the group title "Opening", and its width must
    // still stay at the default.
    EXPECT_EQ(g.colWidth(2), g.horizontalHeader()->defaultSectionSize());  // no heading, as it was
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ReadableHeadingTest,
    ::testing::Values(
        HeadingCase{"WidthBeforeHeading",
                    [](FlexGrid& g) {
                        g.setFixedRows(1);
                        g.setColWidth(1, 20);
                        g.setTextMatrix(0, 1, "O. Reading");
                    }},
        HeadingCase{"HeadingBeforeWidth",
                    [](FlexGrid& g) {
                        g.setFixedRows(1);
                        g.setTextMatrix(0, 1, "O. Reading");
                        g.setColWidth(1, 20);
                    }},
        HeadingCase{"FromAMirroredModel",
                    [](FlexGrid& g) {
                        // The model is static and so outlives this call. Once mirror(nullptr) has
                        // let go of it, the width gained for its heading must remain.
                        static QStandardItemModel model(2, 3);
                        model.setHorizontalHeaderLabels({"SN", "O. Reading", ""});
                        g.setFixedRows(1);
                        g.setColWidth(1, 20);
                        g.mirror(&model);
                        g.mirror(nullptr);
                    }},
        HeadingCase{"CaptionUnderAMergedGroup",
                    [](FlexGrid& g) {
                        // With two fixed rows, row 0 merges over columns 1 and 2 and only the
                        // caption in row 1 belongs to column 1 alone.
                        g.setRows(2);
                        g.setFixedRows(2);
                        g.setMergeCells(FlexGrid::Merge::FixedOnly);
                        g.setMergeRow(0, true);
                        g.setTextMatrix(0, 1, "Opening");
                        g.setTextMatrix(0, 2, "Opening");
                        g.setTextMatrix(1, 1, "O. Reading");
                        g.setColWidth(1, 20);
                    }},
        HeadingCase{"SkinAppliedAfterTheLayout",
                    [](FlexGrid& g) {
                        // Takes off the skin the test has already put on, so the column is first
                        // laid out for the plain style and has to grow when the skin comes back.
                        g.setStyleSheet(QString());
                        g.setFixedRows(1);
                        g.setTextMatrix(0, 1, "O. Reading");
                        g.setColWidth(1, 20);
                        g.setStyleSheet(kSkin);
                    }},
        HeadingCase{"ShownAgainAfterHiding",
                    [](FlexGrid& g) {
                        g.setFixedRows(1);
                        // Width 0 hides the column and the heading arrives while it is hidden. No
                        // further width is given, so showing it again has to find a readable one.
                        g.setColWidth(1, 0);
                        g.setTextMatrix(0, 1, "O. Reading");
                        g.setColHidden(1, false);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadableWidthTest, AWidthOnlyGrowsAndZeroStillHides)
{
    FlexGrid g;
    g.setFixedRows(1);
    g.setCols(3);
    g.setTextMatrix(0, 0, "SN");
    g.setColWidth(0, 300);
    EXPECT_EQ(g.colWidth(0), 300);
    // A shorter heading needs less room, but a width once given is not taken back.
    g.setTextMatrix(0, 0, "S");
    EXPECT_EQ(g.colWidth(0), 300);
    g.setTextMatrix(0, 1, "Ticket Cancel");
    // Zero is not a narrow width to be raised for the heading; it hides the column.
    g.setColWidth(1, 0);
    EXPECT_TRUE(g.colHidden(1));
    EXPECT_EQ(readableColumnWidth(&g, 1, 0), 0);
}

// A list's title runs merged across the columns; it widens none of them.
TEST(ReadableWidthTest, MergedTitlesWidenNoColumn)
{
    FlexGrid g;
    titleBlock(g, 4);
    // A width of 20 is less than a caption needs, so the widths checked below are the ones the
    // grid chose.
    for (int c = 0; c < 4; ++c) g.setColWidth(c, 20);
    for (int c = 0; c < 4; ++c) {
        EXPECT_GE(g.colWidth(c), boldAdvance(g, QStringLiteral("Head%1").arg(c))) << c;
        // The longest title sets the upper bound: a column that took its width from the merged row
        // would reach it.
        EXPECT_LT(g.colWidth(c), boldAdvance(g, "From 01/04/2024 To 30/06/2024")) << c;
    }
}

struct DateCase {
    const char* name;
    void (*show)(FlexGrid& g, const QString& text);  // shows the text in data row 1, column 1
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }

class DateColumnTest : public ::testing::TestWithParam<DateCase> {
protected:
    void SetUp() override
    {
        g.setFixedRows(1);
        g.setCols(3);
        g.setTextMatrix(0, 1, "Dt");
        // The short heading and the small width leave the column narrower than a date, so a later
        // width that fits one must come from the date itself.
        g.setColWidth(1, 20);
    }
    int dateWidth() const { return g.fontMetrics().horizontalAdvance("05/01/2026"); }
    FlexGrid g;
};

TEST_P(DateColumnTest, AColumnShowingADateShowsItWholeFromThenOn)
{
    GetParam().show(g, "05/01/2026");
    EXPECT_GE(g.colWidth(1), dateWidth() + 6);
    EXPECT_TRUE(g.colHoldsDates(1));
    // The next bill's layout keeps the room; another heading is another column.
    g.setColWidth(1, 20);
    EXPECT_GE(g.colWidth(1), dateWidth() + 6);
    g.setTextMatrix(0, 1, "Qty");
    g.setColWidth(1, 20);
    EXPECT_LT(g.colWidth(1), dateWidth());
}

TEST_P(DateColumnTest, OtherTextsLeaveTheWidthAsGiven)
{
    // The texts go into the same grid one after another. Each misses the form of 05/01/2026 in its
    // own way: parts too short, letters, dashes for slashes, or digits without separators.
    for (const char* text : {"5/1/26", "Total Amount", "05-01-2026", "12345678901"}) GetParam().show(g, text);
    EXPECT_FALSE(g.colHoldsDates(1));
    EXPECT_LT(g.colWidth(1), dateWidth());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DateColumnTest,
    ::testing::Values(DateCase{"OneCell", [](FlexGrid& g, const QString& t) { g.addRow({"1", t}); }},
                      DateCase{"ManyRowsAtOnce", [](FlexGrid& g, const QString& t) { g.setTextRows(1, {{"1", t}}); }},
                      DateCase{"FromAMirroredModel",
                               [](FlexGrid& g, const QString& t) {
                                   static QStandardItemModel model(1, 3);
                                   model.setHorizontalHeaderLabels({"", "Dt", ""});
                                   // The model takes ownership of the item and deletes the one it
                                   // replaces, so the texts of successive calls do not pile up.
                                   model.setItem(0, 1, new QStandardItem(t));
                                   g.mirror(&model);
                                   g.mirror(nullptr);
                               }},
                      DateCase{"TypedIntoTheCell",
                               [](FlexGrid& g, const QString& t) {
                                   g.setRows(2);
                                   g.setTextMatrix(1, 0, "1");
                                   // Table row 0 is grid row 1 here. The text goes in through the
                                   // table's item and not through setTextMatrix, so the grid has
                                   // to notice the change by itself. The first text may find no
                                   // item and creates one; later ones reuse it.
                                   g.item(0, 1) ? g.item(0, 1)->setText(t) : g.setItem(0, 1, new QTableWidgetItem(t));
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadableWidthTest, AMirroredAmountShowsWholeAndCodesAndNamesKeepTheirWidth)
{
    FlexGrid g;
    g.setFixedRows(1);
    QStandardItemModel model(2, 4);
    model.setHorizontalHeaderLabels({"", "Rate", "Code", "Name"});
    // The model is mirrored while its cells are empty, so the texts set further down reach the
    // grid as changes in the model.
    g.mirror(&model);
    for (int c : {1, 2, 3}) g.setColWidth(c, 30);
    // Read back instead of assuming 30, since the heading may already have widened the column.
    const int given = g.colWidth(2);
    // A jeweller's rate, a bar code and a long name, each too wide for its column.
    model.setItem(0, 1, new QStandardItem("490000.00"));
    model.setItem(0, 2, new QStandardItem("12345678901"));
    model.setItem(0, 3, new QStandardItem("ROUGH DIAMOND 2.50 CT"));
    EXPECT_GE(g.colWidth(1), g.fontMetrics().horizontalAdvance("490000.00"));
    // The code is all digits and too wide, yet its column keeps its width; the rate with its
    // decimals has widened column 1.
    EXPECT_EQ(g.colWidth(2), given);
    EXPECT_EQ(g.colWidth(3), g.readableColumnWidth(3, 30));
    // A smaller figure later leaves the room as it is.
    const int grown = g.colWidth(1);
    model.setItem(0, 1, new QStandardItem("5.00"));
    EXPECT_EQ(g.colWidth(1), grown);
    // The model is declared after the grid and so destroyed before it; the grid has to let go of
    // it first.
    g.mirror(nullptr);
}

// Whether the grid draws a data cell's text whole: the room its delegate asks for the text
// in the cell's own font, within the style's margins, and the grid line.
bool showsWhole(const FlexGrid& g, int row, int col)
{
    // The offset takes away the fixed row held in the header: with one, grid row 1 becomes table
    // row 0.
    const QModelIndex i = g.model()->index(row - g.offset(), col);
    // The grid line takes one pixel of the column, which the size hint does not include.
    return g.sizeHintForIndex(i).width() + (g.showGrid() ? 1 : 0) <= g.colWidth(col);
}

struct FigureCase {
    const char* name;
    const char* text;
    void (*dress)(FlexGrid& g);  // the cell at row 1, column 1 (its font, its column's width)
    // Widens means the text is cut before and whole after; ShowsWhole means whole afterwards,
    // whether or not the column had to grow; Keeps means the width does not change at all.
    enum { Widens, ShowsWhole, Keeps } expect;
};

void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

void narrow(FlexGrid& g) { g.setColWidth(1, 30); }
void wide(FlexGrid& g) { g.setColWidth(1, 300); }
void hidden(FlexGrid& g) { g.setColWidth(1, 0); }
// Wide enough for the text in the grid's font, and then drawn bold.
void boldJustFitting(FlexGrid& g)
{
    // The hint is taken before the cell turns bold, and 1 is added for the grid line. In the other
    // order the column would already fit the bold text.
    g.setColWidth(1, g.sizeHintForIndex(g.model()->index(0, 1)).width() + 1);
    g.setCellFontBold(1, 1, true);
}
void largeBold(FlexGrid& g)
{
    boldJustFitting(g);
    // Doubling the size after the column was fitted to the plain text makes certain that the text
    // is cut.
    g.setCellFontSize(1, 1, 2 * g.font().pointSizeF());
}

class FigureWidthTest : public ::testing::TestWithParam<FigureCase> {};

TEST_P(FigureWidthTest, AFigureShowsWholeInItsCellsFontAndOtherTextsKeepTheWidth)
{
    FlexGrid g;
    g.setFixedRows(1);
    g.setCols(3);
    g.addRow({"1", GetParam().text, "x"});
    // This long figure is in row 2 and column 2, while only row 1 is widened below; column 2 must
    // therefore keep its width.
    g.addRow({"2", "", "99999999999999999.99"});  // outside the rows widened
    g.setColWidth(2, 30);
    const int beside = g.colWidth(2);
    GetParam().dress(g);
    // Read after dress, which sets the width and may hide the column.
    const int given = g.colWidth(1);
    const bool wasHidden = g.colHidden(1);
    // Guards the case itself: if the font let the text fit from the start, a column that did not
    // grow would prove nothing.
    if (GetParam().expect == FigureCase::Widens) ASSERT_FALSE(showsWhole(g, 1, 1)) << "the column must cut the text";

    g.widenToFigures(1, 1);
    EXPECT_EQ(g.colHidden(1), wasHidden);
    EXPECT_GE(g.colWidth(1), given);
    if (GetParam().expect == FigureCase::Keeps) {
        EXPECT_EQ(g.colWidth(1), given);
    } else {
        EXPECT_TRUE(showsWhole(g, 1, 1)) << g.colWidth(1);
    }
    if (GetParam().expect == FigureCase::Widens) EXPECT_GT(g.colWidth(1), given);
    EXPECT_EQ(g.colWidth(2), beside);
}

// What counts as a figure here is digits with an optional leading minus and one decimal point.
// Slashes, letters, a dash inside the number or a second point make it another text, whose column
// keeps its width even when the text is cut.
INSTANTIATE_TEST_SUITE_P(
    Texts, FigureWidthTest,
    ::testing::Values(FigureCase{"WholeNumber", "111000186", narrow, FigureCase::Widens},
                      FigureCase{"Decimal", "11100018.6", narrow, FigureCase::Widens},
                      FigureCase{"Negative", "-2500.00", narrow, FigureCase::Widens},
                      FigureCase{"BoldCell", "11100018.60", boldJustFitting, FigureCase::ShowsWhole},
                      FigureCase{"CellInItsOwnLargerFont", "11100018.60", largeBold, FigureCase::Widens},
                      FigureCase{"NarrowerThanTheColumn", "12.50", wide, FigureCase::Keeps},
                      FigureCase{"HiddenColumn", "111000186", hidden, FigureCase::Keeps},
                      FigureCase{"Date", "05/01/2026", narrow, FigureCase::Keeps},
                      FigureCase{"Name", "ROUGH DIAMOND", narrow, FigureCase::Keeps},
                      FigureCase{"CodeWithLetters", "27AAAAA0000A1Z5", narrow, FigureCase::Keeps},
                      FigureCase{"TelephoneWithADash", "0755-2345678", narrow, FigureCase::Keeps},
                      FigureCase{"TwoDecimalPoints", "1.2.3456789", narrow, FigureCase::Keeps}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadableWidthTest, ADateInTheFixedRowsIsATitle)
{
    FlexGrid g;
    titleBlock(g, 3);
    // Row 3 is one of the five fixed rows, so a date there is not data and must not mark its
    // column.
    g.setTextMatrix(3, 1, "05/01/2026");
    EXPECT_FALSE(g.colHoldsDates(1));
}

TEST(GridPrinterTest, PdfIsLandscapeWithTitlesHeadingsAndTotalsAndNoHiddenColumn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FlexGrid g;
    titleBlock(g, 4);
    for (int c = 0; c < 4; ++c) g.setColWidth(c, 120);
    // Width 0 hides column 2, so neither its caption Head2 nor its text may reach the PDF.
    g.setColWidth(2, 0);
    g.addRow({"1", "L-7", "HIDDENTEXT", "1500.00"});
    const int totals = g.addRow({"", "", "", "1500.00"});
    g.setCellFontBold(totals, 3, true);
    const QString pdf = dir.filePath("list.pdf");
    // The returned value tests true when printing failed, so false is the good outcome.
    ASSERT_FALSE(gridprint::printGridToPdf(g, pdf));
    // The PDF is read back by the command line programs pdfinfo and pdftotext. If pdfinfo cannot
    // run, its text is empty and the test stops at the page size below.
    const QString info = run("pdfinfo", {pdf});
    const QRegularExpressionMatch size =
        QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+))").match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(text.contains("ACME SOCIETY")) << text.toStdString();
    EXPECT_TRUE(text.contains("From 01/04/2024 To 30/06/2024"));
    EXPECT_TRUE(text.contains("Head1"));
    EXPECT_TRUE(text.contains("L-7"));
    // Once in the data row and once in the totals row.
    EXPECT_EQ(text.count("1500.00"), 2);
    EXPECT_FALSE(text.contains("HIDDENTEXT"));
    EXPECT_FALSE(text.contains("Head2"));
}

// What a window does as a typed cell is committed: the editor is written once and closed
// once, whatever the window's own step did to it meanwhile (test_main fails a test on
// Qt's warning of an editor closed or written by a view it no longer belongs to).
enum class OnCommit { Nothing, MoveDown, FocusElsewhereOnEnter, SaveByItsKey };
struct EditCase {
    const char* name;
    OnCommit step;
    int rowAfter;  // the grid row current at the end
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class FlexGridEditTest : public ::testing::TestWithParam<EditCase> {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(other);
        grid->setFixedRows(1);
        grid->setCols(2);
        grid->setRows(4);
        grid->setEditable(true);
        window.show();
        // Keyboard focus goes to widgets of the active window, and the focus changes under test
        // depend on it.
        QApplication::setActiveWindow(&window);
        QObject::connect(grid, &FlexGrid::afterEdit, grid, [this](int row, int col) {
            // One entry is added for each afterEdit, so a cell committed twice shows up as a
            // second entry.
            edits << QStringLiteral("%1,%2=%3").arg(row).arg(col).arg(grid->textMatrix(row, col));
            if (GetParam().step == OnCommit::MoveDown) grid->setRow(row + 1);
        });
        QObject::connect(grid, &FlexGrid::keyDownGrid, grid, [this](QKeyEvent* key, bool&) {
            // The digits typed also arrive as keys; only Enter may trigger the step.
            if (key->key() != Qt::Key_Return) return;
            if (GetParam().step == OnCommit::FocusElsewhereOnEnter) other->setFocus();
            // A Save pressed by its key while the cell is typed writes the cell first.
            if (GetParam().step == OnCommit::SaveByItsKey) grid->commitEdit();
        });
    }
    // Declared before the two pointers because their initialisers pass it as the parent; it also
    // deletes both widgets.
    QWidget window;
    FlexGrid* grid = new FlexGrid(&window);
    QLineEdit* other = new QLineEdit(&window);
    QStringList edits;
};

TEST_P(FlexGridEditTest, TheTypedCellIsWrittenOnceAndItsEditorClosed)
{
    grid->setRow(1);
    grid->setCol(1);
    grid->setFocus();
    // Typing on the grid opens the editor with this character already in it, so the "25" typed
    // next makes "425".
    QTest::keyClicks(grid, "4");
    QLineEdit* editor = nullptr;
    // The line edit beside the grid is not a child of the viewport, so a visible one found here is
    // the cell's editor.
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "25");
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets work put off until the event loop runs, such as the removal of the editor, take place
    // before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->textMatrix(1, 1), "425");
    EXPECT_EQ(edits, QStringList{"1,1=425"});
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(grid->row(), GetParam().rowAfter);
    // The grid opens the next editor as before.
    grid->setFocus();
    // In one case the focus went to the other field, so it is handed back to the grid before this
    // key.
    QTest::keyClicks(grid, "7");
    EXPECT_TRUE(grid->isEditing());
    grid->commitEdit();
    // The commit above runs afterEdit again and, in the MoveDown case, moves the cursor on to row
    // 3. The cell is therefore looked up by rowAfter and not by the grid's current row.
    EXPECT_EQ(grid->textMatrix(GetParam().rowAfter, 1), "7");
}

INSTANTIATE_TEST_SUITE_P(Grid, FlexGridEditTest,
                         ::testing::Values(EditCase{"NoStep", OnCommit::Nothing, 1},
                                           EditCase{"AStepMovesTheCursorDown", OnCommit::MoveDown, 2},
                                           EditCase{"EnterTakesTheFocusElsewhere", OnCommit::FocusElsewhereOnEnter, 1},
                                           EditCase{"SaveByItsKeyWhileTyping", OnCommit::SaveByItsKey, 1}),
                         caseName<EditCase>);

}  // namespace
