#pragma once
// The out-pass print (frmRptStudentOutPass): one in-use out-pass in the layout
// crptStudentOutPass, two copies on one sheet with the guardian's photograph, in a report
// viewer from which the user prints it. Every Print opens a window of its own.
#include "reports/ui/documentviewerwindow.h"

class frmRptStudentOutPass : public DocumentViewerWindow {
    Q_OBJECT
public:
    explicit frmRptStudentOutPass(const QString& code, QWidget* parent = nullptr);

protected:
    QString layoutName() const override;
    // The in-use out-pass of the Code (taken whole); none says "Nothing to print".
    Failure fill() override;
    QString shownCaption() const override { return QString(); }

private:
    QString m_code;
};

// The out-pass window's Print: a new print window of that out-pass as a child of
// `near`'s work area. Nothing happens for a blank code, nor when it could not be filled
// (the reason shown); the window shown, or null.
frmRptStudentOutPass* printOutPass(const QString& code, QWidget* near);
