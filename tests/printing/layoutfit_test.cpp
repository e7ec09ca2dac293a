// Every bill layout prints each of its texts whole for a bill of ten tax rates, long item
// names and a long buyer: the engine finds no text that does not fit its box, and the
// PDF reads the summary, the captions and the amounts whole and in order.
#include "core/text.h"
#include "layouttest.h"
#include "printing/invoiceslip.h"
#include "support/layoutfit.h"
#include "support/qtprint.h"

#include <QTemporaryDir>
#include <cmath>
#include <functional>

using namespace printing;
using namespace layouttest;

namespace {

// The buyer of longBill(): a name of 68 characters and address lines of similar length, which each
// bill layout has to show whole in its own boxes.
const QString kParty = QStringLiteral("SREE NARAYANA GURU MEMORIAL CHARITABLE HOSPITAL AND RESEARCH SOCIETY");
const QString kAddress1 = QStringLiteral("Door No. 12/345, Second Floor, Kuruppath Buildings, Near Old Bus Stand");
const QString kAddress2 = QStringLiteral("Chalakudy Road, Irinjalakuda North Village, Mukundapuram Taluk");
const QString kAddress3 = QStringLiteral("Thrissur District, Kerala State, India - 680121");

// Ten lines, one a rate, each with a long item name: the rows the bill rows give.
ReportTable tenRates()
{
    // The same columns in the same order as layouttest::billRows. Rows are added by position, so a
    // column put in here needs its value at the same place in addRow below.
    ReportTable t(QStringList{"Col1", "Col2", "Col5", "Col6", "Col7", "Col8", "Col9", "Col11", "Col21", "Col23",
                              "Col24", "Group", "TaxableAmount", "CGSTPercent", "SGSTPercent", "IGSTPercent",
                              "CGSTAmount", "SGSTAmount", "IGSTAmount", "CessAmount"});
    // rates and items are read with one index, so both need ten entries, and an item's place
    // decides its tax rate.
    const char* rates[] = {"0", "0.25", "1.5", "3", "5", "6", "7.5", "12", "18", "28"};
    const char* items[] = {"FRESH CHICKEN EGGS FARM PRODUCE TRAY OF THIRTY",
                           "ROUGH INDUSTRIAL DIAMONDS UNSORTED PARCEL FOR CUTTING",
                           "CUT AND POLISHED DIAMOND ROUND BRILLIANT HALF CARAT",
                           "GOLD JEWELLERY TWENTY TWO CARAT TEMPLE NECKLACE WITH MATCHING EARRINGS",
                           "TATA TEA PREMIUM ASSAM CTC LEAF TEA FAMILY PACK WITH FREE STEEL TUMBLER",
                           "COTTON HANDLOOM KASAVU SAREE WITH GOLDEN ZARI BORDER AND BLOUSE FABRIC",
                           "HOUSEKEEPING AND CLEANING SERVICE FOR THE MONTH OF DECEMBER",
                           "SAMSUNG GALAXY SMARTPHONE CHARGER TYPE C FAST CHARGING WITH CABLE",
                           "PHILIPS LED BULB NINE WATT COOL DAY LIGHT PACK OF FOUR WITH WARRANTY",
                           "ASIAN PAINTS APEX ULTIMA WEATHERPROOF EXTERIOR EMULSION TWENTY LITRE BUCKET"};
    for (int i = 0; i < 10; ++i) {
        // Each line has its own taxable amount, from 12450.50 up to 21450.50, so amounts of
        // different rates can be told apart in the print.
        const double taxable = 12450.5 + 1000 * i;
        const double rate = Val(QString::fromLatin1(rates[i]));
        // The rate is a percentage, so taxable * rate is the tax in paise; rounding there and
        // dividing by 100 gives whole paise. For i = 3: 15450.5 * 3 = 46351.5, rounded to 46352, a
        // tax of 463.52 and a line total of 15914.02.
        const double tax = std::round(taxable * rate) / 100;
        // Tax and totals go in both as text with two decimals, for printing, and as numbers, for
        // adding up. The tax is split evenly between CGST and SGST with IGST at zero, as for a
        // sale within the state.
        t.addRow(QVariantList{QString::number(i + 1), QString::fromLatin1(items[i]), "12+1 Nos",
                              QString::number(taxable + tax, 'f', 2), "0.00", "", QString::number(tax, 'f', 2),
                              taxable + tax, rates[i], QString::number(taxable, 'f', 2), "85171300", "", taxable,
                              rate / 2, rate / 2, 0.0, tax / 2, tax / 2, 0.0, 0.0});
    }
    return t;
}

// Built on cashBill(), so it stays a cash bill and the buyer is the one typed into cashBuyer. The
// totals are set by hand and are not the sum of the tenRates() lines, whose taxable amounts come
// to 169505.
TextBill longBill()
{
    TextBill b = cashBill();
    b.billNo = "2026/12345";
    b.cashBuyer = {kParty, kAddress1, kAddress2, kAddress3, {}, {}, "32AAAAA0000A1Z5"};
    // Total and other expenses make up the net: 1987629.32 + 25 = 1987654.32. Keep the three in
    // step, since the tests look for "Other Exp. : 25.00" in the print.
    b.netAmount = 1987654.32;
    b.totalAmount = 1987629.32;
    b.otherExpenses = 25;
    b.notes = {"Goods once sold will not be taken back or exchanged under any circumstances.",
               "Interest at eighteen percent a year is charged on bills not paid within thirty days.",
               "Subject to Thrissur jurisdiction only."};
    return b;
}

// Only the texts that take up room are replaced; the codes, the tax numbers and the caption for
// the client number stay as firm() sets them.
BillLayoutSettings longFirm()
{
    BillLayoutSettings s = firm();
    s.companyName = "ASHA WHOLESALE AND RETAIL STORES PRIVATE LIMITED";
    s.address1 = "Building No. 14/567, Municipal Shopping Complex";
    s.address2 = "Round North, Near Vadakkunnathan Temple";
    s.address3 = "Thrissur, Kerala";
    s.pin = "680001";
    s.phone1 = "9447000001";
    s.phone2 = "0487 2333444";
    s.description = "Dealers in groceries, jewellery, textiles, electricals, mobiles and paints";
    s.description2 = "Authorised dealers of Tata, Samsung, Philips and Asian Paints";
    s.webAddress = "www.ashawholesaleandretailstores.in";
    return s;
}

// What the PDF must show: texts read back whole from their boxes, and captions and
// amounts in reading order.
struct Expected {
    // Names of objects in the design, not the texts they hold.
    QStringList whole;
    // The printed texts themselves, so a caption and its amount are joined here as they read on
    // one line.
    QStringList inOrder;
};

// The name serves twice, as the test's name and as the file name of its pictures, so it has to be
// made of letters and digits and be unique in the list.
struct FitCase {
    const char* name;
    const char* design;
    // Fills the loaded report and then says what to look for. It gets the tenRates() rows, but a
    // case may leave them aside and set its own.
    std::function<Expected(Report&, const ReportTable&)> fill;
};

// Shared by the three cases of the two-copy design that use the long bill. The totals looked for
// are read from the report after the fill, so the PDF is compared with what the fill wrote and not
// with sums repeated here.
Expected twoCopyBill(Report& r, const ReportTable& rows, const BillLayoutSettings& s)
{
    fillSaleBill(r, longBill(), rows, s);
    QStringList whole{"txtCompanyName", "txtCompanyAddress", "txtCompanyPhones", "txtPartyName", "txtPartyAddress1",
                      "txtPartyAddress2", "fldItem", "fldMoved", "txtAmountInWords", "txtTaxSummary",
                      "txtLinesTotalCaption", "txtDiscountOrExpensesCaption", "txtNetAmountCaption", "txtNetAmount",
                      "txtNotes"};
    QStringList foot{"Total : " + r.text("txtLinesTotal"), "Tax : " + r.text("txtTaxTotal"), "Other Exp. : 25.00",
                     "Net Amount : " + r.text("txtNetAmount")};
    // A firm under the composite scheme prints a composition note and no tax line. Index 1 of foot
    // is the "Tax : " text, so a line added before it would make removeAt drop the wrong one.
    if (s.compositeScheme) {
        whole << "txtCompositionNote";
        foot.removeAt(1);
    } else {
        whole << "txtTaxCaption";
    }
    // Objects of the second copy carry the suffix Copy2, while the texts are doubled one by one:
    // side by side, both copies' "Bill No." read before both copies' "Total".
    return {bothCopies(whole), twice(QStringList{"Bill No. : 2026/12345"} + foot)};
}

// The boxes that the short bill and both single-copy designs have in common. A name added here is
// asked of all three, so what belongs to one design goes into its own case.
QStringList singleCopyWhole()
{
    return {"txtCompanyName", "txtCompanyDescription", "txtCompanyAddress", "txtPartyName", "txtPartyAddress1",
            "txtPartyAddress2", "fldParticulars", "fldQty", "txtAmountInWords", "txtNetAmountCaption", "txtNetAmount"};
}

class LayoutFitTest : public ::testing::TestWithParam<FitCase> {
protected:
    // A folder for each test, removed with the fixture, so the PDFs of different layouts do not
    // meet.
    QTemporaryDir dir;
};

TEST_P(LayoutFitTest, EveryTextShowsWholeAndReadsInOrder)
{
    ASSERT_TRUE(dir.isValid());
    Report r = loaded(GetParam().design);
    // The fill comes before the render because it puts the texts and rows into the report that the
    // pages are made from.
    const Expected expected = GetParam().fill(r, tenRates());
    reports::PageModel pages;
    const Failure rendered = r.render(&pages);
    ASSERT_FALSE(rendered.failed()) << rendered.description.toStdString();
    // Saved ahead of the fit check, so a layout that fails it still leaves its pictures.
    savePng(pages, GetParam().name);
    layoutfit::expectPrintedWhole(pages, dir.filePath("bill.pdf"), expected.whole, expected.inOrder);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutFitTest,
    ::testing::Values(
        FitCase{"TwoCopyBill", "crptBillMainPreprintedWithDisc",
                [](Report& r, const ReportTable& rows) { return twoCopyBill(r, rows, longFirm()); }},
        FitCase{"TwoCopyCashBillOfFiveRates", "crptBillMainPreprintedWithDisc",
                [](Report& r, const ReportTable&) {
                    // Short amounts in place of the long bill, so the tax summary can be compared
                    // character by character.
                    TextBill b = cashBill();
                    b.netAmount = 1417;
                    fillSaleBill(r, b,
                                 billRows({{"0", "0.00", 500}, {"5", "9.00", 189}, {"12", "36.00", 336},
                                           {"18", "36.00", 236}, {"28", "28.00", 128}}),
                                 firm());
                    // billRows takes the tax off each line total to get the taxable amount: 189 -
                    // 9 = 180 at 5% and 336 - 36 = 300 at 12%. The 0% group is listed as well, and
                    // each group, the last one too, ends with two spaces.
                    const QString summary = "GST 0% on 500 = 0  5% on 180 = 9  12% on 300 = 36  18% on 200 = 36  "
                                            "28% on 100 = 28  ";
                    EXPECT_EQ(r.text("txtTaxSummary"), summary);
                    return Expected{bothCopies({"txtTaxSummary", "txtDiscountOrExpensesCaption", "txtNetAmountCaption"}),
                                    twice({"Other Exp. : 0.00"}) + twice({"Net Amount : 1417.00"})};
                }},
        FitCase{"TwoCopyBillUnderCompositeScheme", "crptBillMainPreprintedWithDisc",
                [](Report& r, const ReportTable& rows) {
                    BillLayoutSettings s = longFirm();
                    s.compositeScheme = true;
                    return twoCopyBill(r, rows, s);
                }},
        FitCase{"TwoCopyBillOfTheFlexTrade", "crptBillMainPreprintedWithDisc",
                [](Report& r, const ReportTable& rows) {
                    BillLayoutSettings s = longFirm();
                    // The flex trade adds a size column and headers for size and area rate; these
                    // are checked on top of all that the ordinary two-copy bill must show.
                    s.flexPrinters = true;
                    Expected e = twoCopyBill(r, rows, s);
                    e.whole << bothCopies({"txtSizeHeader", "txtAreaRateHeader", "fldSize"});
                    return e;
                }},
        FitCase{"SingleCopyWithGstSummary", "crptBillMainPreprintedSingleGstBottom",
                [](Report& r, const ReportTable& rows) {
                    fillSaleBillSingleGstBottom(r, longBill(), rows, longFirm());
                    // "GST SUMMARY" stands last in the order because this design prints the tax
                    // table below the net amount.
                    return Expected{singleCopyWhole() + QStringList{"txtCompanyPhones", "txtCompanyGSTIN",
                                                                     "txtPartyGSTNo", "fldHSN",
                                                                     "txtDiscountOrExpensesCaption", "txtGst1",
                                                                     "txtGstHeadRate", "fldGst1", "fldGst2",
                                                                     "fldGstTotal", "txtNotes"},
                                    {"Total : " + r.text("txtLinesTotal"), "Other Exp. : 25.00",
                                     "Net Amount : " + r.text("txtNetAmount"), "GST SUMMARY"}};
                }},
        FitCase{"ShortBill", "crptBillVelmo",
                [](Report& r, const ReportTable& rows) {
                    fillSaleBillVelmo(r, longBill(), rows, longFirm());
                    return Expected{singleCopyWhole() + QStringList{"txtContactLine"},
                                    {"Bill No. : 2026/12345", "Net Amount : " + r.text("txtNetAmount")}};
                }},
        FitCase{"SingleCopyBill", "crptBillMainPreprintedSingle",
                [](Report& r, const ReportTable& rows) {
                    fillSaleBillSingle(r, longBill(), rows, longFirm());
                    return Expected{singleCopyWhole() + QStringList{"fldHSN"},
                                    {"Bill No. : 2026/12345", "Net Amount : " + r.text("txtNetAmount")}};
                }},
        FitCase{"SalesInvoice", "crptSalesInvoice",
                [](Report& r, const ReportTable& rows) {
                    const BillLayoutSettings f = longFirm();
                    InvoiceSettings s;
                    s.companyName = f.companyName;
                    s.address1 = f.address1;
                    s.cstNo = "32ABCDE1234F1Z5";
                    s.tin = "32ABCDE1234F1Z5";
                    TextBill b = longBill();
                    // The long bill sets no concession, so one is given here to have its caption
                    // and amount checked beside the other totals.
                    b.concession = 1234.56;
                    fillSalesInvoice(r, &b, s);
                    // fillSalesInvoice takes no rows, unlike the bill fills, so the lines are
                    // handed to the report separately; without them the item boxes would have
                    // nothing to show.
                    r.setData(rows);
                    return Expected{{"txtHeading", "txtSubHeading", "txtPartyName", "txtPartyAddress1",
                                     "txtPartyAddress2", "txtPartyAddress3", "fldParticulars", "fldQty",
                                     "txtConcessionAmountCaption", "txtOtherExpensesCaption", "txtNetAmountCaption",
                                     "txtNetAmount"},
                                    {"Total : " + r.text("txtTotalAmount"), "Concession : 1234.56",
                                     "Other Exp. : 25.00", "Net Amount : " + r.text("txtNetAmount")}};
                }},
        FitCase{"SalesSlip", "crptSalesSlip",
                [](Report& r, const ReportTable&) {
                    TextBill b = longBill();
                    // The slip prints the time beside the date, and cashBill() is dated at
                    // midnight. Minute 7 shows that it is written with two digits, as 14:07.
                    b.date = QDateTime(QDate(2026, 12, 19), QTime(14, 7));
                    const SlipLine line{"HINDUSTAN UNILEVER CONSUMER PRODUCTS DIVISION",
                                        "DOVE INTENSE REPAIR SHAMPOO ONE LITRE PUMP BOTTLE"};
                    // The slip has no item rows: brand and model come from this one line, and the
                    // bar code text is passed in ready made.
                    fillSalesSlip(r, &b, "AAAB2026/12345", &line);
                    return Expected{bothCopies({"txtSlipDateTime", "txtBrandName", "txtModelNo"}),
                                    twice({"Date : 19/12/2026 14:07", "Brand :", "Model :"})};
                }}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
