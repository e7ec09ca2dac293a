#pragma once
// The viewer windows of the bill layouts (and the frame of the detail report's,
// registers/ui/detailviewer.h): each shows one report in a report viewer filling the window, and keeps that report (and the rows it read) for
// its whole life, so a later print that rewrites the rows leaves it as it is. Every print
// makes a new window.
#include "core/globals.h"
#include "printing/billlayouts.h"
#include "reports/ui/reportviewer.h"

#include <QWidget>
#include <functional>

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
    // Shows a made report; the status and failure of what was shown.
    BillReport::Status showMade(BillReport made, const QString& procedure, Failure* failure);

private:
    ViewerWindow m_window;
    reports::ReportViewer* m_viewer = nullptr;
    reports::Report m_report;
};

// A bill layout's window: a stored bill (SetData) or a sale-return memo
// (setDataSaleReturn) on its layout. Each fill is meant for a new window.
class BillViewer : public RptViewerFrame {
    Q_OBJECT
public:
    BillViewer(ViewerWindow window, BillLayout layout, QWidget* parent) : RptViewerFrame(window, parent), m_layout(layout) {}
    BillLayout layout() const { return m_layout; }

    // Fills the window for the bill; the status says whether there was one to show.
    BillReport::Status SetData(const QString& strBillCode, Failure* failure = nullptr,
                               const QSqlDatabase& db = g_cnnMain);
    // Fills the window with the memo; a failed buyer look-up is shown and the memo goes on.
    BillReport::Status setDataSaleReturn(const QString& strBillCode, Failure* failure = nullptr,
                                         const QSqlDatabase& db = g_cnnMain);

private:
    BillLayout m_layout;
};

// "Bill": the two-copy bill with discount.
class frmRptSaleBill : public BillViewer {
    Q_OBJECT
public:
    explicit frmRptSaleBill(QWidget* parent = nullptr)
        : BillViewer(ViewerWindow::SaleBill, BillLayout::WithDiscount, parent) {}
};

// "Bill - GST Bottom": the single-copy tax invoice with its GST summary.
class frmRptSaleBillSingleGSTBottom : public BillViewer {
    Q_OBJECT
public:
    explicit frmRptSaleBillSingleGSTBottom(QWidget* parent = nullptr)
        : BillViewer(ViewerWindow::SaleBillSingleGSTBottom, BillLayout::SingleGstBottom, parent) {}
};

// "Bill": the short bill.
class frmRptSaleBillVelmo : public BillViewer {
    Q_OBJECT
public:
    explicit frmRptSaleBillVelmo(QWidget* parent = nullptr)
        : BillViewer(ViewerWindow::SaleBillVelmo, BillLayout::Velmo, parent) {}
};

// "Bill": the single-copy bill.
class frmRptSaleBillSingle : public BillViewer {
    Q_OBJECT
public:
    explicit frmRptSaleBillSingle(QWidget* parent = nullptr)
        : BillViewer(ViewerWindow::SaleBillSingle, BillLayout::Single, parent) {}
};

// The new window of a layout.
BillViewer* newBillViewer(BillLayout layout);

// The invoice and the slip of one sale: filled once; a second setForm changes nothing.
class FilledOnceViewer : public RptViewerFrame {
    Q_OBJECT
public:
    using RptViewerFrame::RptViewerFrame;
    bool isFilled() const { return m_filled; }

protected:
    // Shows the made report unless the window is filled already; false with the failure.
    bool fillOnce(const std::function<BillReport()>& make, Failure* failure);

private:
    bool m_filled = false;
};

// The sales invoice; its caption becomes the firm's first address line.
class frmRptSalesInvoice : public FilledOnceViewer {
    Q_OBJECT
public:
    explicit frmRptSalesInvoice(QWidget* parent = nullptr) : FilledOnceViewer(ViewerWindow::SalesInvoice, parent) {}
    bool setForm(qint64 intSalesCode, Failure* failure = nullptr, const QSqlDatabase& db = g_cnnMain);
};

// The sales slip in two copies.
class frmRptSalesSlip : public FilledOnceViewer {
    Q_OBJECT
public:
    explicit frmRptSalesSlip(QWidget* parent = nullptr) : FilledOnceViewer(ViewerWindow::SalesSlip, parent) {}
    bool setForm(qint64 intSalesCode, Failure* failure = nullptr, const QSqlDatabase& db = g_cnnMain);
};

// A bill window's print of a layout: writes the user's bill rows, fills a new viewer
// window and shows it as a child window; "Nothing to print" or the failure's error box
// otherwise, and no window. The window shown, or nullptr.
RptViewerFrame* printBillLayout(BillLayout layout, const QString& billCode, const QWidget* near = nullptr,
                                const QSqlDatabase& db = g_cnnMain);

}  // namespace printing::ui
