#pragma once
// The grouped listing window: one report viewer filling the window, showing the current
// user's crptFields rows of one report number on the listing design. The rows are read
// once, when the window is prepared, and kept: a later run of the same report leaves an
// open window as it is. Every run makes a new window.
#include "core/globals.h"
#include "reports/engine/report.h"

#include <QSqlDatabase>
#include <QString>
#include <QWidget>

namespace reports {
class ReportViewer;
}

namespace reports::ui {

class frmRptGroupSubGroupListing : public QWidget {
    Q_OBJECT
public:
    explicit frmRptGroupSubGroupListing(QWidget* parent = nullptr);

    int intReportType = 0;
    QString strHeading;
    QString strSubHeading;

    // Prepares the window for the report number once; a later call only stores the
    // number. A failure shows the error box and closes the window: false.
    bool setForm(int intReport, const QSqlDatabase& db = g_cnnMain);

    bool isPrepared() const { return m_prepared; }
    const Report& report() const { return m_report; }
    ReportViewer* viewer() const { return CRViewer91; }

private:
    ReportViewer* CRViewer91 = nullptr;
    Report m_report;
    bool m_prepared = false;
};

// Opens a new listing of the current user's rows of the report number, headed by the
// company name and the sub-heading, as a maximised child window near `parent`. The
// window, or nullptr when it could not be prepared (the error box was shown).
QWidget* openGroupSubGroupListing(int reportNo, const QString& subHeading, QWidget* parent);

}  // namespace reports::ui
