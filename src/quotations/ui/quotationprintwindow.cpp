/*
 * Prints showroom quotations in two steps whose order matters: the user's report rows are written
 * first, then a viewer window fills its Report from them. Both steps use g_strUserCode, which ties
 * the window to the rows just written. When either step fails, the print functions return null and
 * no window is left behind.
 */
#include "quotations/ui/quotationprintwindow.h"

#include "core/db.h"
#include "core/globals.h"
#include "core/text.h"
#include "core/ui/saveoutcome.h"
#include "quotations/quotationprint.h"
#include "quotations/quotationreport.h"

using namespace quotations;

frmRptQuotation::frmRptQuotation(QWidget* parent)
    : DocumentViewerWindow("frmRptQuotation", QStringLiteral("Bill"), parent)
{
}

QString frmRptQuotation::layoutName() const { return kQuotationLayout; }

bool frmRptQuotation::SetData(const QString& strBillCode, bool blnSuppressGroup)
{
    // Both members are set before setForm(), because fill() takes no arguments and reads them from
    // here.
    m_code = strBillCode;
    m_suppressGroup = blnSuppressGroup;
    return setForm();
}

Failure frmRptQuotation::fill()
{
    const Fetched<bool> filled = fillQuotationReport(g_cnnMain, m_code.trimmed().toLongLong(), m_suppressGroup, g_strUserCode,
                                                     QuotationFirm::fromGlobals(), &Report);
    // The value may be read only once ok() has held. A failure goes up under the procedure's name,
    // a false value becomes the plain message, and an empty Failure means the report is filled.
    if (!filled.ok()) return inProcedure(filled.failure, procedure());
    if (!filled.value()) return plainFailure(QStringLiteral("Nothing to print"));
    return {};
}

frmRptQuotationMulti::frmRptQuotationMulti(QWidget* parent)
    : DocumentViewerWindow("frmRptQuotationMulti", QStringLiteral("Bill"), parent)
{
}

QString frmRptQuotationMulti::layoutName() const { return kQuotationMultiLayout; }

// Both arguments are ignored: fill() finds its rows by the user code alone.
bool frmRptQuotationMulti::SetData(const QString&, bool) { return setForm(); }

Failure frmRptQuotationMulti::fill()
{
    if (Failure f = fillQuotationMultiReport(g_cnnMain, g_strUserCode, QuotationFirm::fromGlobals(), &Report))
        return inProcedure(f, procedure());
    return {};
}

frmRptQuotation* printQuotation(const QString& code, bool suppressGroup, QWidget* near)
{
    if (code.trimmed().isEmpty()) return nullptr;
    if (Failure f = reportQuotation(g_cnnMain, code.trimmed().toLongLong(), suppressGroup, g_strUserCode)) {
        showFailure(f);
        return nullptr;
    }
    auto* w = new frmRptQuotation;
    // The window has no parent yet, so it must be deleted here when SetData answers false.
    if (!w->SetData(code, suppressGroup)) {
        delete w;
        return nullptr;
    }
    showDocumentViewer(w, near);
    return w;
}

frmRptQuotationMulti* printQuotations(const QVector<qint64>& codes, QWidget* near)
{
    if (Failure f = reportQuotationMulti(g_cnnMain, codes, g_strUserCode)) {
        showFailure(f);
        return nullptr;
    }
    auto* w = new frmRptQuotationMulti;
    if (!w->SetData()) {
        delete w;
        return nullptr;
    }
    showDocumentViewer(w, near);
    return w;
}
