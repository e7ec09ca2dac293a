/*
 * Renders the loan receipt from rows in the test database and reads the printed texts back from
 * the page model. SetUp stores loan 4 with its names and caste, a test adds its repayment rows,
 * and print() then loads, fills and renders the layout in that order. Rows inserted after print()
 * are therefore not in the pages it returned. both() reads an object together with its "Copy2"
 * twin, so one comparison covers both copies on the page. print() also leaves the filled report
 * behind for the checks on fonts.
 */
#include "loans/loanreceiptprint.h"
#include "reports/engine/pagemodel.h"
#include "support/fixture.h"
#include "support/params.h"

using namespace loans;

namespace {

// A font the machine has stands for the Hindi font.
const LoanReceiptPrintContext kCtx{QStringLiteral("dksVk"), QStringLiteral("Liberation Serif")};

class LoanReceiptPrintTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        insertRow("MLoanAccount", {{"Code", 4}, {"Name", "L-4"}});
        insertRow("MCasteSubCaste", {{"Code", 9}, {"Name", "JAT"}, {"NameHindi", "tkV"}});
        // SlNo 2 goes in before SlNo 1, so the name to print has to be found by its number and not
        // by the order of insertion.
        insertRow("MLoanAccountMultipleName", {{"LoanCode", 4}, {"SlNo", 2}, {"HindiName", "second"}});
        // The outer blanks show which fields are trimmed: HindiName and HindiFHName print without
        // them, HindiAdd1 keeps them.
        insertRow("MLoanAccountMultipleName", {{"LoanCode", 4},
                                               {"SlNo", 1},
                                               {"HindiName", "  jke  "},
                                               {"HindiFHName", " ';ke "},
                                               {"CasteCode", 9},
                                               {"HindiAdd1", " xk¡o "},
                                               {"HindiAdd2", "dksVk"}});
    }
    // The fixed columns are inserted into parts last and replace equal keys, so a test cannot set
    // Amount or LoanCode through parts. Name is 12 on every row; only Code tells two receipts
    // apart.
    void receiptRow(qint64 code, double amount, QVariantMap parts = {}, bool inUse = true)
    {
        parts.insert("Code", code);
        parts.insert("Name", 12);
        parts.insert("LoanCode", 4);
        parts.insert("Amount", amount);
        parts.insert("Date", "2024-06-15");
        parts.insert("IsInUse", inUse);
        insertRow("LoanRepayment", parts);
    }
    // Failures are reported with EXPECT because GoogleTest's ASSERT macros cannot be used in a
    // function that returns a value. After a failure the remaining steps still run and add their
    // own messages.
    reports::PageModel print(double receiptCode, double loanCode = 4, const LoanReceiptPrintContext& ctx = kCtx)
    {
        const Failure loaded = report.load(kLoanReceiptLayout);
        EXPECT_FALSE(loaded.failed()) << loaded.description.toStdString();
        const Failure filled = fillLoanReceipt(db, loanCode, receiptCode, ctx, &report);
        EXPECT_FALSE(filled.failed()) << filled.description.toStdString();
        // Read after the fill, so that it holds the family the context has put on the object and
        // not the one the layout was loaded with.
        fonts = report.layout().object("txtHindiNameCopy2")->font.family;
        reports::PageModel pages;
        const Failure rendered = report.render(&pages);
        EXPECT_FALSE(rendered.failed()) << rendered.description.toStdString();
        return pages;
    }
    // The text of the object in both copies, "<none>" where it printed nothing.
    static std::string both(const reports::PageModel& pages, const QString& object)
    {
        QStringList texts;
        for (const QString& name : {object, object + "Copy2"}) {
            const auto items = pages.itemsOf(name);
            texts << (items.isEmpty() ? QStringLiteral("<none>") : items.first()->text);
        }
        return texts.join(" / ").toStdString();
    }
    QString fonts;
    reports::Report report;
};

struct AmountCase {
    const char* name;
    double amount;
    // Ends in a blank, as the printed text does; a joined pair therefore has two blanks before its
    // slash.
    const char* figures;
    const char* words;
};

class ReceiptAmountTest : public LoanReceiptPrintTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(ReceiptAmountTest, ShowsTheAmountTwiceInEachCopyAndInWords)
{
    const AmountCase& c = GetParam();
    receiptRow(1, c.amount);
    const reports::PageModel pages = print(1);
    // Both copies belong on the same page, so a second page means that the layout has overflowed.
    ASSERT_EQ(pages.pageCount(), 1);
    const std::string figures = std::string(c.figures) + " / " + c.figures;
    EXPECT_EQ(both(pages, "txtAmount"), figures);
    EXPECT_EQ(both(pages, "txtTotalPaid"), figures);
    EXPECT_EQ(both(pages, "txtAmountInWords"), std::string(c.words) + " / " + c.words);
}

// 12.5 keeps its single decimal in figures, while the words read the .5 as fifty paise. The double
// blanks in the words are part of the expected text.
INSTANTIATE_TEST_SUITE_P(Cases, ReceiptAmountTest,
                         ::testing::Values(AmountCase{"Whole", 1500, "1500/- ", "One Thousand Five Hundred  Only"},
                                           AmountCase{"Zero", 0, "0/- ", "Zero Only"},
                                           AmountCase{"WithPaise", 12.5, "12.5/- ", "Twelve  and Paise Fifty  Only"}),
                         caseName<AmountCase>);

TEST_F(LoanReceiptPrintTest, PartsAreGroupedIntoOverdueAndCurrentWithTheirTotals)
{
    // Overdue is 400 + 100 + 50 + 20 = 570. Current principal is what remains of the principal
    // paid, 750 - 400 = 350, and with the current interest of 80 that makes 430.
    receiptRow(1, 1500,
               {{"PrincipalPaid", 750}, {"DemandPrincipalPaid", 400}, {"InterestPaid", 100}, {"PenaltyPaid", 50},
                {"RecoveryChargesPaid", 20}, {"CurrentInterestPaid", 80}});
    const reports::PageModel pages = print(1);
    EXPECT_EQ(both(pages, "txtOverduePrincipal"), "400 / 400");
    EXPECT_EQ(both(pages, "txtOverdueInterest"), "100 / 100");
    EXPECT_EQ(both(pages, "txtPenalty"), "50 / 50");
    EXPECT_EQ(both(pages, "txtRecoveryCharges"), "20 / 20");
    EXPECT_EQ(both(pages, "txtOverdueTotal"), "570 / 570");
    EXPECT_EQ(both(pages, "txtCurrentPrincipal"), "350 / 350");
    EXPECT_EQ(both(pages, "txtCurrentInterest"), "80 / 80");
    EXPECT_EQ(both(pages, "txtCurrentTotal"), "430 / 430");
    EXPECT_EQ(both(pages, "txtReceiptNo"), "12 / 12");
    EXPECT_EQ(both(pages, "txtReceiptDate"), "15/06/2024 / 15/06/2024");
}

TEST_F(LoanReceiptPrintTest, PrintsTheFirstNameRowOnlyInTheHindiFont)
{
    receiptRow(1, 100);
    const reports::PageModel pages = print(1);
    EXPECT_EQ(both(pages, "txtBranch"), "\u2019kk[kk % dksVk / \u2019kk[kk % dksVk");
    EXPECT_EQ(both(pages, "txtLoanNo"), "L-4 / L-4");
    EXPECT_EQ(both(pages, "txtHindiName"), "jke / jke");
    EXPECT_EQ(both(pages, "txtHindiFHName"), "';ke / ';ke");
    EXPECT_EQ(both(pages, "txtCaste"), "tkV / tkV");
    EXPECT_EQ(pages.itemsOf("txtHindiAddress1").first()->text, " xk¡o ");
    EXPECT_EQ(both(pages, "txtHindiAddress2"), "dksVk / dksVk");
    // A result of -1 means that no page holds the text, so the row with SlNo 2 is not printed
    // anywhere.
    EXPECT_EQ(pages.pageWithText("second"), -1);
    EXPECT_EQ(fonts, "Liberation Serif");
}

TEST_F(LoanReceiptPrintTest, ReplacedVersionPrintsItsOwnValues)
{
    // Receipt 1 is out of use and shares its Name with receipt 2. A lookup by Name, or one that
    // skipped rows not in use, would print 900 instead of 700.
    receiptRow(1, 700, {{"PenaltyPaid", 7}}, false);
    receiptRow(2, 900, {{"PenaltyPaid", 9}});
    const reports::PageModel pages = print(1);
    EXPECT_EQ(both(pages, "txtAmount"), "700/-  / 700/- ");
    EXPECT_EQ(both(pages, "txtPenalty"), "7 / 7");
}

TEST_F(LoanReceiptPrintTest, LoanWithoutNameRowsPrintsItsNumberAndHolderWithTheReceipt)
{
    insertRow("MLoanAccount", {{"Code", 5}, {"Name", "L-5"}, {"ContactPerson", "SITA DEVI"}});
    // receiptRow stores LoanCode 4, yet loan 5 is printed: the amount follows the receipt code,
    // while number and holder follow the loan code passed in. Without a name row, ContactPerson
    // takes the place of the Hindi name.
    receiptRow(1, 250);
    const reports::PageModel pages = print(1, 5);
    EXPECT_EQ(both(pages, "txtLoanNo"), "L-5 / L-5");
    EXPECT_EQ(both(pages, "txtHindiName"), "SITA DEVI / SITA DEVI");
    EXPECT_EQ(both(pages, "txtAmount"), "250/-  / 250/- ");
}

struct BranchCase {
    const char* name;
    const char* hindiFont;
    const char* branchName;
    const char* caption;
    const char* family;  // of the caption; "" the layout's ordinary font
};

class ReceiptBranchTest : public LoanReceiptPrintTest, public ::testing::WithParamInterface<BranchCase> {};

// The caption is typed for the Hindi font: without that font it would print as Latin
// letters, so it prints in English.
TEST_P(ReceiptBranchTest, CaptionIsHindiOnlyInAFontTheMachineHas)
{
    const BranchCase& c = GetParam();
    receiptRow(1, 100);
    // The third value is the English branch name, which kCtx leaves out. Where it is empty, the
    // English caption falls back on the first value.
    const reports::PageModel pages =
        print(1, 4, {QStringLiteral("dksVk"), QLatin1String(c.hindiFont), QLatin1String(c.branchName)});
    EXPECT_EQ(both(pages, "txtBranch"), std::string(c.caption) + " / " + c.caption);
    const QString family = *c.family ? QLatin1String(c.family) : report.layout().font.family;
    // The report member still holds the layout that print() filled, so the font is read there and
    // not from the pages.
    EXPECT_EQ(report.layout().object("txtBranch")->font.family, family);
    EXPECT_EQ(report.layout().object("txtBranchCopy2")->font.family, family);
}

// The cases depend on the fonts installed: the second needs its font to be absent, the last needs
// Liberation Serif to be present.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReceiptBranchTest,
    ::testing::Values(BranchCase{"NoFontSet", "", "KOTA", "Branch : KOTA", ""},
                      BranchCase{"FontNotOnThisMachine", "Kruti Dev 010", "KOTA", "Branch : KOTA", ""},
                      BranchCase{"NoEnglishBranchName", "", "", "Branch : dksVk", ""},
                      BranchCase{"FontOnThisMachine", "Liberation Serif", "KOTA", "\u2019kk[kk % dksVk",
                                 "Liberation Serif"}),
    caseName<BranchCase>);

}  // namespace
