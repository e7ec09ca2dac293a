/*
 * Wraps one report viewer in a window and takes a document through loading, preparing, filling and
 * showing, with a message and an early stop at the first step that fails. The window counts as set
 * only after the last step, so a failed call may be tried again. Derived windows supply the layout
 * name, the filling and the caption.
 */
#include "reports/ui/documentviewerwindow.h"

#include "core/db.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/childwindow.h"
#include "core/ui/saveoutcome.h"
#include "reports/ui/reportviewer.h"

#include <QVBoxLayout>

using boxes::named;

DocumentViewerWindow::DocumentViewerWindow(const char* objectName, const QString& caption, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(caption);
    CRViewer91 = named(new reports::ReportViewer(this), "CRViewer91");
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(CRViewer91);
}

bool DocumentViewerWindow::setForm()
{
    if (m_blnFormSet) return true;
    if (const Failure f = Report.load(layoutName())) {
        showFailure(numberedFailure(0, f.description, procedure()));
        return false;
    }
    prepare();
    if (const Failure f = fill()) {
        showFailure(f);
        return false;
    }
    QString error;
    if (!CRViewer91->showReport(Report, &error)) {
        showFailure(numberedFailure(0, error, procedure()));
        return false;
    }
    // Asked for only after the filling, so the caption can use what was read.
    setWindowTitle(shownCaption());
    m_blnFormSet = true;
    return true;
}

void showDocumentViewer(DocumentViewerWindow* window, QWidget* near)
{
    showChildWindow(window, near);
    window->showMaximized();
}

Failure DocumentViewerWindow::filledOutcome(const Fetched<bool>& filled) const
{
    // The value is tested before the failure because both can be present: true with a failure
    // means the document was found but a part of it was not read.
    if (!filled.value()) {
        if (!filled.ok()) return numberedFailure(db::kErrGeneral, filled.failure.description, procedure());
        return plainFailure(QStringLiteral("Nothing to print"));
    }
    if (!filled.ok()) showFailure(inProcedure(filled.failure, QStringLiteral("searchInConnection")));
    return {};
}
