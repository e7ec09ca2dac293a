/*
 * Saves agreements in the test database, lays out their print and compares the text of named
 * layout objects with what is expected. Most tests chain two fixture methods: agreement() saves
 * and returns the new code, and print() fills the shared report for that code and returns its
 * pages. The report stays filled afterwards, so a test can also ask it about things that never
 * reach a page, such as a suppressed section. The last test goes through printAgreement() instead
 * and reads the pages from the viewer window it opens.
 */
#include "core/globals.h"
#include "projects/agreementprint.h"
#include "projects/projectstore.h"
#include "projects/ui/agreementprintwindow.h"
#include "reports/engine/pagemodel.h"
#include "reports/ui/reportviewer.h"
#include "projectprinttest.h"
#include "support/fixture.h"

#include <QApplication>

using namespace projects;

namespace {

class AgreementPrintTest : public DbTest {
protected:
    void SetUp() override
    {
        // The codes 51, 2 and 3 are the ones agreement() stores by default. An agreement holds
        // only codes, so the printed names come from these rows.
        DbTest::SetUp();
        insertRow("MParty", {{"Code", 51}, {"Name", "ANIL MEHTA"}, {"AccountTypeCode", 3}});
        insertRow("MNatureOfWork", {{"Code", 2}, {"Name", "RESIDENCE"}});
        insertRow("MNatureOfArchitecturalService", {{"Code", 3}, {"Name", "FULL SERVICE"}});
        firm = testFirm();
    }
    void TearDown() override
    {
        // topLevelWidgets() returns a list by value, so deleting a window inside the loop does not
        // disturb it. Windows are removed here and not in the tests, which also covers a test that
        // an ASSERT ended early.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmRptAgreement*>(w)) delete w;
        DbTest::TearDown();
    }
    // Saves an agreement of 5 June 2024 with the stages' modes and percentages.
    QString agreement(const QStringList& modes, const QStringList& percents, const QString& service = "3")
    {
        Agreement a;
        a.partyCode = QStringLiteral("51");
        a.date = QDate(2024, 6, 5);
        a.siteAddress = QStringLiteral("PLOT 4");
        a.natureOfWorkCode = QStringLiteral("2");
        a.serviceCode = service;
        a.descriptions = {QStringLiteral("d1"), QStringLiteral("d2"), QStringLiteral("d3"), QStringLiteral("d4")};
        // The two lists are copied separately and may differ in length; stages beyond the end of a
        // list keep their defaults. Neither list may be longer than the agreement's arrays, as the
        // loops do not check.
        for (int i = 0; i < modes.size(); ++i) a.paymentModes[size_t(i)] = modes[i];
        for (int i = 0; i < percents.size(); ++i) a.paymentPercents[size_t(i)] = percents[i];
        // The context is period 1 and user 7, in that order.
        const SaveResult r = saveAgreement(db, a, {QStringLiteral("1"), QStringLiteral("7")});
        EXPECT_TRUE(r.ok);
        return r.code;
    }
    // Fills and lays out the print of that code; the page model holds what prints.
    reports::PageModel print(const QString& code, bool expectFound = true)
    {
        // printedPages() puts a new report into the member before filling it, so nothing carries
        // over from an earlier print in the same test. expectFound is compared with the answer of
        // fillAgreementReport(), and the pages are laid out either way.
        return printedPages(report, kAgreementLayout, expectFound,
                            [&](reports::Report* r) { return fillAgreementReport(db, code, firm, r); });
    }
    static QString textOf(const reports::PageModel& pages, const QString& object) { return printedText(pages, object); }
    // Tells an object that printed an empty text from one that did not print; textOf() gives ""
    // for both.
    static bool prints(const reports::PageModel& pages, const QString& object) { return !pages.itemsOf(object).isEmpty(); }

    AgreementFirm firm;
    // Holds the latest print only. Read it after print(), not before.
    reports::Report report;
};

// One list of stage percentages and the total line it must print. Stages missing from the list
// count as zero, so an empty list stands for an all-zero agreement.
struct TotalCase {
    const char* name;
    QStringList percents;
    const char* total;
};

class AgreementTotalTest : public AgreementPrintTest, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(AgreementTotalTest, TotalIsTheSumInGeneralForm)
{
    // All six stages get a mode, so none is hidden and only the percentages vary between cases.
    const QStringList modes{"Advance", "Plans", "Structure", "Finish", "Extra", "Last"};
    const reports::PageModel pages = print(agreement(modes, GetParam().percents));
    EXPECT_EQ(textOf(pages, "TotalPercentText"), GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(Totals, AgreementTotalTest,
                         ::testing::Values(TotalCase{"FourStagesMakeAHundred", {"10", "15", "25", "50", "0", "0"}, "100 %"},
                                           TotalCase{"TenthsAddUpWithoutNoise", {"0.1", "0.7"}, "0.8 %"},
                                           TotalCase{"AllZero", {}, "0 %"},
                                           TotalCase{"AHalf", {"12.5"}, "12.5 %"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AgreementPrintTest, StagesPrintTheirModeAndPercentAndABlankModeHidesItsStage)
{
    const reports::PageModel pages =
        print(agreement({"Advance", "Plans", "   ", "", "Finish", ""}, {"12.5", "0", "20", "5", "10", "0"}));
    EXPECT_EQ(textOf(pages, "StageModeText1"), "Advance");
    EXPECT_EQ(textOf(pages, "StagePercentText1"), "12.5 %");
    // A mode with 0 shows the stage with an empty percentage.
    EXPECT_EQ(textOf(pages, "StageModeText2"), "Plans");
    EXPECT_TRUE(prints(pages, "StageLabelText2"));
    EXPECT_EQ(textOf(pages, "StagePercentText2"), "");
    // Blank modes leave their stages out, yet their percentages count.
    for (const char* hidden : {"StageModeText3", "StageLabelText3", "StageModeText4", "StagePercentText4",
                               "StageModeText6"})
        EXPECT_FALSE(prints(pages, hidden)) << hidden;
    // Stage 3 was saved with 20, but its section is suppressed and the report object itself stays
    // empty, so the figure is not merely hidden.
    EXPECT_TRUE(report.isSuppressed("StageSection3"));
    EXPECT_EQ(report.text("StagePercentText3"), "");
    EXPECT_EQ(textOf(pages, "StagePercentText5"), "10 %");
    // 12.5 + 0 + 20 + 5 + 10 + 0 = 47.5, which includes the 20 and the 5 of the hidden stages 3
    // and 4.
    EXPECT_EQ(textOf(pages, "TotalPercentText"), "47.5 %");
}

TEST_F(AgreementPrintTest, HeadingDateAndNamesPrintAsTheFirmAndTheAgreementHaveThem)
{
    const reports::PageModel pages = print(agreement({"Advance"}, {"10"}));
    EXPECT_EQ(textOf(pages, "CompanyNameText"), "DESIGN STUDIO");
    EXPECT_EQ(textOf(pages, "AddressText1"), " 4 CIVIL LINES ");
    EXPECT_EQ(textOf(pages, "AddressText2"), "JAIPUR");
    EXPECT_EQ(textOf(pages, "ForCompanyText"), "For DESIGN STUDIO");
    EXPECT_EQ(textOf(pages, "ArchitectureText4"), "A4");
    EXPECT_EQ(textOf(pages, "CompanyDescriptionText"), "ARCHITECTS");
    // 5 June prints with the day first; month first would read 06/05/2024.
    EXPECT_EQ(textOf(pages, "DateText"), "05/06/2024");
    EXPECT_EQ(textOf(pages, "PartyNameText"), "ANIL MEHTA");
    EXPECT_EQ(textOf(pages, "SiteAddressText"), "PLOT 4");
    EXPECT_EQ(textOf(pages, "NatureOfWorkText"), "RESIDENCE");
    EXPECT_EQ(textOf(pages, "ServiceText"), "FULL SERVICE");
    EXPECT_EQ(textOf(pages, "ServiceDetailsText"), "Details of - FULL SERVICE given below : - ");
    EXPECT_EQ(textOf(pages, "DescriptionText3"), "d3");
}

TEST_F(AgreementPrintTest, AMissingServicePrintsTheDetailsLineWithNothingBetween)
{
    // No service row has code 9, so the lookup finds no name. The print must still succeed, as
    // print() expects the agreement to be found.
    const reports::PageModel pages = print(agreement({"Advance"}, {"10"}, "9"));
    EXPECT_EQ(textOf(pages, "ServiceText"), "");
    // The blanks on both sides of the name stay, which leaves two in a row when the name is empty.
    EXPECT_EQ(report.text("ServiceDetailsText"), "Details of -  given below : - ");
}

TEST_F(AgreementPrintTest, AnInUseVersionOfAnyPeriodPrintsAndARetiredOneDoesNot)
{
    const QString code = agreement({"Advance"}, {"10"});
    // The database holds this one agreement, so the update needs no WHERE. Period 5 is not the one
    // it was saved under, and it must print all the same.
    sql("UPDATE MAgreement SET ExhibitionCode = 5");
    print(code);
    sql("UPDATE MAgreement SET IsInUse = 0");
    print(code, false);
    // An empty code is answered as not found, not as a failure: printedPages() checks both.
    print(QString(), false);
}

TEST_F(AgreementPrintTest, WindowOfARetiredCodeSaysNothingToPrintAndOpensNothing)
{
    const QString code = agreement({"Advance"}, {"10"});
    // printAgreement() is not given the fixture's firm; the heading in its window comes from this
    // global. It is cleared at the end so that the name does not reach later tests.
    g_strCompanyName = QStringLiteral("DESIGN STUDIO");
    frmRptAgreement* shown = printAgreement(code, nullptr);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "Agreement");
    EXPECT_GT(shown->CRViewer91->pageCount(), 0);
    EXPECT_EQ(textOf(shown->CRViewer91->pages(), "CompanyNameText"), "DESIGN STUDIO");
    // Every print opens a window of its own.
    frmRptAgreement* again = printAgreement(code, nullptr);
    EXPECT_NE(again, shown);
    sql("UPDATE MAgreement SET IsInUse = 0");
    // A retired version gives a null pointer and one message. The exact list below also proves
    // that the two successful prints raised none.
    EXPECT_EQ(printAgreement(code, nullptr), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{"Nothing to print"});
    g_strCompanyName.clear();
}

}  // namespace
