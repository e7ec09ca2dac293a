#pragma once
// The agent bill's layout (frmRptAgentBill): a child window of the main window, captioned
// "Agent Bill", whose viewer shows one stored agent bill filled into crptAgentBill. The
// user prints from the viewer. Every print opens a new window.
#include "reports/engine/report.h"

#include <QWidget>

namespace reports {
class ReportViewer;
}

class frmRptAgentBill : public QWidget {
    Q_OBJECT
public:
    explicit frmRptAgentBill(QWidget* parent = nullptr);

    // Fills the layout with the in-use agent bill of that Code and shows it. No such bill:
    // "Nothing to print" and false, as for a failure (shown in the error box); the
    // caller then discards the window unshown.
    bool SetData(const QString& strBillCode);

    reports::ReportViewer* CRViewer91;
    reports::Report Report;  // the window's own copy of its layout, kept while it is open
};

// Print's layout path: a new viewer window filled with the bill and shown near `opener`;
// null when there was nothing to show.
frmRptAgentBill* printAgentBillLayout(const QString& billCode, QWidget* opener);
