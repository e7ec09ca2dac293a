#pragma once
// The receipt prints: a child window of the main window, captioned "Receipt", whose
// viewer shows one stored receipt filled into the two-copy layout (frmRptReceipt) or
// the single layout (frmRptReceiptSingle). The user prints from the viewer.
#include "accounts/receiptprint.h"
#include "reports/engine/report.h"

#include <QWidget>

namespace reports {
class ReportViewer;
}

class ReceiptPrintWindow : public QWidget {
    Q_OBJECT
public:
    // Fills the layout with the receipt of that Code and shows it in the viewer. A code
    // that is no in-use receipt of the working period says "Nothing to print" and
    // answers false, as does a failure (shown in the error box); the caller then
    // discards the window unshown.
    bool SetData(const QString& strReceiptCode);

    reports::ReportViewer* CRViewer91;
    reports::Report Report;  // the window's own copy of its layout, kept while it is open

protected:
    ReceiptPrintWindow(accounts::ReceiptLayout layout, QWidget* parent);

private:
    accounts::ReceiptLayout m_layout;
};

class frmRptReceipt : public ReceiptPrintWindow {
    Q_OBJECT
public:
    explicit frmRptReceipt(QWidget* parent = nullptr);
};

class frmRptReceiptSingle : public ReceiptPrintWindow {
    Q_OBJECT
public:
    explicit frmRptReceiptSingle(QWidget* parent = nullptr);
};

// The Print of the receipt windows: a new print window of the layout the receipt type
// setting chooses, filled with the receipt and shown as a child window near `opener`.
// Nothing happens for a blank code. The window shown, or null when there was nothing to
// print.
ReceiptPrintWindow* printReceipt(const QString& receiptCode, QWidget* opener);
