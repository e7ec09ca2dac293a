// A jeweller's bill of ten lines, each line up to 9,99,99,999.99 and the bill near
// 99,99,99,999.99: every bill layout prints each line's quantity, rate, discount, tax,
// taxable value and amount, and the bill's totals, whole and apart from their neighbours.
#include "layouttest.h"
#include "printing/billfields.h"
#include "printing/billlayouts.h"
#include "printing/invoiceslip.h"
#include "printingtest.h"
#include "support/layoutfit.h"

#include <QSqlQuery>
#include <functional>

using namespace printing;
using namespace layouttest;

namespace {

// One bill layout with what its page must show. The cases differ in layout but read the same
// stored bill, so the expected figures can be compared between them.
struct BigBillCase {
    const char* name;
    // Builds the report from the test's database. It is a function because the database exists
    // only once the fixture has been set up, long after the parameter list was made.
    std::function<BillReport(const QSqlDatabase&)> make;
    QStringList whole;    // objects whose every text reads back whole from its box
    QStringList inOrder;  // lines and totals as the page reads them
};

// Builds a report in two steps whose order matters: MakeSaleBillFields first stores the print rows
// of bill 1 for user 4, then makeBillReport lays them out. The flex setting goes to both, as the
// rows and the layout have to agree on it.
BillReport billLayout(const QSqlDatabase& db, BillLayout layout, const QString& printingType, bool flex = false)
{
    BillFieldSettings rows;
    rows.saleBillPrintingType = printingType;
    rows.flexPrinters = flex;
    EXPECT_FALSE(MakeSaleBillFields(db, "1", "4", rows));
    BillLayoutSettings s = firm();
    s.flexPrinters = flex;
    return makeBillReport(db, layout, "1", s);
}

// Stores the ten-line bill. The lines come to 11433000.00 + 99999999.99 + 89999999.99 + 7 x
// 99999999.99 = 901432999.91, and the concession of 1432999.91 brings that down to a net amount of
// exactly 900000000. Change a line and the totals in the cases below must change with it.
class BigAmountsTest : public PrintingTest, public ::testing::WithParamInterface<BigBillCase> {
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        sql("INSERT INTO MMeasurement (Code, Name) VALUES (1, 'Nos')");
        item(1, "G1", "GOLD NECKLACE 22 CT", 0, "7113");
        item(2, "D1", "DIAMOND SOLITAIRE", 0, "7102");
        item(3, "W1", "SWISS WATCH", 0, "9101");
        item(4, "B1", "GOLD BAR", 0, "7108");
        // The item's rate has to match the percent its lines carry: 28 for the watch, 0 for the
        // gold bar and 3 for the other two.
        sql("UPDATE MItemMaster SET MeasurementCode = 1, VAT = CASE Code WHEN 3 THEN 28 WHEN 4 THEN 0 ELSE 3 END");
        bill({.code = 1, .name = 17, .concession = 1432999.91});
        // The totals are written by hand, not summed from the lines, so they have to be kept in
        // step with them.
        sql("UPDATE SalesMain SET TotalAmount = 901432999.91, NetAmount = 900000000");
        // 60 x 1,85,000 at 3 %.
        line(1, 17, {.slNo = 1, .item = 1, .qty = 60, .rate = 185000, .amount = 11100000, .netTotal = 11100000,
                     .vatPercent = 3, .vatAmount = 333000, .netAmountAfterVAT = 11433000, .cgstPercent = 1.5,
                     .sgstPercent = 1.5, .cgstAmount = 166500, .sgstAmount = 166500});
        // The biggest line, less a discount.
        line(1, 17, {.slNo = 2, .item = 2, .qty = 1, .rate = 99999999.99, .amount = 99999999.99,
                     .netTotal = 97087378.63, .vatPercent = 3, .vatAmount = 2912621.36,
                     .netAmountAfterVAT = 99999999.99, .cgstPercent = 1.5, .sgstPercent = 1.5,
                     .cgstAmount = 1456310.68, .sgstAmount = 1456310.68});
        // The biggest discount, untaxed.
        line(1, 17, {.slNo = 3, .item = 4, .qty = 1, .rate = 99999999.99, .amount = 99999999.99,
                     .netTotal = 89999999.99, .netAmountAfterVAT = 89999999.99});
        // The biggest tax: seven lines at 28 %.
        for (int sl = 4; sl <= 10; ++sl)
            line(1, 17, {.slNo = sl, .item = 3, .qty = 1, .rate = 78124999.99, .amount = 78124999.99,
                         .netTotal = 78124999.99, .vatPercent = 28, .vatAmount = 21875000,
                         .netAmountAfterVAT = 99999999.99, .cgstPercent = 14, .sgstPercent = 14,
                         .cgstAmount = 10937500, .sgstAmount = 10937500});
        sql("UPDATE SalesSub SET TotalQty = Qty, DiscountAmount = Amount - NetTotal");
        g_strUserCode = "4";
    }
};

TEST_P(BigAmountsTest, EveryFigureShowsWholeAndApart)
{
    BillReport made = GetParam().make(db);
    // Stops here when no report was made, as there would be nothing to render.
    ASSERT_EQ(made.status, BillReport::Status::Ready) << made.failure.description.toStdString();
    reports::PageModel pages;
    const Failure rendered = made.report.render(&pages);
    ASSERT_FALSE(rendered.failed()) << rendered.description.toStdString();
    savePng(pages, QStringLiteral("big-") + GetParam().name);
    layoutfit::expectPrintedWhole(pages, path("bill.pdf"), GetParam().whole, GetParam().inOrder);
}

// The jeweller's line, the line with the biggest discount and a line of the biggest tax,
// as the two-copy bill prints them: quantity, rate with tax, discount, tax, amount.
const QStringList kTwoCopyLines{"60 Nos 190550.00 333000.00 11433000.00",
                                "1 Nos 99999999.99 2912621.36 2912621.36 99999999.99",
                                "1 Nos 89999999.99 10000000.00 0.00 89999999.99",
                                "1 Nos 99999999.99 21875000.00 99999999.99"};
// Objects of the first copy; bothCopies adds those of the second, so a box that is too narrow in
// either copy is caught.
const QStringList kTwoCopyFigures{"fldMoved", "fldRate", "fldDisc", "fldTax", "fldAmount", "txtLinesTotal",
                                  "txtTaxTotal", "txtDiscountOrExpenses", "txtNetAmount"};
// The tax is 333000.00 + 2912621.36 + 7 x 21875000.00 = 156370621.36. It is already inside the
// total, so the net amount is the total less the discount alone.
const QStringList kTwoCopyTotals{"Total : 901432999.91", "Tax : 156370621.36", "Discount : 1432999.91",
                                 "Net Amount : 900000000.00"};

// Layouts that print the rate with tax show 190550.00 for the first line, which is 11433000 / 60.
// The layout with the GST summary shows the bare 185000.00 and gives the taxable value beside it.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BigAmountsTest,
    ::testing::Values(
        BigBillCase{"TwoCopyBill",
                    [](const QSqlDatabase& db) { return billLayout(db, BillLayout::WithDiscount, QString()); },
                    bothCopies(kTwoCopyFigures),
                    twice(kTwoCopyLines) + twice(kTwoCopyTotals)},
        BigBillCase{"TwoCopyBillOfTheFlexTrade",
                    [](const QSqlDatabase& db) {
                        // The size must be stored before billLayout runs, since that call makes
                        // the print rows from these lines. An area of 12 x 10 = 120 turns the rate
                        // with tax into 190550 / 120 = 1587.92, and 99999999.99 into 833333.33.
                        QSqlQuery(db).exec("UPDATE SalesSub SET TakeWidth = '12', TakeHeight = '10'");
                        return billLayout(db, BillLayout::WithDiscount, QString(), true);
                    },
                    bothCopies({"fldSize", "fldAreaRate", "fldRate", "fldMoved", "fldAmount", "txtLinesTotal",
                                "txtNetAmount"}),
                    twice({"12 * 10 185000 1587.92 60 Nos 11433000.00"}) +
                        twice({"12 * 10 99999999.99 833333.33 1 Nos 99999999.99"}) + twice(kTwoCopyTotals)},
        BigBillCase{"SingleCopyWithGstSummary",
                    [](const QSqlDatabase& db) {
                        // The summary groups the ten lines by rate. At 3 % the taxable value is
                        // 11100000.00 + 97087378.63 = 108187378.63, with CGST of 166500.00 +
                        // 1456310.68 = 1622810.68. The last row adds up the three rates and has to
                        // meet the bill's own total.
                        return billLayout(db, BillLayout::SingleGstBottom, kSingleGstBottom);
                    },
                    {"fldQty", "fldRate", "fldTaxable", "fldGST", "fldAmount", "txtLinesTotal",
                     "txtDiscountOrExpenses", "txtNetAmount", "fldGst2", "fldGstCGST", "fldGstSGST", "fldGstIGST",
                     "fldGstCess", "fldGstTotal", "fldGstTotalTaxable", "fldGstTotalCGST", "fldGstTotalSGST",
                     "fldGstTotalTotal"},
                    {"7113 60 Nos 185000.00 11100000.00 3 11433000.00",
                     "7102 1 Nos 99999999.99 97087378.63 3 99999999.99",
                     "9101 1 Nos 78124999.99 78124999.99 28 99999999.99", "Total : 901432999.91",
                     "Discount : 1432999.91", "Net Amount : 900000000.00",
                     "0 89999999.99 0.00 0.00 0.00 0.00 89999999.99",
                     "3 108187378.63 1622810.68 1622810.68 0.00 0.00 111432999.99",
                     "28 546874999.93 76562500.00 76562500.00 0.00 0.00 699999999.93",
                     "Total 745062378.55 78185310.68 78185310.68 0.00 0.00 901432999.91"}},
        BigBillCase{"ShortBill", [](const QSqlDatabase& db) { return billLayout(db, BillLayout::Velmo, QString()); },
                    {"fldQty", "fldRate", "fldAmount", "txtNetAmount"},
                    {"60 Nos 190550.00 11433000.00", "1 Nos 99999999.99 99999999.99", "900000000.00"}},
        BigBillCase{"SingleCopyBill",
                    [](const QSqlDatabase& db) { return billLayout(db, BillLayout::Single, QString()); },
                    {"fldQty", "fldRate", "fldAmount", "txtNetAmount"},
                    {"7113 60 Nos 190550.00 11433000.00", "7102 1 Nos 99999999.99 99999999.99", "900000000.00"}},
        BigBillCase{"SalesInvoice",
                    [](const QSqlDatabase& db) {
                        // The invoice is made straight from the stored bill, without the print
                        // rows that the other layouts need, so billLayout is not used here.
                        InvoiceSettings s;
                        s.userCode = "4";
                        s.companyName = "Asha Jewellers";
                        return makeSalesInvoiceReport(db, 1, s);
                    },
                    {"fldQty", "fldRate", "fldAmount", "txtTotalAmount", "txtConcessionAmount", "txtNetAmount"},
                    {"60 Nos 190550.00 11433000.00", "1 Nos 99999999.99 99999999.99", "901432999.91",
                     "1432999.91", "900000000.00"}}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
