/*
 * Prints the three recovery documents, notice, warrant and order, from given amounts and checks
 * the text that reaches the page. A RecoveryPrint made by figures() goes through print(), which
 * loads the layout for its type, fills it from the loan's rows and renders it. The filled report
 * stays in the fixture, so a test can read an object's text either from the pages or from the
 * report. Later tests cover the Hindi font and the amounts of an unknown loan.
 */
#include "loans/borrowerprint.h"
#include "loans/recoveryprint.h"
#include "reports/engine/pagemodel.h"
#include "support/fixture.h"

using namespace loans;

namespace {

class RecoveryPrintTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        insertRow("MLoanAccount", {{"Code", 1}, {"Name", "L-17"}});
        insertRow("MCasteSubCaste", {{"Code", 4}, {"Name", "JAT"}, {"NameHindi", "जाट"}});
        // Row 10 is stored first and sorts before 2 as text: row 2 is the first.
        nameRow("10", "दूसरा", "x");
        // The padding is deliberate input: names are expected trimmed, while addresses keep their
        // spaces.
        nameRow("2", "  राम लाल ", " श्याम लाल  ");
    }
    void nameRow(const char* slNo, const QString& name, const QString& fhName, qint64 loan = 1)
    {
        insertRow("MLoanAccountMultipleName", {{"SlNo", slNo}, {"LoanCode", loan}, {"HindiName", name},
                                               {"HindiFHName", fhName}, {"HindiAdd1", " गांधी नगर "},
                                               {"HindiAdd2", "वार्ड 4"}, {"CasteCode", 4}});
    }
    reports::PageModel print(const RecoveryPrint& p)
    {
        // Starts from a new report, so no text of an earlier print can be mistaken for this one's.
        // The order is fixed: objects exist once the layout is loaded, and rendering shows what
        // was filled before it.
        report = reports::Report();
        const Failure loaded = report.load(recoveryLayoutName(p.reportType));
        EXPECT_FALSE(loaded.failed()) << loaded.description.toStdString();
        const Failure filled = fillRecoveryReport(db, p, &report);
        EXPECT_FALSE(filled.failed()) << filled.description.toStdString();
        reports::PageModel pages;
        const Failure rendered = report.render(&pages);
        EXPECT_FALSE(rendered.failed()) << rendered.description.toStdString();
        return pages;
    }
    static QString textOf(const reports::PageModel& pages, const QString& object)
    {
        const auto items = pages.itemsOf(object);
        // An object that was not printed gives an empty string, the same as one printed without
        // text.
        return items.isEmpty() ? QString() : items.first()->text;
    }
    static RecoveryPrint figures(int kind, double loan, RecoveryAmounts a, double total, QDate date = {})
    {
        // The result is dereferenced unchecked, so kind must be one of the three documents; for
        // another kind recoveryPrint() returns nothing.
        return *recoveryPrint(kind, loan, QStringLiteral("FIRM"), a, total, date);
    }
    reports::Report report;
};

TEST_F(RecoveryPrintTest, NoticePrintsTheOpenersTotalAndTheFirstNameRow)
{
    // The four amounts add up to 315.5, so a printed 999.25 can only be the total handed in.
    const reports::PageModel pages = print(figures(kLoanNotice, 1, {300, 12.5, 2, 1}, 999.25));
    ASSERT_EQ(pages.pageCount(), 1);
    EXPECT_EQ(textOf(pages, "txtLoanNo"), "L-17");
    EXPECT_EQ(textOf(pages, "txtHindiNames"), "राम लाल  @  श्याम लाल");
    EXPECT_EQ(textOf(pages, "txtBodyHindiName"), "राम लाल");
    EXPECT_EQ(textOf(pages, "txtBodyCaste"), "जाट");
    EXPECT_EQ(report.text("txtHindiAddress1"), " गांधी नगर ");  // addresses as stored
    EXPECT_EQ(report.text("txtBodyAddress2"), "वार्ड 4");
    EXPECT_EQ(textOf(pages, "txtPrincipal"), "300");
    EXPECT_EQ(textOf(pages, "txtInterest"), "12.5");
    EXPECT_EQ(textOf(pages, "txtTotal"), "999.25");  // not added up again
}

TEST_F(RecoveryPrintTest, NoticeStoredWithANegativeInterestPrintsNoNegativeDemand)
{
    // 11046 - 3719 = 7327 is the total handed in. With the interest raised to 0 that total no
    // longer fits, so here it is replaced by 11046.
    const reports::PageModel pages = print(figures(kLoanNotice, 1, {11046, -3719, 0, 0}, 7327));
    EXPECT_EQ(textOf(pages, "txtPrincipal"), "11046");
    EXPECT_EQ(textOf(pages, "txtInterest"), "0");
    EXPECT_EQ(textOf(pages, "txtTotal"), "11046");
}

TEST_F(RecoveryPrintTest, WarrantAddsPrincipalWithInterestAndPenaltyWithCharges)
{
    // 1000 + 120.5 = 1120.5 and 3 + 3 = 6. The principal and interest are printed singly as well,
    // in the second part.
    const reports::PageModel pages = print(figures(kLoanWarrant, 1, {1000, 120.5, 3, 3}, 1126.5));
    EXPECT_EQ(textOf(pages, "txtPrincipalPlusInterest"), "1120.5");
    EXPECT_EQ(textOf(pages, "txtPenaltyPlusRC"), "6");
    EXPECT_EQ(textOf(pages, "txtSecondPrincipal"), "1000");
    EXPECT_EQ(textOf(pages, "txtSecondInterest"), "120.5");
    EXPECT_EQ(textOf(pages, "txtSecondHindiName"), "राम लाल");
    EXPECT_EQ(textOf(pages, "txtBodyHindiFHName"), "श्याम लाल");
}

TEST_F(RecoveryPrintTest, OrderPrintsTheDateAndPlainAmountsInBothSets)
{
    const reports::PageModel pages = print(figures(kLoanOrder, 1, {1500, 12.75, 0.5, 0}, 0, QDate(2024, 4, 5)));
    // The order carries the same particulars twice, in objects told apart by a final 1 or 2, and
    // both sets must be filled.
    for (const QString set : {"1", "2"}) {
        SCOPED_TRACE(set.toStdString());
        EXPECT_EQ(textOf(pages, "txtDate" + set), "05/04/2024");
        EXPECT_EQ(textOf(pages, "txtPrincipal" + set), "1500");
        EXPECT_EQ(textOf(pages, "txtInterest" + set), "12.75");
        EXPECT_EQ(textOf(pages, "txtPenalty" + set), "0.5");
        EXPECT_EQ(textOf(pages, "txtRC" + set), "0");
    }
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(report.text(QStringLiteral("txtHindiName%1").arg(i)), "राम लाल");
    EXPECT_EQ(report.text("txtHindiFHName7"), "श्याम लाल");
    EXPECT_EQ(report.text("txtHindiAdd1"), " गांधी नगर ");
}

TEST_F(RecoveryPrintTest, ACodeOfNoLoanFillsNothing)
{
    // print() still expects success here: an unknown code is no failure, but even the amounts
    // handed in are left out.
    print(figures(kLoanNotice, 2, {300, 12.5, 0, 0}, 312.5));
    EXPECT_EQ(report.text("txtLoanNo"), "");
    EXPECT_EQ(report.text("txtPrincipal"), "");
    EXPECT_EQ(report.text("txtTotal"), "");
}

TEST_F(RecoveryPrintTest, ALoanWithoutNameRowsPrintsItsHolderAndTheAmounts)
{
    // The name rows of SetUp belong to loan 1, so loan 2 has none and ContactPerson is printed
    // instead.
    insertRow("MLoanAccount", {{"Code", 2}, {"Name", "L-18"}, {"ContactPerson", "SITA DEVI"}});
    print(figures(kLoanNotice, 2, {300, 12.5, 0, 0}, 312.5));
    EXPECT_EQ(report.text("txtLoanNo"), "L-18");
    EXPECT_EQ(report.text("txtBodyHindiName"), "SITA DEVI");
    EXPECT_EQ(report.text("txtPrincipal"), "300");
    EXPECT_EQ(report.text("txtTotal"), "312.5");
}

TEST_F(RecoveryPrintTest, OnlyTheOrderIsHandedTheDate)
{
    EXPECT_EQ(figures(kLoanOrder, 1, {}, 0, QDate(2024, 4, 30)).date, QDate(2024, 4, 30));
    EXPECT_FALSE(figures(kLoanNotice, 1, {}, 0, QDate(2024, 4, 30)).date.isValid());
    EXPECT_FALSE(figures(kLoanWarrant, 1, {}, 0, QDate(2024, 4, 30)).date.isValid());
    // 1006 is not one of the three documents, so there is nothing to print.
    EXPECT_FALSE(recoveryPrint(1006, 1, "FIRM", {}, 0, {}));
}

TEST_F(RecoveryPrintTest, HindiObjectsTakeTheUsersHindiFontWhenTheMachineHasIt)
{
    ASSERT_FALSE(report.load("crptLoanNotice").failed());
    // The layout must be loaded first, since the font is set on its objects. An object that is not
    // Hindi, such as the principal, keeps its own font.
    useHindiFont(&report, "Liberation Serif");
    EXPECT_EQ(report.layout().object("txtBodyHindiName")->font.family, "Liberation Serif");
    EXPECT_EQ(report.layout().object("txtPrincipal")->font.family, "Noto Sans");

    // A second report is needed because the first one's Hindi font has already been changed.
    reports::Report missing;
    ASSERT_FALSE(missing.load("crptLoanNotice").failed());
    useHindiFont(&missing, "Kruti Dev 010");  // not on this machine: the layout's stays
    EXPECT_EQ(missing.layout().object("txtBodyHindiName")->font.family, "Noto Sans Devanagari");
}

// Starts without the loan, caste and name rows that RecoveryPrintTest inserts.
class RecoveryAmountsTest : public DbTest {};

TEST_F(RecoveryAmountsTest, AnUnknownLoanGivesZerosAndNothingIsStored)
{
    const Fetched<RecoveryAmounts> a = recoveryAmountsAt(db, "1", "77", QDate(2024, 4, 30));
    ASSERT_TRUE(a.ok());
    EXPECT_EQ(a.value().total(), 0);
    // Counts cannot be negative, so a sum of 0 means that each of the three tables is empty:
    // working out amounts does not record a document.
    EXPECT_EQ(value("SELECT (SELECT COUNT(*) FROM LoanNotice) + (SELECT COUNT(*) FROM LoanOrder) + "
                    "(SELECT COUNT(*) FROM LoanWarrant)").toInt(), 0);
}

}  // namespace
