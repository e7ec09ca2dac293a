// The grids of the document windows as the menu opens them under the program's skin:
// every shown column's heading whole, names whole within reason, the window wide and tall
// enough for its grids as far as the work area holds it, and boxes side by side lined up.
#include "app/skin.h"
#include "commandtest.h"
#include "core/globals.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/childwindow.h"
#include "core/ui/flexgrid.h"
#include "support/params.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace {

// The green skin draws a heading bold, inside 6 pixels of padding on either side and a
// border of 1 on its right.
constexpr int kSkinRoom = 2 * 6 + 1;

class DocumentGridTest : public MenuCommandTest {
protected:
    // The base class prepares the main window and the database first, since the skin, the size and
    // the rows below build on them. The seeded item, nozzle and shift give the petrol pump windows
    // something to list.
    void SetUp() override
    {
        MenuCommandTest::SetUp();
        g_strExhibitionCode = "1";
        g_strCompanyCode = "5";
        app::installDefaultSkin();
        // The padding in kSkinRoom belongs to this skin, so the set-up stops if its file is not
        // there rather than measure headings drawn in some other way.
        g_strSkinPath = QDir(folder()).filePath("Skins/" + app::kDefaultSkin);
        ASSERT_TRUE(QFile::exists(g_strSkinPath));
        // A roomy work area, so that a window's size comes from its grids and not from a lack of
        // space; the tests of small areas resize it again.
        main->resize(1600, 1000);
        main->show();
        insertRow("MItemMaster", {{"Code", 1}, {"Name", "PETROL"}, {"SP", 100}});
        // ItemCode 1 ties the nozzle to the item PETROL, the name that the column tests look for.
        insertRow("MNozzle", {{"Code", 1}, {"Name", "P1"}, {"ItemCode", 1}, {"SessionCode", "1"}, {"CompanyCode", "1"}});
        insertRow("MShift", {{"Code", 1}, {"Name", "MORNING"}});
    }
    // These globals outlive the fixture, so they are reset here; otherwise a GST case would leave
    // its setting to the next test.
    void TearDown() override
    {
        g_blnUseGST = false;
        g_strSkinPath.clear();
        g_strExhibitionCode.clear();
        g_strCompanyCode.clear();
        MenuCommandTest::TearDown();
    }
    // The frame of the window the entry opens, with every right on it.
    QMdiSubWindow* open(const char* menu, bool gst)
    {
        // The GST setting and the rights must stand before the entry is triggered, because the
        // window takes its shape while it opens. Null comes back unless exactly one child is there
        // afterwards, so a second call in one test needs the first window gone.
        g_blnUseGST = gst;
        grant(menu, true, true, true);
        main->menuEntry(menu)->trigger();
        const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
        return children.size() == 1 ? children.first() : nullptr;
    }
    static QList<FlexGrid*> shownGrids(QMdiSubWindow* frame)
    {
        // Hidden grids are left out, as their widths say nothing about what the user sees.
        QList<FlexGrid*> grids;
        for (FlexGrid* g : frame->widget()->findChildren<FlexGrid*>())
            if (g->isVisible()) grids.append(g);
        return grids;
    }
};

// The caption over a column's data, in the font it is drawn in: the heading row's, or in a
// grid of several fixed rows the lowest one that no merged title spans.
QString captionOf(FlexGrid* g, int col, QFont* font)
{
    // With one fixed row the text is drawn by the horizontal header, in the header's font. With
    // more, the headings are ordinary cells, each with a font of its own.
    if (g->fixedRows() == 1) {
        *font = g->horizontalHeader()->font();
        return g->textMatrix(0, col);
    }
    // Searches upward from the row nearest the data. With three fixed rows, a blank row 2 and
    // "Qty" in row 1, the answer is "Qty"; if that cell spans two columns it is a group title, and
    // the answer is empty. When every row is blank the font is left as it was, so callers look at
    // the caption first.
    for (int r = g->fixedRows() - 1; r >= 0; --r) {
        if (g->textMatrix(r, col).trimmed().isEmpty()) continue;
        *font = g->cellFont(r, col);
        return g->mergedSpan(r, col) > 1 ? QString() : g->textMatrix(r, col);
    }
    return {};
}

struct WindowCase {
    const char* name;
    const char* menu;
    // The value g_blnUseGST takes before the window opens; the same menu entry can appear once
    // with it and once without.
    bool gst;
};

// googletest finds this by overload and prints the case's name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class DocumentWindowGridTest : public DocumentGridTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(DocumentWindowGridTest, EveryShownHeadingFitsItsColumn)
{
    QMdiSubWindow* frame = open(GetParam().menu, GetParam().gst);
    ASSERT_NE(frame, nullptr);
    int headings = 0;
    for (FlexGrid* g : shownGrids(frame))
        for (int c = 0; c < g->cols(); ++c) {
            QFont font;
            const QString caption = captionOf(g, c, &font);
            // A hidden column or an empty caption has nothing to measure. Columns under a merged
            // title come out empty from captionOf and are passed over here too.
            if (g->colHidden(c) || caption.isEmpty()) continue;
            // The skin draws headings bold whatever font the widget reports, so the bold width
            // counts: a caption 60 pixels wide needs a column of 60 + 13 = 73.
            font.setBold(true);
            const int needed = QFontMetrics(font).horizontalAdvance(caption) + kSkinRoom;
            EXPECT_GE(g->colWidth(c), needed) << g->objectName().toStdString() << " \"" << caption.toStdString() << '"';
            if (g->fixedRows() == 1)  // the header's own measure of its section, under the skin
                EXPECT_GE(g->colWidth(c), g->horizontalHeader()->sectionSizeHint(c)) << caption.toStdString();
            ++headings;
        }
    // Without this the test would pass on a window where no grid was shown or no caption was
    // found.
    EXPECT_GT(headings, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, DocumentWindowGridTest,
    ::testing::Values(WindowCase{"Sale", "mnuTransactionSale", true},
                      WindowCase{"PlainSale", "mnuTransactionSale", false},
                      WindowCase{"SlipSale", "mnuTransactionSaleShortcutMethod", false},
                      WindowCase{"SaleReturn", "mnuTransactionSaleReturn", true},
                      WindowCase{"PlainSaleReturn", "mnuTransactionSaleReturn", false},
                      WindowCase{"Purchase", "mnuTransactionPurchase", true},
                      WindowCase{"PlainPurchase", "mnuTransactionPurchase", false},
                      WindowCase{"PurchaseReturn", "mnuTransactionPurchaseReturn", true},
                      WindowCase{"PlainPurchaseReturn", "mnuTransactionPurchaseReturn", false},
                      WindowCase{"Income", "mnuTransactionIncome", false},
                      WindowCase{"Expenses", "mnuTransactionExpenses", false},
                      WindowCase{"LoanAccount", "mnuMasterLoanAccount", false},
                      WindowCase{"Followup", "mnuTransactionFollowup", false},
                      WindowCase{"Quotation", "mnuTransactionQuotation", false},
                      WindowCase{"WorkBarChartSchedule", "mnuTransactionWorkBarChartDetail", false},
                      WindowCase{"AgentBill", "mnuTransactionAgentBill", false},
                      WindowCase{"NozzleReading", "mnuTransactionNozzleReading", false},
                      WindowCase{"WineEntry", "mnuTransactionWineEntry", false},
                      WindowCase{"PetrolPumpSummary", "mnuViewPetrolPumpAnalysis", false}),
    caseName<WindowCase>);

TEST_F(DocumentGridTest, PetrolSummaryShowsTheReadingHeadingsWhole)
{
    QMdiSubWindow* frame = open("mnuViewPetrolPumpAnalysis", false);
    ASSERT_NE(frame, nullptr);
    FlexGrid* g = frame->widget()->findChild<FlexGrid*>("msgItem");
    ASSERT_NE(g, nullptr);
    QFont bold = g->horizontalHeader()->font();
    bold.setBold(true);
    // Checking the captions as well as the widths ties the test to the two reading columns: if the
    // columns moved, it would fail instead of measuring others.
    for (int c : {5, 6}) {
        const QString caption = g->textMatrix(0, c);
        EXPECT_TRUE(caption == "O. Reading" || caption == "C. Reading") << caption.toStdString();
        // Centred in its section, a wider caption would lose its first letter.
        EXPECT_GE(g->colWidth(c), QFontMetrics(bold).horizontalAdvance(caption) + kSkinRoom);
    }
}

class WideWindowTest : public DocumentGridTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WideWindowTest, OpensWideEnoughForItsGrids)
{
    QMdiSubWindow* frame = open(GetParam().menu, false);
    ASSERT_NE(frame, nullptr);
    // The frame must lie inside the work area on both sides; being wide enough for its grids is no
    // excuse for running off the edge.
    EXPECT_LE(frame->geometry().right(), main->mdiArea()->viewport()->width());
    EXPECT_GE(frame->x(), 0);
    for (FlexGrid* g : shownGrids(frame))
        if (2 * g->width() >= frame->width())
            EXPECT_GE(g->width(), g->fullWidth()) << g->objectName().toStdString();
}

TEST_P(WideWindowTest, ANarrowWorkAreaHoldsTheWindowWhole)
{
    // The area is narrowed before the window opens, since the test is about the size chosen on
    // opening and not about later resizing.
    main->resize(700, 600);
    QMdiSubWindow* frame = open(GetParam().menu, false);
    ASSERT_NE(frame, nullptr);
    EXPECT_LE(frame->width(), main->mdiArea()->viewport()->width());
    EXPECT_GE(frame->x(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, WideWindowTest,
                         ::testing::Values(WindowCase{"AgentBill", "mnuTransactionAgentBill", false},
                                           WindowCase{"NozzleReading", "mnuTransactionNozzleReading", false},
                                           WindowCase{"WineEntry", "mnuTransactionWineEntry", false},
                                           WindowCase{"PetrolPumpSummary", "mnuViewPetrolPumpAnalysis", false}),
                         caseName<WindowCase>);

// A grid's room below its fixed rows, in rows of the grid's own height.
int dataRowsInView(const FlexGrid* g)
{
    // The fixed rows are taken off first, and the integer division drops a row that is cut: a
    // viewport of 275 with 25 frozen and rows of 24 gives 250 / 24 = 10.
    return (g->viewport()->height() - g->frozenHeight()) / g->verticalHeader()->defaultSectionSize();
}

struct TallCase {
    const char* name;
    const char* menu;
    bool gst;
    int rows;  // the data rows the grid shows at least as the window opens
    // The object name of the grid to measure. The default serves most cases; a window whose main
    // grid is called otherwise names it as the fifth value.
    const char* grid = "msgItem";
};

void PrintTo(const TallCase& c, std::ostream* os) { *os << c.name; }

class TallWindowTest : public DocumentGridTest, public ::testing::WithParamInterface<TallCase> {
protected:
    // Shared by two suites. An ASSERT returns from this helper alone, so the tests that call it do
    // nothing after it.
    void expectTallEnough()
    {
        QMdiSubWindow* frame = open(GetParam().menu, GetParam().gst);
        ASSERT_NE(frame, nullptr);
        auto* g = frame->widget()->findChild<FlexGrid*>(QLatin1String(GetParam().grid));
        ASSERT_NE(g, nullptr);
        EXPECT_GE(dataRowsInView(g), GetParam().rows) << frame->width() << "x" << frame->height();
        // Height gained for the rows must not push the lower edge of the frame out of the work
        // area.
        EXPECT_LE(frame->geometry().bottom(), main->mdiArea()->viewport()->height());
    }
};

TEST_P(TallWindowTest, OpensTallEnoughForItsGrid) { expectTallEnough(); }

TEST_P(TallWindowTest, ALowWorkAreaHoldsTheWindowWhole)
{
    main->resize(800, 480);
    QMdiSubWindow* frame = open(GetParam().menu, GetParam().gst);
    ASSERT_NE(frame, nullptr);
    // Only the fit is checked here: in so low an area the grid may show fewer rows than its case
    // asks for.
    EXPECT_LE(frame->height(), main->mdiArea()->viewport()->height());
    EXPECT_GE(frame->y(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, TallWindowTest,
                         ::testing::Values(TallCase{"CashBankBook", "mnuLoanReportCashBankBook", false, 8},
                                           TallCase{"ViewCashBankBook", "mnuViewCashBankBook", false, 8},
                                           TallCase{"DemandCollectionBalance", "mnuLoanReportDemandCollectionBalance",
                                                    false, 8},
                                           TallCase{"Purchase", "mnuTransactionPurchase", true, kLinesInView},
                                           TallCase{"PlainPurchase", "mnuTransactionPurchase", false, kLinesInView}),
                         caseName<TallCase>);

// The document windows open with ten lines of their grid in view, where the work area
// holds them (the purchase windows above, in a low area too).
class DocumentLinesTest : public TallWindowTest {};

// A suite of its own because googletest ties a TEST_P to the fixture it names: the cases below run
// this test but not the low work area test of TallWindowTest.
TEST_P(DocumentLinesTest, OpensWithTenLinesInView) { expectTallEnough(); }

INSTANTIATE_TEST_SUITE_P(
    Windows, DocumentLinesTest,
    ::testing::Values(TallCase{"Sale", "mnuTransactionSale", true, kLinesInView},
                      TallCase{"PlainSale", "mnuTransactionSale", false, kLinesInView},
                      TallCase{"SlipSale", "mnuTransactionSaleShortcutMethod", false, kLinesInView},
                      TallCase{"SaleReturn", "mnuTransactionSaleReturn", true, kLinesInView},
                      TallCase{"PlainSaleReturn", "mnuTransactionSaleReturn", false, kLinesInView},
                      TallCase{"PurchaseReturn", "mnuTransactionPurchaseReturn", true, kLinesInView},
                      TallCase{"PlainPurchaseReturn", "mnuTransactionPurchaseReturn", false, kLinesInView},
                      TallCase{"Income", "mnuTransactionIncome", false, kLinesInView},
                      TallCase{"Expenses", "mnuTransactionExpenses", false, kLinesInView},
                      TallCase{"Quotation", "mnuTransactionQuotation", false, kLinesInView},
                      TallCase{"AgentBill", "mnuTransactionAgentBill", false, kLinesInView},
                      TallCase{"NozzleReading", "mnuTransactionNozzleReading", false, kLinesInView},
                      TallCase{"WineEntry", "mnuTransactionWineEntry", false, kLinesInView},
                      TallCase{"WorkBarChartSchedule", "mnuTransactionWorkBarChartDetail", false, kLinesInView,
                               "vsfgDetail"}),
    caseName<TallCase>);

// The petrol pump's names, one of them longer than any column is laid out for.
class NameGridTest : public DocumentGridTest {
protected:
    // The base set-up has already added PETROL with its nozzle; this adds a second item and
    // nozzle, so that a grid holds a short name and a long one.
    void SetUp() override
    {
        DocumentGridTest::SetUp();
        insertRow("MItemMaster", {{"Code", 2}, {"Name", kLongName}, {"SP", 90}});
        insertRow("MNozzle", {{"Code", 2}, {"Name", "D1"}, {"ItemCode", 2}, {"SessionCode", "1"}, {"CompanyCode", "1"}});
    }
    static constexpr const char* kLongName = "HIGH SPEED DIESEL BS VI PREMIUM";
};

struct NameCase {
    const char* name;
    const char* menu;
    const char* grid;
    // The column of the item names, which differs between grids: 2 in the readings, 1 in the fuel
    // summary.
    int col;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class NameColumnTest : public NameGridTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameColumnTest, ShowsTheItemNamesItHoldsWhole)
{
    QMdiSubWindow* frame = open(GetParam().menu, false);
    ASSERT_NE(frame, nullptr);
    auto* g = frame->widget()->findChild<FlexGrid*>(QLatin1String(GetParam().grid));
    ASSERT_NE(g, nullptr);
    const int c = GetParam().col;
    int names = 0;
    for (int r = 0; r < g->rows(); ++r) {
        const QString text = g->textMatrix(r, c);
        // The long name is matched as a part of the cell, so a cell with more text around it
        // counts too, and the whole text is what gets measured below. Rows without either name,
        // such as headings and totals, are skipped.
        if (!text.contains(QLatin1String(kLongName)) && text != "PETROL") continue;
        // The cell draws its text inside a few pixels on either side.
        EXPECT_GE(g->colWidth(c), QFontMetrics(g->cellFont(r, c)).horizontalAdvance(text) + 6) << text.toStdString();
        ++names;
    }
    // Two items were seeded, so fewer than two matches means that the grid was not filled and the
    // widths above proved little.
    EXPECT_GE(names, 2);
    EXPECT_LE(frame->geometry().right(), main->mdiArea()->viewport()->width());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, NameColumnTest,
    ::testing::Values(NameCase{"NozzleReadingItem", "mnuTransactionNozzleReading", "msgItem", 2},
                      NameCase{"PetrolSummaryReadingsItem", "mnuViewPetrolPumpAnalysis", "msgItem", 2},
                      NameCase{"PetrolSummaryFuelItem", "mnuViewPetrolPumpAnalysis", "msgSaleSummary", 1}),
    caseName<NameCase>);

TEST_F(NameGridTest, ANamePastReasonShowsCutAndTheWindowStaysInTheWorkArea)
{
    // Replaces the long name with 150 wide letters, far more than a column may grow to, so that
    // the upper limit is what decides the width.
    sql("UPDATE MItemMaster SET Name = ? WHERE Code = 2", {QString(150, u'W')});
    for (const char* menu : {"mnuTransactionNozzleReading", "mnuViewPetrolPumpAnalysis"}) {
        QMdiSubWindow* frame = open(menu, false);
        ASSERT_NE(frame, nullptr) << menu;
        auto* g = frame->widget()->findChild<FlexGrid*>("msgItem");
        ASSERT_NE(g, nullptr);
        // The limit is kept in twips and converted before the comparison, because colWidth is
        // measured in pixels.
        EXPECT_LE(g->colWidth(2), boxes::twips(kNameColumnMaxTwips)) << menu;
        EXPECT_LE(frame->geometry().right(), main->mdiArea()->viewport()->width()) << menu;
        frame->close();
        // A frame deleted on closing goes only when its deferred delete is handled. Sending that
        // event now keeps the old frame out of the list, or open() could count two children in the
        // next round and return null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Where a box's frame is drawn, in its window: below the room a title would take.
int drawnTop(const QGroupBox* box, const QWidget* window)
{
    // The option is filled by hand because QGroupBox keeps its own initStyleOption protected. It
    // carries the title, since the style reserves room for the text above the frame and the answer
    // depends on it.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame;
    const QRect frame = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
    // The style answers in the box's own coordinates; mapping to the window makes the result
    // comparable with widgets that have another parent.
    return box->mapTo(window, frame.topLeft()).y();
}

TEST_F(DocumentGridTest, WineEntryTotalsBoxLinesUpWithTheCategoryGrid)
{
    QMdiSubWindow* frame = open("mnuTransactionWineEntry", false);
    ASSERT_NE(frame, nullptr);
    QWidget* window = frame->widget();
    auto* totals = window->findChild<QGroupBox*>("fraDetailAmount");
    auto* categories = window->findChild<FlexGrid*>("msgCategory");
    ASSERT_TRUE(totals && categories);
    // The tops are compared by the drawn frame, because the group box widget starts higher than
    // its visible border. The bottoms are compared by widget height, as the title takes room only
    // at the top.
    EXPECT_EQ(drawnTop(totals, window), categories->mapTo(window, QPoint()).y());
    EXPECT_EQ(totals->mapTo(window, QPoint(0, totals->height())).y(),
              categories->mapTo(window, QPoint(0, categories->height())).y());
}

}  // namespace
