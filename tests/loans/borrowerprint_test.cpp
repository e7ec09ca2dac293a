// Every loan print names the borrower: the Hindi texts of the first name row where they
// are typed, else the same field's English text (the name row's, else the account
// holder's), which prints in the layout's ordinary font.
#include "loans/borrowerprint.h"
#include "loans/loanaccountprint.h"
#include "loans/loanreceiptprint.h"
#include "loans/loanreports.h"
#include "loans/recoveryprint.h"
#include "support/fixture.h"
#include "core/text.h"
#include "support/params.h"

using namespace loans;

namespace {

struct PrintCase {
    const char* name;
    int kind;                 // the report number
    const char* layout;
    const char* nameObject;   // "txtHindiNames" joins the name with the father's or husband's
    const char* fhObject;
    const char* addressObject;  // nullptr: the print has no address
    const char* loanNoObject;   // nullptr: the print has no loan number
    bool leadingBlank;
};

const QString kHindiFamily = QStringLiteral("Noto Sans Devanagari");

class BorrowerPrintTest : public DbTest, public ::testing::WithParamInterface<PrintCase> {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // 1: English only, in its name row (the holder's own texts differ).
        holder(1, "L-1", "HOLDER", "HOLDER FATHER", "HOLDER STREET");
        insertRow("MLoanAccountMultipleName", {{"SlNo", "1"}, {"LoanCode", 1}, {"Name", " RAM LAL "},
                                               {"FHName", "SHYAM LAL"}, {"Add1", "GANDHI NAGAR"}, {"HindiName", " "}});
        // 2: English only, no name row.
        holder(2, "L-2", "SITA DEVI", "MOHAN", "WARD 4");
        // 3: Hindi typed beside the English.
        holder(3, "L-3", "HOLDER", "HOLDER FATHER", "HOLDER STREET");
        insertRow("MLoanAccountMultipleName",
                  {{"SlNo", "1"}, {"LoanCode", 3}, {"Name", "RAM LAL"}, {"FHName", "SHYAM LAL"}, {"Add1", "GANDHI NAGAR"},
                   {"HindiName", "राम"}, {"HindiFHName", "श्याम"}, {"HindiAdd1", "गांधी नगर"}});
    }
    void holder(qint64 code, const char* loanNo, const char* person, const char* fh, const char* add1)
    {
        insertRow("MLoanAccount", {{"Code", code}, {"Name", loanNo}, {"ContactPerson", person}, {"FHName", fh},
                                   {"Add1", add1}});
    }
    void fill(double loan)
    {
        const PrintCase& c = GetParam();
        report = reports::Report();
        ASSERT_FALSE(report.load(QLatin1String(c.layout)).failed());
        Failure f;
        if (c.kind == kReportRepaymentSchedule || c.kind == kReportLoanStatement) {
            f = prepareLoanAccountReport(db, {c.kind, numberText(loan), "FIRM", "Loan", "7", "1"}, &report);
        } else if (c.kind == 0) {
            f = fillLoanReceipt(db, loan, 0, {}, &report);
        } else {
            f = fillRecoveryReport(db, *recoveryPrint(c.kind, loan, "FIRM", {100, 10, 1, 1}, 112, QDate(2024, 4, 30)),
                                   &report);
        }
        ASSERT_FALSE(f.failed()) << f.description.toStdString();
    }
    // The texts the print shows for the borrower, and whether each is in the Hindi font.
    void expectBorrower(const QString& name, const QString& fh, const QString& add1, const QString& loanNo, bool hindi)
    {
        const PrintCase& c = GetParam();
        const QString lead = c.leadingBlank ? QStringLiteral(" ") : QString();
        const bool joined = QLatin1String(c.nameObject) == QLatin1String(c.fhObject);
        expectText(c.nameObject, lead + (joined ? name + QStringLiteral("  @  ") + fh : name), hindi);
        if (!joined) expectText(c.fhObject, fh, hindi);
        if (c.addressObject) expectText(c.addressObject, lead + add1, hindi);
        if (c.loanNoObject) EXPECT_EQ(report.text(QLatin1String(c.loanNoObject)), lead + loanNo);
    }
    void expectText(const char* object, const QString& text, bool hindi)
    {
        EXPECT_EQ(report.text(QLatin1String(object)), text) << object;
        const QString family = report.layout().object(QLatin1String(object))->font.family;
        if (hindi)
            EXPECT_EQ(family, kHindiFamily) << object;
        else
            EXPECT_EQ(family, report.layout().font.family) << object;
    }
    reports::Report report;
};

TEST_P(BorrowerPrintTest, EnglishOnlyWithANameRowPrintsTheNameRowsEnglish)
{
    fill(1);
    expectBorrower("RAM LAL", "SHYAM LAL", "GANDHI NAGAR", "L-1", false);
}

TEST_P(BorrowerPrintTest, EnglishOnlyWithoutANameRowPrintsTheAccountHolder)
{
    fill(2);
    expectBorrower("SITA DEVI", "MOHAN", "WARD 4", "L-2", false);
}

TEST_P(BorrowerPrintTest, HindiTypedPrintsTheHindiInItsFont)
{
    fill(3);
    expectBorrower("राम", "श्याम", "गांधी नगर", "L-3", true);
}

INSTANTIATE_TEST_SUITE_P(
    Prints, BorrowerPrintTest,
    ::testing::Values(
        PrintCase{"Schedule", kReportRepaymentSchedule, "crptLoanAccount", "txtHindiNames", "txtHindiNames",
                  "txtHindiAddress1", "txtLoanNo", true},
        PrintCase{"Statement", kReportLoanStatement, "crptLoanAccount", "txtHindiNames", "txtHindiNames",
                  "txtHindiAddress1", "txtLoanNo", true},
        PrintCase{"Receipt", 0, "crptLoanReceipt", "txtHindiName", "txtHindiFHName", "txtHindiAddress1", "txtLoanNo",
                  false},
        PrintCase{"Notice", kLoanNotice, "crptLoanNotice", "txtBodyHindiName", "txtBodyHindiFHName",
                  "txtBodyAddress1", "txtLoanNo", false},
        PrintCase{"Order", kLoanOrder, "crptLoanOrder", "txtHindiName7", "txtHindiFHName7", "txtHindiAdd1", nullptr,
                  false},
        PrintCase{"Warrant", kLoanWarrant, "crptLoanWarrant", "txtSecondHindiName", "txtBodyHindiFHName", nullptr,
                  nullptr, false}),
    caseName<PrintCase>);

}  // namespace
