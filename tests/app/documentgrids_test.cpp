// The grids of the document windows as the menu opens them under the program's skin:
// every shown column's heading whole, and the window wide enough for its grids.
#include "app/skin.h"
#include "commandtest.h"
#include "core/globals.h"
#include "core/ui/flexgrid.h"
#include "support/params.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The green skin draws a heading bold, inside 6 pixels of padding on either side and a
// border of 1 on its right.
constexpr int kSkinRoom = 2 * 6 + 1;

class DocumentGridTest : public MenuCommandTest {
protected:
    void SetUp() override
    {
        MenuCommandTest::SetUp();
        g_strExhibitionCode = "1";
        g_strCompanyCode = "5";
        app::installDefaultSkin();
        g_strSkinPath = QDir(folder()).filePath("Skins/" + app::kDefaultSkin);
        ASSERT_TRUE(QFile::exists(g_strSkinPath));
        main->resize(1600, 1000);
        main->show();
        insertRow("MItemMaster", {{"Code", 1}, {"Name", "PETROL"}, {"SP", 100}});
        insertRow("MNozzle", {{"Code", 1}, {"Name", "P1"}, {"ItemCode", 1}, {"SessionCode", "1"}, {"CompanyCode", "1"}});
        insertRow("MShift", {{"Code", 1}, {"Name", "MORNING"}});
    }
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
        g_blnUseGST = gst;
        grant(menu, true, true, true);
        main->menuEntry(menu)->trigger();
        const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
        return children.size() == 1 ? children.first() : nullptr;
    }
    static QList<FlexGrid*> shownGrids(QMdiSubWindow* frame)
    {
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
    if (g->fixedRows() == 1) {
        *font = g->horizontalHeader()->font();
        return g->textMatrix(0, col);
    }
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
    bool gst;
};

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
            if (g->colHidden(c) || caption.isEmpty()) continue;
            font.setBold(true);
            const int needed = QFontMetrics(font).horizontalAdvance(caption) + kSkinRoom;
            EXPECT_GE(g->colWidth(c), needed) << g->objectName().toStdString() << " \"" << caption.toStdString() << '"';
            if (g->fixedRows() == 1)  // the header's own measure of its section, under the skin
                EXPECT_GE(g->colWidth(c), g->horizontalHeader()->sectionSizeHint(c)) << caption.toStdString();
            ++headings;
        }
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
    EXPECT_LE(frame->geometry().right(), main->mdiArea()->viewport()->width());
    EXPECT_GE(frame->x(), 0);
    for (FlexGrid* g : shownGrids(frame))
        if (2 * g->width() >= frame->width())
            EXPECT_GE(g->width(), g->fullWidth()) << g->objectName().toStdString();
}

TEST_P(WideWindowTest, ANarrowWorkAreaHoldsTheWindowWhole)
{
    main->resize(700, 600);
    QMdiSubWindow* frame = open(GetParam().menu, false);
    ASSERT_NE(frame, nullptr);
    EXPECT_LE(frame->width(), main->mdiArea()->viewport()->width());
    EXPECT_GE(frame->x(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, WideWindowTest,
                         ::testing::Values(WindowCase{"AgentBill", "mnuTransactionAgentBill", false},
                                           WindowCase{"WineEntry", "mnuTransactionWineEntry", false},
                                           WindowCase{"PetrolPumpSummary", "mnuViewPetrolPumpAnalysis", false}),
                         caseName<WindowCase>);

}  // namespace
