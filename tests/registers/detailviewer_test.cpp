// The detail report of a date range and its viewer window.
#include "printing/layouttest.h"
#include "printing/printingtest.h"
#include "registers/salesdetail.h"
#include "registers/ui/detailviewer.h"
#include "reports/crptfieldsstore.h"
#include "reports/engine/painter.h"

using namespace printing;
using namespace registers;
using namespace layouttest;

// -- the detail report window ----------------------------------------------------------------

struct DetailCase {
    const char* name;
    int reportType;
    // True for types 205 and 281, where the window sets the column heading to "Reff. No."; for the
    // other types the heading of the layout stays.
    bool reffNo;
};

class SalesDetailWindowTest : public PrintingTest, public ::testing::WithParamInterface<DetailCase> {};

// The first setForm call fills the window. A second call with another type, range and heading
// still returns true, yet the caption and the report texts stay as the first call left them.
TEST_P(SalesDetailWindowTest, FilledOnceWithItsHeadingsAndCaption)
{
    const DetailCase& c = GetParam();
    g_strUserCode = "4";
    // Taken from a freshly loaded layout, so the expectation follows the design text instead of
    // repeating it here.
    const QString design = loaded("crptSalesDetail").text("txtReffNoCaption");
    registers::ui::frmRptSalesDetail w;
    w.intReportType = c.reportType;
    w.strHeading = "Asha Stores";
    w.strSubHeading = "Sale Report - Detail (01/03/2024 - 31/03/2024)";
    Failure f;
    ASSERT_TRUE(w.setForm({QDate(2024, 3, 1), QDate(2024, 3, 31), "1"}, &f)) << f.description.toStdString();
    EXPECT_EQ(w.windowTitle(), w.strSubHeading);
    EXPECT_EQ(w.report().text("txtHeading"), "Asha Stores");
    EXPECT_EQ(w.report().text("txtReffNoCaption"), c.reffNo ? QString("Reff. No.") : design);

    w.strSubHeading = "Other";
    w.intReportType = 999;
    EXPECT_TRUE(w.setForm({QDate(2020, 1, 1), QDate(2020, 1, 2), "1"}));
    EXPECT_EQ(w.windowTitle(), "Sale Report - Detail (01/03/2024 - 31/03/2024)");
    EXPECT_EQ(w.report().text("txtSubHeading"), "Sale Report - Detail (01/03/2024 - 31/03/2024)");
}

// The names end up in the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Reports, SalesDetailWindowTest,
                         ::testing::Values(DetailCase{"Sale", 106, false}, DetailCase{"SaleVatFree", 108, false},
                                           DetailCase{"Purchase", 205, true}, DetailCase{"SaleReturn", 261, false},
                                           DetailCase{"PurchaseReturn", 281, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(PrintingTest, DetailReportShowsTheDocumentsOfTheRangeWithTheirLines)
{
    g_strUserCode = "4";
    // Evening of the last day: as text this value sorts after "2024-03-31", so a plain comparison
    // with the end date would lose the bill.
    bill({.code = 1, .name = 5, .date = "2024-03-31 18:30:00"});
    bill({.code = 2, .name = 6, .date = "2024-04-01"});  // after the range
    bill({.code = 3, .name = 4, .date = "2024-03-02", .inUse = false});
    // The stored row belongs to report 106 and user 4, the same pair the report is made for below.
    // Its Code 1 is the code of the one bill that qualifies, and its Col3 is the item text
    // expected on the page.
    ASSERT_FALSE(reports::replaceCrptFields(db, 106, "4",
                                            {{{"Code", 1}, {"Col1", "1"}, {"Col3", "Tea Powder"}, {"Col11", 105.0}}})
                     .failed());
    DetailReport made = makeSalesDetailReport(db, 106, "Asha Stores", "Sale Report - Detail",
                                              {QDate(2024, 3, 1), QDate(2024, 3, 31), "1"}, "4");
    ASSERT_TRUE(made.ok) << made.failure.description.toStdString();
    ASSERT_EQ(made.report.mainTable()->rowCount(), 1);
    reports::PageModel pages;
    const Failure rendered = made.report.render(&pages);
    ASSERT_FALSE(rendered.failed()) << rendered.description.toStdString();
    QStringList texts;
    for (const reports::PageItem* it : pages.itemsOf("fldItem")) texts << it->text;
    EXPECT_EQ(texts, QStringList({"Tea Powder"}));
}
