/*
 * Prints stored receipts through the report engine and compares the texts on the page with what
 * the voucher, the party and the firm should give. Most tests adjust the context or add a voucher
 * and then call print(), which loads a layout, fills it from the database and renders it; textOf()
 * reads single objects from the result. The parameterised fixtures repeat this for both layouts,
 * for firm names around the size limit and for several amounts. Receipts that may not be printed
 * and the choice of layout are tested without print().
 */
#include "accounts/receiptprint.h"
#include "accountstest.h"
#include "reports/engine/pagemodel.h"
#include "support/layoutfit.h"

#include <QTemporaryDir>

using namespace accounts;

namespace {

class ReceiptPrint : public AccountsTest {
protected:
    // Receipt 1, number 21, with party 7 is what print() uses when no code is given. Tests add
    // their own vouchers from Code 2 on and may change ctx until they call print().
    void SetUp() override
    {
        AccountsTest::SetUp();
        ctx.exhibitionCode = kPeriod;
        ctx.firm = {"Sree Traders", "A1", "A2", "A3", "P1", "P2", "Wholesale dealers"};
        addParty(7, "Ravi Stores", 3, {{"Add1", "Market Road"}, {"Add2", "Ernakulam"}, {"Add3", "Kerala"}});
        addVoucher(1, 21, {{"Partycode", "7"}, {"Amount", 250}, {"Date", "2024-04-05"}});
    }

    // Fills the layout with the receipt and lays it out; the texts of the page.
    reports::PageModel print(ReceiptLayout layout, const QString& code = QStringLiteral("1"))
    {
        // A test may print several times, so each call starts from an empty report and nothing
        // filled in earlier carries over.
        report = reports::Report();
        const Failure loaded = report.load(receiptLayoutName(layout));
        EXPECT_FALSE(loaded.failed()) << loaded.description.toStdString();
        const Fetched<ReceiptFilled> filled = fillReceipt(db, code, layout, ctx, &report);
        EXPECT_EQ(filled.value(), ReceiptFilled::Filled) << filled.failure.description.toStdString();
        reports::PageModel pages;
        const Failure rendered = report.render(&pages);
        EXPECT_FALSE(rendered.failed()) << rendered.description.toStdString();
        return pages;
    }

    static QString textOf(const reports::PageModel& pages, const QString& object)
    {
        const auto items = pages.itemsOf(object);
        return items.isEmpty() ? QStringLiteral("<none>") : items.first()->text;
    }

    ReceiptPrintContext ctx;
    // Kept as a member so that a test can look at the filled layout after print() returns, as the
    // font size test does.
    reports::Report report;
};

TEST_F(ReceiptPrint, BothCopiesCarryTheFirmTheReceiptAndTheParty)
{
    const reports::PageModel pages = print(ReceiptLayout::TwoCopies);
    ASSERT_EQ(pages.pageCount(), 1);
    // The second copy's objects have the same names with "2" appended, so an empty suffix checks
    // the first copy and "2" the other.
    for (const QString suffix : {"", "2"}) {
        SCOPED_TRACE(suffix.toStdString());
        EXPECT_EQ(textOf(pages, "CompanyNameText" + suffix), "Sree Traders");
        EXPECT_EQ(textOf(pages, "CompanyAddressText" + suffix), "A1 , A2 , A3");
        EXPECT_EQ(textOf(pages, "CompanyPhoneText" + suffix), "Phone No.: P1 , P2");
        EXPECT_EQ(textOf(pages, "ReceiptNoText" + suffix), "21");
        EXPECT_EQ(textOf(pages, "ReceiptDateText" + suffix), "05/04/2024");
        EXPECT_EQ(textOf(pages, "PartyNameText" + suffix), "Ravi Stores");
        EXPECT_EQ(textOf(pages, "PartyAddress1Text" + suffix), "Market Road");
        // The party's second and third address lines share one object, joined with a comma, while
        // the first has its own.
        EXPECT_EQ(textOf(pages, "PartyAddress2Text" + suffix), "Ernakulam, Kerala");
        EXPECT_EQ(textOf(pages, "AmountText" + suffix), "250.00");
        EXPECT_EQ(textOf(pages, "AmountInWordsText" + suffix), "Two Hundred Fifty  Only");
    }
}

// An address of blanks counts as empty and takes its separator with it: "A1 , A3", not "A1 ,  ,
// A3". The same holds for the cleared second phone. One text is read from each copy.
TEST_F(ReceiptPrint, ABlankSecondAddressLeavesNoGapInTheFirmsAddress)
{
    ctx.firm.address2 = "  ";
    ctx.firm.phone2.clear();
    const reports::PageModel pages = print(ReceiptLayout::TwoCopies);
    EXPECT_EQ(textOf(pages, "CompanyAddressText2"), "A1 , A3");
    EXPECT_EQ(textOf(pages, "CompanyPhoneText"), "Phone No.: P1");
}

// A party code of one blank counts as no code, so name and address come from the voucher's own
// Sale columns. The blank third address leaves "Aluva" with no trailing comma. Both layouts must
// do this.
TEST_F(ReceiptPrint, AReceiptWithoutPartyCodeNamesTheSalesCustomer)
{
    addVoucher(2, 22, {{"Partycode", " "}, {"SalePartyName", "Anil Kumar"}, {"SaleAddress1", "House 4"},
                       {"SaleAddress2", "Aluva"}, {"SaleAddress3", " "}});
    const reports::PageModel pages = print(ReceiptLayout::TwoCopies, "2");
    EXPECT_EQ(textOf(pages, "PartyNameText2"), "Anil Kumar");
    EXPECT_EQ(textOf(pages, "PartyAddress1Text"), "House 4");
    EXPECT_EQ(textOf(pages, "PartyAddress2Text"), "Aluva");
    EXPECT_EQ(textOf(print(ReceiptLayout::Single, "2"), "PartyNameText"), "Anil Kumar");
}

// A receipt with no cheque number and one whose number is only blanks both read as cash; the
// text's trailing blank is part of the expected value. " 004512 " loses its outer blanks but keeps
// its leading zeros, so the number must be handled as text.
TEST_F(ReceiptPrint, TheSingleReceiptSaysCashOrTheTrimmedCheque)
{
    EXPECT_EQ(textOf(print(ReceiptLayout::Single), "PaymentModeText"), "through Cash ");
    addVoucher(2, 22, {{"Partycode", "7"}, {"ChequeNo", "   "}});
    EXPECT_EQ(textOf(print(ReceiptLayout::Single, "2"), "PaymentModeText"), "through Cash ");
    addVoucher(3, 23, {{"Partycode", "7"}, {"ChequeNo", " 004512 "}, {"ChequeDate", "2024-03-31"}});
    const reports::PageModel pages = print(ReceiptLayout::Single, "3");
    EXPECT_EQ(textOf(pages, "PaymentModeText"), "through Cheque No. 004512 dated 31/03/2024");
    EXPECT_EQ(textOf(pages, "CompanyDescription2Text"), "Wholesale dealers");
    EXPECT_EQ(textOf(pages, "PartyNameText"), "Ravi Stores");
}

TEST_F(ReceiptPrint, InHostelModeTheSingleReceiptNamesTheStudentAndFather)
{
    ctx.hostel = true;
    insertRow("StudentSchool", {{"Code", "S7"}, {"Name", "Meera"}, {"FName", "Mohan"}, {"AdmNo", "A-11"}});
    addVoucher(2, 22, {{"Partycode", "S7"}});
    EXPECT_EQ(textOf(print(ReceiptLayout::Single, "2"), "PartyNameText"), "Meera / Shri. Mohan");
    // No student has the code S9. The receipt is still filled, with both names empty and the fixed
    // text between them left standing.
    addVoucher(3, 23, {{"Partycode", "S9"}});
    EXPECT_EQ(textOf(print(ReceiptLayout::Single, "3"), "PartyNameText"), " / Shri. ");
    // The two-copy layout still reads the party master.
    EXPECT_EQ(textOf(print(ReceiptLayout::TwoCopies), "PartyNameText"), "Ravi Stores");
}

// Both layouts show a long firm, a long party with long address lines, a cheque and a
// large amount in words whole, in every copy.
class ReceiptFit : public ReceiptPrint, public ::testing::WithParamInterface<ReceiptLayout> {};

TEST_P(ReceiptFit, LongNamesAndWordsShowWhole)
{
    // The values go by position: company name, three address lines, two phones, then the
    // description that the single layout prints.
    ctx.firm = {"SREE NARAYANA WHOLESALE AND RETAIL TRADERS PRIVATE LIMITED",
                "Building No. 14/567, Municipal Shopping Complex", "Round North, Near Vadakkunnathan Temple",
                "Thrissur, Kerala - 680001", "9447000001", "0487 2333444",
                "Authorised dealers of Tata, Samsung, Philips and Asian Paints products"};
    addParty(8, "SREE NARAYANA GURU MEMORIAL CHARITABLE HOSPITAL AND RESEARCH SOCIETY", 3,
             {{"Add1", "Door No. 12/345, Second Floor, Kuruppath Buildings, Near Old Bus Stand"},
              {"Add2", "Chalakudy Road, Irinjalakuda North Village, Mukundapuram Taluk"},
              {"Add3", "Thrissur District, Kerala State, India - 680121"}});
    addVoucher(2, 2026123, {{"Partycode", "8"}, {"Amount", 1987654.32}, {"ChequeNo", "004512"},
                            {"ChequeDate", "2026-12-19"}});
    const reports::PageModel pages = print(GetParam(), "2");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList whole{"CompanyNameText", "CompanyAddressText", "PartyNameText", "AmountInWordsText", "AmountText",
                      "ReceivedFromLabel", "SumLabel"};
    // Phone and separate party address lines are checked just for the two-copy layout, description
    // and payment mode just for the single one. Objects common to both are already in the list.
    if (GetParam() == ReceiptLayout::TwoCopies) {
        whole << "CompanyPhoneText" << "PartyAddress1Text" << "PartyAddress2Text";
        // The loop runs over a copy, because appending to the list being iterated could invalidate
        // its iterators and would keep adding names.
        for (const QString& o : QStringList(whole)) whole << o + "2";
    } else {
        whole << "CompanyDescription2Text" << "PaymentModeText";
    }
    // Texts expected once per copy. The two-copy page carries each of them twice, so the list is
    // doubled for it below.
    const QStringList once{"Receipt No.: 2026123", "Received with thanks from", "the sum of Rupees",
                           "Rs. 1987654.32", "Authorised Signatory"};
    layoutfit::expectPrintedWhole(pages, dir.filePath("receipt.pdf"), whole,
                                  GetParam() == ReceiptLayout::TwoCopies ? once + once : once);
}

// The biggest amount a receipt takes, 99,99,99,999.99, reads whole in figures and in words.
TEST_P(ReceiptFit, TheBiggestAmountShowsWhole)
{
    // The party is the short one from SetUp, so the amount alone puts the layout under strain, in
    // figures and in words.
    addVoucher(2, 2026123, {{"Partycode", "7"}, {"Amount", 999999999.99}});
    const reports::PageModel pages = print(GetParam(), "2");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList whole{"AmountText", "AmountInWordsText"};
    if (GetParam() == ReceiptLayout::TwoCopies) whole << "AmountText2" << "AmountInWordsText2";
    const QStringList once{"Rs. 999999999.99"};
    layoutfit::expectPrintedWhole(pages, dir.filePath("receipt.pdf"), whole,
                                  GetParam() == ReceiptLayout::TwoCopies ? once + once : once);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ReceiptFit, ::testing::Values(ReceiptLayout::TwoCopies, ReceiptLayout::Single),
                         [](const auto& i) { return i.param == ReceiptLayout::TwoCopies ? "TwoCopies" : "Single"; });

struct NameSizeCase {
    const char* name;
    QString company;
    bool large;
};

// Makes GoogleTest show the case's name in messages instead of the struct's bytes.
void PrintTo(const NameSizeCase& c, std::ostream* os) { *os << c.name; }

class CompanyNameSize : public ReceiptPrint, public ::testing::WithParamInterface<NameSizeCase> {};

// A name of up to 24 characters, not counting blanks around it, is set in size 26; a longer one
// keeps the size stored in the layout. With two blanks on each side the third case is 28
// characters long and still counts as 24.
TEST_P(CompanyNameSize, ShortNamesGetTheLargeSize)
{
    reports::Report plain;
    ASSERT_FALSE(plain.load("crptReceiptSingle").failed());
    const double layoutSize = plain.layout().object("CompanyNameText")->font.size;
    // If the layout's own size were 26, the large and the unchanged case would look alike and the
    // test would prove nothing.
    ASSERT_NE(layoutSize, 26);
    ctx.firm.companyName = GetParam().company;
    const reports::PageModel pages = print(ReceiptLayout::Single);
    // Reads the report that print() filled, not plain, which still has the untouched layout.
    EXPECT_EQ(report.layout().object("CompanyNameText")->font.size, GetParam().large ? 26 : layoutSize);
    // Blanks are ignored just for the length; the name is printed with them.
    EXPECT_EQ(textOf(pages, "CompanyNameText"), GetParam().company);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompanyNameSize,
                         ::testing::Values(NameSizeCase{"TwentyFour", QString(24, u'N'), true},
                                           NameSizeCase{"TwentyFive", QString(25, u'N'), false},
                                           NameSizeCase{"BlanksAroundDoNotCount", "  " + QString(24, u'N') + "  ", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AmountCase {
    const char* name;
    double amount;
    QString figures;
    QString words;
};

void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.name; }

class ReceiptAmount : public ReceiptPrint, public ::testing::WithParamInterface<AmountCase> {};

// Each amount is printed in both layouts, which must agree. Figures have two decimals and no
// grouping, so one lakh reads 100000.00. The words have two blanks before "Only", except for zero,
// which has one.
TEST_P(ReceiptAmount, InFiguresAndWords)
{
    addVoucher(2, 22, {{"Partycode", "7"}, {"Amount", GetParam().amount}});
    for (ReceiptLayout layout : {ReceiptLayout::TwoCopies, ReceiptLayout::Single}) {
        const reports::PageModel pages = print(layout, "2");
        EXPECT_EQ(textOf(pages, "AmountText"), GetParam().figures);
        EXPECT_EQ(textOf(pages, "AmountInWordsText"), GetParam().words);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReceiptAmount,
                         ::testing::Values(AmountCase{"Zero", 0, "0.00", "Zero Only"},
                                           AmountCase{"TwoHundredFifty", 250, "250.00", "Two Hundred Fifty  Only"},
                                           AmountCase{"OneLakh", 100000, "100000.00", "One Lakh  Only"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Receipt 2 belongs to another period, 3 is retired, 99 does not exist and the last code is empty.
// All four give NotFound with ok() true, so a caller must look at the value as well as at the
// failure to know whether anything was filled.
TEST_F(ReceiptPrint, OnlyAnInUseReceiptOfThePeriodIsPrinted)
{
    addVoucher(2, 22, {{"ExhibitionCode", 1}});
    addVoucher(3, 23, {{"IsInUse", 0}});
    for (const QString code : {"2", "3", "99", ""}) {
        reports::Report r;
        ASSERT_FALSE(r.load("crptReceipt").failed());
        const Fetched<ReceiptFilled> filled = fillReceipt(db, code, ReceiptLayout::TwoCopies, ctx, &r);
        EXPECT_TRUE(filled.ok()) << code.toStdString();
        EXPECT_EQ(filled.value(), ReceiptFilled::NotFound) << code.toStdString();
    }
}

// The comparison respects case and does not trim, so "single" and " Single" fall back to two
// copies, as does an empty or unknown setting. The names returned are those the reports are loaded
// by.
TEST(ReceiptLayoutChoice, OnlyTheExactWordSingleChoosesTheSingleLayout)
{
    EXPECT_EQ(receiptLayoutFor("Single"), ReceiptLayout::Single);
    for (const QString other : {"single", "SINGLE", "", "Double", " Single"})
        EXPECT_EQ(receiptLayoutFor(other), ReceiptLayout::TwoCopies) << other.toStdString();
    EXPECT_EQ(receiptLayoutName(ReceiptLayout::Single), "crptReceiptSingle");
    EXPECT_EQ(receiptLayoutName(ReceiptLayout::TwoCopies), "crptReceipt");
}

}  // namespace
