/*
 * Builds the loan search window and lists the loans that match the name, father's or husband's
 * name and address typed in. Show lays the grid out again, which drops the earlier lines, and then
 * searches. searchLoan itself only appends below the rows already there, so it relies on
 * setGridLayout having run just before it; called twice alone, it would stack both results.
 */
#include "loans/ui/searchloanwindow.h"

#include "core/globals.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"
#include "core/ui/saveoutcome.h"
#include "core/ui/searchparts.h"
#include "loans/loanlists.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Captions and widths in twips.
const QVector<QPair<QString, int>> kHeadings = {
    {"SN", 600},        {"Loan No", 1000}, {"Name", 2000},       {"F/H Name", 2000}, {"Address", 3000},
    {"Amount", 1000},   {"Dt. Of Bond", 1000}, {"Dt. Disb.", 1000}, {"ROI", 600},     {"Repy. Met.", 1000},
    {"Due Date", 1000}, {"Purpose", 1200}, {"Close Dt.", 1200}};

}  // namespace

frmSearchLoan::frmSearchLoan(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSearchLoan"));
    setWindowTitle(QStringLiteral("Search"));
    // Takes out two title bar buttons and keeps the other flags. Changing the flags hides a widget
    // that is already visible, so this belongs before the first show.
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const auto box = [this](const char* name) {
        QLineEdit* b = boxes::named(new QLineEdit(this), name);
        b->setMinimumWidth(boxes::twips(4215));
        return b;
    };
    txtName = box("txtName");
    txtFHName = box("txtFHName");
    txtAddress = box("txtAddress");
    const SearchParts parts = searchParts(this);
    cmdShow = parts.show;
    cmdClose = parts.close;
    msgItem = parts.grid;
    connect(cmdShow, &QPushButton::clicked, this, [this] {
        setGridLayout();
        searchLoan();
    });

    auto* boxesForm = new QFormLayout;
    boxesForm->addRow(QStringLiteral("Name :"), txtName);
    boxesForm->addRow(QStringLiteral("F/H Name :"), txtFHName);
    boxesForm->addRow(QStringLiteral("Address :"), txtAddress);
    auto* top = new QHBoxLayout;
    top->addLayout(boxesForm);
    top->addStretch(1);
    auto* buttons = new QVBoxLayout;
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(cmdShow);
    buttonRow->addWidget(cmdClose);
    buttons->addLayout(buttonRow);
    buttons->addStretch(1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(msgItem, 1);
    // Gives the grid its headings before a first search is made.
    setGridLayout();
    resize(boxes::twips(15420), boxes::twips(7335));
}

void frmSearchLoan::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Centring waits for the show event, when the window is about to appear in its parent, and
    // goes through m_loadOnce so that later shows do not repeat it.
    m_loadOnce.ensure();
}

void frmSearchLoan::setGridLayout()
{
    // The heading row stays the grid's column headings, found lines or none.
    msgItem->setFixedCols(0);
    layOutColumns(msgItem, kHeadings);
}

void frmSearchLoan::searchLoan()
{
    // The trimmed text goes back into the box, so " Ram " is both shown and searched as "Ram". A
    // box holding only spaces is left as it is.
    for (QLineEdit* b : {txtName, txtFHName, txtAddress})
        if (!b->text().trimmed().isEmpty()) b->setText(b->text().trimmed());
    const loans::LoanSearchResult found =
        loans::searchLoans(g_cnnMain, {txtName->text(), txtFHName->text(), txtAddress->text()});
    // With one heading row and 4 found lines, the lines take rows 1 to 4.
    const int first = msgItem->rows();
    msgItem->setRows(first + int(found.rows.size()));
    // Cells are not checked against the column count here, so a found line must hold no more cells
    // than there are headings.
    for (int i = 0; i < found.rows.size(); ++i)
        for (int c = 0; c < found.rows[i].size(); ++c) msgItem->setTextMatrix(first + i, c, found.rows[i][c]);
    msgItem->widenToTexts(first, 500);  // dates and amounts shown whole
    // The SN column becomes fixed only now; the next layout sets it back to none before the
    // headings are laid.
    msgItem->setFixedCols(1);
    msgItem->setRow(0);
    msgItem->setCol(0);
    // Comes last, so lines returned along with a failure are already listed behind the message.
    if (found.failure) showFailure(found.failure);
}
