/*
 * Opens the print window of a loan notice, order or warrant. printRecoveryDocument works out the
 * dues at a date, makes a print record of them and hands it to openRecoveryPrint, which picks the
 * window class by report type. The window's layout name and its fill both read that record, so it
 * has to be set before the window is filled and shown.
 */
#include "loans/ui/recoveryprintwindow.h"

#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/saveoutcome.h"

using namespace loans;

RecoveryPrintWindow::RecoveryPrintWindow(const char* objectName, const QString& caption, const QString& shown,
                                         QWidget* parent)
    : LoanViewerWindow(objectName, caption, parent), m_shown(shown)
{
}

QString RecoveryPrintWindow::layoutName() const { return recoveryLayoutName(print.reportType); }

Failure RecoveryPrintWindow::fill()
{
    // A failed fill returns before the orientation and title are set, and passes on just the
    // description, renumbered by fillFailure.
    if (const Failure filled = fillRecoveryReport(g_cnnMain, print, &Report); filled.failed())
        return fillFailure(filled.description);
    Report.setOrientation(reports::Orientation::Portrait);
    Report.setTitle(print.subHeading);
    return {};
}

frmRptLoanNotice::frmRptLoanNotice(QWidget* parent)
    : RecoveryPrintWindow("frmRptLoanNotice", QStringLiteral("Loan Notice"), QStringLiteral("Notice"), parent)
{
}

frmRptLoanOrder::frmRptLoanOrder(QWidget* parent)
    : RecoveryPrintWindow("frmRptLoanOrder", QStringLiteral("Loan Order"), QStringLiteral("Loan Order"), parent)
{
}

frmRptLoanWarrant::frmRptLoanWarrant(QWidget* parent)
    : RecoveryPrintWindow("frmRptLoanWarrant", QStringLiteral("Loan Warrant"), QStringLiteral("Warrant"), parent)
{
}

RecoveryPrintWindow* openRecoveryPrint(const RecoveryPrint& print, QWidget* near)
{
    RecoveryPrintWindow* w = nullptr;
    switch (print.reportType) {
    case kLoanNotice: w = new frmRptLoanNotice; break;
    case kLoanOrder: w = new frmRptLoanOrder; break;
    case kLoanWarrant: w = new frmRptLoanWarrant; break;
    // An unknown type leaves before a window is made, so there is nothing to free.
    default: return nullptr;
    }
    // Must come before showFilled: until then the window's record is a default one.
    w->print = print;
    return showFilled(w, near);
}

RecoveryPrintWindow* printRecoveryDocument(const QString& loanCode, int kind, const QDate& duesDate, QWidget* near)
{
    const Fetched<RecoveryAmounts> a = recoveryAmountsAt(g_cnnMain, g_strExhibitionCode, loanCode, duesDate);
    if (!a.ok()) {
        showFailure(a.failure);
        return nullptr;
    }
    // Nothing due stops a known kind with a message. A kind that recoveryKindInfo does not know
    // gets no message and goes on to recoveryPrint, whose empty result ends in a null pointer
    // below.
    if (a.value().nothingDue() && recoveryKindInfo(kind)) {
        msgBox(nothingDueText(duesDate));
        return nullptr;
    }
    const std::optional<RecoveryPrint> p =
        recoveryPrint(kind, Val(loanCode), g_strCompanyName, a.value(), a.value().total(), duesDate);
    return p ? openRecoveryPrint(*p, near) : nullptr;
}
