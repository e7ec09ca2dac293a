/*
 * Shows one stored agent bill in a report viewer window. The layout is loaded, filled from the
 * database, titled and handed to the viewer, and each step runs only if the one before it
 * succeeded. The opening function shows the window only after all of them, and deletes it
 * otherwise.
 */
#include "trades/ui/agentbillviewer.h"

#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/childwindow.h"
#include "core/ui/navigation.h"
#include "core/ui/saveoutcome.h"
#include "printing/printreport.h"
#include "reports/ui/reportviewer.h"
#include "trades/agentbillprint.h"

#include <QVBoxLayout>

namespace {
const QString kProcedure = QStringLiteral("SetData");
}

frmRptAgentBill::frmRptAgentBill(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRptAgentBill"));
    setWindowTitle(QStringLiteral("Agent Bill"));
    CRViewer91 = new reports::ReportViewer(this);
    CRViewer91->setObjectName(QStringLiteral("CRViewer91"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(CRViewer91);
    resize(twipsToPixels(12000), twipsToPixels(8000));
}

bool frmRptAgentBill::SetData(const QString& strBillCode)
{
    // Loading comes first, because the fill below works on the loaded layout.
    if (const Failure f = Report.load(trades::kAgentBillLayout)) {
        showFailure(numberedFailure(0, f.description, kProcedure));
        return false;
    }
    const Fetched<trades::AgentBillFilled> filled =
        trades::fillAgentBill(g_cnnMain, strBillCode, trades::currentAgentBillFirm(), &Report);
    // The failure is tested before the value, so a failed read is not reported as a missing bill.
    if (!filled.ok()) {
        showFailure(numberedFailure(db::kErrGeneral, filled.failure.description, kProcedure));
        return false;
    }
    if (filled.value() == trades::AgentBillFilled::NotFound) {
        msgBox(printing::kNothingToPrint);
        return false;
    }
    // The number is read from the layout, so the title can be set only after the fill.
    Report.setTitle(QStringLiteral("Agent Bill ") + Report.text(QStringLiteral("InvNoText")));
    QString error;
    if (!CRViewer91->showReport(Report, &error)) {
        showError(0, error, kProcedure);
        return false;
    }
    return true;
}

frmRptAgentBill* printAgentBillLayout(const QString& billCode, QWidget* opener)
{
    if (billCode.trimmed().isEmpty()) return nullptr;
    auto* w = new frmRptAgentBill;
    if (!w->SetData(billCode)) {
        delete w;
        return nullptr;
    }
    showChildWindow(w, opener);
    return w;
}
