/*
 * Produces the progress report in two database steps: the first writes the user's report rows for
 * the chosen period and purpose, the second reads them back by user code alone. Show lays out the
 * grid, writes the rows and then fills the grid from them. A failed write ends the run, since the
 * read could not tell rows of an earlier period from those just asked for.
 */
#include "loans/ui/progressreportwindow.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/saveoutcome.h"
#include "loans/progressreport.h"
#include "loans/recoverystatements.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace loans;

frmLoanMonthlyProgressReport::frmLoanMonthlyProgressReport(QWidget* parent)
    : LoanReportFrame({.pickerLabel = "Loan Purpose :", .widthTwips = 16155, .heightTwips = 8430}, parent)
{
    setObjectName(QStringLiteral("frmLoanMonthlyProgressReport"));
    // The report narrows to a category of its own choosing; it has no Print.
    lblLoanPurpose->setVisible(true);
    txtLoanPurpose->setVisible(true);
}

void frmLoanMonthlyProgressReport::formLoad()
{
    const StatementPeriod p = defaultStatementPeriod(StatementKind::MonthlyProgress, Clock::today(), g_dtDateFrom,
                                                     g_dtDateTo);
    dtpDateFrom->setDate(p.from);
    dtpDateTo->setDate(p.to);
    setGrid();
}

void frmLoanMonthlyProgressReport::setGrid()
{
    // The last two numbers are the company and title point sizes, replacing the frame's 25 and 20.
    layTitledGrid({progressTitles(g_strCompanyName, txtLoanPurpose->text(), dtpDateFrom->date(), dtpDateTo->date()),
                   progressHeadings(), progressWidths(), 16, 12});
}

bool frmLoanMonthlyProgressReport::crptLoanMonthlyProgressReport()
{
    // The loans:: prefix is needed: inside this class the bare name finds this method, not the
    // function that does the work.
    const Fetched<int> written = loans::crptLoanMonthlyProgressReport(
        g_cnnMain, {g_strUserCode, g_dtDateFrom, dtpDateFrom->date(), dtpDateTo->date(), txtLoanPurposeCode->text()});
    if (!written.ok()) showFailure(written.failure);
    return written.ok();
}

void frmLoanMonthlyProgressReport::fillGrid()
{
    const LoanList list = progressGrid(g_cnnMain, g_strUserCode);
    // Returns before a row is added, so the grid keeps just its headings.
    if (list.failure) {
        showFailure(list.failure);
        return;
    }
    const int first = msgItem->rows();
    // The extra row is for the totals and is there even without loans: with 5 fixed rows and no
    // loans, it is row 5.
    msgItem->setRows(first + int(list.rows.size()) + 1);
    // value(c) gives an empty text where a line has fewer cells than the grid has columns.
    for (int i = 0; i < list.rows.size(); ++i)
        for (int c = 0; c < kProgressColumns; ++c) msgItem->setTextMatrix(first + i, c, list.rows[i].value(c));
    for (int c = 0; c < kProgressColumns; ++c) msgItem->setTextMatrix(msgItem->rows() - 1, c, list.totals.value(c));
    restGrid();
}

void frmLoanMonthlyProgressReport::cmdShow_Click()
{
    setGrid();
    if (crptLoanMonthlyProgressReport()) fillGrid();
}
