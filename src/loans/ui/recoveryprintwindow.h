#pragma once
// The print windows of the recovery documents (frmRptLoanNotice, frmRptLoanOrder,
// frmRptLoanWarrant): each fills its layout once from the figures its opener hands it
// and shows it in a report viewer. They write nothing.
#include "loans/recoveryprint.h"
#include "loans/ui/loanviewerwindow.h"

class RecoveryPrintWindow : public LoanViewerWindow {
    Q_OBJECT
public:
    // The opener's figures; set before setForm.
    loans::RecoveryPrint print;

protected:
    RecoveryPrintWindow(const char* objectName, const QString& caption, const QString& shown, QWidget* parent);
    QString layoutName() const override;
    Failure fill() override;
    QString shownCaption() const override { return m_shown; }

private:
    QString m_shown;
};

class frmRptLoanNotice : public RecoveryPrintWindow {
    Q_OBJECT
public:
    explicit frmRptLoanNotice(QWidget* parent = nullptr);
};

class frmRptLoanOrder : public RecoveryPrintWindow {
    Q_OBJECT
public:
    explicit frmRptLoanOrder(QWidget* parent = nullptr);
};

class frmRptLoanWarrant : public RecoveryPrintWindow {
    Q_OBJECT
public:
    explicit frmRptLoanWarrant(QWidget* parent = nullptr);
};

// A new print window of the print's kind, filled and shown as a child of `near`'s work
// area; nothing for a number of no kind or when it could not be filled.
RecoveryPrintWindow* openRecoveryPrint(const loans::RecoveryPrint& print, QWidget* near);

// Prints a notice, order or warrant of the loan from the loan account with its dues
// worked out now at `duesDate`; no document is stored. An unknown loan prints 0s.
RecoveryPrintWindow* printRecoveryDocument(const QString& loanCode, int kind, const QDate& duesDate, QWidget* near);
