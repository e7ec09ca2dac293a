#pragma once
// The viewer windows of the bill layouts and the detail report: each shows one report in
// a report viewer filling the window, and keeps that report (and the rows it read) for
// its whole life, so a later print that rewrites the rows leaves it as it is. Every print
// makes a new window.
#include "core/globals.h"
#include "printing/billlayouts.h"
#include "printing/salesdetail.h"
#include "reports/ui/reportviewer.h"

#include <QWidget>

namespace printing::ui {

// The seven windows that share the frame.
enum class ViewerWindow { SaleBill, SaleBillVelmo, SaleBillSingleGSTBottom, SaleBillSingle, SalesInvoice, SalesSlip, SalesDetail };

struct ViewerWindowInfo {
    const char* className;
    const char* design;
    const char* caption;  // while open; the invoice and detail windows set theirs when filled
    bool maximised;
};
const ViewerWindowInfo& viewerWindowInfo(ViewerWindow window);

// The frame: a viewer (CRViewer91) filling the window, and the report it shows.
class RptViewerFrame : public QWidget {
    Q_OBJECT
public:
    explicit RptViewerFrame(ViewerWindow window, QWidget* parent = nullptr);

    reports::ReportViewer* viewer() const { return m_viewer; }
    const reports::Report& report() const { return m_report; }
    bool isMaximisedAtOpening() const { return viewerWindowInfo(m_window).maximised; }

protected:
    // Shows the report (kept by the window); false with the reason.
    bool showReport(reports::Report report, QString* error);
    // Fills the window with the layout for the bill.
    BillReport::Status showBill(BillLayout layout, const QString& code, Failure* failure, const QSqlDatabase& db);

private:
    ViewerWindow m_window;
    reports::ReportViewer* m_viewer = nullptr;
    reports::Report m_report;
};

// "Bill": the two-copy bill with discount.
class frmRptSaleBill : public RptViewerFrame {
    Q_OBJECT
public:
    explicit frmRptSaleBill(QWidget* parent = nullptr) : RptViewerFrame(ViewerWindow::SaleBill, parent) {}
    // Fills the window for the bill; the status says whether there was one to show.
    BillReport::Status SetData(const QString& strBillCode, Failure* failure = nullptr,
                               const QSqlDatabase& db = g_cnnMain);
};

// "Bill - GST Bottom": the single-copy tax invoice with its GST summary.
class frmRptSaleBillSingleGSTBottom : public RptViewerFrame {
    Q_OBJECT
public:
    explicit frmRptSaleBillSingleGSTBottom(QWidget* parent = nullptr)
        : RptViewerFrame(ViewerWindow::SaleBillSingleGSTBottom, parent) {}
    BillReport::Status SetData(const QString& strBillCode, Failure* failure = nullptr,
                               const QSqlDatabase& db = g_cnnMain);
};

// The detail report of sales, purchases and returns; filled once, the caption is the
// sub-heading.
class frmRptSalesDetail : public RptViewerFrame {
    Q_OBJECT
public:
    explicit frmRptSalesDetail(QWidget* parent = nullptr) : RptViewerFrame(ViewerWindow::SalesDetail, parent) {}

    int intReportType = 0;
    QString strHeading;
    QString strSubHeading;

    // False with the failure when the report could not be filled; a second call on a
    // filled window changes nothing and succeeds.
    bool setForm(const DetailSelection& selection, Failure* failure = nullptr, const QSqlDatabase& db = g_cnnMain);
    bool isFilled() const { return m_filled; }

private:
    bool m_filled = false;
};

// A bill window's print of a layout: writes the user's bill rows, fills a new viewer
// window and shows it as a child window; "Nothing to print" or the failure's error box
// otherwise, and no window. The window shown, or nullptr.
RptViewerFrame* printBillLayout(BillLayout layout, const QString& billCode, const QWidget* near = nullptr,
                                const QSqlDatabase& db = g_cnnMain);

}  // namespace printing::ui
