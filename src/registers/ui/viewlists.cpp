/*
 * Supplies what the register list windows share: a base window with the party box, dates, buttons
 * and grid, and free functions that pick a party, fill a grid and export it. A derived window
 * constructs the base, lays the controls out and then calls connectControls, after which clicks
 * reach its own cmdShow_Click, msgItem_DblClick and exportToExcelFile. The party is held twice, as
 * a visible name and a hidden code, and the pick list and the event filter keep the two in step.
 * For an export, snapshotOf copies the grid into plain data from which the workbook is written.
 */
#include "registers/ui/viewlists.h"

#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/saveoutcome.h"
#include "core/sheets/xlsxwriter.h"
#include "core/clock.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/opendocument.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using boxes::named;

namespace {

QPushButton* button(const char* name, const char* caption, QWidget* parent)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(boxes::twips(1095));
    return b;
}

DateBox* dateBox(const char* name, QWidget* parent)
{
    auto* d = new DateBox(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);  // as wide as a whole date
    d->setDate(Clock::today());
    return d;
}

}  // namespace

ViewListWindow::ViewListWindow(QWidget* parent) : QWidget(parent)
{
    lblPartyName = new QLabel(QStringLiteral("Party Name "), this);
    txtPartyName = named(new QLineEdit(this), "txtPartyName");
    txtPartyCode = named(new QLineEdit(this), "txtPartyCode");
    txtPartyCode->setVisible(false);
    cmdShow = button("cmdShow", "&Show", this);
    cmdExcel = button("cmdExcel", "E&xcel", this);
    cmdClose = button("cmdClose", "&Close", this);
    lblDateFrom = new QLabel(QStringLiteral("Date From"), this);
    dtpFrom = dateBox("dtpFrom", this);
    lblDateTo = new QLabel(QStringLiteral("Date To"), this);
    dtpTo = dateBox("dtpTo", this);
    msgItem = named(new FlexGrid(this), "msgItem");
    msgItem->setSelectionBehavior(QAbstractItemView::SelectRows);
}

// Call it once only: a second call would connect the lambdas again, and one click would run Show
// twice.
void ViewListWindow::connectControls()
{
    txtPartyName->installEventFilter(this);
    connect(cmdShow, &QPushButton::clicked, this, [this] { cmdShow_Click(); });
    connect(cmdExcel, &QPushButton::clicked, this, [this] { exportToExcelFile(); });
    boxes::closesChildWindow(this, cmdClose);
    connect(msgItem, &QTableWidget::cellDoubleClicked, this, [this] { msgItem_DblClick(); });
}

bool ViewListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtPartyName && event->type() == QEvent::KeyPress) {
        const int key = keyAsciiOf(static_cast<QKeyEvent*>(event));
        // Tab (9), Esc (27) and keys that give 0 go on to the default handling. Any other key goes
        // to the pick list and is consumed, so it does not reach the box as typing.
        if (key != 0 && key != 9 && key != 27) {
            registers::pickViewParty(key, txtPartyCode, txtPartyName);
            return true;
        }
    } else if (watched == txtPartyName && event->type() == QEvent::FocusOut) {
        // An emptied box lists every party at the next Show.
        if (txtPartyName->text().trimmed().isEmpty()) txtPartyCode->clear();
    }
    return QWidget::eventFilter(watched, event);
}

namespace registers {

void pickViewParty(int keyAscii, QLineEdit* codeBox, QLineEdit* nameBox)
{
    // A student's label joins three columns so that namesakes can be told apart: Name A, FName B
    // and AdmNo 12 show as "A / B - 12".
    if (g_blnUseAsHostelSoftware)
        showHelpList(keyAscii, QStringLiteral("StudentSchool"), codeBox, nameBox, QStringLiteral("MParty"), QString(),
                     QStringLiteral("Name"),
                     QStringLiteral("StudentSchool.Name || ' / ' || StudentSchool.FName || ' - ' || "
                                    "StudentSchool.AdmNo AS Name, StudentSchool.Code AS Code"));
    else
        showHelpList(keyAscii, QStringLiteral("MParty"), codeBox, nameBox, QStringLiteral("MParty"),
                     QStringLiteral("AccountTypeCode = 3"), QStringLiteral("Name"), QStringLiteral("Name, Code"));
    // Lists are filtered by the code, so a name standing without one would suggest a filter that
    // is not applied.
    if (codeBox->text().trimmed().isEmpty()) nameBox->clear();
}

void showListRows(FlexGrid* grid, const QVector<QStringList>& rows, bool hasTotal, const QList<int>& boldColumns)
{
    // Rows are appended, so the caller empties the grid beforehand. With one heading row and five
    // new rows, first is 1, rows() becomes 6 and the total is row 5.
    const int first = grid->rows();
    grid->setUpdatesEnabled(false);
    for (const QStringList& row : rows) grid->addRow(row);
    grid->setUpdatesEnabled(true);
    // If no row was added, the last row is a heading and must not be made bold.
    if (hasTotal && grid->rows() > first)
        for (int c : boldColumns) grid->setCellFontBold(grid->rows() - 1, c, true);
    // A figure cut short reads as another figure; a bill of crores is wider than its column.
    grid->widenToFigures(first, grid->rows() - first);
    if (grid->rows() > grid->fixedRows()) grid->setRow(grid->fixedRows());
}

GridSnapshot snapshotOf(const FlexGrid* grid)
{
    GridSnapshot s;
    // A hidden column is recorded as width 0 but its texts are still copied below, so widths and
    // cells keep the same column positions.
    for (int c = 0; c < grid->cols(); ++c) s.widths.push_back(grid->colHidden(c) ? 0 : grid->colWidth(c));
    for (int r = 0; r < grid->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->cols(); ++c) cells << grid->textMatrix(r, c);
        s.rows.push_back(cells);
    }
    return s;
}

void exportToExcelFile(const GridSnapshot& grid, ExportRule rule, const QString& heading, const QString& caption)
{
    static const QString kProc = QStringLiteral("exportToExcelFile");
    // The lambda borrows grid and heading by reference, so it must run before this function
    // returns.
    saveExport(caption, QStringLiteral("xlsx"), kProc,
               [&](const QString& file) { return sheets::writeXlsx(file, {viewSheet(grid, rule, heading)}); });
}

}  // namespace registers
