#pragma once
// The frame of the loan print windows: a report viewer filling the window, the layout
// loaded, filled once by the window and shown; Hindi objects take the user's Hindi font.
#include "reports/engine/report.h"

#include <QWidget>

namespace reports {
class ReportViewer;
}

class LoanViewerWindow : public QWidget {
    Q_OBJECT
public:
    reports::ReportViewer* CRViewer91;
    reports::Report Report;

    // Fills and shows the report; a later call changes nothing. False when it could not
    // (the error has been shown).
    bool setForm();

protected:
    LoanViewerWindow(const char* objectName, const QString& caption, QWidget* parent);
    virtual QString layoutName() const = 0;
    // Fills the loaded layout; false with the error.
    virtual bool fill(QString* error) = 0;
    // The caption once shown.
    virtual QString shownCaption() const = 0;

private:
    bool m_blnFormSet = false;
};

// Fills the new window and shows it as a child of `near`'s work area, maximised; a
// window that could not be filled is deleted and nothing is returned.
void showLoanViewer(LoanViewerWindow* window, QWidget* near);

template <typename W>
W* showFilled(W* window, QWidget* near)
{
    if (!window->setForm()) {
        delete window;
        return nullptr;
    }
    showLoanViewer(window, near);
    return window;
}
