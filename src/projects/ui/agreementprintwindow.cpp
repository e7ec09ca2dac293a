#include "projects/ui/agreementprintwindow.h"

#include "core/globals.h"
#include "core/ui/saveoutcome.h"
#include "projects/agreementprint.h"

using namespace projects;

frmRptAgreement::frmRptAgreement(QWidget* parent)
    : DocumentViewerWindow("frmRptAgreement", QStringLiteral("Agreement"), parent)
{
}

QString frmRptAgreement::layoutName() const { return kAgreementLayout; }

bool frmRptAgreement::SetData(const QString& strCode)
{
    m_code = strCode;
    return setForm();
}

Failure frmRptAgreement::fill()
{
    const AgreementFirm firm{g_strCompanyName, g_strAddress1, g_strAddress2, g_strCompanyDescription,
                             {g_strArchitecture1, g_strArchitecture2, g_strArchitecture3, g_strArchitecture4}};
    const Fetched<bool> filled = fillAgreementReport(g_cnnMain, m_code, firm, &Report);
    // A name that could not be read prints empty; the print still shows.
    const Failure outcome = filledOutcome(filled);
    if (!outcome.failed()) Report.setTitle(QStringLiteral("Agreement"));
    return outcome;
}

frmRptAgreement* printAgreement(const QString& code, QWidget* near)
{
    if (code.trimmed().isEmpty()) return nullptr;
    auto* w = new frmRptAgreement;
    if (!w->SetData(code)) {
        delete w;
        return nullptr;
    }
    showDocumentViewer(w, near);
    return w;
}
