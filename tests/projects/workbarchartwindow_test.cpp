/*
 * Drives the chart window and the schedule window through their widgets, then checks the boxes,
 * the messages and the stored rows. In the schedule window, picking a client fills the chart list,
 * and its first chart fills the header and the grid of lines. A click in the list shows another
 * chart, while save and print stay with the chart shown. The base fixture supplies the clients,
 * the nature of work, period 1 and user 7. Rows are inserted before the window or client that
 * should show them is opened or picked.
 */
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "projects/projectdocument.h"
#include "projects/projectstore.h"
#include "projects/ui/workbarchartwindow.h"
#include "projectwindowtest.h"
#include "reports/ui/reportviewer.h"

#include <QPlainTextEdit>
#include <QPointer>

using namespace projects;
using F = WorkBarChartField;

namespace {

class WorkBarChartWindowTest : public ProjectWindowTest {
protected:
    // The window is already shown when this returns, and it displays a stored chart at once, so a
    // test inserts its charts first.
    frmWorkBarChart* chartWindow() { return open<frmWorkBarChart>("Work Bar Chart ", "MWorkBarChart"); }
    frmWorkBarChartDetail* scheduleWindow() { return open<frmWorkBarChartDetail>("Work Bar Chart Detail ", "MWorkBarChart"); }
    // A chart header written straight: number, client, period.
    void chartRow(qint64 code, qint64 number, qint64 party = 51, qint64 period = 1)
    {
        // Project name and covered area are built from the number, so chart 9 reads "P9" and "9 sq
        // ft" and a test can tell which chart is on screen.
        insertRow("MWorkBarChart", {{"Code", code}, {"Name", number}, {"Partycode", QString::number(party)},
                                    {"IsInUse", true}, {"ExhibitionCode", period}, {"Date", "2024-06-05"},
                                    {"NatureOfWorkCode", 2}, {"NameOfProject", QStringLiteral("P%1").arg(number)},
                                    {"CoveredArea", QStringLiteral("%1 sq ft").arg(number)}});
    }
    void lineRow(qint64 chart, qint64 slNo, const QString& description, const QString& date = "1st week, July")
    {
        insertRow("MWorkBarChartDetail", {{"WorkBarChartName", chart}, {"SlNo", slNo}, {"ScheduleDate", date},
                                          {"Description", description}, {"Remark", ""}, {"IsInUse", true}});
    }
    // Row 0 holds the headings, so reading starts at 1 and a grid with rows() equal to 1 is an
    // empty one.
    static QStringList column(FlexGrid* grid, int col)
    {
        QStringList out;
        for (int r = 1; r < grid->rows(); ++r) out << grid->textMatrix(r, col);
        return out;
    }
    // Clicks the chart list's line, as the user picks a chart.
    static void clickLine(frmWorkBarChartDetail* w, int row)
    {
        // Grid rows count the heading, model rows do not; offset() makes up the difference. The
        // click goes to the viewport, because that is where a Qt item view receives the mouse and
        // what visualRect measures from.
        FlexGrid* list = w->vsfgWorkList;
        const QRect cell = list->visualRect(list->model()->index(row - list->offset(), WorkListWork));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    QString linesInUse(qint64 chart)
    {
        // Sorted from the highest number down, as the grid shows the lines.
        return value("SELECT group_concat(SlNo || '/' || Description, ' ') FROM (SELECT * FROM MWorkBarChartDetail "
                     "WHERE WorkBarChartName = ? AND IsInUse <> 0 ORDER BY SlNo DESC)",
                     {chart})
            .toString();
    }
};

TEST_F(WorkBarChartWindowTest, ChartNeedsAClientAndAModificationKeepsItsNumber)
{
    frmWorkBarChart* w = chartWindow();
    EXPECT_EQ(w->windowTitle(), "Work Bar Chart  -View");
    EXPECT_TRUE(w->m_blnIsPayment);
    w->form->cmdAdd->click();
    EXPECT_EQ(w->windowTitle(), "Work Bar Chart  -Add");
    // Print is hidden while a chart is being added and comes back after the save, when there is a
    // stored chart to print.
    EXPECT_FALSE(w->cmdPrint->isVisible());
    w->txtFields[F::NameOfProject]->setText("VILLA");
    w->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rCustomer Name cannot be blank\r"});
    // The refused save leaves the window in add mode, so the client can still be picked and the
    // same entry saved.
    EXPECT_EQ(w->windowTitle(), "Work Bar Chart  -Add");
    messages.clear();
    pick(w->txtPartyName, "ANIL");
    // The stored parts are "12 MG ROAD ", "NEAR PARK", ", ", "KOTA" and " RAJ". Outer blanks are
    // dropped, and the third part, which is a comma alone, leaves no gap between the others.
    EXPECT_EQ(w->txtAddress->toPlainText(), "12 MG ROAD, NEAR PARK, KOTA, RAJ");
    w->txtFields[F::DateOfStartingOfProject]->setText("after the rains");
    w->form->cmdSave->click();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(w->txtFields[F::Name]->text(), "1");
    EXPECT_TRUE(w->cmdPrint->isVisible());
    // A modification without any change still writes a new row: the code goes from 1 to 2 and the
    // number stays 1.
    w->form->cmdModify->click();
    w->form->cmdSave->click();
    EXPECT_EQ(w->txtFields[F::Code]->text(), "2");
    EXPECT_EQ(w->txtFields[F::Name]->text(), "1");
    EXPECT_EQ(value("SELECT DateOfStartingOfProject || '/' || Partycode FROM MWorkBarChart WHERE IsInUse <> 0")
                  .toString(),
              "after the rains/51");
}

TEST_F(WorkBarChartWindowTest, ChartWindowPrintsTheWorkBarChartOfTheShownChart)
{
    // Code 1 and number 4 differ on purpose of the check: the line below is stored under 4, so it
    // prints only if the chart's number is used to find it.
    chartRow(1, 4);
    lineRow(4, 1, "Footing");
    frmWorkBarChart* w = chartWindow();
    ASSERT_EQ(w->txtFields[F::Name]->text(), "4");
    EXPECT_EQ(w->txtNatureOfWork->text(), "RESIDENCE");
    EXPECT_EQ(w->txtPartyName->text(), "ANIL");
    w->cmdPrint->click();
    w->cmdPrint->click();
    QList<frmRptWorkBarChart*> prints;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<frmRptWorkBarChart*>(top)) prints << p;
    // Two clicks leave two windows open; the second print does not reuse the first window.
    ASSERT_EQ(prints.size(), 2);
    EXPECT_EQ(prints.first()->Report.text("ProjectNameText"), "P4");
    EXPECT_EQ(prints.first()->CRViewer91->pages().itemsOf("DescriptionField").size(), 1);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
}

// A schedule line's date, stored as typed, shows whole; the list's short dates too.
TEST_F(WorkBarChartWindowTest, ScheduleDatesShowWhole)
{
    chartRow(3, 9);
    lineRow(9, 1, "Footing", "05/01/2026");
    frmWorkBarChartDetail* w = scheduleWindow();
    pick(w->txtPartyName, "ANIL");
    // Row 1 is the empty line for the next entry, so the stored line is in row 2.
    ASSERT_EQ(w->vsfgDetail->textMatrix(2, ScheduleDate), "05/01/2026");
    const QFontMetrics metrics = w->vsfgDetail->fontMetrics();
    // The column must hold the text as measured in the grid's own font, with 6 pixels to spare.
    EXPECT_GE(w->vsfgDetail->colWidth(ScheduleDate), metrics.horizontalAdvance("05/01/2026") + 6);
    EXPECT_GE(w->vsfgWorkList->colWidth(WorkListDate),
              w->vsfgWorkList->fontMetrics().horizontalAdvance(w->vsfgWorkList->textMatrix(1, WorkListDate)) + 6);
}

TEST_F(WorkBarChartWindowTest, ScheduleWindowListsTheClientsChartsNineTenOneAndShowsNine)
{
    chartRow(1, 1);
    chartRow(2, 10);
    chartRow(3, 9);
    chartRow(4, 11, 51, 2);  // another period
    chartRow(5, 12, 52);     // another client
    lineRow(9, 1, "Footing");
    lineRow(9, 2, "Walls");
    lineRow(9, 3, "Roof", "15/08/2024");
    lineRow(10, 1, "Chart ten");
    frmWorkBarChartDetail* w = scheduleWindow();
    EXPECT_EQ(w->windowTitle(), "Work Bar Chart Detail  -Add");
    // Until a client is picked both grids have their heading row and nothing else.
    EXPECT_EQ(w->vsfgWorkList->rows(), 1);
    EXPECT_EQ(w->vsfgDetail->rows(), 1);
    pick(w->txtPartyName, "ANIL");
    EXPECT_EQ(w->txtAddress->toPlainText(), "12 MG ROAD, NEAR PARK, KOTA, RAJ");
    EXPECT_EQ(column(w->vsfgWorkList, WorkListSN), (QStringList{"1", "2", "3"}));
    // The order is that of the numbers as text, descending, so 9 stands above 10 and is the chart
    // shown first. Charts 11 and 12 are left out for their period and their client.
    EXPECT_EQ(column(w->vsfgWorkList, WorkListID), (QStringList{"9", "10", "1"}));
    EXPECT_EQ(column(w->vsfgWorkList, WorkListDate).first(), "05/06/24");
    // The hidden column keeps the code of each chart's row, which differs from the number the user
    // sees.
    EXPECT_EQ(column(w->vsfgWorkList, WorkListCode), (QStringList{"3", "2", "1"}));
    EXPECT_TRUE(w->vsfgWorkList->colHidden(WorkListCode));
    EXPECT_TRUE(w->vsfgWorkList->colHidden(WorkListName));
    // Chart 9 is shown: its header and its lines under an empty line 4.
    EXPECT_EQ(w->txtFields[F::Name]->text(), "9");
    EXPECT_EQ(w->txtFields[F::CoveredArea]->text(), "9 sq ft");
    EXPECT_EQ(w->txtNatureOfWork->text(), "RESIDENCE");
    EXPECT_EQ(column(w->vsfgDetail, ScheduleSN), (QStringList{"4", "3", "2", "1"}));
    EXPECT_EQ(column(w->vsfgDetail, ScheduleDescription), (QStringList{"", "Roof", "Walls", "Footing"}));
    EXPECT_EQ(w->vsfgDetail->textMatrix(2, ScheduleDate), "15/08/2024");
    EXPECT_EQ(w->vsfgDetail->rowHeightOf(1), boxes::twips(800));
    // A click on chart 10 shows it; chart 1 has no lines and shows one line numbered 1.
    clickLine(w, 2);
    EXPECT_EQ(w->txtFields[F::Name]->text(), "10");
    EXPECT_EQ(column(w->vsfgDetail, ScheduleDescription), (QStringList{"", "Chart ten"}));
    clickLine(w, 3);
    // Without stored lines the grid still has the empty line, and numbering starts at 1.
    EXPECT_EQ(column(w->vsfgDetail, ScheduleSN), QStringList{"1"});
}

TEST_F(WorkBarChartWindowTest, SaveStoresTheGridUnderTheShownChartNotTheHeaderTyped)
{
    chartRow(1, 10);
    chartRow(2, 9);
    lineRow(9, 1, "Footing");
    lineRow(9, 2, "Walls");
    lineRow(9, 3, "Roof");
    frmWorkBarChartDetail* w = scheduleWindow();
    pick(w->txtPartyName, "ANIL");
    ASSERT_EQ(w->txtFields[F::Name]->text(), "9");
    // Row 1 is the empty line numbered 4 above the three stored ones; filling it makes Plaster the
    // fourth line.
    w->vsfgDetail->setTextMatrix(1, ScheduleDescription, "Plaster");
    w->vsfgDetail->setTextMatrix(1, ScheduleDate, "Sept, 2nd half");
    w->txtFields[F::NameOfProject]->setText("TYPED OVER");
    // The list's current line moved by keys to chart 10 does not move the save.
    w->vsfgWorkList->setFocus();
    // Down moves the list's current line from chart 9 to chart 10 without showing it; a click is
    // what shows a chart.
    QTest::keyClick(w->vsfgWorkList, Qt::Key_Down);
    // Without this check the test could pass merely because the key had not moved the line.
    ASSERT_EQ(w->vsfgWorkList->row(), 2);
    EXPECT_EQ(w->txtFields[F::Name]->text(), "9");
    w->cmdSave->click();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(linesInUse(9), "4/Plaster 3/Roof 2/Walls 1/Footing");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MWorkBarChartDetail WHERE WorkBarChartName = 10").toInt(), 0);
    // This is read before the second save, while there is a single row with number 4.
    EXPECT_EQ(value("SELECT ScheduleDate FROM MWorkBarChartDetail WHERE SlNo = 4").toString(), "Sept, 2nd half");
    // The project name typed over in the header is not stored; this save writes lines alone.
    EXPECT_EQ(value("SELECT group_concat(NameOfProject) FROM MWorkBarChart").toString(), "P10,P9");
    // Saving again without showing the chart leaves exactly the grid's lines in use.
    w->cmdSave->click();
    EXPECT_EQ(linesInUse(9), "4/Plaster 3/Roof 2/Walls 1/Footing");
    // Print follows the shown chart too.
    w->cmdPrint->click();
    frmRptWorkBarChart* printed = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<frmRptWorkBarChart*>(top)) printed = p;
    ASSERT_NE(printed, nullptr);
    // The report takes the stored name of chart 9, neither the text typed over it nor the chart
    // under the list's current line.
    EXPECT_EQ(printed->Report.text("ProjectNameText"), "P9");
    // Shown again, the saved lines stand under a new empty line 5.
    clickLine(w, 1);
    EXPECT_EQ(column(w->vsfgDetail, ScheduleSN), (QStringList{"5", "4", "3", "2", "1"}));
}

TEST_F(WorkBarChartWindowTest, TheEmptyTopLineIsStoredWithItsNumber)
{
    chartRow(1, 3);
    frmWorkBarChartDetail* w = scheduleWindow();
    pick(w->txtPartyName, "ANIL");
    w->cmdSave->click();
    // Number 1, three empty texts and user 7. The texts must be stored as empty strings, since a
    // NULL would turn the whole joined value into NULL.
    EXPECT_EQ(value("SELECT SlNo || '/' || ScheduleDate || '/' || Description || '/' || Remark || '/' || UserCode "
                    "FROM MWorkBarChartDetail WHERE IsInUse <> 0")
                  .toString(),
              "1////7");
    clickLine(w, 1);
    EXPECT_EQ(column(w->vsfgDetail, ScheduleSN), (QStringList{"2", "1"}));
}

TEST_F(WorkBarChartWindowTest, AClientWithoutChartsEmptiesBothGridsAndTheHeaderAndSaveAndPrintDoNothing)
{
    chartRow(1, 3);
    lineRow(3, 1, "Footing");
    frmWorkBarChartDetail* w = scheduleWindow();
    pick(w->txtPartyName, "ANIL");
    // The window must be filled first; otherwise the empty boxes checked below would not show that
    // picking BINA clears them.
    ASSERT_EQ(w->txtFields[F::Name]->text(), "3");
    pick(w->txtPartyName, "BINA");
    EXPECT_EQ(w->txtAddress->toPlainText(), "9 LAKE VIEW");
    EXPECT_EQ(w->vsfgWorkList->rows(), 1);
    EXPECT_EQ(w->vsfgDetail->rows(), 1);
    EXPECT_EQ(w->txtFields[F::Name]->text(), "");
    EXPECT_EQ(w->txtFields[F::CoveredArea]->text(), "");
    EXPECT_EQ(w->txtNatureOfWork->text(), "");
    // With no chart shown, save must leave these rows as they are, and neither button gives a
    // message.
    const QStringList before = tableRows({"MWorkBarChartDetail"});
    w->cmdSave->click();
    w->cmdPrint->click();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(tableRows({"MWorkBarChartDetail"}), before);
    for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<frmRptWorkBarChart*>(top), nullptr);
}

TEST_F(WorkBarChartWindowTest, AViewOnlyUserHasNoSaveAndEscClosesTheWindow)
{
    // Built by hand because scheduleWindow() grants all rights. The view right is set before
    // show(), in the order open() uses.
    auto* w = new frmWorkBarChartDetail;
    w->m_strFormCaption = QStringLiteral("Work Bar Chart Detail ");
    w->m_blnView = true;
    w->show();
    EXPECT_FALSE(w->cmdSave->isVisible());
    EXPECT_TRUE(w->cmdPrint->isVisible());
    EXPECT_TRUE(w->cmdClose->isVisible());
    // QPointer turns null when the window is deleted, so the last check accepts a window that is
    // destroyed on closing as well as one that is hidden.
    QPointer<frmWorkBarChartDetail> alive(w);
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
}

}  // namespace
