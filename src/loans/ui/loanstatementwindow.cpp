/*
 * Runs two statements through one window class: the kind fixed at construction picks the default
 * period, the grid layout and the fill. input() reads the boxes afresh for the layout and again
 * for the fill, so the titles and rows of one Show describe the same period and purpose. The
 * layout has to come before the rows, because showRows appends below whatever the grid already
 * holds.
 */
#include "loans/ui/loanstatementwindow.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/saveoutcome.h"

#include <QApplication>
#include <QLineEdit>

using namespace loans;

LoanStatementWindow::LoanStatementWindow(StatementKind kind, QWidget* parent)
    : LoanReportFrame({}, parent), m_kind(kind)
{
}

void LoanStatementWindow::formLoad()
{
    const StatementPeriod p = defaultStatementPeriod(m_kind, Clock::today(), g_dtDateFrom, g_dtDateTo);
    dtpDateFrom->setDate(p.from);
    dtpDateTo->setDate(p.to);
    // The dates must be in their boxes by now, as the layout reads them back through input().
    layoutGrid();
}

StatementInput LoanStatementWindow::input() const
{
    return {g_strExhibitionCode, dtpDateFrom->date(), dtpDateTo->date(), txtLoanPurposeCode->text(),
            txtLoanPurpose->text(), g_strCompanyName};
}

void LoanStatementWindow::layoutGrid()
{
    const StatementLayout l =
        m_kind == StatementKind::MonthlyRecovery ? layoutMRSGrid(input()) : layoutDCBGrid(input());
    layTitledGrid({l.titles, l.headings, l.widths});
}

void LoanStatementWindow::cmdShow_Click()
{
    layoutGrid();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const LoanList list = m_kind == StatementKind::MonthlyRecovery ? fillMRSStatement(g_cnnMain, input())
                                                                    : fillDCBStatement(g_cnnMain, input());
    // A failed run comes through here too, so its rows are on the grid before the message, which
    // waits until the normal cursor is back.
    showRows(list);
    QApplication::restoreOverrideCursor();
    if (list.failure) showFailure(list.failure);
}

void LoanStatementWindow::showRows(const LoanList& list)
{
    // With 5 fixed rows, 3 loans and totals, the loans take rows 5 to 7 and the totals row 8.
    const int first = msgItem->rows();
    const bool totals = !list.failure && !list.totals.isEmpty();
    msgItem->setRows(first + int(list.rows.size()) + (totals ? 1 : 0));
    for (int i = 0; i < list.rows.size(); ++i)
        for (int c = 0; c < list.rows[i].size() && c < msgItem->cols(); ++c)
            msgItem->setTextMatrix(first + i, c, list.rows[i][c]);
    if (totals) {
        const int row = msgItem->rows() - 1;
        for (int c = 0; c < list.totals.size() && c < msgItem->cols(); ++c) msgItem->setTextMatrix(row, c, list.totals[c]);
        for (int c : list.totalColumns) msgItem->setCellFontBold(row, c, true);
    }
    restGrid();
}

frmViewDCB::frmViewDCB(QWidget* parent) : LoanStatementWindow(StatementKind::DemandCollectionBalance, parent)
{
    setObjectName(QStringLiteral("frmViewDCB"));
}

frmViewMRS::frmViewMRS(QWidget* parent) : LoanStatementWindow(StatementKind::MonthlyRecovery, parent)
{
    setObjectName(QStringLiteral("frmViewMRS"));
}
