#pragma once
// The label viewers: item labels of the bar-code label list (report 3 of the user) on the
// company's label stock, and address labels of the address book on crptAddressBookLabel.
// Each window keeps the rows it read; a further Preview or menu command opens another.
#include "core/failure.h"
#include "core/globals.h"
#include "masters/addressstore.h"
#include "reports/engine/report.h"
#include "reports/ui/reportviewer.h"

#include <QWidget>

namespace printing::ui {

// A viewer (CRViewer91) filling the window, and the report it shows.
class LabelViewerFrame : public QWidget {
    Q_OBJECT
public:
    LabelViewerFrame(const char* className, const QString& caption, QWidget* parent);
    reports::ReportViewer* viewer() const { return m_viewer; }
    const reports::Report& report() const { return m_report; }

protected:
    Failure show(const QString& design, reports::ReportTable rows, const QString& procedure);
    Failure show(reports::Report report, const QString& procedure);

private:
    reports::ReportViewer* m_viewer = nullptr;
    reports::Report m_report;
};

class frmRptAddressLabel : public LabelViewerFrame {
    Q_OBJECT
public:
    explicit frmRptAddressLabel(QWidget* parent = nullptr);
    qint16 intReportType = 0;
    // Reads the user's label rows (report 3 only) by list position and shows them on the
    // company's design; once per window.
    Failure setForm(const QSqlDatabase& db = g_cnnMain, const QString& userCode = g_strUserCode,
                    const QString& companyCode = g_strCompanyCode);

private:
    bool m_prepared = false;
};

class frmRptAddressBookLabel : public LabelViewerFrame {
    Q_OBJECT
public:
    explicit frmRptAddressBookLabel(QWidget* parent = nullptr);
    // One label per address of the kind's choice, in its order.
    Failure setForm(masters::AddressLabelKind kind, const QSqlDatabase& db = g_cnnMain);
};

// The admission form of one client, for printing; filled once per window.
class frmRptFormForAdmission : public LabelViewerFrame {
    Q_OBJECT
public:
    explicit frmRptFormForAdmission(QWidget* parent = nullptr);
    Failure setForm(qint64 clientCode, const QSqlDatabase& db = g_cnnMain);

private:
    bool m_prepared = false;
};

}  // namespace printing::ui
