// Bill rows: each line of a stored bill becomes one row of the user's report-105
// partition, with the texts the bill layouts print.
#include "printing/billfields.h"
#include "printingtest.h"
#include "reports/crptfieldsstore.h"

#include <QMap>

using namespace printing;

namespace {

struct RowCase {
    const char* name;
    // the line
    double qty = 1, freeQty = 0, rate = 0, amount = 0, discount = 0, vatPercent = 0, vatAmount = 0, net = 0;
    double cgst = 0, sgst = 0, igst = 0;
    const char* width = "";
    const char* height = "";
    bool withUnit = true;
    // the settings
    bool composite = false;
    const char* printingType = "";
    bool flex = false;
    QMap<QString, QString> expected;  // column -> text
};

class BillRowsTest : public PrintingTest, public ::testing::WithParamInterface<RowCase> {
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        g_strUserCode = "4";
        sql("INSERT INTO MMeasurement (Code, Name) VALUES (3, 'Nos')");
        // The item's present rate (5) differs from the rate its lines were billed at.
        sql("INSERT INTO MItemMaster (Code, ItemCode, Name, MeasurementCode, VAT, HSNCode) "
            "VALUES (1, 'A1', 'Flex Banner', 3, 5, '4911')");
        sql("INSERT INTO MItemMaster (Code, ItemCode, Name, VAT) VALUES (2, 'B2', 'Loose Item', 5)");
    }

    void saleLine(int billCode, int slNo, const RowCase& c, bool inUse = true)
    {
        sql("INSERT INTO SalesSub (Code, Name, SlNo, ItemCode, ModelNo, ItemSerialNo, TakeDescription, Qty, FreeQty, "
            "TotalQty, Rate, Amount, DiscountAmount, NetTotal, VATPercent, VATAmount, NetAmountAfterVAT, "
            "CGSTPercent, SGSTPercent, IGSTPercent, CGSTAmount, TakeWidth, TakeHeight, IsInUse, ExhibitionCode) "
            "VALUES (?, ?, ?, ?, 'M-7', 'SN9', NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1.25, ?, ?, ?, 1)",
            {billCode, billCode + 100, slNo, c.withUnit ? 1 : 2, c.qty, c.freeQty, c.qty + c.freeQty, c.rate,
             c.amount, c.discount, c.amount - c.discount, c.vatPercent, c.vatAmount, c.net, c.cgst, c.sgst, c.igst,
             c.width, c.height, inUse ? 1 : 0});
    }

    reports::ReportTable rows(int reportType = 105, const QString& user = "4")
    {
        const Fetched<reports::ReportTable> t = reports::readCrptFields(db, reportType, user);
        EXPECT_TRUE(t.ok()) << t.failure.description.toStdString();
        return t.value();
    }
};

RowCase gst(const char* name, QMap<QString, QString> expected)
{
    RowCase c{name};
    c.qty = 2, c.rate = 500, c.amount = 1000, c.vatPercent = 18, c.vatAmount = 180, c.net = 1180;
    c.cgst = 9, c.sgst = 9;
    c.expected = std::move(expected);
    return c;
}

RowCase withRows(RowCase c, auto change)
{
    change(c);
    return c;
}

}  // namespace

TEST_P(BillRowsTest, OneLineGivesItsRow)
{
    const RowCase& c = GetParam();
    saleLine(9, 1, c);
    saleLine(9, 2, c, false);  // a line of a replaced version
    saleLine(8, 1, c);         // another bill
    const Failure f = MakeSaleBillFields(db, "9", "4", {c.composite, c.printingType, c.flex});
    ASSERT_FALSE(f) << f.description.toStdString();
    const reports::ReportTable t = rows();
    ASSERT_EQ(t.rowCount(), 1);
    for (auto it = c.expected.cbegin(); it != c.expected.cend(); ++it)
        EXPECT_EQ(t.value(0, it.key()).toString(), it.value()) << it.key().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BillRowsTest,
    ::testing::Values(
        gst("IntraStateGivesCgstAndSgstWithATrailingBlank",
            {{"Group", "CGST : 9%, SGST : 9% "}, {"SubGroup", ""}, {"Col1", "1"}, {"Col2", "Flex Banner"},
             {"Col3", "M-7"}, {"Col7", "1000.00"}, {"Col9", "180.00"}, {"Col10", "SN9"}, {"Col11", "1180"},
             {"Col22", ""}, {"Col24", "4911"}, {"TotalTaxAmount", "180"}, {"TaxableAmount", "1000"},
             {"CGSTAmount", "1.25"}}),
        withRows(gst("InterStateGivesIgstWithoutPercentSign", {{"Group", "IGST : 18"}}),
                 [](RowCase& c) { c.cgst = c.sgst = 0, c.igst = 18; }),
        withRows(gst("CompositeSchemeGivesNoTaxText", {{"Group", ""}}), [](RowCase& c) { c.composite = true; }),
        withRows(gst("FreeQuantityFollowsThePlus", {{"Col4", "10+1"}, {"Col5", "10+1 Nos"}}),
                 [](RowCase& c) { c.qty = 10, c.freeQty = 1; }),
        withRows(gst("ItemWithoutUnitEndsInABlank", {{"Col4", "10"}, {"Col5", "10 "}, {"Col2", "Loose Item"}, {"Col24", ""}}),
                 [](RowCase& c) { c.qty = 10, c.withUnit = false; }),
        withRows(gst("AreaItemPricePerUnitOfArea", {{"Col6", "49.17"}, {"Col23", "590.00"}}),
                 [](RowCase& c) { c.width = "3", c.height = "4"; }),
        withRows(gst("SingleGstBottomPricesBeforeTax", {{"Col6", "590.00"}, {"Col23", "500.00"}}),
                 [](RowCase& c) { c.printingType = "SingleGSTBottom"; }),
        withRows(gst("PrintingTypeInOtherLettersPricesWithTax", {{"Col23", "590.00"}}),
                 [](RowCase& c) { c.printingType = "singlegstbottom"; }),
        gst("NoDiscountGivesEmptyText", {{"Col8", ""}}),
        withRows(gst("DiscountTwoDecimals", {{"Col8", "12.50"}}), [](RowCase& c) { c.discount = 12.5; }),
        withRows(gst("FlexTradeGivesSizeAndStoredRate", {{"Col7", "3 * 4"}, {"Col8", "500"}}),
                 [](RowCase& c) { c.flex = true, c.width = "3", c.height = "4", c.discount = 12.5; }),
        withRows(gst("ZeroQuantityHasNoUnitPrice", {{"Col6", "0.00"}, {"Col23", "0.00"}, {"Col4", "0"}}),
                 [](RowCase& c) { c.qty = 0; }),
        gst("TaxRateIsTheLinesOwn", {{"Col21", "18"}})),
    [](const ::testing::TestParamInfo<RowCase>& i) { return std::string(i.param.name); });

TEST_F(PrintingTest, ASecondPrintReplacesTheUsersRowsAndKeepsEveryOtherPartition)
{
    auto lineOf = [&](int bill, int slNo) {
        line(bill, bill, {.slNo = slNo, .qty = 1, .netAmountAfterVAT = 10.0 * slNo});
    };
    item(1, "A1", "Tea", 10);
    lineOf(1, 1), lineOf(1, 2), lineOf(1, 3), lineOf(2, 1);
    ASSERT_FALSE(MakeSaleBillFields(db, "1", "7"));
    ASSERT_FALSE(MakeSaleBillFields(db, "1", "8"));
    ASSERT_FALSE(reports::replaceCrptFields(db, 106, "7", {{{"Col1", "detail"}}}).failed());

    ASSERT_FALSE(MakeSaleBillFields(db, "2", "7"));
    auto count = [&](int type, int user) {
        return value("SELECT COUNT(*) FROM crptFields WHERE ReportType = ? AND UserCode = ?", {type, user}).toInt();
    };
    EXPECT_EQ(count(105, 7), 1);
    EXPECT_EQ(count(105, 8), 3);
    EXPECT_EQ(count(106, 7), 1);

    ASSERT_FALSE(MakeSaleBillFields(db, "999", "7"));  // a bill without lines empties the partition
    EXPECT_EQ(count(105, 7), 0);
}

TEST_F(PrintingTest, AFailurePartWayKeepsTheRowsOfTheLastBill)
{
    item(1, "A1", "Tea", 10);
    line(1, 1, {.slNo = 1, .qty = 1, .netAmountAfterVAT = 10});
    line(2, 2, {.slNo = 1, .qty = 1, .netAmountAfterVAT = 20});
    line(2, 2, {.slNo = 2, .qty = 1, .netAmountAfterVAT = 30});
    ASSERT_FALSE(MakeSaleBillFields(db, "1", "7"));
    sql("CREATE TRIGGER failSecondLine BEFORE INSERT ON crptFields WHEN NEW.Col1 = '2' "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");

    const Failure f = MakeSaleBillFields(db, "2", "7");
    EXPECT_TRUE(f);
    EXPECT_EQ(f.procedure, "MakeSaleBillFields");
    EXPECT_TRUE(f.description.contains("disk full")) << f.description.toStdString();
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Col11) FROM crptFields WHERE ReportType = 105 AND UserCode = 7").toString(),
              "10.0");
}
