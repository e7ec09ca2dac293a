/*
 * Saves charts through the store, prints them and compares the texts found on the pages with what
 * was saved. The fixture writes one party and one nature of work, chart() saves a header that
 * refers to them, and print() fills the shared report from that chart's number and returns its
 * pages. Schedule lines are added with saveSchedule once the number is known. The last test goes
 * through printWorkBarChart instead, which opens a window and takes no period or date, so the test
 * sets the global period and a manual clock first.
 */
#include "core/clock.h"
#include "core/globals.h"
#include "projects/projectstore.h"
#include "projects/workbarchartprint.h"
#include "projects/workbarchartstore.h"
#include "projects/ui/workbarchartprintwindow.h"
#include "reports/engine/pagemodel.h"
#include "reports/ui/reportviewer.h"
#include "projectprinttest.h"
#include "support/fixture.h"

#include <QApplication>

using namespace projects;

namespace {

class WorkBarChartPrintTest : public DbTest {
protected:
    // Codes 51 and 2 are the defaults of chart(), so a chart saved without arguments finds both
    // names.
    void SetUp() override
    {
        DbTest::SetUp();
        insertRow("MParty", {{"Code", 51}, {"Name", "ANIL MEHTA"}, {"AccountTypeCode", 3}});
        insertRow("MNatureOfWork", {{"Code", 2}, {"Name", "RESIDENCE"}});
        firm = testFirm();
    }
    // Print windows are opened without a parent, so nothing else owns them; they go before the
    // database fixture is torn down. Clearing the period keeps the last test's value out of later
    // tests.
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmRptWorkBarChart*>(w)) delete w;
        g_strExhibitionCode.clear();
        DbTest::TearDown();
    }
    // Saves a chart of 1 March 2024 in period 1; its number.
    QString chart(const QString& party = QStringLiteral("51"), const QString& nature = QStringLiteral("2"))
    {
        WorkBarChart c;
        c.partyCode = party;
        c.date = QDate(2024, 3, 1);
        c.natureOfWorkCode = nature;
        c.nameOfProject = QStringLiteral("VILLA");
        c.dateOfStartingOfProject = QStringLiteral("first week of July");
        c.coveredArea = QStringLiteral("2400 sq ft");
        c.plotArea = QStringLiteral("3000");
        c.structure = QStringLiteral("RCC frame");
        c.nameOfContractor = QStringLiteral("R K BUILDERS");
        c.telephoneNo = QStringLiteral("0141-2222");
        const SaveResult r = saveWorkBarChart(db, c, {QStringLiteral("1"), QStringLiteral("7")});
        EXPECT_TRUE(r.ok);
        return r.number;
    }
    // The period asked for is fixed at "1" and the day at 5 June 2024 unless given. The report is
    // a member, so a test can still read its texts after the pages are returned.
    reports::PageModel print(const QString& number, bool expectFound = true,
                             const QDate& today = QDate(2024, 6, 5))
    {
        return printedPages(report, kWorkBarChartLayout, expectFound, [&](reports::Report* r) {
            return fillWorkBarChartReport(db, number, QStringLiteral("1"), firm, today, r);
        });
    }
    static QString textOf(const reports::PageModel& pages, const QString& object) { return printedText(pages, object); }
    static QStringList column(const reports::PageModel& pages, const QString& object)
    {
        QStringList out;
        for (const reports::PageItem* item : pages.itemsOf(object)) out << item->text;
        return out;
    }

    AgreementFirm firm;
    reports::Report report;
};

TEST_F(WorkBarChartPrintTest, HeadingPrintsTheFirmTodayAndTheProjectAsStored)
{
    const reports::PageModel pages = print(chart());
    EXPECT_EQ(textOf(pages, "CompanyNameText"), "DESIGN STUDIO");
    // The blank at each end belongs to the expected text; trimming the address would fail here.
    EXPECT_EQ(textOf(pages, "AddressText1"), " 4 CIVIL LINES ");
    EXPECT_EQ(textOf(pages, "AddressText2"), "JAIPUR");
    EXPECT_EQ(textOf(pages, "ArchitectureText1"), "A1");
    EXPECT_EQ(textOf(pages, "ArchitectureText4"), "A4");
    EXPECT_EQ(textOf(pages, "CompanyDescriptionText"), "ARCHITECTS");
    // The date of printing, not the chart's own.
    EXPECT_EQ(textOf(pages, "PrintDateText"), "05/06/2024");
    EXPECT_EQ(textOf(pages, "PartyNameText"), "ANIL MEHTA");
    EXPECT_EQ(textOf(pages, "NatureOfWorkText"), "RESIDENCE");
    EXPECT_EQ(textOf(pages, "ProjectNameText"), "VILLA");
    EXPECT_EQ(textOf(pages, "StartDateText"), "first week of July");
    EXPECT_EQ(textOf(pages, "CoveredAreaText"), "2400 sq ft");
    EXPECT_EQ(textOf(pages, "PlotAreaText"), "3000");
    EXPECT_EQ(textOf(pages, "StructureText"), "RCC frame");
    EXPECT_EQ(textOf(pages, "ContractorText"), "R K BUILDERS");
    EXPECT_EQ(textOf(pages, "TelephoneNoText"), "0141-2222");
    // No schedule was saved for this chart, so the heading prints without any line below it.
    EXPECT_TRUE(column(pages, "DescriptionField").isEmpty());
}

TEST_F(WorkBarChartPrintTest, MissingMasterRowsPrintEmptyNames)
{
    // Neither party 99 nor nature 0 is inserted by the fixture, yet the chart is saved and must
    // still be found.
    const reports::PageModel pages = print(chart(QStringLiteral("99"), QStringLiteral("0")));
    EXPECT_EQ(report.text("PartyNameText"), "");
    EXPECT_EQ(report.text("NatureOfWorkText"), "");
    EXPECT_EQ(textOf(pages, "ProjectNameText"), "VILLA");
}

TEST_F(WorkBarChartPrintTest, LinesPrintInUseOnlyInSlNoOrder)
{
    const QString number = chart();
    // The second save below retires this line, which gives the test a line of the same chart that
    // is no longer in use.
    ASSERT_TRUE(saveSchedule(db, number, "51", {{"1", "x", "Replaced", ""}}, "7").ok);
    ASSERT_TRUE(saveSchedule(db, number, "51",
                             {{"3", "", "", ""}, {"10", "1 Aug", "Roof", "late"}, {"2", "15 Jul", "Walls", ""},
                              {"1", "1 Jul", "Footing", "ok"}},
                             "7")
                    .ok);
    // Lines belong to a chart by its number, so number + 1 makes this one another chart's although
    // it is in use.
    insertRow("MWorkBarChartDetail", {{"WorkBarChartName", number.toInt() + 1}, {"SlNo", 1},
                                      {"Description", "Other chart"}, {"IsInUse", true}});
    const reports::PageModel pages = print(number);
    // The order is numeric: sorted as text, 10 would come before 2.
    EXPECT_EQ(column(pages, "SlNoField"), (QStringList{"1", "2", "3", "10"}));
    // The empty line prints its number alone.
    EXPECT_EQ(column(pages, "DescriptionField"), (QStringList{"Footing", "Walls", "Roof"}));
    EXPECT_EQ(column(pages, "ScheduleDateField").first(), "1 Jul");
    EXPECT_EQ(pages.pageWithText("Replaced"), -1);
}

TEST_F(WorkBarChartPrintTest, OnlyAnInUseChartOfThePeriodWithThatNumberAsTextPrints)
{
    const QString number = chart();
    // The first chart gets number "1", so this asks for "01", which equals it as a number but not
    // as text.
    print(QStringLiteral("0") + number, false);
    print(QString(), false);
    sql("UPDATE MWorkBarChart SET ExhibitionCode = 2");
    print(number, false);
    // The period is put back, so the cleared in-use flag alone must stop the print.
    sql("UPDATE MWorkBarChart SET ExhibitionCode = 1, IsInUse = 0");
    print(number, false);
}

TEST_F(WorkBarChartPrintTest, EveryPrintOpensItsOwnWindowAndNoChartSaysNothingToPrint)
{
    const QString number = chart();
    g_strExhibitionCode = QStringLiteral("1");
    // The expected print date, 09/01/2025, comes from this clock, day first.
    Clock::useManual(QDateTime(QDate(2025, 1, 9), QTime(11, 0)));
    frmRptWorkBarChart* shown = printWorkBarChart(number, nullptr);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "Work Bar Chart");
    EXPECT_EQ(textOf(shown->CRViewer91->pages(), "PrintDateText"), "09/01/2025");
    frmRptWorkBarChart* again = printWorkBarChart(number, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, shown);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
    // No chart has number 5: the call returns null and leaves one message. The check above it
    // shows that the two good prints left none.
    EXPECT_EQ(printWorkBarChart(QStringLiteral("5"), nullptr), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{"Nothing to print"});
}

}  // namespace
