/*
 * Fills a detail report window from a selection and puts it on screen. openSalesDetail creates the
 * window, sets its report type and headings, and calls setForm, which reads those fields, so they
 * must be set first.
 */
#include "registers/ui/detailviewer.h"

#include "core/db.h"
#include "core/messages.h"
#include "core/ui/busycursor.h"
#include "core/ui/childwindow.h"
#include "core/ui/saveoutcome.h"

#include <QMdiSubWindow>

namespace registers::ui {

bool frmRptSalesDetail::setForm(const DetailSelection& selection, Failure* failure, const QSqlDatabase& db)
{
    if (m_filled) return true;
    BusyCursor busy;
    DetailReport made = makeSalesDetailReport(db, intReportType, strHeading, strSubHeading, selection, g_strUserCode);
    QString error;
    // A report that was built but can't be shown is turned into a failure here, so both cases
    // leave through the one check below.
    if (made.ok && !showReport(std::move(made.report), &error))
        made = {false, {}, {db::kErrGeneral, error, QStringLiteral("setForm")}};
    if (!made.ok) {
        if (failure) *failure = made.failure;
        return false;
    }
    setWindowTitle(report().text(QStringLiteral("txtSubHeading")));
    viewer()->fitToWidth();
    m_filled = true;
    return true;
}

frmRptSalesDetail* openSalesDetail(int reportType, const QString& subHeading, const DetailSelection& selection,
                                   const QWidget* near, const QSqlDatabase& db)
{
    auto* window = new frmRptSalesDetail;
    window->intReportType = reportType;
    window->strHeading = g_strCompanyName;
    window->strSubHeading = subHeading;
    Failure failure;
    if (!window->setForm(selection, &failure, db)) {
        // The window has no parent and was not shown, so nothing else would free it.
        delete window;
        showFailure(failure);
        return nullptr;
    }
    if (QMdiSubWindow* frame = showChildWindow(window, near)) frame->showMaximized();
    else window->showMaximized();
    return window;
}

}  // namespace registers::ui
