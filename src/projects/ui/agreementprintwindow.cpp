/*
 * Shows one stored agreement in a report viewer: printAgreement creates the window, and fill loads
 * the report with the agreement and the firm's texts held in the globals.
 */
#include "projects/ui/agreementprintwindow.h"

#include "core/globals.h"
#include "core/ui/saveoutcome.h"
#include "projects/agreementprint.h"

using namespace projects;

frmRptAgreement::frmRptAgreement(const QString& code, QWidget* parent)
    : DocumentViewerWindow("frmRptAgreement", QStringLiteral("Agreement"), parent), m_code(code)
{
}

QString frmRptAgreement::layoutName() const { return kAgreementLayout; }

AgreementFirm projectPrintFirm()
{
    // Filled by position, and all members are texts, so a swapped pair would still compile and
    // print in the wrong place.
    return {g_strCompanyName, g_strAddress1, g_strAddress2, g_strCompanyDescription,
            {g_strArchitecture1, g_strArchitecture2, g_strArchitecture3, g_strArchitecture4}};
}

Failure frmRptAgreement::fill()
{
    const Fetched<bool> filled = fillAgreementReport(g_cnnMain, m_code, projectPrintFirm(), &Report);
    // A name that could not be read prints empty; the print still shows.
    const Failure outcome = filledOutcome(filled);
    if (!outcome.failed()) Report.setTitle(QStringLiteral("Agreement"));
    return outcome;
}

frmRptAgreement* printAgreement(const QString& code, QWidget* near)
{
    // A blank code returns before any window is created.
    return code.trimmed().isEmpty() ? nullptr : showFilled(new frmRptAgreement(code), near);
}
