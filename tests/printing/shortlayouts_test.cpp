// The short and the single-copy bill layouts, the sales invoice and slip viewers, and the
// sale-return memo on the four bill layouts.
#include "core/textlayout.h"
#include "layouttest.h"
#include "printing/billfields.h"
#include "printing/invoiceslip.h"
#include "printing/salereturnmemo.h"
#include "printing/ui/billviewers.h"
#include "printingtest.h"
#include "stock/barcodetext.h"

using namespace printing;
using namespace layouttest;

namespace {

// A firm with only a first address line, so the empty second and third show how a layout joins
// them.
BillLayoutSettings shortFirm()
{
    BillLayoutSettings s = firm();
    s.address1 = "a";
    s.address2.clear();
    s.address3.clear();
    s.pin = "411001";
    s.description = "Fine Teas";
    s.webAddress = "www.asha.in";
    return s;
}

// Layouts other than Velmo go to the single-copy fill, so only these two may be passed. Both get a
// table without rows, as the tests that use this look at texts alone.
void fill(BillLayout layout, Report& r, const TextBill& b, const BillLayoutSettings& s)
{
    if (layout == BillLayout::Velmo) fillSaleBillVelmo(r, b, billRows({}), s);
    else fillSaleBillSingle(r, b, billRows({}), s);
}

// Texts of every named object, to tell which ones a fill changed.
QHash<QString, QString> texts(const Report& r)
{
    // Unnamed objects are left out because they could not be told apart by key.
    QHash<QString, QString> out;
    for (const reports::Section& section : r.layout().body.sections)
        for (const reports::ReportObject& o : section.objects)
            if (!o.name.isEmpty()) out.insert(o.name, o.text);
    return out;
}

}  // namespace

// -- the short bill -----------------------------------------------------------------------

TEST(VelmoLayoutTest, FirmLinesKeepEverySeparatorAndEndWithTheContactLine)
{
    Report r = loaded("crptBillVelmo");
    fillSaleBillVelmo(r, cashBill(), billRows({}), shortFirm());
    // This layout joins the parts without looking whether they are empty: "a", then ", " and
    // nothing, ", " and nothing, then " - " and the pin.
    EXPECT_EQ(r.text("txtCompanyAddress"), "a, ,  - 411001");
    // With only one phone number set there is no separator between phones, and the space at the
    // end belongs to the expected text.
    EXPECT_EQ(r.text("txtContactLine"), "Mobile : 9447000001 , Visit us at : www.asha.in ");
    EXPECT_EQ(r.text("txtContactLine2"), "");
    // The short bill takes the firm's first description; the single-copy bill takes the second,
    // "Wholesale and Retail".
    EXPECT_EQ(r.text("txtCompanyDescription"), "Fine Teas");
    EXPECT_EQ(r.text("txtCompanyName"), "Asha Stores");
    EXPECT_EQ(r.text("txtBillNo"), "17");
    EXPECT_EQ(r.text("txtBillDate"), "05/03/2024");
}

TEST(VelmoLayoutTest, NetAmountOfNothingReadsZero)
{
    Report r = loaded("crptBillVelmo");
    TextBill b = cashBill();
    // Zero has to print as an amount and as words, not leave the boxes blank.
    b.netAmount = 0;
    fillSaleBillVelmo(r, b, billRows({}), shortFirm());
    EXPECT_EQ(r.text("txtNetAmount"), "0.00");
    EXPECT_EQ(r.text("txtAmountInWords"), "Zero Only");
}

// -- the single-copy bill -----------------------------------------------------------------

struct FirmAddressCase {
    const char* name;
    const char* address2;
    const char* address3;
    // The whole address line, with any space at its end.
    const char* expected;
};

// Unlike the short bill, the single-copy bill drops empty address parts and prints no pin.
class SingleFirmAddress : public ::testing::TestWithParam<FirmAddressCase> {};

TEST_P(SingleFirmAddress, EmptyPartsAddNoSeparator)
{
    Report r = loaded("crptBillMainPreprintedSingle");
    BillLayoutSettings s = shortFirm();
    // Only a part of no length is dropped. A single space counts as a line, so "a" and " " give
    // "a", the separator and the space.
    s.address2 = GetParam().address2;
    s.address3 = GetParam().address3;
    fillSaleBillSingle(r, cashBill(), billRows({}), s);
    EXPECT_EQ(r.text("txtCompanyAddress"), GetParam().expected);
    EXPECT_EQ(r.text("txtCompanyDescription"), "Wholesale and Retail");
}

INSTANTIATE_TEST_SUITE_P(Firms, SingleFirmAddress,
                         ::testing::Values(FirmAddressCase{"FirstLineOnly", "", "", "a"},
                                           FirmAddressCase{"EmptySecondLine", "", "Pune", "a, Pune"},
                                           FirmAddressCase{"AllLines", "Camp", "Pune", "a, Camp, Pune"},
                                           FirmAddressCase{"BlankSecondLineIsKept", " ", "", "a,  "}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(SingleLayoutTest, CompositeSchemeKeepsTheDesignsTitle)
{
    for (bool composite : {false, true}) {
        Report r = loaded("crptBillMainPreprintedSingle");
        // Read before the fill, which may replace it.
        const QString designTitle = r.text("txtBillTitle");
        BillLayoutSettings s = shortFirm();
        s.compositeScheme = composite;
        fillSaleBillSingle(r, cashBill(), billRows({}), s);
        // Under the composite scheme the fill leaves the title alone; otherwise it writes "Tax
        // Invoice".
        EXPECT_EQ(r.text("txtBillTitle"), composite ? designTitle : QString("Tax Invoice"));
        EXPECT_EQ(r.text("txtPartyName"), "Ravi Kumar");
    }
}

TEST(SingleLayoutTest, PaiseAreReadOnlyWhenTheAmountHasThem)
{
    Report r = loaded("crptBillMainPreprintedSingle");
    TextBill b = cashBill();
    // A whole amount is read without paise: 105 ends in " Only" straight after the rupees.
    b.netAmount = 105;
    fillSaleBillSingle(r, b, billRows({}), shortFirm());
    EXPECT_EQ(r.text("txtAmountInWords"), NumberToWordsInDecimal(105) + " Only");
    EXPECT_FALSE(r.text("txtAmountInWords").contains("Paise"));
    // The same report is filled again, so this also shows that the words of the first amount are
    // replaced. The .5 is read as fifty paise.
    b.netAmount = 234.5;
    fillSaleBillSingle(r, b, billRows({}), shortFirm());
    EXPECT_TRUE(r.text("txtAmountInWords").contains(" and Paise Fifty")) << r.text("txtAmountInWords").toStdString();
    EXPECT_TRUE(r.text("txtAmountInWords").endsWith(" Only"));
}

// -- the buyer on both layouts --------------------------------------------------------------

struct ShortBuyerCase {
    const char* name;
    bool isCash;
    // Counts for a credit bill only; a blank code means that no party was chosen.
    const char* partyCode;
    Buyer buyer;  // typed into a cash bill, or the party's master
    const char* partyName;
    const char* address1;
    const char* address2;  // nullptr: the layout's own texts stay
};

// Each buyer is tried on both layouts, five buyers making ten tests.
class ShortBillBuyer : public ::testing::TestWithParam<std::tuple<BillLayout, ShortBuyerCase>> {};

TEST_P(ShortBillBuyer, BuyerLines)
{
    const auto& [layout, c] = GetParam();
    Report r = loaded(billLayoutDesign(layout).toLatin1().constData());
    // Taken before the fill, to have the design's own buyer texts for the case where they must
    // stay.
    const QHash<QString, QString> before = texts(r);
    TextBill b = cashBill();
    // The case's buyer goes into the one place its kind of bill reads: cashBuyer for cash, party
    // for credit. The cash bill's own buyer stays in b for credit bills, so a fill that read the
    // wrong one would show "Ravi Kumar".
    b.isCash = c.isCash;
    b.partyCode = c.partyCode;
    (c.isCash ? b.cashBuyer : b.party) = c.buyer;
    fill(layout, r, b, shortFirm());
    // A credit bill with a blank party code leaves the buyer boxes untouched. That differs from
    // code 99, where the party is missing and the boxes are emptied.
    if (!c.address2) {
        for (const char* o : {"txtPartyName", "txtPartyAddress1", "txtPartyAddress2"})
            EXPECT_EQ(r.text(o), before.value(o)) << o;
        return;
    }
    EXPECT_EQ(r.text("txtPartyName"), c.partyName);
    EXPECT_EQ(r.text("txtPartyAddress1"), c.address1);
    // Second and third address lines share this box, and blank ones add no comma: "Kochi" and
    // "Kerala" give "Kochi, Kerala", while either one alone stands by itself.
    EXPECT_EQ(r.text("txtPartyAddress2"), c.address2);
}

INSTANTIATE_TEST_SUITE_P(
    Bills, ShortBillBuyer,
    ::testing::Combine(
        ::testing::Values(BillLayout::Velmo, BillLayout::Single),
        ::testing::Values(
            ShortBuyerCase{"CashWithABlankThirdLine", true, "", {"Ravi", "1 Hill Rd", "Kochi", "  "}, "Ravi", "1 Hill Rd", "Kochi"},
            ShortBuyerCase{"CashWithOnlyTheThirdLine", true, "", {"Ravi", "1 Hill Rd", "", "Kerala"}, "Ravi", "1 Hill Rd",
                      "Kerala"},
            ShortBuyerCase{"CreditLikeCash", false, "3", {"Ravi", "1 Hill Rd", "Kochi", "Kerala"}, "Ravi", "1 Hill Rd",
                      "Kochi, Kerala"},
            ShortBuyerCase{"CreditWithAMissingParty", false, "99", {}, "", "", ""},
            ShortBuyerCase{"CreditWithoutAParty", false, " ", {"Ravi", "x", "y", "z"}, "", "", nullptr})),
    [](const auto& i) {
        // Puts the layout before the buyer, as in VelmoCreditLikeCash, because the buyer's name
        // alone would occur twice.
        return std::string(std::get<0>(i.param) == BillLayout::Velmo ? "Velmo" : "Single") + std::get<1>(i.param).name;
    });

// -- from the data file: the windows -----------------------------------------------------------

class ShortBillFile : public PrintingTest {
protected:
    void SetUp() override
    {
        // The base sets g_strTin too, so the values of these tests have to come after it.
        PrintingTest::SetUp();
        g_strUserCode = "4";
        g_strExhibitionCode = "1";
        g_strCstNo = "CST-77";
        g_strTin = "TIN-88";
        item(1, "A1", "Tea Powder", 100, "0902");
        sql("INSERT INTO MParty (Code, Name, Add1, Add2, Add3) VALUES (3, 'Kerala Traders', 'Broadway', 'Kochi', "
            "'Kerala')");
        // Two brands, so that a slip showing the brand of the wrong line can be told.
        sql("INSERT INTO MBrand (Code, Name) VALUES (5, 'Tata'), (6, 'Lipton')");
    }
    // Stores a bill of two lines. The bill() and line() helpers do not cover all the columns these
    // windows read, so the rest are set by updates once the rows exist.
    void saleWithLines(int code, int name, const char* partyCode)
    {
        bill({.code = code, .name = name, .date = "2024-03-05 14:07:00", .partyCode = partyCode});
        // The amounts agree with each other: 110 - 10 + 2.5 = 102.5. The typed address lines
        // differ from those of the party master, which shows where a printed address came from.
        sql("UPDATE SalesMain SET TotalAmount = 110, ConcessionAmount = 10, OtherExpenses = 2.5, NetAmount = 102.5, "
            "RefferenceNo = '7', Address2 = 'Typed 2', Address3 = 'Typed 3' WHERE Code = ?",
            {code});
        line(code, name, {.slNo = 2, .qty = 1, .netAmountAfterVAT = 40});
        line(code, name, {.slNo = 1, .qty = 2, .netAmountAfterVAT = 60});
        sql("UPDATE SalesSub SET TotalQty = Qty, BrandCode = CASE SlNo WHEN 1 THEN 5 ELSE 6 END, "
            "ModelNo = 'M-' || SlNo WHERE Code = ?",
            {code});
    }
};

TEST_F(ShortBillFile, BothLayoutsOpenFromPrintAndRender)
{
    saleWithLines(1, 17, "");
    for (BillLayout layout : {BillLayout::Velmo, BillLayout::Single}) {
        ui::RptViewerFrame* w = ui::printBillLayout(layout, "1", nullptr, db);
        ASSERT_NE(w, nullptr) << messages.last().toStdString();
        // The object name tells which of the two windows was opened.
        EXPECT_EQ(w->objectName(), layout == BillLayout::Velmo ? "frmRptSaleBillVelmo" : "frmRptSaleBillSingle");
        EXPECT_EQ(w->report().mainTable()->rowCount(), 2);
        EXPECT_EQ(w->report().text("txtNetAmount"), "102.50");
        reports::PageModel pages;
        const Failure rendered = w->report().render(&pages);
        ASSERT_FALSE(rendered.failed()) << rendered.description.toStdString();
        savePng(pages, billLayoutDesign(layout));
        // The window comes back as a plain pointer, so it is deleted before the next layout opens.
        delete w;
    }
    // No bill has code 9: no window comes back and the user is told once. The exact list also
    // shows that the two good prints gave no message.
    EXPECT_EQ(ui::printBillLayout(BillLayout::Velmo, "9", nullptr, db), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{"Nothing to print"});
}

// -- the sales invoice ------------------------------------------------------------------------

TEST_F(ShortBillFile, InvoiceShowsThePartyMasterOverTypedTextsAndOnlyTheSalesRows)
{
    // 40000 is above 32767, so a code squeezed into 16 bits would not find this sale.
    saleWithLines(40000, 17, "3");
    saleWithLines(2, 18, "");
    // Made for the same user, so the invoice must not pick these rows up along with its own.
    ASSERT_FALSE(MakeSaleBillFields(db, "2", g_strUserCode));  // rows of another sale
    ui::frmRptSalesInvoice w;
    ASSERT_TRUE(w.setForm(40000, nullptr, db)) << messages.last().toStdString();
    const Report& r = w.report();
    // The sale has a party code, so the master's name and address win over the typed "Ravi Kumar",
    // "12 Temple St" and "Typed 2".
    EXPECT_EQ(r.text("txtPartyName"), "Kerala Traders");
    EXPECT_EQ(r.text("txtPartyAddress1"), "Broadway");
    EXPECT_EQ(r.text("txtPartyAddress2"), "Kochi");
    EXPECT_EQ(r.text("txtPartyAddress3"), "Kerala");
    EXPECT_EQ(r.text("txtBillNo"), "17");
    // The date is followed by a space, and the sale's time of 14:07 is left out.
    EXPECT_EQ(r.text("txtBillDate"), "05/03/2024 ");
    EXPECT_EQ(r.text("txtTotalAmount"), "110.00");
    EXPECT_EQ(r.text("txtConcessionAmount"), "10.00");
    EXPECT_EQ(r.text("txtOtherExpenses"), "2.50");
    EXPECT_EQ(r.text("txtNetAmount"), "102.50");
    EXPECT_EQ(r.text("txtCstNo"), "CST-77");
    EXPECT_EQ(r.text("txtTin"), "TIN-88");
    EXPECT_EQ(r.text("txtHeading"), "Asha Stores");
    EXPECT_EQ(w.windowTitle(), "Main Road");
    ASSERT_EQ(r.mainTable()->rowCount(), 2);
    EXPECT_EQ(r.mainTable()->value(0, "Col11").toDouble(), 60);
    reports::PageModel pages;
    const Failure rendered = r.render(&pages);
    ASSERT_FALSE(rendered.failed()) << rendered.description.toStdString();
    savePng(pages, "crptSalesInvoice");

    // Filled once: a second call changes nothing.
    ASSERT_TRUE(w.setForm(2, nullptr, db));
    // Still bill 17, not the 18 of the sale asked for second.
    EXPECT_EQ(w.report().text("txtBillNo"), "17");
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(ShortBillFile, InvoiceOfAMissingPartyAndAFirmWithoutTaxNumbers)
{
    // No party has code 99. The buyer boxes come out empty; the typed texts do not step in.
    saleWithLines(1, 17, "99");
    // A blank tax number and an empty one count alike, and the caption goes together with its
    // number.
    g_strCstNo = " ";
    g_strTin.clear();
    ui::frmRptSalesInvoice w;
    ASSERT_TRUE(w.setForm(1, nullptr, db));
    for (const char* o : {"txtPartyName", "txtPartyAddress1", "txtPartyAddress2", "txtPartyAddress3", "txtCstNo",
                          "txtCstNoCaption", "txtTin", "txtTinCaption"})
        EXPECT_EQ(w.report().text(o), "") << o;
}

// -- the sales slip ---------------------------------------------------------------------------

TEST_F(ShortBillFile, SlipCarriesTheBarCodeOfThePaddedSlipNumberAndTheFirstLineInBothCopies)
{
    sql("DELETE FROM MDigitCode");
    // Gives each digit a letter, 0 as A up to 9 as J, in place of the codes removed above, so the
    // expected bar code can be written in plain letters.
    for (int d = 0; d < 10; ++d)
        sql("INSERT INTO MDigitCode (Code, Name, BarCode) VALUES (?, ?, ?)", {d + 1, QString::number(d), QString(QChar('A' + d))});
    saleWithLines(40000, 17, "");
    ui::frmRptSalesSlip w;
    ASSERT_TRUE(w.setForm(40000, nullptr, db)) << messages.last().toStdString();
    const Report& r = w.report();
    const QStringList expected[] = {{"txtBarCode", "AAAH17"},  {"txtSlipDateTime", "05/03/2024 14:07"},
                                    {"txtSlipTime", "14:07"}, {"txtBrandName", "Tata"},
                                    {"txtModelNo", "M-1"}};
    for (const QStringList& e : expected) {
        EXPECT_EQ(r.text(e[0]), e[1]) << e[0].toStdString();
        // The second copy has its own objects, which have to be filled with the same texts.
        EXPECT_EQ(r.text(e[0] + "Copy2"), e[1]) << e[0].toStdString();
    }
    reports::PageModel pages;
    const Failure rendered = r.render(&pages);
    ASSERT_FALSE(rendered.failed()) << rendered.description.toStdString();
    savePng(pages, "crptSalesSlip");
    // There is no sale with code 1 here. The call still answers true because the window is already
    // filled, and the first slip stays.
    ASSERT_TRUE(w.setForm(1, nullptr, db));
    EXPECT_EQ(w.report().text("txtBarCode"), "AAAH17");
}

TEST(BarCodeTextTest, ShortTextsArePaddedToFourAndLongOnesKeptWhole)
{
    QString t = "7";
    // Without a data file the look-up fails: reported, with an empty text.
    const Fetched<QString> failed = stock::getBarCode(QSqlDatabase(), t);
    // The text is passed by reference and padded in place, and this has happened even though the
    // look-up failed.
    EXPECT_EQ(t, "0007");
    EXPECT_EQ(failed.failure.procedure, "getBarCode");
    EXPECT_EQ(failed.value, "");
    // Five characters are over the padded width of four and must be neither cut nor changed.
    QString longer = "12345";
    stock::getBarCode(QSqlDatabase(), longer);
    EXPECT_EQ(longer, "12345");
}

// -- the sale-return memo ----------------------------------------------------------------------

class MemoTest : public PrintingTest {
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        // The student's first address line is empty and the third holds only spaces, so "Hostel 2"
        // alone may print.
        sql("INSERT INTO Student (Code, Name, Add1, Add2, Add3) VALUES ('12', 'Anu', '', 'Hostel 2', '  ')");
        // Here the middle line is blank, which must give "Broadway, Kochi" without a doubled
        // comma.
        sql("INSERT INTO GLMast (code, Name, Add1, Add2, Add3) VALUES ('8', 'Kerala Traders', 'Broadway', ' ', "
            "'Kochi')");
        sql("INSERT INTO MStock (Code, Name) VALUES ('1', 'Pencil'), ('2', 'Eraser'), ('3', 'Ruler')");
        // M1 names both a student and a party, to show which one is printed. Its serial numbers
        // below are stored as 10, 2, 1.
        memo("M1", "12", "8", 250);
        for (const auto& [sl, stock] : {std::pair{"10", "3"}, {"2", "2"}, {"1", "1"}})
            sql("INSERT INTO salesReturnSub (Name, SLNo, StockCode, Qty, Rate, Amount) VALUES ('M1', ?, ?, 1, 5, 5)",
                {sl, stock});
    }
    // The day, month and year are separate columns. The codes and the total are variants so that a
    // test can pass text, a number or null.
    void memo(const char* name, const QVariant& student, const QVariant& party, const QVariant& total)
    {
        sql("INSERT INTO salesReturnMain (Name, DateDay, DateMonth, DateYear, StudentCode, PartyCode, TotalAmount) "
            "VALUES (?, 5, 4, 2011, ?, ?, ?)",
            {name, student, party, total});
    }
};

TEST_F(MemoTest, StudentWinsAndLinesComeInNumericOrderOnEveryLayout)
{
    for (BillLayout layout : {BillLayout::WithDiscount, BillLayout::SingleGstBottom, BillLayout::Velmo,
                              BillLayout::Single}) {
        SCOPED_TRACE(billLayoutDesign(layout).toStdString());
        // The design is loaded afresh for its own texts, because the report made next is already
        // filled.
        const QHash<QString, QString> design = texts(loaded(billLayoutDesign(layout).toLatin1().constData()));
        BillReport made = makeSaleReturnMemoReport(db, layout, "M1");
        ASSERT_EQ(made.status, BillReport::Status::Ready) << made.failure.description.toStdString();
        const Report& r = made.report;
        EXPECT_EQ(r.text("txtBillTitle"), "Sale Return");
        EXPECT_EQ(r.text("txtBillNoCaption"), "Memo. No.");
        EXPECT_EQ(r.text("txtBillNo"), "M1");
        // Built from the day and month as stored, so without the leading zeros of a sale bill's
        // date.
        EXPECT_EQ(r.text("txtBillDate"), "5/4/2011");
        EXPECT_EQ(r.text("txtPartyName"), "Anu");
        EXPECT_EQ(r.text("txtPartyAddress1"), "Hostel 2");
        EXPECT_EQ(r.text("txtNetAmount"), "250.00");
        EXPECT_EQ(r.text("txtAmountInWords"), NumberToWords(250) + " Only");
        // Counts the objects whose text differs from the design. The eight checked above are all
        // that may change, or sixteen where a second copy repeats them, so a text filled by
        // mistake is noticed.
        int changed = 0;
        const QHash<QString, QString> now = texts(r);
        for (auto it = now.begin(); it != now.end(); ++it) changed += it.value() != design.value(it.key());
        EXPECT_EQ(changed, layout == BillLayout::WithDiscount ? 16 : 8);

        const reports::ReportTable* lines = r.mainTable();
        ASSERT_EQ(lines->rowCount(), 3);
        EXPECT_EQ(lines->value(0, "Col2").toString(), "Pencil");
        EXPECT_EQ(lines->value(0, "Col6").toString(), "5.00");
        EXPECT_EQ(lines->value(0, "Col23").toString(), "5.00");
        // Serial numbers are ordered as numbers: 1, 2, 10. As text, 10 would come before 2.
        EXPECT_EQ(lines->value(1, "SLNo").toString(), "2");
        EXPECT_EQ(lines->value(2, "SLNo").toString(), "10");
        // The stock names are attached as a table of their own beside the memo's lines.
        ASSERT_NE(r.table("MStock"), nullptr);
        EXPECT_EQ(r.table("MStock")->rowCount(), 3);
        reports::PageModel pages;
        const Failure rendered = r.render(&pages);
        EXPECT_FALSE(rendered.failed()) << rendered.description.toStdString();
        savePng(pages, "memo-" + billLayoutDesign(layout));
    }
}

struct MemoBuyerCase {
    const char* name;
    QVariant student, party;
    const char* partyName;  // nullptr: the layout's own text stays
    const char* address;
};

// Takes the parameter through the interface class because MemoTest already brings the test base;
// TestWithParam would bring it a second time.
class MemoBuyer : public MemoTest, public ::testing::WithParamInterface<MemoBuyerCase> {};

TEST_P(MemoBuyer, BuyerByCode)
{
    const MemoBuyerCase& c = GetParam();
    // Stored beside M1 from the set-up, so the report also has to pick the memo by its number. The
    // 12.5 gives the words a paise part.
    memo("M2", c.student, c.party, 12.5);
    BillReport made = makeSaleReturnMemoReport(db, BillLayout::Velmo, "M2");
    ASSERT_EQ(made.status, BillReport::Status::Ready);
    const QHash<QString, QString> design = texts(loaded("crptBillVelmo"));
    // Where no buyer is expected, the text must equal that of a freshly loaded design.
    EXPECT_EQ(made.report.text("txtPartyName"), c.partyName ? QString(c.partyName) : design.value("txtPartyName"));
    EXPECT_EQ(made.report.text("txtPartyAddress1"), c.partyName ? QString(c.address) : design.value("txtPartyAddress1"));
    EXPECT_EQ(made.report.text("txtAmountInWords"), NumberToWords(12.5) + " Only");
    EXPECT_TRUE(made.report.text("txtAmountInWords").contains("Paise"));
}

// A student code of zero or null counts as none and the party is used. A code that is set but not
// found, 77, still rules out the party, so the texts are empty and do not show Kerala Traders.
INSTANTIATE_TEST_SUITE_P(
    Memos, MemoBuyer,
    ::testing::Values(MemoBuyerCase{"PartyWhenTheStudentIsZero", 0, "8", "Kerala Traders", "Broadway, Kochi"},
                      MemoBuyerCase{"MissingStudentGivesEmptyTexts", "77", "8", "", ""},
                      MemoBuyerCase{"NeitherCodeKeepsTheDesign", QVariant(), 0, nullptr, nullptr}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(MemoTest, NoMemoOrNoTotalOpensNoWindow)
{
    // M3 is stored but has no total, while M9 does not exist; both have to end as nothing to
    // print.
    memo("M3", 0, 0, QVariant());
    for (const char* number : {"M9", "M3"}) {
        ui::frmRptSaleBillSingle w;
        EXPECT_EQ(w.setDataSaleReturn(number, nullptr, db), BillReport::Status::NothingToPrint) << number;
    }
    ui::frmRptSaleBill w;
    EXPECT_EQ(w.setDataSaleReturn("M1", nullptr, db), BillReport::Status::Ready);
    // The window of the two-copy bill titles its second copy as well.
    EXPECT_EQ(w.report().text("txtBillTitleCopy2"), "Sale Return");
    // The status alone reports the outcome; no message is shown, not even for the two memos that
    // could not be printed.
    EXPECT_EQ(messages.count(), 0);
}
