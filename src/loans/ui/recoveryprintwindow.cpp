#include "loans/ui/recoveryprintwindow.h"

#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/childwindow.h"
#include "core/ui/saveoutcome.h"
#include "reports/ui/reportviewer.h"

#include <QVBoxLayout>

using namespace loans;

namespace {
const QString kProcedure = QStringLiteral("setForm");
}

RecoveryPrintWindow::RecoveryPrintWindow(const char* objectName, const QString& caption, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(caption);
    CRViewer91 = new reports::ReportViewer(this);
    CRViewer91->setObjectName(QStringLiteral("CRViewer91"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(CRViewer91);
}

bool RecoveryPrintWindow::setForm()
{
    if (m_blnFormSet) return true;
    QString error;
    if (!Report.load(recoveryLayoutName(print.reportType), &error)) {
        showError(0, error, kProcedure);
        return false;
    }
    useHindiFont(&Report, g_strHindiFontName);
    if (!fillRecoveryReport(g_cnnMain, print, &Report, &error)) {
        showError(db::kErrGeneral, error, kProcedure);
        return false;
    }
    Report.setOrientation(reports::Orientation::Portrait);
    Report.setTitle(print.subHeading);
    if (!CRViewer91->showReport(Report, &error)) {
        showError(0, error, kProcedure);
        return false;
    }
    m_blnFormSet = true;
    return true;
}

frmRptLoanNotice::frmRptLoanNotice(QWidget* parent) : RecoveryPrintWindow("frmRptLoanNotice", QStringLiteral("Notice"), parent) {}
frmRptLoanOrder::frmRptLoanOrder(QWidget* parent) : RecoveryPrintWindow("frmRptLoanOrder", QStringLiteral("Loan Order"), parent) {}
frmRptLoanWarrant::frmRptLoanWarrant(QWidget* parent)
    : RecoveryPrintWindow("frmRptLoanWarrant", QStringLiteral("Warrant"), parent)
{
}

RecoveryPrintWindow* openRecoveryPrint(const RecoveryPrint& print, QWidget* near)
{
    RecoveryPrintWindow* w = nullptr;
    switch (print.reportType) {
    case kLoanNotice: w = new frmRptLoanNotice; break;
    case kLoanOrder: w = new frmRptLoanOrder; break;
    case kLoanWarrant: w = new frmRptLoanWarrant; break;
    default: return nullptr;
    }
    w->print = print;
    if (!w->setForm()) {
        delete w;
        return nullptr;
    }
    showChildWindow(w, near);
    w->showMaximized();
    return w;
}

RecoveryPrintWindow* printRecoveryDocument(const QString& loanCode, int kind, const QDate& duesDate, QWidget* near)
{
    const Fetched<RecoveryAmounts> a = recoveryAmountsAt(g_cnnMain, g_strExhibitionCode, loanCode, duesDate);
    if (!a.ok()) {
        showFailure(a.failure);
        return nullptr;
    }
    const std::optional<RecoveryPrint> p =
        recoveryPrint(kind, Val(loanCode), g_strCompanyName, a.value, a.value.total(), duesDate);
    return p ? openRecoveryPrint(*p, near) : nullptr;
}
