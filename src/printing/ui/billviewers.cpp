/*
 * Makes and fills the viewer windows of the bills, the invoice and the slip. Each fill has a maker
 * from the printing code build a BillReport, then passes it to showMade, which moves its report
 * into the window and turns a viewer error into a failed status. BillViewer windows run this path
 * on every call, while the invoice and slip go through fillOnce and run it until one fill
 * succeeds. printBillLayout is the whole route for a bill: write the user's rows, fill a new
 * window, and show it only when its report is ready.
 */
#include "printing/ui/billviewers.h"

#include "core/ui/boxbehaviour.h"
#include "core/db.h"
#include "core/messages.h"
#include "core/ui/busycursor.h"
#include "core/ui/childwindow.h"
#include "core/ui/saveoutcome.h"
#include "printing/billfields.h"
#include "printing/invoiceslip.h"
#include "printing/printreport.h"
#include "printing/salereturnmemo.h"

#include <QMdiSubWindow>
#include <QVBoxLayout>

using boxes::named;

namespace printing::ui {

const ViewerWindowInfo& viewerWindowInfo(ViewerWindow window)
{
    // The rows stand in the order of ViewerWindow, because the enum value is the index:
    // SaleBillSingle is 3 and takes the fourth row. A new window needs its row at the same
    // position.
    static const ViewerWindowInfo table[] = {
        {"frmRptSaleBill", "crptBillMainPreprintedWithDisc", "Bill", false},
        {"frmRptSaleBillVelmo", "crptBillVelmo", "Bill", false},
        {"frmRptSaleBillSingleGSTBottom", "crptBillMainPreprintedSingleGstBottom", "Bill - GST Bottom", false},
        {"frmRptSaleBillSingle", "crptBillMainPreprintedSingle", "Bill", false},
        {"frmRptSalesInvoice", "crptSalesInvoice", "", true},
        {"frmRptSalesSlip", "crptSalesSlip", "", true},
        {"frmRptSalesDetail", "crptSalesDetail", "", true},
    };
    return table[int(window)];
}

RptViewerFrame::RptViewerFrame(ViewerWindow window, QWidget* parent) : QWidget(parent), m_window(window)
{
    const ViewerWindowInfo& info = viewerWindowInfo(window);
    setObjectName(QString::fromLatin1(info.className));
    setWindowTitle(QString::fromLatin1(info.caption));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_viewer = named(new reports::ReportViewer(this), "CRViewer91");
    layout->addWidget(m_viewer);
    resize(900, 650);
}

bool RptViewerFrame::showReport(reports::Report report, QString* error)
{
    // The viewer is given the window's own report, not the parameter, which ends with this call.
    m_report = std::move(report);
    return m_viewer->showReport(m_report, error);
}

BillReport::Status RptViewerFrame::showMade(BillReport made, const QString& procedure, Failure* failure)
{
    // Only a Ready report reaches the viewer; when the viewer refuses it, the caller sees Failed
    // with the viewer's text, just as if the making had failed.
    if (made.status == BillReport::Status::Ready) {
        QString error;
        if (!showReport(std::move(made.report), &error)) {
            made.status = BillReport::Status::Failed;
            made.failure = {db::kErrGeneral, error, procedure};
        }
    }
    // Notices are shown here whatever the status, but the failure itself is only handed back, so
    // showing it is left to the caller.
    for (const Failure& notice : made.notices) showFailure(notice);
    if (failure) *failure = made.failure;
    return made.status;
}

BillReport::Status BillViewer::SetData(const QString& strBillCode, Failure* failure, const QSqlDatabase& db)
{
    BusyCursor busy;
    return showMade(makeBillReport(db, m_layout, strBillCode), QStringLiteral("SetData"), failure);
}

BillReport::Status BillViewer::setDataSaleReturn(const QString& strBillCode, Failure* failure, const QSqlDatabase& db)
{
    BusyCursor busy;
    return showMade(makeSaleReturnMemoReport(db, m_layout, strBillCode), QStringLiteral("setDataSaleReturn"), failure);
}

BillViewer* newBillViewer(BillLayout layout)
{
    switch (layout) {
    case BillLayout::WithDiscount: return new frmRptSaleBill;
    case BillLayout::SingleGstBottom: return new frmRptSaleBillSingleGSTBottom;
    case BillLayout::Velmo: return new frmRptSaleBillVelmo;
    case BillLayout::Single: return new frmRptSaleBillSingle;
    }
    return new frmRptSaleBill;
}

bool FilledOnceViewer::fillOnce(const std::function<BillReport()>& make, Failure* failure)
{
    // A filled window neither runs the maker nor touches failure. A failed fill leaves m_filled
    // false, so the next call tries again.
    if (m_filled) return true;
    BusyCursor busy;
    if (showMade(make(), QStringLiteral("setForm"), failure) != BillReport::Status::Ready) return false;
    viewer()->fitToWidth();
    m_filled = true;
    return true;
}

bool frmRptSalesInvoice::setForm(qint64 intSalesCode, Failure* failure, const QSqlDatabase& db)
{
    // Taken before fillOnce, which sets the flag; afterwards a first fill could not be told from a
    // repeated one.
    const bool wasFilled = isFilled();
    if (!fillOnce([&] { return makeSalesInvoiceReport(db, intSalesCode); }, failure)) return false;
    if (!wasFilled) setWindowTitle(report().text(QStringLiteral("txtSubHeading")));
    return true;
}

bool frmRptSalesSlip::setForm(qint64 intSalesCode, Failure* failure, const QSqlDatabase& db)
{
    return fillOnce([&] { return makeSalesSlipReport(db, intSalesCode); }, failure);
}

RptViewerFrame* printBillLayout(BillLayout layout, const QString& billCode, const QWidget* near,
                                const QSqlDatabase& db)
{
    Failure failure = MakeSaleBillFields(db, billCode, g_strUserCode);
    if (failure) {
        showError(failure.number, failure.description, failure.procedure);
        return nullptr;
    }
    BillViewer* window = newBillViewer(layout);
    const BillReport::Status status = window->SetData(billCode, &failure, db);
    if (status != BillReport::Status::Ready) {
        // The window was made without a parent and has not been shown, so nothing else would
        // delete it.
        delete window;
        if (status == BillReport::Status::NothingToPrint) msgBox(kNothingToPrint);
        else showError(failure.number, failure.description, failure.procedure);
        return nullptr;
    }
    showChildWindow(window, near);
    return window;
}

}  // namespace printing::ui
