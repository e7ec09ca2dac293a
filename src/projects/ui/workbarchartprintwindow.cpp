#include "projects/ui/workbarchartprintwindow.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/ui/saveoutcome.h"
#include "projects/workbarchartprint.h"

using namespace projects;

frmRptWorkBarChart::frmRptWorkBarChart(QWidget* parent)
    : DocumentViewerWindow("frmRptWorkBarChart", QStringLiteral("Work Bar Chart"), parent)
{
}

QString frmRptWorkBarChart::layoutName() const { return kWorkBarChartLayout; }

bool frmRptWorkBarChart::SetData(const QString& strWorkBarChartName)
{
    m_chartNumber = strWorkBarChartName;
    return setForm();
}

Failure frmRptWorkBarChart::fill()
{
    const AgreementFirm firm{g_strCompanyName, g_strAddress1, g_strAddress2, g_strCompanyDescription,
                             {g_strArchitecture1, g_strArchitecture2, g_strArchitecture3, g_strArchitecture4}};
    const Fetched<bool> filled =
        fillWorkBarChartReport(g_cnnMain, m_chartNumber, g_strExhibitionCode, firm, Clock::today(), &Report);
    // A name that could not be read prints empty; the print still shows.
    const Failure outcome = filledOutcome(filled);
    if (!outcome.failed()) Report.setTitle(QStringLiteral("Work Bar Chart"));
    return outcome;
}

frmRptWorkBarChart* printWorkBarChart(const QString& chartNumber, QWidget* near)
{
    if (chartNumber.trimmed().isEmpty()) return nullptr;
    auto* w = new frmRptWorkBarChart;
    if (!w->SetData(chartNumber)) {
        delete w;
        return nullptr;
    }
    showDocumentViewer(w, near);
    return w;
}
