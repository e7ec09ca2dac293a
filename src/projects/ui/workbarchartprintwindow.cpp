/*
 * Shows one stored work bar chart in a report viewer. printWorkBarChart turns away a blank number
 * and hands any other to a new window, whose fill reads the chart from the main database under the
 * current working period. The report gets its title once that read has not failed.
 */
#include "projects/ui/workbarchartprintwindow.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/ui/saveoutcome.h"
#include "projects/ui/agreementprintwindow.h"
#include "projects/workbarchartprint.h"

using namespace projects;

frmRptWorkBarChart::frmRptWorkBarChart(const QString& chartNumber, QWidget* parent)
    : DocumentViewerWindow("frmRptWorkBarChart", QStringLiteral("Work Bar Chart"), parent), m_chartNumber(chartNumber)
{
}

QString frmRptWorkBarChart::layoutName() const { return kWorkBarChartLayout; }

Failure frmRptWorkBarChart::fill()
{
    const Fetched<bool> filled = fillWorkBarChartReport(g_cnnMain, m_chartNumber, g_strExhibitionCode,
                                                        projectPrintFirm(), Clock::today(), &Report);
    // A name that could not be read prints empty; the print still shows.
    const Failure outcome = filledOutcome(filled);
    if (!outcome.failed()) Report.setTitle(QStringLiteral("Work Bar Chart"));
    return outcome;
}

frmRptWorkBarChart* printWorkBarChart(const QString& chartNumber, QWidget* near)
{
    // The blank test comes before the `new`, so a number such as "  " builds no window at all.
    return chartNumber.trimmed().isEmpty() ? nullptr : showFilled(new frmRptWorkBarChart(chartNumber), near);
}
