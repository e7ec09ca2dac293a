// The two bill layouts filled for a stored bill, the single-copy bill's GST summary, and
// their viewer windows.
#include "core/text.h"
#include "core/textlayout.h"
#include "printing/billfields.h"
#include "printing/billlayouts.h"
#include "printing/ui/billviewers.h"
#include "layouttest.h"
#include "printingtest.h"
#include "reports/engine/painter.h"
#include "support/layoutfit.h"
#include "support/params.h"

#include <QMdiArea>
#include <QProcess>

using namespace printing;
using reports::Report;
using reports::ReportTable;
using namespace layouttest;

namespace {

// Both copies of the two-copy bill hold the same text.
#define EXPECT_BOTH(report, object, expected)                              \
    do {                                                                   \
        EXPECT_EQ((report).text(object), expected) << object;              \
        EXPECT_EQ((report).text(object "Copy2"), expected) << object "Copy2"; \
    } while (0)

}  // namespace

// -- the two-copy bill ------------------------------------------------------------------

struct TitleCase {
    // The kind of bill and the title it must carry; name becomes the suffix of the generated test.
    const char* name;
    bool isCash;
    bool composite;
    const char* title;
};

class SaleBillTitleTest : public ::testing::TestWithParam<TitleCase> {};

// The composite scheme changes the title of a cash bill alone; a credit bill reads the same with
// or without it. The buyer and the rows play no part, so the bill has no lines.
TEST_P(SaleBillTitleTest, BothCopiesCarryTheTitle)
{
    Report r = loaded("crptBillMainPreprintedWithDisc");
    TextBill b = cashBill();
    b.isCash = GetParam().isCash;
    BillLayoutSettings s = firm();
    s.compositeScheme = GetParam().composite;
    fillSaleBill(r, b, billRows({}), s);
    EXPECT_BOTH(r, "txtBillTitle", QString(GetParam().title));
    EXPECT_BOTH(r, "txtRateHeader", QString("Rate"));
}

INSTANTIATE_TEST_SUITE_P(Bills, SaleBillTitleTest,
                         ::testing::Values(TitleCase{"CashUnderCompositeScheme", true, true, "Cash Invoice"},
                                           TitleCase{"Cash", true, false, "TAX Invoice"},
                                           TitleCase{"Credit", false, false, "Credit Invoice"},
                                           TitleCase{"CreditUnderCompositeScheme", false, true, "Credit Invoice"}),
                         [](const auto& i) { return std::string(i.param.name); });

// Groups are ordered by the value of the rate, as text would put 12 before 5. The lines give tax
// and amount with tax, so the taxable value is the difference: (420 - 20) + (630 - 30) = 1000 at 5
// %, and 560 - 60 = 500 at 12 %.
TEST(SaleBillLayoutTest, TaxSummaryByRateInNumericOrder)
{
    Report r = loaded("crptBillMainPreprintedWithDisc");
    fillSaleBill(r, cashBill(), billRows({{"12", "60.00", 560}, {"5", "20.00", 420}, {"5", "30.00", 630}}), firm());
    EXPECT_BOTH(r, "txtTaxSummary", QString("GST 5% on 1000 = 50  12% on 500 = 60  "));
    EXPECT_FALSE(r.isSuppressed("txtTaxSummary"));
    EXPECT_BOTH(r, "txtTaxTotal", QString("110.00"));
    // The sum of the amounts with tax, 560 + 420 + 630, which already holds the 110.00 of tax.
    EXPECT_BOTH(r, "txtLinesTotal", QString("1610.00"));

    Report vat = loaded("crptBillMainPreprintedWithDisc");
    BillLayoutSettings s = firm();
    // Without GST the same summary is headed VAT.
    s.useGST = false;
    fillSaleBill(vat, cashBill(), billRows({{"5", "50.00", 1050}}), s);
    EXPECT_BOTH(vat, "txtTaxSummary", QString("VAT 5% on 1000 = 50  "));
}

TEST(SaleBillLayoutTest, NoTaxedGroupHidesTheSummaryAndOneTaxedGroupWritesAll)
{
    // What counts is the tax charged, not the rate: a line at 5 % with 0.00 tax does not bring the
    // summary up, and neither does a bill without lines.
    for (const ReportTable& rows : {billRows({}), billRows({{"0", "0.00", 100}, {"5", "0.00", 50}})}) {
        Report r = loaded("crptBillMainPreprintedWithDisc");
        fillSaleBill(r, cashBill(), rows, firm());
        EXPECT_TRUE(r.isSuppressed("txtTaxSummary"));
        EXPECT_TRUE(r.isSuppressed("txtTaxSummaryCopy2"));
    }
    Report r = loaded("crptBillMainPreprintedWithDisc");
    // One taxed group is enough to show the summary, and then the untaxed group is written as
    // well.
    fillSaleBill(r, cashBill(), billRows({{"0", "0.00", 100}, {"5", "5.00", 105}}), firm());
    EXPECT_BOTH(r, "txtTaxSummary", QString("GST 0% on 100 = 0  5% on 100 = 5  "));
    EXPECT_FALSE(r.isSuppressed("txtTaxSummaryCopy2"));
}

TEST(SaleBillLayoutTest, AmountInWordsCarriesRupeesAndPaise)
{
    // The fraction becomes paise: 234.5 splits into 234 rupees and 50 paise, not 5.
    EXPECT_EQ(billAmountInWords(234.5),
              NumberToWords(234) + QStringLiteral(" And Paise ") + NumberToWords(50) + QStringLiteral(" Only"));
    // The paise part is written even when it is zero. The two spaces after Hundred belong to the
    // expected text.
    EXPECT_EQ(billAmountInWords(100), "One Hundred  And Paise Zero Only");
    Report r = loaded("crptBillMainPreprintedWithDisc");
    fillSaleBill(r, cashBill(), billRows({}), firm());
    EXPECT_BOTH(r, "txtNetAmount", QString("234.50"));
    EXPECT_BOTH(r, "txtAmountInWords", billAmountInWords(234.5));
}

// One box serves for discount and other expenses. With both present the concession of 10 wins and
// the caption is overwritten; with a concession of 0 the box shows the expenses of 25 under the
// caption the layout came with.
TEST(SaleBillLayoutTest, DiscountShowsInsteadOfExpensesAndEmptyNotesKeepTheirBlanks)
{
    // Read from a fresh layout, since filling a report may replace this caption.
    const QString caption = loaded("crptBillMainPreprintedWithDisc").text("txtDiscountOrExpensesCaption");
    TextBill b = cashBill();
    b.concession = 10, b.otherExpenses = 25;
    Report r = loaded("crptBillMainPreprintedWithDisc");
    fillSaleBill(r, b, billRows({}), firm());
    EXPECT_BOTH(r, "txtDiscountOrExpenses", QString("10.00"));
    EXPECT_BOTH(r, "txtDiscountOrExpensesCaption", QString("Discount :"));
    EXPECT_BOTH(r, "txtNotes", QString("Note:     "));

    b.concession = 0;
    // A new report is loaded, because the first one already carries the discount caption.
    Report e = loaded("crptBillMainPreprintedWithDisc");
    fillSaleBill(e, b, billRows({}), firm());
    EXPECT_BOTH(e, "txtDiscountOrExpenses", QString("25.00"));
    EXPECT_BOTH(e, "txtDiscountOrExpensesCaption", caption);
}

// The firm's block and the cash buyer's details must reach both copies. The second half covers the
// opposite case, where there is nothing to put in.
TEST(SaleBillLayoutTest, FirmBuyerAndGstinInBothCopies)
{
    Report r = loaded("crptBillMainPreprintedWithDisc");
    fillSaleBill(r, cashBill(), billRows({}), firm());
    EXPECT_BOTH(r, "txtCompanyAddress", QString("Main Road, Thrissur"));
    EXPECT_BOTH(r, "txtCompanyPhones", QString("Ph.: 9447000001"));
    EXPECT_BOTH(r, "txtCompanyGSTIN", QString("GSTIN : 32ABCDE1234F1Z5"));
    EXPECT_BOTH(r, "txtPartyAddress2", QString("Kochi"));
    EXPECT_BOTH(r, "txtBillDate", QString("05/03/2024"));

    Report blank = loaded("crptBillMainPreprintedWithDisc");
    BillLayoutSettings s = firm();
    // A number made of blanks counts as missing, so the line is emptied, its GSTIN caption
    // included.
    s.cstNo = "   ";
    TextBill credit = cashBill();
    credit.isCash = false;  // and no party code: the buyer keeps the layout's texts
    fillSaleBill(blank, credit, billRows({}), s);
    EXPECT_BOTH(blank, "txtCompanyGSTIN", QString());
    // The expected name comes from an untouched layout, which shows that the fill left the design
    // text alone.
    EXPECT_BOTH(blank, "txtPartyName", loaded("crptBillMainPreprintedWithDisc").text("txtPartyName"));
}

// For company 3 the objects of the first copy are hidden one by one, while their Copy2 partners
// stay visible. An object added to the first copy needs a place in this list and in the code that
// hides them, or it would print alone on the empty half.
TEST(SaleBillLayoutTest, FirmWithTheFirstCopyHiddenPrintsOnlyTheSecondCopy)
{
    Report r = loaded("crptBillMainPreprintedWithDisc");
    BillLayoutSettings s = firm();
    s.companyCode = "3";
    fillSaleBill(r, cashBill(), billRows({{"5", "5.00", 105}}), s);
    for (const char* o : {"txtCompanyName", "txtCompanyAddress", "txtCompanyPhones", "txtCompanyGSTIN", "txtBillTitle",
                          "txtBillNoCaption", "txtBillNo", "txtBillDate", "txtPartyName", "txtPartyAddress1",
                          "txtPartyAddress2", "txtDiscountOrExpensesCaption", "txtLinesTotal", "txtTaxTotal",
                          "txtDiscountOrExpenses", "txtNetAmount", "txtAmountInWords", "txtTaxSummary", "txtNotes",
                          "txtMovedHeader", "txtRateHeader", "fldMoved", "fldRate", "fldItem", "lnAfterSl"}) {
        EXPECT_TRUE(r.isSuppressed(o)) << o;
        EXPECT_FALSE(r.isSuppressed(QString(o) + "Copy2")) << o;
    }
    // The area columns and the composition texts stay as the layout has them.
    const Report plain = loaded("crptBillMainPreprintedWithDisc");
    // These are compared with an unfilled layout, not with a fixed state, because the fill should
    // leave their visibility as designed for this firm.
    for (const char* o : {"txtSizeHeader", "fldSize", "lnBeforeMoved", "txtCompositionNote", "txtTaxCaption"})
        EXPECT_EQ(r.isSuppressed(o), plain.isSuppressed(o)) << o;

    // Any other firm shows both copies.
    Report other = loaded("crptBillMainPreprintedWithDisc");
    fillSaleBill(other, cashBill(), billRows({{"5", "5.00", 105}}), firm());
    EXPECT_FALSE(other.isSuppressed("txtCompanyName"));
}

// The columns are laid out from left to right, each starting where the one before ends. From 5000
// with widths of 800, 900 and 1000 that gives size at 5000, area rate at 5800, rate at 6700 and
// the moved column at 7700. Headings, fields and lines of a column must share its left edge, or
// the figures would drift away from their headings.
TEST(SaleBillLayoutTest, FlexTradePutsSizeAndAreaRateWhereTheMovedColumnStood)
{
    Report r = loaded("crptBillMainPreprintedWithDisc");
    // Round numbers are set on the first copy so that the expected positions can be added up by
    // eye.
    r.setLeft("txtMovedHeader", 5000);
    r.setWidth("txtSizeHeader", 800);
    r.setWidth("txtAreaRateHeader", 900);
    r.setWidth("txtRateHeader", 1000);
    // Taken before the fill, which moves this heading to the right.
    const int copy2 = r.left("txtMovedHeaderCopy2");
    BillLayoutSettings s = firm();
    s.flexPrinters = true;
    fillSaleBill(r, cashBill(), billRows({}), s);
    const QList<std::pair<const char*, int>> expected{
        {"txtSizeHeader", 5000},   {"fldSize", 5000},  {"lnAfterSize", 5800},    {"txtAreaRateHeader", 5800},
        {"fldAreaRate", 5800},     {"lnAfterAreaRate", 6700}, {"txtRateHeader", 6700}, {"fldRate", 6700},
        {"txtMovedHeader", 7700},  {"fldMoved", 7700}, {"lnBeforeMoved", 7700}};
    for (const auto& [o, left] : expected) EXPECT_EQ(r.left(o), left) << o;
    EXPECT_BOTH(r, "txtSizeHeader", QString("Size"));
    EXPECT_BOTH(r, "txtAreaRateHeader", QString("@/sq ft"));
    // The second copy moves by its own headings' widths.
    const int moved = copy2 + r.width("txtSizeHeaderCopy2") + r.width("txtAreaRateHeaderCopy2") +
                      r.width("txtRateHeaderCopy2");
    // The widths set above belong to the first copy, so the second keeps its designed ones and its
    // positions are worked out from those.
    EXPECT_EQ(r.left("txtSizeHeaderCopy2"), copy2);
    EXPECT_EQ(r.left("fldMovedCopy2"), moved);
    // The size column has to be made visible as well as moved.
    EXPECT_FALSE(r.isSuppressed("fldSizeCopy2"));
}

// -- the single-copy bill with GST summary -------------------------------------------------

TEST(SingleGstBottomLayoutTest, NotesAreNumberedFromTheSecond)
{
    // The first note stands unnumbered after eight blanks, and counting starts with the second, so
    // three notes end at 2.
    Report r = loaded("crptBillMainPreprintedSingleGstBottom");
    TextBill b = cashBill();
    b.notes = QStringList{"Goods once sold", "No exchange", "Subject to Thrissur"};
    fillSaleBillSingleGstBottom(r, b, billRows({}), firm());
    EXPECT_EQ(r.text("txtNotes"), "        Goods once sold  1. No exchange  2. Subject to Thrissur");
    // With no time given in the bill, midnight is printed instead of an empty box.
    EXPECT_EQ(r.text("txtBillTime"), "00:00");
    EXPECT_EQ(r.text("txtBillTitle"), "Tax Invoice");
    // A bill without lines still prints its total as a formatted zero.
    EXPECT_EQ(r.text("txtLinesTotal"), "0.00");
}

// The flags that decide whose details stand in the buyer block, and the four texts expected there.
struct BuyerCase {
    const char* name;
    bool isCash, toMember, membersInSale;
    QStringList texts;  // name, address 1, address 2, GST number
    bool gstShown;
};

class SingleGstBottomBuyerTest : public ::testing::TestWithParam<BuyerCase> {};

// Cash buyer, party and member are all filled in, so the flags alone decide which of them is
// printed. Data from the wrong one would show up by its name or GST number.
TEST_P(SingleGstBottomBuyerTest, BuyerBlock)
{
    const BuyerCase& c = GetParam();
    Report r = loaded("crptBillMainPreprintedSingleGstBottom");
    TextBill b = cashBill();
    b.isCash = c.isCash, b.isSaleToMember = c.toMember;
    b.partyCode = "12";
    b.cashBuyer.gstNo = "32CASH";
    // The party and the cash buyer have different GST numbers, so the test can tell which one was
    // used.
    b.party = {"Mohan Traders", "Market Rd", "Kochi", "", {}, {}, "32PARTY"};
    b.member = {"Anil", {}, {}, {}, "M-44", "9400011111"};
    BillLayoutSettings s = firm();
    s.useMembersInSale = c.membersInSale;
    fillSaleBillSingleGstBottom(r, b, billRows({}), s);
    EXPECT_EQ(QStringList({r.text("txtPartyName"), r.text("txtPartyAddress1"), r.text("txtPartyAddress2"),
                           r.text("txtPartyGSTNo")}),
              c.texts);
    // The number's box stays visible even where the member cases leave the caption without a
    // number.
    EXPECT_EQ(r.isSuppressed("txtPartyGSTNo"), !c.gstShown);
}

// A sale to a member takes precedence over the cash buyer, although isCash is set too. With
// members in sale switched on, the three name and address texts come out empty. The captions
// before the GST number differ in their spacing between a cash and a credit bill, and the
// comparison is exact.
INSTANTIATE_TEST_SUITE_P(
    Buyers, SingleGstBottomBuyerTest,
    ::testing::Values(
        BuyerCase{"Member", true, true, false, {"Anil", "Member ID  :  M-44", "Mobile No.  :  9400011111", "GST No. : "}, true},
        BuyerCase{"MemberWithMembersInSale", true, true, true, {"", "", "", "GST No. : "}, true},
        BuyerCase{"Cash", true, false, false, {"Ravi Kumar", "12 Temple St", "Kochi", "GST No. : 32CASH"}, true},
        BuyerCase{"Credit", false, false, false, {"Mohan Traders", "Market Rd", "Kochi", "GST No.:  32PARTY"}, true}),
    [](const auto& i) { return std::string(i.param.name); });

// A description of blanks counts as empty: the address moves up to the description's top and grows
// by its height, so the block still ends where it did. With a description present the address
// stays put.
TEST(SingleGstBottomLayoutTest, BlankDescriptionGivesItsPlaceToTheAddress)
{
    // An unfilled copy supplies the designed positions, as the fill changes those of the report
    // under test.
    const Report plain = loaded("crptBillMainPreprintedSingleGstBottom");
    Report r = loaded("crptBillMainPreprintedSingleGstBottom");
    BillLayoutSettings s = firm();
    s.description2 = "  ";
    fillSaleBillSingleGstBottom(r, cashBill(), billRows({}), s);
    EXPECT_EQ(r.top("txtCompanyAddress"), plain.top("txtCompanyDescription"));
    EXPECT_EQ(r.height("txtCompanyAddress"), plain.height("txtCompanyAddress") + plain.height("txtCompanyDescription"));

    Report kept = loaded("crptBillMainPreprintedSingleGstBottom");
    fillSaleBillSingleGstBottom(kept, cashBill(), billRows({}), firm());
    EXPECT_EQ(kept.top("txtCompanyAddress"), plain.top("txtCompanyAddress"));
}

TEST(SingleGstBottomLayoutTest, TaxObjectsShowOutsideTheCompositeSchemeOnly)
{
    // A heading, a line, two fields and three sections of the tax part. They have to be hidden
    // together, or the bill would print pieces of a summary it should not show.
    const char* const taxObjects[] = {"txtGst1", "lnGst1", "fldGst1", "fldGst2", "secGst1", "secGst2", "secGst3"};
    Report composite = loaded("crptBillMainPreprintedSingleGstBottom");
    // Remembered before the fill, to show that the composite scheme leaves the title as designed.
    const QString designTitle = composite.text("txtBillTitle");
    BillLayoutSettings s = firm();
    s.compositeScheme = true;
    fillSaleBillSingleGstBottom(composite, cashBill(), billRows({{"5", "5.00", 105}}), s);
    for (const char* o : taxObjects) EXPECT_TRUE(composite.isSuppressed(o)) << o;
    EXPECT_EQ(composite.text("txtBillTitle"), designTitle);

    Report gst = loaded("crptBillMainPreprintedSingleGstBottom");
    // The rates are given out of order, 12 before 5, so rendering has to cope with rows that do
    // not arrive sorted.
    fillSaleBillSingleGstBottom(gst, cashBill(), billRows({{"12", "12.00", 112}, {"5", "5.00", 105}}), firm());
    for (const char* o : taxObjects) EXPECT_FALSE(gst.isSuppressed(o)) << o;
    reports::PageModel pages;
    const Failure rendered = gst.render(&pages);
    ASSERT_FALSE(rendered.failed()) << rendered.description.toStdString();
    savePng(pages, "crptBillMainPreprintedSingleGstBottom");
}

// A quarter-percent item keeps its decimals in the summary, beside an 18 % one.
TEST(SingleGstBottomLayoutTest, TheSummaryGroupsAQuarterPercentRateAsItIs)
{
    Report r = loaded("crptBillMainPreprintedSingleGstBottom");
    // The taxable value is 491225 - 1225 = 490000, and 0.25 % of it is 1225. Half of that is the
    // 612.50 expected as CGST. Rounding the rate to a whole number would turn this group into a
    // rate of 0.
    fillSaleBillSingleGstBottom(r, cashBill(), billRows({{"0.25", "1225.00", 491225}, {"18", "18.00", 118}}), firm());
    reports::PageModel pages;
    const Failure rendered = r.render(&pages);
    ASSERT_FALSE(rendered.failed()) << rendered.description.toStdString();
    // Collects the printed texts of one object, one for each time it appears on the pages; here
    // that is one per summary row.
    const auto textsOf = [&pages](const char* object) {
        QStringList texts;
        for (const reports::PageItem* item : pages.itemsOf(QString::fromLatin1(object))) texts << item->text;
        return texts;
    };
    EXPECT_EQ(textsOf("fldGst1"), (QStringList{"0.25", "18"}));
    EXPECT_EQ(textsOf("fldGstCGST"), (QStringList{"612.50", "9.00"}));
}

// -- finding the bill, the windows ---------------------------------------------------------

// A main window with its work area, where the viewer windows open.
struct MainWindow {
    // Members are initialised in the order they are declared, so top must stay declared before
    // area: the work area takes it as its parent.
    MainWindow() : area(new QMdiArea(&top)) { top.show(); }
    QWidget top;
    // Owned by top through Qt's parent link, so it goes with the window and must not be deleted
    // here.
    QMdiArea* area;
};

// Bill 1 can be printed and bill 2 is out of use; both carry the number 17, so the tests have to
// tell them apart by code. The globals stand in for a logged-in user, as these tests pass no
// settings to makeBillReport.
class BillViewerTest : public PrintingTest {
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        g_strUserCode = "4";
        g_strExhibitionCode = "2";
        item(1, "A1", "Tea Powder", 100, "0902");
        bill({.code = 1, .name = 17});  // made in period 1, before the period in use
        line(1, 17, {.slNo = 1, .qty = 2, .rate = 50, .amount = 100, .netTotal = 100, .vatPercent = 5,
                     .vatAmount = 5, .netAmountAfterVAT = 105, .cgstPercent = 2.5, .sgstPercent = 2.5,
                     .cgstAmount = 2.5, .sgstAmount = 2.5});
        bill({.code = 2, .name = 17, .inUse = false});
        // The net amount is the single line with its tax, 100 + 5. The PDF test looks for it next
        // to its caption.
        sql("UPDATE SalesMain SET NetAmount = 105");
        // The print rows take their quantity from TotalQty, so it is filled from Qty as in the
        // other printing tests.
        sql("UPDATE SalesSub SET TotalQty = Qty");
        g_strCstNo = "32ABCDE1234F1Z5";
    }
};

TEST_F(BillViewerTest, ABillOfAnEarlierPeriodPrintsAndAnOutOfUseOneSaysNothingToPrint)
{
    // The rows are made once for bill 1, and both layouts then read them.
    ASSERT_FALSE(MakeSaleBillFields(db, "1", g_strUserCode));
    for (BillLayout layout : {BillLayout::WithDiscount, BillLayout::SingleGstBottom}) {
        BillReport made = makeBillReport(db, layout, "1");
        ASSERT_EQ(made.status, BillReport::Status::Ready) << made.failure.description.toStdString();
        EXPECT_EQ(made.report.text("txtBillNo"), "17");
        EXPECT_EQ(made.report.mainTable()->rowCount(), 1);
        // A bill out of use is not a failure but a status of its own, which the window code turns
        // into a message.
        EXPECT_EQ(makeBillReport(db, layout, "2").status, BillReport::Status::NothingToPrint);
    }

    MainWindow main;
    QMdiArea& area = *main.area;
    // No window is returned, the user gets a single message, and the work area must stay empty.
    EXPECT_EQ(ui::printBillLayout(BillLayout::WithDiscount, "2", &area, db), nullptr);
    EXPECT_EQ(messages.texts(), QStringList({"Nothing to print"}));
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(BillViewerTest, EachPrintOpensAWindowThatKeepsItsRows)
{
    MainWindow main;
    QMdiArea& area = *main.area;
    // Unlike makeBillReport, printBillLayout needs no call to MakeSaleBillFields beforehand: it
    // prepares the rows itself.
    ui::RptViewerFrame* first = ui::printBillLayout(BillLayout::WithDiscount, "1", &area, db);
    ASSERT_NE(first, nullptr) << messages.last().toStdString();
    EXPECT_EQ(first->windowTitle(), "Bill");
    EXPECT_EQ(first->objectName(), "frmRptSaleBill");
    EXPECT_GE(first->viewer()->pageCount(), 1);

    // Added between the two prints, so the second has one line more than the first.
    line(1, 17, {.slNo = 2, .qty = 1, .netAmountAfterVAT = 40});
    ui::RptViewerFrame* second = ui::printBillLayout(BillLayout::SingleGstBottom, "1", &area, db);
    ASSERT_NE(second, nullptr) << messages.last().toStdString();
    EXPECT_EQ(second->windowTitle(), "Bill - GST Bottom");
    EXPECT_EQ(area.subWindowList().size(), 2);
    // The first window still holds one row after the second print made new rows for the same user,
    // so an open report must not read them again from the database.
    EXPECT_EQ(first->report().mainTable()->rowCount(), 1);
    EXPECT_EQ(second->report().mainTable()->rowCount(), 2);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(BillViewerTest, ThePdfOfTheTwoCopyBillHoldsBothCopiesInOrder)
{
    ASSERT_FALSE(MakeSaleBillFields(db, "1", g_strUserCode));
    BillReport made = makeBillReport(db, BillLayout::WithDiscount, "1");
    ASSERT_EQ(made.status, BillReport::Status::Ready);
    reports::PageModel pages;
    const Failure rendered = made.report.render(&pages);
    ASSERT_FALSE(rendered.failed()) << rendered.description.toStdString();
    // The bill has to fit on one page, as the search below treats the text as a single sheet.
    ASSERT_EQ(pages.pageCount(), 1);
    savePng(pages, "crptBillMainPreprintedWithDisc");
    const QString file = path("bill.pdf");
    const Failure written = reports::writePdf(pages, file);
    ASSERT_FALSE(written.failed()) << written.description.toStdString();

    QProcess p;
    // The -layout option keeps text that stands side by side on one line; without it the two
    // copies could come out in another order. The last argument sends the text to standard output.
    p.start("pdftotext", {"-layout", file, "-"});
    // Also fails when the tool cannot be started, so the test needs pdftotext on the machine.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // Side by side: every line of the page holds the first copy's text, then the second's.
    const QStringList inOrder{"Asha Stores", "Asha Stores", "GSTIN : 32ABCDE1234F1Z5", "GSTIN : 32ABCDE1234F1Z5",
                              "TAX Invoice", "TAX Invoice", "17", "17",
                              "Ravi Kumar", "Ravi Kumar", "Tea Powder", "105.00", "Tea Powder", "105.00",
                              "GST 5% on 100 = 5", "GST 5% on 100 = 5", "Net Amount", "105.00", "Net Amount", "105.00"};
    // The search goes on from the end of the last match. A text listed twice must therefore occur
    // twice, and in this order, for the test to pass.
    int at = 0;
    for (const QString& t : inOrder) {
        const int found = text.indexOf(t, at);
        // indexOf gives -1 for a missing text, and the message prints the whole page to show what
        // came out instead.
        ASSERT_GE(found, 0) << "\"" << t.toStdString() << "\" missing after " << at << "\n" << text.toStdString();
        at = found + int(t.size());
    }
}

// -- the GST summary of the single-copy bill, from the stored lines -------------------------

namespace {

// A line's taxable value and its rates; its tax and total follow from them.
struct TaxedLine {
    // Taxable value in rupees, the rest in percent. CGST and SGST go together within a state; IGST
    // stands alone between states.
    double taxable, cgst, sgst, igst, cess;
};

// Bill lines going in and summary rows coming out, in the order the page prints them.
struct GstSummaryCase {
    const char* name;
    QVector<TaxedLine> lines;
    QStringList rows;  // rate | taxable | CGST | SGST | IGST | cess | total
};

}  // namespace

// Stores bill 1 without lines; a test adds its own with lines() and then calls printed(). The
// order matters, because printed() makes the print rows from what is stored at that moment.
class GstSummaryTest : public PrintingTest {
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        g_strUserCode = "4";
        item(1, "A1", "Tea Powder", 100, "0902");
        bill({.code = 1, .name = 17});
    }
    void lines(const QVector<TaxedLine>& taxed)
    {
        int sl = 0;
        for (const TaxedLine& t : taxed) {
            // Each tax is taken on the taxable value, cess included: 12 % cess on 1000 is 120 and
            // is not raised by the GST.
            const auto tax = [&](double percent) { return t.taxable * percent / 100; };
            const double total = t.taxable + tax(t.cgst) + tax(t.sgst) + tax(t.igst) + tax(t.cess);
            // The stored percent folds the cess in: 28 % GST with 12 % cess gives 28 x 112 / 100 =
            // 31.36. The summary must still file that line under 28, so it cannot simply group by
            // this figure.
            line(1, 17, {.slNo = ++sl, .rate = t.taxable, .amount = t.taxable, .netTotal = t.taxable,
                         .vatPercent = (t.cgst + t.sgst + t.igst) * (100 + t.cess) / 100,
                         .vatAmount = total - t.taxable, .netAmountAfterVAT = total, .cgstPercent = t.cgst,
                         .sgstPercent = t.sgst, .igstPercent = t.igst, .cessPercent = t.cess,
                         .cgstAmount = tax(t.cgst), .sgstAmount = tax(t.sgst), .igstAmount = tax(t.igst),
                         .cessAmount = tax(t.cess)});
        }
        sql("UPDATE SalesSub SET TotalQty = Qty");
        // The sum needs no filter, since the bill stored by SetUp is the only one.
        sql("UPDATE SalesMain SET NetAmount = (SELECT SUM(NetAmountAfterVAT) FROM SalesSub)");
    }
    // The bill printed as "Print GST Bill" prints it, from its stored lines.
    reports::PageModel printed()
    {
        reports::PageModel pages;
        // EXPECT is used throughout because the ASSERT macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_FALSE(MakeSaleBillFields(db, "1", g_strUserCode));
        BillReport made = makeBillReport(db, BillLayout::SingleGstBottom, "1");
        EXPECT_EQ(made.status, BillReport::Status::Ready) << made.failure.description.toStdString();
        const Failure rendered = made.report.render(&pages);
        EXPECT_FALSE(rendered.failed()) << rendered.description.toStdString();
        return pages;
    }
};

// The interface is added beside the fixture because GstSummaryTest already brings in the gtest
// base class; deriving from TestWithParam would bring it in a second time.
class GstSummaryRows : public GstSummaryTest, public ::testing::WithParamInterface<GstSummaryCase> {};

// Reads the summary back from the rendered pages, column by column, and joins the cells into rows,
// so grouping, sums and number format are checked in one comparison.
TEST_P(GstSummaryRows, OneRowPerWholeGstRate)
{
    lines(GetParam().lines);
    const reports::PageModel pages = printed();
    const char* const columns[] = {"fldGst1", "fldGst2", "fldGstCGST", "fldGstSGST", "fldGstIGST", "fldGstCess",
                                   "fldGstTotal"};
    // The cells point to items of pages, which therefore has to outlive them.
    QVector<QVector<const reports::PageItem*>> cells;
    for (const char* c : columns) cells << pages.itemsOf(QString::fromLatin1(c));
    QStringList rows;
    for (int row = 0; row < cells[0].size(); ++row) {
        QStringList texts;
        // The first column sets the number of rows. Where another column has fewer cells a
        // question mark takes the place, so the mismatch shows in the failure text instead of
        // reading past the end.
        for (const auto& column : cells) texts << (row < column.size() ? column[row]->text : QStringLiteral("?"));
        rows << texts.join(" | ");
    }
    EXPECT_EQ(rows, GetParam().rows);
}

// Rows come out by rising rate, whatever the order of the lines. The rate is the whole GST: 9 + 9
// within the state and 18 between states both give a row headed 18. In the cess case the two lines
// share the row for 28: 1500 taxable, 280 + 140 = 420 IGST and 120 cess make 2040.
INSTANTIATE_TEST_SUITE_P(
    Bills, GstSummaryRows,
    ::testing::Values(
        GstSummaryCase{"InterStateFiveAndEighteenGiveTwoRows",
                       {{500, 0, 0, 18, 0}, {1000, 0, 0, 5, 0}},
                       {"5 | 1000.00 | 0.00 | 0.00 | 50.00 | 0.00 | 1050.00",
                        "18 | 500.00 | 0.00 | 0.00 | 90.00 | 0.00 | 590.00"}},
        GstSummaryCase{"WithinTheStateFiveAndEighteenGiveTwoRows",
                       {{500, 9, 9, 0, 0}, {1000, 2.5, 2.5, 0, 0}},
                       {"5 | 1000.00 | 25.00 | 25.00 | 0.00 | 0.00 | 1050.00",
                        "18 | 500.00 | 45.00 | 45.00 | 0.00 | 0.00 | 590.00"}},
        GstSummaryCase{"TwoLinesAtOneRateGiveOneRow",
                       {{1000, 0, 0, 12, 0}, {250, 0, 0, 12, 0}},
                       {"12 | 1250.00 | 0.00 | 0.00 | 150.00 | 0.00 | 1400.00"}},
        GstSummaryCase{"ALineWithoutTaxHasARowOfItsOwn",
                       {{1000, 0, 0, 12, 0}, {300, 0, 0, 0, 0}},
                       {"0 | 300.00 | 0.00 | 0.00 | 0.00 | 0.00 | 300.00",
                        "12 | 1000.00 | 0.00 | 0.00 | 120.00 | 0.00 | 1120.00"}},
        GstSummaryCase{"CessStaysInItsOwnColumnAndOutOfTheRate",
                       {{1000, 0, 0, 28, 12}, {500, 0, 0, 28, 0}},
                       {"28 | 1500.00 | 0.00 | 0.00 | 420.00 | 120.00 | 2040.00"}}),
    caseName<GstSummaryCase>);

// The page a buyer reads: the heading says the rate is the whole GST, and each rate
// charged stands at the head of its row, whole in its box.
TEST_F(GstSummaryTest, ThePrintedSummaryShowsTheRateChargedToAnotherState)
{
    // The 18 % line is stored first, yet the 5 % row must be printed above it.
    lines({{500, 0, 0, 18, 0}, {1000, 0, 0, 5, 0}});
    const reports::PageModel pages = printed();
    ASSERT_EQ(pages.pageCount(), 1);
    savePng(pages, "crptBillMainPreprintedSingleGstBottom-interstate");
    // The three named objects must show their text in full. The last row adds the two rates: 1000
    // + 500 = 1500 taxable, 50 + 90 = 140 IGST and 1640 in total.
    layoutfit::expectPrintedWhole(pages, path("bill.pdf"), {"txtGstHeadRate", "fldGst1", "fldGstIGST"},
                                  {"GST SUMMARY GST % Taxable CGST SGST IGST Cess Total",
                                   "5 1000.00 0.00 0.00 50.00 0.00 1050.00", "18 500.00 0.00 0.00 90.00 0.00 590.00",
                                   "Total 1500.00 0.00 0.00 140.00 0.00 1640.00"});
}
