#pragma once
// The detail report's viewer window: the documents of a report builder's selection with
// the user's rows of the report, on the viewer frame of the bill layouts.
#include "core/globals.h"
#include "printing/ui/billviewers.h"
#include "registers/salesdetail.h"

#include <QWidget>

namespace registers::ui {

// The detail report of sales, purchases and returns; filled once, the caption is the
// sub-heading.
class frmRptSalesDetail : public printing::ui::RptViewerFrame {
    Q_OBJECT
public:
    explicit frmRptSalesDetail(QWidget* parent = nullptr) : printing::ui::RptViewerFrame(printing::ui::ViewerWindow::SalesDetail, parent) {}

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

// A report builder's hand-over: a new detail window of the user's rows of the report
// and the documents of the selection the builder used, shown maximised as a child
// window. A failure is shown and opens nothing. The window shown, or nullptr.
frmRptSalesDetail* openSalesDetail(int reportType, const QString& subHeading, const DetailSelection& selection,
                                   const QWidget* near = nullptr, const QSqlDatabase& db = g_cnnMain);

}  // namespace registers::ui
