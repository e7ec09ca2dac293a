#pragma once
// The loan receipt print (frmRptLoanReceipt): a child window of the main window whose
// viewer shows one stored version of a repayment receipt in crptLoanReceipt. The
// opener sets the members, calls setForm and shows the window; the user prints, pages
// and exports from the viewer.
#include "reports/engine/report.h"

#include <QWidget>

namespace reports {
class ReportViewer;
}

class frmRptLoanReceipt : public QWidget {
    Q_OBJECT
public:
    explicit frmRptLoanReceipt(QWidget* parent = nullptr);

    double dblLoanCode = 0;
    double dblReceiptCode = 0;
    QString strHeading;     // accepted; the receipt does not show it
    QString strSubHeading;  // accepted; the receipt does not show it

    // Fills the receipt and shows it, once per window: a later call changes nothing.
    void setForm();

    reports::ReportViewer* CRViewer91;
    reports::Report Report;

private:
    bool m_blnFormSet = false;
};
