/*
 * Searches the income and expense vouchers for one text and lists the hits in a grid, from which a
 * double-click opens the voucher. A click on Search first empties the grid and then fills it,
 * because the search only appends rows. Opening a voucher reads the kind and the hidden code back
 * from the cells of the current row, so the rows that foundGridRows builds must keep the column
 * order declared here.
 */
#include "accounts/ui/searchincomeexpensewindow.h"

#include "accounts/incomeexpensestore.h"
#include "accounts/ui/incomeexpenseswindow.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/childwindow.h"
#include "core/ui/flexgrid.h"
#include "core/ui/saveoutcome.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace accounts;

namespace {

// The captions in setGridLayout and the widths in kWidths are indexed by these same column
// numbers, so a new or moved column must change in all three places. A width of 0 marks a column
// as hidden.
enum FoundCol { SNCol = 0, KindCol = 1, DescriptionCol = 4, CodeCol = 6, kFoundColumns = 7 };
const int kWidths[] = {600, 1000, 1000, 1000, 8500, 1000, 0};

// The short columns grow to show their caption and texts whole; the description keeps
// its width and the hidden Code stays hidden.
void fitColumns(FlexGrid* grid)
{
    for (int c = 0; c < kFoundColumns; ++c) {
        if (c == DescriptionCol || kWidths[c] == 0) continue;
        grid->resizeColumnToContents(c);
        // The width in kWidths is a lower limit. A column whose contents need 50 asks for 54 and
        // gets the larger of 54 and its converted kWidths value.
        grid->setColWidth(c, std::max(grid->colWidth(c) + 4, boxes::twips(kWidths[c])));
    }
}

}  // namespace

frmSearchIncomeExpense::frmSearchIncomeExpense(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSearchIncomeExpense"));
    // The doubled ampersand of the caption stands for one "&" (a title shows it as typed).
    setWindowTitle(QStringLiteral("Search Income & Expense"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cmdShow = new QPushButton(QStringLiteral("&Search"), this);
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    msgItem = new FlexGrid(this);
    msgItem->setObjectName(QStringLiteral("msgItem"));
    msgItem->setFixedRows(1);
    // The order matters: without the reset, the hits of a second search would be added below those
    // of the first.
    connect(cmdShow, &QPushButton::clicked, this, [this] {
        setGridLayout();
        searchIncomeExpense();
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { boxes::closeChildWindow(this); });
    connect(msgItem, &QTableWidget::cellDoubleClicked, this, [this] { openCurrentRow(); });

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Search :"), this));
    top->addWidget(txtSearch, 1);
    top->addSpacing(boxes::twips(1500));
    top->addWidget(cmdShow);
    top->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(msgItem, 1);
    // Runs once here so that the captions stand in the grid before the first search; the grid must
    // already exist.
    setGridLayout();
    setMinimumSize(boxes::twips(14355), boxes::twips(7425));
}

void frmSearchIncomeExpense::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_loadOnce.ensure();
}

void frmSearchIncomeExpense::setGridLayout()
{
    msgItem->clearRows();
    msgItem->setCols(kFoundColumns);
    const QString captions[] = {QStringLiteral("SN"),     QStringLiteral("Inc. / Exp."), QStringLiteral("No."),
                                QStringLiteral("Date"),   QStringLiteral("Description"), QStringLiteral("Amount"),
                                QString()};
    for (int c = 0; c < kFoundColumns; ++c) {
        msgItem->setTextMatrix(0, c, captions[c]);
        msgItem->setColWidth(c, boxes::twips(kWidths[c]));
    }
    fitColumns(msgItem);
}

void frmSearchIncomeExpense::searchIncomeExpense()
{
    // The box shows the text as it was searched: without blanks around it.
    if (!txtSearch->text().trimmed().isEmpty()) txtSearch->setText(txtSearch->text().trimmed());
    // A box with nothing but blanks is not rewritten by the line above, so its text goes into the
    // search as typed.
    const IncomeExpenseFound found = shownValue(accounts::searchIncomeExpense(g_cnnMain, txtSearch->text()));
    for (const QStringList& row : foundGridRows(found)) msgItem->addRow(row);
    fitColumns(msgItem);
    // Leaves no cell current after the fill, so no hit counts as chosen until the user picks one.
    msgItem->setCurrentCell(-1, -1);
}

frmIncomeExpenses* frmSearchIncomeExpense::openCurrentRow()
{
    const int row = msgItem->row();
    // Row 0 holds the captions, so the first hit is row 1.
    if (row < 1) return nullptr;
    const QString kind = msgItem->textMatrix(row, KindCol).toUpper();
    if (kind != QLatin1String("INCOME") && kind != QLatin1String("EXPENSE")) return nullptr;
    auto* window = new frmIncomeExpenses;
    // The kind comes first: the window chooses its tables when it loads.
    window->m_blnIsIncome = kind == QLatin1String("INCOME");
    // The code comes from the zero-width column, which is in the grid only for this call. The
    // detail is loaded before the window is shown.
    window->getDetail(msgItem->textMatrix(row, CodeCol));
    showChildWindow(window, this);
    return window;
}
