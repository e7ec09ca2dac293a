/*
 * Builds the common body of a loan report: a date range, its buttons, an optional picker and a
 * grid under title rows. Setup gives the picker's label, the window size and the button order,
 * while pickTable() and pickCondition() say what the picker lists. Keys typed into the picker pass
 * through eventFilter to the help list, and the chosen code is kept in a hidden box. layTitledGrid
 * cuts the grid back to its heading rows, so it has to run before data rows are added.
 */
#include "loans/ui/loanreportframe.h"

#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::named;

LoanReportFrame::LoanReportFrame(const Setup& setup, QWidget* parent) : QWidget(parent)
{
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    dtpDateFrom = named(new DateBox(this), "dtpDateFrom");
    dtpDateTo = named(new DateBox(this), "dtpDateTo");
    cmdShow = named(new QPushButton(QStringLiteral("&Show"), this), "cmdShow");
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    cmdPrint = named(new QPushButton(QStringLiteral("&Print"), this), "cmdPrint");
    lblLoanPurpose = named(new QLabel(QLatin1String(setup.pickerLabel), this), "lblLoanPurpose");
    txtLoanPurpose = named(new QLineEdit(this), "txtLoanPurpose");
    txtLoanPurposeCode = named(new QLineEdit(this), "txtLoanPurposeCode");
    msgItem = named(new FlexGrid(this), "msgItem");
    // The opener shows what its report offers.
    cmdPrint->setVisible(false);
    lblLoanPurpose->setVisible(false);
    txtLoanPurpose->setVisible(false);
    txtLoanPurposeCode->setVisible(false);
    boxes::noAutoDefault({cmdShow, cmdClose, cmdPrint});

    // The report reads; the user may select ranges and resize, never edit or sort.
    msgItem->setSelectionBehavior(QAbstractItemView::SelectItems);
    msgItem->setSelectionMode(QAbstractItemView::ExtendedSelection);
    msgItem->setAlternatingRowColors(false);
    msgItem->setWordWrap(false);
    msgItem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    msgItem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    connect(cmdShow, &QPushButton::clicked, this, [this] { cmdShow_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    boxes::closesChildWindow(this, cmdClose);
    txtLoanPurpose->installEventFilter(this);

    auto* top = new QHBoxLayout;
    top->addWidget(named(new QLabel(QStringLiteral("Date From:"), this), "SkinLabel2"));
    top->addWidget(dtpDateFrom);
    top->addSpacing(boxes::twips(225));
    top->addWidget(named(new QLabel(QStringLiteral("Date To:"), this), "SkinLabel3"));
    top->addWidget(dtpDateTo);
    top->addStretch(1);
    top->addWidget(cmdShow);
    // Both buttons join the row in either order. Print is still hidden at this point, and a Qt
    // layout gives a hidden widget no room, so no gap shows until the opener makes it visible.
    top->addWidget(setup.printBeforeClose ? cmdPrint : cmdClose);
    top->addWidget(setup.printBeforeClose ? cmdClose : cmdPrint);
    m_pickerLine = new QHBoxLayout;
    m_pickerLine->addWidget(lblLoanPurpose);
    m_pickerLine->addWidget(txtLoanPurpose);
    m_pickerLine->addStretch(1);
    dtpDateFrom->setMinimumWidth(boxes::twips(1455));
    dtpDateTo->setMinimumWidth(boxes::twips(1455));
    txtLoanPurpose->setMinimumWidth(boxes::twips(4215));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(m_pickerLine);
    layout->addWidget(msgItem, 1);
    m_ownSize = QSize(boxes::twips(setup.widthTwips), boxes::twips(setup.heightTwips));
    resize(m_ownSize);
}

// expandedTo takes the larger value for each side: a layout hint of 600 by 900 and an own size of
// 800 by 500 give 800 by 900. Whoever sizes the window by its hint therefore does not go below the
// size from Setup.
QSize LoanReportFrame::sizeHint() const { return QWidget::sizeHint().expandedTo(m_ownSize); }

void LoanReportFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window gets a show event each time it is shown again, so the loading goes through
    // m_loadOnce and is not done here directly.
    m_loadOnce.ensure();
}

void LoanReportFrame::layTitledGrid(const GridTitles& t)
{
    const int columns = int(t.headings.size());
    // The fixed counts drop to 0 before the grid is resized and are set again once the rows and
    // columns exist, so they do not exceed the grid's size on the way. Rows 0 to 2 carry the
    // titles, row 3 stays blank and row 4 holds the headings, so data starts at row 5.
    msgItem->setFixedCols(0);
    msgItem->setFixedRows(0);
    msgItem->setRows(5);
    msgItem->setCols(columns);
    msgItem->setFixedRows(5);
    msgItem->setFixedCols(1);
    msgItem->setMergeCells(FlexGrid::Merge::FixedOnly);
    for (int r = 0; r < 3; ++r) {
        msgItem->setMergeRow(r, true);
        // The title is repeated in each cell from column 1 so that the merged row can show it as
        // one wide cell. Alignment and font are then set on column 1, where that cell begins.
        for (int c = 1; c < columns; ++c) msgItem->setTextMatrix(r, c, t.titles.value(r));
        msgItem->setCellAlignment(r, 1, Qt::AlignCenter);
        msgItem->setCellFontSize(r, 1, r == 0 ? t.companyPoints : t.titlePoints);
        msgItem->setRowHeightOf(r, boxes::twips(550));
    }
    for (int r = 0; r < 4; ++r) msgItem->setTextMatrix(r, 0, QString());  // shaded, like every fixed cell
    for (int c = 1; c < columns; ++c) msgItem->setTextMatrix(3, c, QString());
    for (int c = 0; c < columns; ++c) {
        msgItem->setTextMatrix(4, c, t.headings[c]);
        // The headings decide the number of columns, so a shorter list of widths is allowed:
        // value() gives 0 past its end.
        msgItem->setColWidth(c, boxes::twips(t.widths.value(c)));
    }
    msgItem->widenToTexts(4, 1);  // no heading cut short
}

void LoanReportFrame::restGrid()
{
    msgItem->setRow(0);
    msgItem->setCol(0);
    // The selection is cleared last, so that moving the current cell to the top corner leaves
    // nothing marked.
    msgItem->clearSelection();
}

gridprint::Options LoanReportFrame::printOptions() { return {QString(), true, 500}; }

void LoanReportFrame::cmdPrint_Click()
{
    if (const Failure f = gridprint::printGridOnDefaultPrinter(*msgItem, printOptions())) showFailure(f);
}

void LoanReportFrame::txtLoanPurpose_KeyPress(int& keyAscii)
{
    showHelpList(keyAscii, pickTable(), txtLoanPurposeCode, txtLoanPurpose, QString(), pickCondition());
    // Without a code nothing has been picked, so the typed text goes as well.
    // txtLoanPurpose_Validate does the reverse when the box is left, which keeps a stale code from
    // outliving its name.
    if (txtLoanPurposeCode->text().trimmed().isEmpty()) txtLoanPurpose->clear();
}

void LoanReportFrame::txtLoanPurpose_Validate()
{
    if (txtLoanPurpose->text().trimmed().isEmpty()) txtLoanPurposeCode->clear();
}

bool LoanReportFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtLoanPurpose) {
        if (event->type() == QEvent::KeyPress) {
            int ascii = keyAsciiOf(static_cast<QKeyEvent*>(event));
            // Returning false lets the key go on to the line edit. The true further down stops it
            // there, so the box does not handle a key that the help list has already dealt with.
            if (ascii <= 0 || ascii == 9 || ascii == 27) return false;  // Tab moves on, Esc closes
            txtLoanPurpose_KeyPress(ascii);
            return true;
        }
        // Leaving the box is only observed: the event still goes on to the line edit, which needs
        // it for its own focus handling.
        if (event->type() == QEvent::FocusOut) txtLoanPurpose_Validate();
    }
    return QWidget::eventFilter(watched, event);
}
