/*
 * Shows one account's cash or bank book for a period and sends the same rows to print. showBook is
 * the path both buttons share: it wants an account code, lays out the empty grid, has the rows
 * built from the database and fills them in. Print then writes those rows under the user's code
 * and opens the listing. The connection and the user, company and exhibition codes come from
 * globals.
 */
#include "loans/ui/cashbankbookwindow.h"

#include "core/globals.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/saveoutcome.h"
#include "loans/cashbankbook.h"
#include "loans/recoverystatements.h"
#include "reports/ui/groupsubgrouplistingwindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>


using namespace loans;

frmLoanCashBankBook::frmLoanCashBankBook(QWidget* parent)
    : LoanReportFrame({.pickerLabel = "Cash / Bank :", .widthTwips = 10935}, parent)
{
    setObjectName(QStringLiteral("frmLoanCashBankBook"));
    chkShowOpeningBalance = new QCheckBox(QStringLiteral("Show Opening Balance"), this);
    chkShowOpeningBalance->setObjectName(QStringLiteral("chkShowOpeningBalance"));
    chkShowOpeningBalance->setChecked(true);
    chkShowOpeningBalance->setVisible(false);  // the View menu shows it
    pickerLine()->addWidget(chkShowOpeningBalance);
    // The book needs its account: the picker is always there.
    lblLoanPurpose->setVisible(true);
    txtLoanPurpose->setVisible(true);
    cmdPrint->setVisible(true);
}

void frmLoanCashBankBook::formLoad()
{
    const StatementPeriod p = defaultStatementPeriod(StatementKind::CashBankBook, QDate(), g_dtDateFrom, g_dtDateTo);
    dtpDateFrom->setDate(p.from);
    dtpDateTo->setDate(p.to);
    setGrid();
}

void frmLoanCashBankBook::setGrid()
{
    GridTitles t{cashBankBookTitles(g_strCompanyName, txtLoanPurpose->text(), dtpDateFrom->date(), dtpDateTo->date()),
                 cashBankBookHeadings(), cashBankBookWidths(), 16, 12};
    layTitledGrid(t);
    for (int c = 3; c <= 5; ++c) msgItem->setCellAlignment(4, c, Qt::AlignRight | Qt::AlignVCenter);
}

bool frmLoanCashBankBook::crptLoanCashBankBook(double cashBankCode, QVector<CashBookRow>* rows)
{
    CashBankBookInput in;
    in.accountCode = numberText(cashBankCode);
    in.from = dtpDateFrom->date();
    in.to = dtpDateTo->date();
    in.showOpeningBalance = chkShowOpeningBalance->isChecked();
    in.exhibitionCode = g_strExhibitionCode;
    in.userCode = g_strUserCode;
    in.companyCode = g_strCompanyCode;
    Fetched<QVector<CashBookRow>> built = cashBankBookRows(g_cnnMain, in);
    if (!built.ok()) showFailure(built.failure);
    *rows = std::move(built.value());
    // The rows are handed over on a failure too, so a caller must go by the return value and not
    // by what is in them.
    return built.ok();
}

void frmLoanCashBankBook::fillGrid(const QVector<CashBookRow>& rows)
{
    const CashBookGrid g = cashBankBookGrid(rows);
    // An empty book keeps the bare layout, without a Total row.
    if (g.rows.isEmpty()) return;
    const int first = msgItem->rows();
    // One row more than the book has, for the Total: with 6 rows laid out and 10 in the book the
    // grid grows to 17, the book takes rows 6 to 15 and the Total row 16.
    msgItem->setRows(first + int(g.rows.size()) + 1);
    msgItem->setTextRows(first, g.rows);
    const int total = msgItem->rows() - 1;
    msgItem->setTextRows(total, {g.total});
    for (int c = 2; c <= 5; ++c) msgItem->setCellFontBold(total, c, true);
    restGrid();
}

bool frmLoanCashBankBook::showBook(QVector<CashBookRow>* rows)
{
    // The code box decides, not the name shown beside it.
    if (txtLoanPurposeCode->text().trimmed().isEmpty()) {
        msgBox(QStringLiteral("Select Cash / Bank Account"));
        return false;
    }
    // Laid out before the rows are built, so a failed book leaves an empty grid under the new
    // titles.
    setGrid();
    QVector<CashBookRow> built;
    if (!crptLoanCashBankBook(Val(txtLoanPurposeCode->text()), &built)) return false;
    fillGrid(built);
    // Only after fillGrid, since the move empties the local list.
    if (rows) *rows = std::move(built);
    return true;
}

void frmLoanCashBankBook::cmdPrint_Click()
{
    QVector<CashBookRow> rows;
    if (!showBook(&rows)) return;
    // The listing reads the book from the user's report rows.
    const Fetched<int> written = writeCashBankBook(g_cnnMain, rows, g_strUserCode);
    if (!written.ok()) {
        showFailure(written.failure);
        return;
    }
    // Needs the rows written above; a failure in either step ends here and no listing opens.
    if (const Failure f = prepareCashBankBookPrint(g_cnnMain, g_strUserCode)) {
        showFailure(f);
        return;
    }
    reports::ui::openGroupSubGroupListing(
        kReportCashBankBook, cashBankBookSubHeading(txtLoanPurpose->text(), dtpDateFrom->date(), dtpDateTo->date()),
        parentWidget());
}
