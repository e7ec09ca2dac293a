#pragma once
// The frame of the print windows that show one document's layout: a report viewer
// filling the window, the layout loaded, filled once by the window and shown. The loan
// prints, the agreement print and the quotation prints are built on it.
#include "core/failure.h"
#include "reports/engine/report.h"

#include <QWidget>

namespace reports {
class ReportViewer;
}

class DocumentViewerWindow : public QWidget {
    Q_OBJECT
public:
    reports::ReportViewer* CRViewer91;
    reports::Report Report;

    // Fills and shows the report; a later call changes nothing. False when it could not
    // (the reason has been shown).
    bool setForm();

protected:
    DocumentViewerWindow(const char* objectName, const QString& caption, QWidget* parent);
    virtual QString layoutName() const = 0;
    // Adjusts the loaded layout before it is filled (fonts the user chose).
    virtual void prepare() {}
    // Fills the loaded layout; the failure to show when it could not (a plain failure
    // shows as a plain message).
    virtual Failure fill() = 0;
    // The caption once shown.
    virtual QString shownCaption() const = 0;
    // The module the error boxes of loading and showing the layout name.
    virtual QString procedure() const { return QStringLiteral("setForm"); }
    // What fill() answers after reading its document: none found says "Nothing to
    // print", a failed read is numbered under procedure(); a part that could not be read
    // is shown and the print still shows (no failure).
    Failure filledOutcome(const Fetched<bool>& filled) const;

private:
    bool m_blnFormSet = false;
};

// Shows a filled window as a child of `near`'s work area, maximised.
void showDocumentViewer(DocumentViewerWindow* window, QWidget* near);

// Fills the new window and shows it; a window that could not be filled is deleted and
// nothing is returned.
template <typename W>
W* showFilled(W* window, QWidget* near)
{
    if (!window->setForm()) {
        delete window;
        return nullptr;
    }
    showDocumentViewer(window, near);
    return window;
}
