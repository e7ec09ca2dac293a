#pragma once
// The agreement print (frmRptAgreement): one stored agreement in the layout
// crptAgreement, in a report viewer from which the user prints it. Every Print opens a
// window of its own; the print writes nothing.
#include "projects/agreementprint.h"
#include "reports/ui/documentviewerwindow.h"

class frmRptAgreement : public DocumentViewerWindow {
    Q_OBJECT
public:
    explicit frmRptAgreement(const QString& code, QWidget* parent = nullptr);

protected:
    QString layoutName() const override;
    // The in-use agreement of the Code; none says "Nothing to print".
    Failure fill() override;
    QString shownCaption() const override { return QStringLiteral("Agreement"); }
    QString procedure() const override { return QStringLiteral("SetData"); }

private:
    QString m_code;
};

// The agreement window's Print: a new print window of the agreement shown, as a child of
// `near`'s work area. Nothing happens for a blank code, nor when it could not be filled
// (the reason shown); the window shown, or null.
frmRptAgreement* printAgreement(const QString& code, QWidget* near);

// The firm's letterhead on the agreement and work bar chart prints.
projects::AgreementFirm projectPrintFirm();
