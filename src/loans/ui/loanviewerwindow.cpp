#include "loans/ui/loanviewerwindow.h"

#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/childwindow.h"
#include "core/ui/saveoutcome.h"
#include "loans/recoveryprint.h"
#include "reports/ui/reportviewer.h"

#include <QVBoxLayout>

namespace {
const QString kProcedure = QStringLiteral("setForm");
}

LoanViewerWindow::LoanViewerWindow(const char* objectName, const QString& caption, QWidget* parent) : QWidget(parent)
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(caption);
    CRViewer91 = new reports::ReportViewer(this);
    CRViewer91->setObjectName(QStringLiteral("CRViewer91"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(CRViewer91);
}

bool LoanViewerWindow::setForm()
{
    if (m_blnFormSet) return true;
    if (const Failure f = Report.load(layoutName())) {
        showFailure(numberedFailure(0, f.description, kProcedure));
        return false;
    }
    QString error;
    loans::useHindiFont(&Report, g_strHindiFontName);
    if (!fill(&error)) {
        showError(db::kErrGeneral, error, kProcedure);
        return false;
    }
    if (!CRViewer91->showReport(Report, &error)) {
        showError(0, error, kProcedure);
        return false;
    }
    setWindowTitle(shownCaption());
    m_blnFormSet = true;
    return true;
}

void showLoanViewer(LoanViewerWindow* window, QWidget* near)
{
    showChildWindow(window, near);
    window->showMaximized();
}
