#pragma once
// The agreement print (frmRptAgreement): one stored agreement in the layout
// crptAgreement, in a report viewer from which the user prints it. Every Print opens a
// window of its own; the print writes nothing.
#include "reports/ui/documentviewerwindow.h"

class frmRptAgreement : public DocumentViewerWindow {
    Q_OBJECT
public:
    explicit frmRptAgreement(QWidget* parent = nullptr);

    // Fills the report with the in-use agreement of that Code and shows it in the viewer.
    // None says "Nothing to print" and answers false, as does a failure (shown); the
    // caller then discards the window unshown.
    bool SetData(const QString& strCode);

protected:
    QString layoutName() const override;
    Failure fill() override;
    QString shownCaption() const override { return QStringLiteral("Agreement"); }
    QString procedure() const override { return QStringLiteral("SetData"); }

private:
    QString m_code;
};

// The agreement window's Print: a new print window of the agreement shown, as a child of
// `near`'s work area. Nothing happens for a blank code; the window shown, or null.
frmRptAgreement* printAgreement(const QString& code, QWidget* near);
