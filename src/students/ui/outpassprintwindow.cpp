#include "students/ui/outpassprintwindow.h"

#include "core/globals.h"
#include "core/ui/saveoutcome.h"
#include "students/outpassprint.h"

using namespace students;

frmRptStudentOutPass::frmRptStudentOutPass(QWidget* parent)
    : DocumentViewerWindow("frmRptStudentOutPass", QString(), parent)
{
}

QString frmRptStudentOutPass::layoutName() const { return kOutPassLayout; }

bool frmRptStudentOutPass::setForm(const QString& code)
{
    m_code = code;
    return DocumentViewerWindow::setForm();
}

Failure frmRptStudentOutPass::fill()
{
    const OutPassFirm firm{g_strCompanyName, g_strAddress1, g_strAddress2, g_strAddress3, g_strPhone1, g_strPhone2};
    const Fetched<bool> filled = fillOutPassReport(g_cnnMain, m_code, firm, {g_strUserCode, g_strYear, g_blnUseAsHostelSoftware}, &Report);
    // A student's class that could not be read prints empty; the pass still shows.
    return filledOutcome(filled);
}

frmRptStudentOutPass* printOutPass(const QString& code, QWidget* near)
{
    if (code.trimmed().isEmpty()) return nullptr;
    auto* w = new frmRptStudentOutPass;
    if (!w->setForm(code)) {
        delete w;
        return nullptr;
    }
    showDocumentViewer(w, near);
    return w;
}
