#pragma once
// The out-pass print (frmRptStudentOutPass): one in-use out-pass in the layout
// crptStudentOutPass, two copies on one sheet with the guardian's photograph, in a report
// viewer from which the user prints it. Every Print opens a window of its own.
#include "reports/ui/documentviewerwindow.h"

class frmRptStudentOutPass : public DocumentViewerWindow {
    Q_OBJECT
public:
    explicit frmRptStudentOutPass(QWidget* parent = nullptr);

    // Fills the report with the in-use out-pass of that Code (taken whole) and shows it.
    // None says "Nothing to print" and answers false, as does a failure (shown); the
    // caller then discards the window unshown.
    bool setForm(const QString& code);

protected:
    QString layoutName() const override;
    Failure fill() override;
    QString shownCaption() const override { return QString(); }

private:
    QString m_code;
};

// The out-pass window's Print: a new print window of that out-pass as a child of
// `near`'s work area; the window shown, or null.
frmRptStudentOutPass* printOutPass(const QString& code, QWidget* near);
