#include "loans/ui/loanstatementwindow.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

using namespace loans;

LoanStatementWindow::LoanStatementWindow(StatementKind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    dtpDateFrom = static_cast<DateBox*>(named(new DateBox(this), "dtpDateFrom"));
    dtpDateTo = static_cast<DateBox*>(named(new DateBox(this), "dtpDateTo"));
    cmdShow = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("&Show"), this), "cmdShow"));
    cmdClose = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose"));
    cmdPrint = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("&Print"), this), "cmdPrint"));
    lblLoanPurpose = static_cast<QLabel*>(named(new QLabel(QStringLiteral("Loan Purpose:"), this), "lblLoanPurpose"));
    txtLoanPurpose = static_cast<QLineEdit*>(named(new QLineEdit(this), "txtLoanPurpose"));
    txtLoanPurposeCode = static_cast<QLineEdit*>(named(new QLineEdit(this), "txtLoanPurposeCode"));
    msgItem = static_cast<FlexGrid*>(named(new FlexGrid(this), "msgItem"));
    // The opener shows what its statement offers.
    cmdPrint->setVisible(false);
    lblLoanPurpose->setVisible(false);
    txtLoanPurpose->setVisible(false);
    txtLoanPurposeCode->setVisible(false);
    boxes::noAutoDefault({cmdShow, cmdClose, cmdPrint});

    msgItem->setSelectionBehavior(QAbstractItemView::SelectItems);
    msgItem->setSelectionMode(QAbstractItemView::ExtendedSelection);
    msgItem->setAlternatingRowColors(false);
    msgItem->setWordWrap(false);
    msgItem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    msgItem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    connect(cmdShow, &QPushButton::clicked, this, [this] { cmdShow_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { boxes::closeChildWindow(this); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, cmdClose, &QPushButton::click);
    txtLoanPurpose->installEventFilter(this);

    auto* top = new QHBoxLayout;
    top->addWidget(named(new QLabel(QStringLiteral("Date From:"), this), "SkinLabel2"));
    top->addWidget(dtpDateFrom);
    top->addSpacing(boxes::twips(225));
    top->addWidget(named(new QLabel(QStringLiteral("Date To:"), this), "SkinLabel3"));
    top->addWidget(dtpDateTo);
    top->addStretch(1);
    top->addWidget(cmdShow);
    top->addWidget(cmdPrint);
    top->addWidget(cmdClose);
    auto* picker = new QHBoxLayout;
    picker->addWidget(lblLoanPurpose);
    picker->addWidget(txtLoanPurpose);
    picker->addStretch(1);
    dtpDateFrom->setMinimumWidth(boxes::twips(1455));
    dtpDateTo->setMinimumWidth(boxes::twips(1455));
    txtLoanPurpose->setMinimumWidth(boxes::twips(4215));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(picker);
    layout->addWidget(msgItem, 1);
    resize(boxes::twips(15555), boxes::twips(7335));
}

void LoanStatementWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_loaded) return;
    formLoad();
    boxes::centreInParent(this);
}

void LoanStatementWindow::formLoad()
{
    m_loaded = true;
    const StatementPeriod p = defaultStatementPeriod(m_kind, Clock::today(), g_dtDateFrom, g_dtDateTo);
    dtpDateFrom->setDate(p.from);
    dtpDateTo->setDate(p.to);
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
    const int columns = int(l.headings.size());
    msgItem->setFixedCols(0);
    msgItem->setFixedRows(0);
    msgItem->setRows(kStatementFixedRows);
    msgItem->setCols(columns);
    msgItem->setFixedRows(kStatementFixedRows);
    msgItem->setFixedCols(1);
    msgItem->setMergeCells(FlexGrid::Merge::FixedOnly);
    for (int r = 0; r < kStatementTitleRows; ++r) {
        msgItem->setMergeRow(r, true);
        for (int c = 1; c < columns; ++c) msgItem->setTextMatrix(r, c, l.titles[r]);
        msgItem->setCellAlignment(r, 1, Qt::AlignCenter);
        msgItem->setCellFontSize(r, 1, r == 0 ? 25 : 20);
        msgItem->setRowHeightOf(r, boxes::twips(550));
    }
    for (int r = 0; r < 4; ++r) msgItem->setTextMatrix(r, 0, QString());
    for (int c = 1; c < columns; ++c) msgItem->setTextMatrix(3, c, QString());
    for (int c = 0; c < columns; ++c) {
        msgItem->setTextMatrix(4, c, l.headings[c]);
        msgItem->setColWidth(c, boxes::twips(l.widths[c]));
    }
}

void LoanStatementWindow::cmdShow_Click()
{
    layoutGrid();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const LoanList list = m_kind == StatementKind::MonthlyRecovery ? fillMRSStatement(g_cnnMain, input())
                                                                    : fillDCBStatement(g_cnnMain, input());
    showRows(list);
    QApplication::restoreOverrideCursor();
    if (list.failure) showFailure(list.failure);
}

void LoanStatementWindow::showRows(const LoanList& list)
{
    const int first = msgItem->rows();
    // A statement stopped by a failure keeps its rows and has no Total row.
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
    msgItem->setRow(0);
    msgItem->setCol(0);
    msgItem->clearSelection();
}

gridprint::Options LoanStatementWindow::printOptions() { return {QString(), true, 500}; }

void LoanStatementWindow::cmdPrint_Click()
{
    if (const Failure f = gridprint::printGridOnDefaultPrinter(*msgItem, printOptions())) showFailure(f);
}

void LoanStatementWindow::txtLoanPurpose_KeyPress(int& keyAscii)
{
    showHelpList(keyAscii, QStringLiteral("MLoanCategory"), txtLoanPurposeCode, txtLoanPurpose);
    if (txtLoanPurposeCode->text().trimmed().isEmpty()) txtLoanPurpose->clear();
}

void LoanStatementWindow::txtLoanPurpose_Validate()
{
    if (txtLoanPurpose->text().trimmed().isEmpty()) txtLoanPurposeCode->clear();
}

bool LoanStatementWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtLoanPurpose) {
        if (event->type() == QEvent::KeyPress) {
            int ascii = keyAsciiOf(static_cast<QKeyEvent*>(event));
            if (ascii <= 0 || ascii == 9 || ascii == 27) return false;  // Tab moves on, Esc closes
            txtLoanPurpose_KeyPress(ascii);
            return true;
        }
        if (event->type() == QEvent::FocusOut) txtLoanPurpose_Validate();
    }
    return QWidget::eventFilter(watched, event);
}

frmViewDCB::frmViewDCB(QWidget* parent) : LoanStatementWindow(StatementKind::DemandCollectionBalance, parent)
{
    setObjectName(QStringLiteral("frmViewDCB"));
}

frmViewMRS::frmViewMRS(QWidget* parent) : LoanStatementWindow(StatementKind::MonthlyRecovery, parent)
{
    setObjectName(QStringLiteral("frmViewMRS"));
}
