/*
 * Makes a listing window, has its report built for the current user and shows it in the viewer.
 * The opener stores both headings before it calls setForm, which reads them while building the
 * report; changing them afterwards does not alter a prepared window.
 */
#include "reports/ui/groupsubgrouplistingwindow.h"

#include "core/ui/boxbehaviour.h"
#include "core/db.h"
#include "core/messages.h"
#include "core/ui/busycursor.h"
#include "core/ui/childwindow.h"
#include "reports/groupsubgrouplisting.h"
#include "reports/ui/reportviewer.h"

#include <QMdiSubWindow>
#include <QVBoxLayout>

using boxes::named;

namespace reports::ui {

frmRptGroupSubGroupListing::frmRptGroupSubGroupListing(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRptGroupSubGroupListing"));
    // The caption stays empty until setForm puts the sub-heading there.
    setWindowTitle(QString());
    CRViewer91 = named(new ReportViewer(this), "CRViewer91");
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(CRViewer91);
    resize(1000, 700);
}

bool frmRptGroupSubGroupListing::setForm(int intReport, const QSqlDatabase& db)
{
    intReportType = intReport;
    if (m_prepared) return true;
    BusyCursor busy;
    Fetched<Report> made = makeListingReport(db, intReport, g_strUserCode, strHeading, strSubHeading);
    // Holds the reason from building the report; showReport puts its own reason here if showing is
    // what fails.
    QString error = made.failure.description;
    bool ok = made.ok();
    if (ok) {
        // Moved into the window first, so the viewer is given a report that outlives this call.
        m_report = std::move(made.value());
        ok = CRViewer91->showReport(m_report, &error);
    }
    if (!ok) {
        showError(db::kErrGeneral, error, QStringLiteral("setForm"));
        close();
        return false;
    }
    // The caption is read back from the finished report, not from strSubHeading.
    setWindowTitle(m_report.text(QStringLiteral("SubHeadingText")));
    CRViewer91->fitToWidth();
    m_prepared = true;
    return true;
}

QWidget* openGroupSubGroupListing(int reportNo, const QString& subHeading, QWidget* parent)
{
    auto* window = new frmRptGroupSubGroupListing;
    window->intReportType = reportNo;
    window->strHeading = g_strCompanyName;
    window->strSubHeading = subHeading;
    // The window has no parent yet and closing it does not by itself free it, so a failed one is
    // deleted here.
    if (!window->setForm(reportNo)) {
        delete window;
        return nullptr;
    }
    // Without a frame around it, the window is maximised itself.
    if (QMdiSubWindow* frame = showChildWindow(window, parent)) frame->showMaximized();
    else window->showMaximized();
    return window;
}

}  // namespace reports::ui
