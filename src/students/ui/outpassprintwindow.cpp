/*
 * Shows one out-pass in a report viewer: printOutPass opens the window, and its fill loads the
 * pass by code and puts it into the report with the firm's details.
 */
#include "students/ui/outpassprintwindow.h"

#include "core/globals.h"
#include "core/ui/saveoutcome.h"
#include "students/outpassprint.h"

using namespace students;

frmRptStudentOutPass::frmRptStudentOutPass(const QString& code, QWidget* parent)
    : DocumentViewerWindow("frmRptStudentOutPass", QString(), parent), m_code(code)
{
}

QString frmRptStudentOutPass::layoutName() const { return kOutPassLayout; }

Failure frmRptStudentOutPass::fill()
{
    const OutPassFirm firm{g_strCompanyName, g_strAddress1, g_strAddress2, g_strAddress3, g_strPhone1, g_strPhone2};
    const Fetched<bool> filled = fillOutPassReport(g_cnnMain, m_code, firm, {g_strUserCode, g_strYear, g_blnUseAsHostelSoftware}, &Report);
    // A student's class that could not be read prints empty; the pass still shows.
    return filledOutcome(filled);
}

frmRptStudentOutPass* printOutPass(const QString& code, QWidget* near)
{
    // A blank code is turned away before a window is built; other codes go on untrimmed.
    return code.trimmed().isEmpty() ? nullptr : showFilled(new frmRptStudentOutPass(code), near);
}
