// The three text bills, line by line, on bills stored in a data file.
#include "printingtest.h"

#include "printing/textbills.h"
#include "support/params.h"

#include <QProcess>

using namespace printing;

namespace {

// Stores one bill, Code 1 and number 17, whose two taxed lines come to 1050 + 560 = 1610, less a
// concession of 10. Tests that reuse this class count on those sums and on code 1 belonging to a
// sale bill.
class FortyColumnBillTest : public PrintingTest {
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        // The name is 40 characters long on purpose. Printed below the item row with an indent of
        // 4, it has room for 36, so the expected text stops at "5 kg" and loses " bag".
        item(1, "A100", "Basmati Rice Premium Long Grain 5 kg bag", 600);
        item(2, "B200", "Sunflower Oil 1 L", 300);
        bill({.concession = 10});
        line(1, 17, {.slNo = 1, .item = 1, .qty = 2, .netTotal = 1000, .vatPercent = 5, .vatAmount = 50,
                     .netAmountAfterVAT = 1050});
        line(1, 17, {.slNo = 2, .item = 2, .qty = 2, .netTotal = 500, .vatPercent = 12, .vatAmount = 60,
                     .netAmountAfterVAT = 560});
        // Noise: another bill's line and this bill's retired line.
        line(2, 18, {.item = 2, .qty = 9, .netTotal = 9, .vatPercent = 18, .netAmountAfterVAT = 9});
        // IsInUse is 0 here. If this line were counted, the total would rise by 99 to 1709.00 and
        // the summary would gain a 28% group.
        sql("INSERT INTO SalesSub (Code, Name, SlNo, ItemCode, Qty, VATPercent, NetAmountAfterVAT, IsInUse) "
            "VALUES (1, 17, 3, 2, 5, 28, 99, 0)");
    }
};

TEST_F(FortyColumnBillTest, PrintsTheGstBillLineByLine)
{
    // The saving sets MRP times quantity against the net total: 2 x 600 + 2 x 300 = 1800, and 1800
    // - 1600 = 200. The tax summary takes its base from NetTotal, while the Amount column shows
    // NetAmountAfterVAT.
    const QStringList expected = {
        "GST No.: 32ABCDE1234F1Z5   Mo.9447000001",
        "                              0487222333",
        "              Asha Stores               ",
        "                Main Road               ",
        "                Thrissur                ",
        "",
        "              GST INVOICE               ",
        "",
        "Bill No.     :17    Date:05/03/2024",
        "Name         :Ravi Kumar",
        "Address      :12 Temple St",
        "",
        "----------------------------------------",
        "SN Item        Qy        MRP      Amount",
        "----------------------------------------",
        "A100           2     600.00     1050.00",
        "    Basmati Rice Premium Long Grain 5 kg",
        "B200           2     300.00      560.00",
        "    Sunflower Oil 1 L                   ",
        "----------------------------------------",
        "Total                           1610.00",
        "Concession (-)                    10.00",
        "----------------------------------------",
        "Net Total                       1600.00",
        "          GST SUMMARY",
        "5% on 1000.00 = 50.00  12% on 500.00 = 60.00  ",
        "",
        "You saved Rs. 200.00 on MRP",
        "",
        "",
        "NOTE:",
        "Goods once sold will not be taken back or replaced.",
        "Subject to Thrissur Jursdiction",
        "All Goods Sold by us as it is supply by the company.",
    };
    EXPECT_EQ(printed107(1), expected);
    EXPECT_EQ(messages.count(), 0);
}

// With IsCash at 0, the name and address come from the MParty row that PartyCode points to, not
// from the customer name kept with the bill.
TEST_F(FortyColumnBillTest, ACreditBillPrintsThePartyAndEndsItsFormAt36Lines)
{
    sql("INSERT INTO MParty (Code, Name, Add1) VALUES (4, 'Lakshmi Traders', 'Market Road')");
    sql("UPDATE SalesMain SET IsCash = 0, PartyCode = '4', ConcessionAmount = 0");
    print(kReportTextBill, 1);
    // Reads the port file itself, so the blank lines that fill up the form are part of the check.
    const QStringList form = fileLines(path("port.txt"));
    ASSERT_EQ(form.size(), 36);
    EXPECT_EQ(form[9], "Name         :Lakshmi Traders");
    EXPECT_EQ(form[10], "Address      :Market Road");
    // Without a concession both the concession line and the rule below it disappear, so Net Total
    // moves up from index 23 to 21 and equals the Total of 1610.
    EXPECT_EQ(form[21], "Net Total                       1610.00");
    // The text ends at index 31, which makes 32 lines. Four blank lines then bring the form to 36.
    EXPECT_EQ(form.mid(31), QStringList({"All Goods Sold by us as it is supply by the company.", "", "", "", ""}));
}

// Stores a bill with a negative round-off and two VAT rates, entered with the higher rate first so
// that the order of the summary can be seen. CompositeSchemeTest prints the same bill without tax.
class VatReceiptTest : public PrintingTest {
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        g_blnUseGST = false;
        item(1, "A100", "Basmati Rice", 650);
        item(2, "B200", "Sunflower Oil 1 L", 120);
        // A six-digit bill number fills its field completely, which is why the expected line runs
        // "123456" straight into "Date:". The -0.40 prints as Round Off and takes 1230.00 down to
        // 1229.60.
        bill({.name = 123456, .otherExpenses = -0.40});
        line(1, 123456, {.slNo = 1, .item = 1, .qty = 2, .rate = 500, .amount = 1000, .netTotal = 1000,
                         .vatPercent = 12.5, .vatAmount = 125, .netAmountAfterVAT = 1125});
        line(1, 123456, {.slNo = 2, .item = 2, .qty = 1, .rate = 100, .amount = 100, .netTotal = 100,
                         .vatPercent = 5, .vatAmount = 5, .netAmountAfterVAT = 105});
        // The rice line was sold from a batch whose MRP was 600.
        sql("INSERT INTO PurchaseSub (Code, Name, SlNo, ItemCode, MRP, IsInUse, ExhibitionCode) "
            "VALUES (1, 3, 1, 1, 600, 1, 1)");
        sql("INSERT INTO SalesSubPurchase (Code, Name, SlNo, ItemCode, PurchaseSubName, PurchaseSubSlNo, Qty, IsInUse) "
            "VALUES (1, 123456, 1, 1, 3, 1, 2, 1)");
        // The notes are stored out of order. The receipt prints those whose first number is 1,
        // sorted by the second, so the note stored last comes out first.
        note(1, 2, "Thank you, visit again");
        note(2, 1, "Layout note, not for receipts");
        note(1, 1, "Goods once sold will not be taken back or exchanged after seven days");
    }
};

TEST_F(VatReceiptTest, PrintsTheVatReceiptLineByLine)
{
    // The saving proves which MRP was used: 2 x 600 + 120 = 1320, less 1229.60, gives 90.40. With
    // the item's 650 it would be 190.40. The summary lists 5% before 12.5% although the bill has
    // them the other way round, and the first note prints whole although it is wider than the 34
    // columns.
    const QStringList expected = {
        "TIN: 32ABCDE1234F1Z5 Mo.9447000001",
        "                        0487222333",
        "            Asha Stores           ",
        "            Main Road             ",
        "             Thrissur             ",
        "",
        "            GST INVOICE           ",
        "",
        "Bill No.     :123456Date:05/03/2024",
        "Name         :Ravi Kumar",
        "Address      :12 Temple St",
        "",
        "----------------------------------",
        "SN Item        Qy     MRP   Amount",
        "----------------------------------",
        "A100           2  600.00  1125.00",
        "  Basmati Rice                    ",
        "B200           1  120.00   105.00",
        "  Sunflower Oil 1 L               ",
        "----------------------------------",
        "Total                     1230.00",
        "Round Off                   -0.40",
        "----------------------------------",
        "Net Total                 1229.60",
        "          GST SUMMARY",
        "5% on 100.00 = 5.00  ",
        "12.5% on 1000.00 = 125.00  ",
        "",
        "You saved Rs. 90.40 on MRP",
        "",
        "Goods once sold will not be taken back or exchanged after seven days",
        "Thank you, visit again",
    };
    EXPECT_EQ(printed111(1), expected);
    EXPECT_EQ(receiptsPrinted, 1);
    QProcess pdftotext;
    // Needs the pdftotext tool on the machine; if it can't be started, waitForFinished returns
    // false and the test stops here. The -layout option keeps the column spacing that the next
    // check compares, and "-" sends the text to standard output.
    pdftotext.start("pdftotext", {"-layout", path("receipt.pdf"), "-"});
    ASSERT_TRUE(pdftotext.waitForFinished());
    const QString paper = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(paper.contains("Net Total                 1229.60")) << paper.toStdString();
    EXPECT_EQ(messages.count(), 0);

    // A second print at once prints again, through a viewer of its own.
    EXPECT_EQ(printed111(1), expected);
    EXPECT_EQ(receiptsPrinted, 2);
}

// One layout of the composition scheme bill. The report, useGST and the company code together pick
// the layout; the remaining strings are whole lines expected in it, so their spacing counts.
struct CompositeCase {
    const char* name;
    int report;
    bool useGST;
    const char* company;
    const char* title;
    const char* heading;
    const char* firstItem;
    // Built from the amounts before tax, 1000 + 100 = 1100. The receipts also apply the round-off
    // of -0.40 and reach 1099.60, while the forty-column bill shows 1100.00.
    const char* netTotal;
    // Shows the source of the MRP. The forty-column bill uses the item's 650: 2 x 650 + 120 - 1100
    // = 320. The receipts use the batch's 600: 2 x 600 + 120 - 1099.60 = 220.40.
    const char* saving;
};

// GoogleTest finds this overload through the type's namespace and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const CompositeCase& c, std::ostream* os) { *os << c.name; }

class CompositeSchemeTest : public VatReceiptTest, public ::testing::WithParamInterface<CompositeCase> {};

// Under the composition scheme the bills charge no tax: their own title and heading,
// line amounts without tax, no group lines and no tax summary.
TEST_P(CompositeSchemeTest, PrintsTheSchemesTitleColumnsAndNoTaxSummary)
{
    const CompositeCase& c = GetParam();
    // The globals choose the layout, so they must be set before printing. The useGST value
    // replaces the false that VatReceiptTest::SetUp left behind.
    g_blnIsUnderCompositeScheme = true;
    g_blnUseGST = c.useGST;
    g_strCompanyCode = c.company;
    const QStringList lines = c.report == kReportTextBill ? printed107(1) : printed111(1);
    // Stops the test before lines[6] is read from a bill that came out too short.
    ASSERT_GT(lines.size(), 6);
    EXPECT_EQ(lines[6], c.title);
    EXPECT_TRUE(lines.contains(c.heading)) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(c.firstItem)) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(c.netTotal)) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(c.saving)) << lines.join('\n').toStdString();
    // Covers the three forms tax takes on these bills: group headings such as "CGST@", the summary
    // title, and rate lines such as "5% on 100.00".
    EXPECT_TRUE(lines.filter(QRegularExpression("GST@|GST SUMMARY|% on ")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    TextPrint, CompositeSchemeTest,
    ::testing::Values(
        CompositeCase{"FortyColumnsWithItemMasterMRP", kReportTextBill, true, "5",
                      "    Invoice under Composition Scheme    ", "SN Item        Qy   MRP    Rate   Amount",
                      "A100           2 650.00  500.00  1000.00", "Net Total                       1100.00",
                      "You saved Rs. 320.00 on MRP"},
        CompositeCase{"VatReceiptOfCompanyTwoWithoutMRP", kReportReceiptBill, false, "2",
                      " Invoice under Composition Scheme ", "SN Item        Qy    Rate   Amount",
                      "A100           2  500.00  1000.00", "Net Total                 1099.60",
                      "You saved Rs. 220.40 on MRP"},
        CompositeCase{"VatReceiptOfOtherCompaniesFortyWide", kReportReceiptBill, false, "5",
                      " Invoice under Composition Scheme ", "SN Item        Qy   MRP    Rate   Amount",
                      "A100           2 600.00  500.00  1000.00", "Net Total                 1099.60",
                      "You saved Rs. 220.40 on MRP"},
        CompositeCase{"GstReceiptOfCompanyTwo", kReportReceiptBill, true, "2", " Invoice under Composition Scheme ",
                      "SN Item        Qy    Rate   Amount", "       2.0 600.00  562.50  1000.00",
                      "Net Total                 1099.60", "You saved Rs. 220.40 on MRP"},
        CompositeCase{"GstReceiptOfOtherCompanies", kReportReceiptBill, true, "5",
                      " Invoice under Composition Scheme ", "SN Item  Qy   MRP    Rate   Amount",
                      "       2.0 600.00  562.50  1000.00", "Net Total                 1099.60",
                      "You saved Rs. 220.40 on MRP"}),
    caseName<CompositeCase>);

// Stores three lines in which the first and third share a CGST rate and the second differs, so
// grouping has to change the printed order. The bill carries a time of day because this receipt
// prints one.
class GstReceiptTest : public PrintingTest {
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        item(1, "A100", "Tea Powder 250 g", 120, "0902");
        item(2, "B200", "Shampoo 200 ml", 130, "3305");
        item(3, "C300", "Biscuits", 140, "1905");
        bill({.date = "2024-03-05 14:30:00"});
        line(1, 17, {.slNo = 1, .item = 1, .qty = 1, .netTotal = 100, .netAmountAfterVAT = 105, .cgstPercent = 2.5,
                     .sgstPercent = 2.5, .cgstAmount = 2.5, .sgstAmount = 2.5});
        line(1, 17, {.slNo = 2, .item = 2, .qty = 1, .netTotal = 100, .netAmountAfterVAT = 118, .cgstPercent = 9,
                     .sgstPercent = 9, .cgstAmount = 9, .sgstAmount = 9});
        line(1, 17, {.slNo = 3, .item = 3, .qty = 1, .netTotal = 124.76, .netAmountAfterVAT = 131, .cgstPercent = 2.5,
                     .sgstPercent = 2.5, .cgstAmount = 3.12, .sgstAmount = 3.12});
    }
};

TEST_F(GstReceiptTest, PrintsTheGstReceiptWithGroupsAndSummaryByCgstRate)
{
    const QStringList expected = {
        "            Asha Stores           ",
        "     GST No.: 32ABCDE1234F1Z5     ",
        "            Main Road             ",
        "             Thrissur             ",
        "   Mo.9447000001     0487222333   ",
        "",
        "            GST INVOICE           ",
        "Bill No.:17          Date:05/03/24",
        "Name    :Ravi Kumar     Time:14:30",
        "Address      :12 Temple St",
        "",
        "----------------------------------",
        "HSN    Qy     MRP Rate      Amount",
        "----------------------------------",
        "1 CGST@2.5% SGST@2.5% Cess@0%",
        "0902   1.0 120.00  105.00   105.00",
        "  Tea Powder 250 g                ",
        "1905   1.0 140.00  131.00   131.00",
        "  Biscuits                        ",
        "2 CGST@9% SGST@9% Cess@0%",
        "3305   1.0 130.00  118.00   118.00",
        "  Shampoo 200 ml                  ",
        "----------------------------------",
        "Total                      354.00",
        "Net Total                  354.00",
        "          GST SUMMARY",
        "----------------------------------",
        "Sr. Taxable CGST SGST CESS   Total",
        "Tax   Amt.                    Amt.",
        "----------------------------------",
        " 1 224.76  5.62  5.62 0.00  236.00",
        " 2 100.00  9.00  9.00 0.00  118.00",
        "----------------------------------",
        " 324.76  14.62  14.62 0.00  354.00",
        "----------------------------------",
        "",
        "You saved Rs. 36.00 on MRP",
        "",
    };
    EXPECT_EQ(printed111(1), expected);
    EXPECT_EQ(receiptsPrinted, 1);
}

TEST_F(GstReceiptTest, OneCgstRateWithTwoCessRatesIsOneGroup)
{
    sql("UPDATE SalesSub SET CessPercent = 12, CessAmount = 12 WHERE SlNo = 3");
    sql("UPDATE SalesSub SET CGSTPercent = 2.5, SGSTPercent = 2.5 WHERE SlNo = 2");
    const QStringList lines = printed111(1);
    EXPECT_EQ(lines.filter(QRegularExpression("^\\d+ CGST@")), QStringList({"1 CGST@2.5% SGST@2.5% Cess@0%"}));
    // Matches summary rows, which start with a blank, a one-digit number and another blank. The
    // row of sums starts " 324.76" and so is not counted.
    EXPECT_EQ(lines.filter(QRegularExpression("^ \\d \\d")).size(), 1);
}

TEST_F(GstReceiptTest, AMemberBillWithMembersKeptOffPrintsABlankName)
{
    sql("INSERT INTO Client (Code, ClientID, Name, Mobile) VALUES (8, 'M-0042', 'Anil Menon', '9847000008')");
    sql("UPDATE SalesMain SET IsCash = 0, IsSaleToMember = 1, PartyCode = '8'");
    g_blnUseMembersInSale = true;
    QStringList lines = printed111(1);
    // With the flag true, the name is 15 blanks, which keeps Time in its column, and no member or
    // address line follows. With it false, the Client row supplies the name, the member ID and the
    // mobile number.
    EXPECT_EQ(lines[8], "Name    :" + QString(15, ' ') + "Time:14:30");
    EXPECT_EQ(lines[9], "");

    g_blnUseMembersInSale = false;
    lines = printed111(1);
    EXPECT_EQ(lines[8], "Name    :Anil Menon     Time:14:30");
    EXPECT_EQ(lines[9], "Member ID    :M-0042");
    EXPECT_EQ(lines[10], "Mobile       :9847000008");
}

TEST_F(GstReceiptTest, ADateWithoutTimeOfDayPrintsMidnight)
{
    sql("UPDATE SalesMain SET Date = '2024-03-05'");
    EXPECT_EQ(printed111(1)[8], "Name    :Ravi Kumar     Time:00:00");
}

TEST_F(GstReceiptTest, ASaleToAnotherStateGroupsByIgstAndPrintsItsIgst)
{
    sql("UPDATE SalesSub SET CGSTPercent = 0, SGSTPercent = 0, CGSTAmount = 0, SGSTAmount = 0, "
        "IGSTPercent = 18, IGSTAmount = 18 WHERE SlNo = 2");
    sql("UPDATE SalesSub SET CGSTPercent = 0, SGSTPercent = 0, CGSTAmount = 0, SGSTAmount = 0, "
        "IGSTPercent = 5, IGSTAmount = 5 WHERE SlNo = 1");
    const QStringList lines = printed111(1);
    EXPECT_EQ(lines.filter(QRegularExpression("^\\d+ [CI]GST@")),
              QStringList({"1 IGST@5% Cess@0%", "2 IGST@18% Cess@0%", "3 CGST@2.5% SGST@2.5% Cess@0%"}));
    const qsizetype sums = lines.indexOf(" 324.76   3.12   3.12 0.00  354.00");
    ASSERT_GT(sums, 0) << lines.join('\n').toStdString();
    // 5 + 18 = 23. This row stands between the sums and the closing rule, and the other receipts
    // here have no such row.
    EXPECT_EQ(lines[sums + 1], "IGST" + QString(24, ' ') + "23.00");
    EXPECT_EQ(lines[sums + 2], QString(34, '-'));
}

// Mends: numbers are never cut, a line without quantity does not stop the bill, and
// only a sale bill's code prints.
TEST_F(GstReceiptTest, AQuantityOfZeroPrintsARateOfZeroAndTheBillCompletes)
{
    sql("UPDATE SalesSub SET Qty = 0 WHERE SlNo = 2");
    const QStringList lines = printed111(1);
    // The rate is amount divided by quantity, so a quantity of 0 needs its own answer: 0.00, with
    // the amount still printed as 118.00.
    EXPECT_TRUE(lines.contains("3305   0.0 130.00    0.00   118.00"));
    // The line adds nothing to the MRP side but its full amount to the net total: 120 + 0 + 140 -
    // 354 = -94.
    EXPECT_TRUE(lines.contains("You saved Rs. -94.00 on MRP"));
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(VatReceiptTest, LargeQuantitiesAndAmountsArePrintedWhole)
{
    sql("UPDATE SalesSub SET Qty = 100, NetAmountAfterVAT = 123456.78 WHERE SlNo = 1");
    const QStringList lines = printed111(1);
    // The quantity grows to the left and the amount keeps all its digits. Total is 123456.78 + 105
    // = 123561.78, before the round-off.
    EXPECT_EQ(lines[15], "A100          100  600.00 123456.78");
    EXPECT_EQ(lines[20], "Total" + QString(19, ' ') + "123561.78");
}

TEST_F(GstReceiptTest, QuantitiesKeepEveryDigitInTheirThreePlaces)
{
    sql("UPDATE SalesSub SET Qty = 12 WHERE SlNo = 1");
    sql("UPDATE SalesSub SET Qty = 1.5 WHERE SlNo = 3");
    sql("UPDATE SalesSub SET Qty = 1234 WHERE SlNo = 2");
    const QStringList lines = printed111(1);
    // 12 written with one decimal is "12.0", and three places hold "12.". The value 1.5 fits
    // exactly, and 1234 takes a fourth place because whole digits are not dropped.
    EXPECT_TRUE(lines[15].startsWith("0902   12. ")) << lines[15].toStdString();
    EXPECT_TRUE(lines[17].startsWith("1905   1.5 ")) << lines[17].toStdString();
    EXPECT_TRUE(lines[20].startsWith("3305   1234 ")) << lines[20].toStdString();
}

// One request that finds no bill to print. The kind matters as much as the code, since the last
// two cases ask for code 1, which exists but belongs to a sale bill.
struct NothingCase {
    const char* name;
    int report;
    DocumentKind kind;
    int code;
};

void PrintTo(const NothingCase& c, std::ostream* os) { *os << c.name; }

class NothingToPrintTest : public FortyColumnBillTest, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(NothingToPrintTest, PrintsNothingAndSaysSo)
{
    const NothingCase& c = GetParam();
    QFile old(path("SaleBill.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier receipt\r\n");
    // Closing writes the text out to disk, so the receipt code really does meet an earlier file.
    old.close();
    // Adds the retired bill that the case with code 3 asks for; the other cases pass it by.
    bill({.code = 3, .name = 19, .inUse = false});

    const PrintOutcome out = print(c.report, c.code, c.kind);
    EXPECT_EQ(out.status, PrintStatus::NothingToPrint);
    EXPECT_EQ(messages.texts(), QStringList({"Nothing to print"}));
    EXPECT_EQ(receiptsPrinted, 0);
    // The receipt report must leave no lines of the earlier receipt behind, or they could be taken
    // for this bill. The port report must not create its file at all.
    if (c.report == kReportReceiptBill) EXPECT_EQ(fileLines(path("SaleBill.txt")), QStringList());
    else EXPECT_FALSE(QFile::exists(path("port.txt")));
}

INSTANTIATE_TEST_SUITE_P(
    TextPrint, NothingToPrintTest,
    ::testing::Values(NothingCase{"UnknownCodeOnTheReceipt", kReportReceiptBill, DocumentKind::SaleBill, 99},
                      NothingCase{"RetiredBillOnTheReceipt", kReportReceiptBill, DocumentKind::SaleBill, 3},
                      NothingCase{"UnknownCodeOnThePort", kReportTextBill, DocumentKind::SaleBill, 99},
                      NothingCase{"SaleReturnSharingASaleBillsCode", kReportTextBill, DocumentKind::SaleReturn, 1},
                      NothingCase{"AgentBillSharingASaleBillsCode", kReportReceiptBill, DocumentKind::AgentBill, 1}),
    caseName<NothingCase>);

// Dropping a table that the bill needs makes its query fail. That has to end as Failed with one
// error box, apart from the NothingToPrint outcome of a bill that isn't found.
TEST_F(FortyColumnBillTest, AFailingBillProcedurePrintsNothingAndShowsItsErrorBox)
{
    sql("DROP TABLE MItemMaster");
    const PrintOutcome out = print(kReportTextBill, 1);
    EXPECT_EQ(out.status, PrintStatus::Failed);
    EXPECT_FALSE(QFile::exists(path("port.txt")));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().endsWith("in module:ReportSaleBill")) << messages.last().toStdString();
    EXPECT_EQ(messages.requests().last().icon, MsgIcon::Critical);

    // Clearing lets the count start again at 0, so the second report is also held to exactly one
    // box. The module name at the end of the text tells which of the two reports failed.
    messages.clear();
    print(kReportReceiptBill, 1);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().endsWith("in module:ReportSaleBill_USB"));
    EXPECT_EQ(receiptsPrinted, 0);
    EXPECT_EQ(fileLines(path("SaleBill.txt")), QStringList());
}

// The folder no/such doesn't exist, so opening fails after the bill has been made up. The single
// box names sendReportTo, and the bill procedure adds none of its own.
TEST_F(FortyColumnBillTest, AnUnopenableDeviceShowsTheSendReportToErrorBoxOnly)
{
    setTextPrinterPort("device:" + path("no/such/lp0"));
    const PrintOutcome out = print(kReportTextBill, 1);
    EXPECT_EQ(out.status, PrintStatus::Failed);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().endsWith("in module:sendReportTo")) << messages.last().toStdString();
}

// An ordinary file, created empty beforehand, takes the place of the device. It is opened without
// text mode, so line ends are read back exactly as they were sent.
TEST_F(FortyColumnBillTest, ADevicePortReceivesTheExactBytes)
{
    QFile device(path("lp0"));
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    device.close();
    setTextPrinterPort("device:" + path("lp0"));
    print(kReportTextBill, 1);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    const QByteArray bytes = device.readAll();
    EXPECT_TRUE(bytes.startsWith("GST No.: 32ABCDE1234F1Z5   Mo.9447000001\r\n                              0487222333\r\n"));
    // The 34 lines of this bill are filled up to 36. The count of plain newlines is the same,
    // which shows that no line ends without its carriage return.
    EXPECT_EQ(bytes.count("\r\n"), 36);
    EXPECT_EQ(bytes.count('\n'), 36);
}

}  // namespace
