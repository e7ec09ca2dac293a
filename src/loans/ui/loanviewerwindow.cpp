/*
 * Applies the user's Hindi font to the report and turns a fill's error text into a numbered
 * failure.
 */
#include "loans/ui/loanviewerwindow.h"

#include "core/db.h"
#include "core/globals.h"
#include "loans/borrowerprint.h"

void LoanViewerWindow::prepare() { loans::useHindiFont(&Report, g_strHindiFontName); }

Failure LoanViewerWindow::fillFailure(const QString& description)
{
    return numberedFailure(db::kErrGeneral, description, QStringLiteral("setForm"));
}
