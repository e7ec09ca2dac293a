/*
 * Runs two lists in one window, stock in hand or sale analysis, with m_blnViewSaleAnalysis
 * choosing the columns, the query, the export name and the ledger call. The flag has to be set
 * before the first show, because loading already lays out the headings by it. Show lays the grid
 * out again, fills it from the chosen query and closes it with a total row. The brand and category
 * boxes only display names; the queries filter by the hidden code boxes beside them, which choose
 * and the event filter keep in step. Export and double-click work from the grid's cells.
 */
#include "registers/ui/viewstockwindow.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/sheets/xlsxwriter.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/opendocument.h"
#include "core/ui/saveoutcome.h"
#include "stock/currentlookups.h"
#include "registers/ui/itemledgerwindow.h"
#include "stock/ui/listlook.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using boxes::named;
using boxes::twips;

namespace {

// Columns of the two lists; the hidden item code closes each.
enum StockCol { StSN, StBarCode, StName, StQty, StCode };
// The first four positions match StockCol, and shared code relies on it: finishFill writes StSN
// and StName in either list, and setGrid aligns StQty for both. The order must also match the
// headings in setGrid and the values passed to addRow.
enum AnalysisCol { AnSN, AnBarCode, AnName, AnQty, AnAmount, AnRate, AnStock, AnMRP, AnSP, AnCode };

const QString kTotal = QStringLiteral("        Total");

}  // namespace

frmViewStock::frmViewStock(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmViewStock"));
    setWindowTitle(QStringLiteral("Stock in Hand"));
    sknBrand = new QLabel(QStringLiteral("Brand :"), this);
    txtBrand = named(new QLineEdit(this), "txtBrand");
    txtBrandCode = new QLineEdit(this);
    txtBrandCode->setVisible(false);
    sknCategory = new QLabel(QStringLiteral("Category :"), this);
    txtCategory = named(new QLineEdit(this), "txtCategory");
    txtCategoryCode = new QLineEdit(this);
    txtCategoryCode->setVisible(false);
    chkHideItemWithZeroQty = named(new QCheckBox(QStringLiteral("Hide Item with 0 Qty in hand"), this), "chkHideItemWithZeroQty");
    lblDateFrom = new QLabel(QStringLiteral("Date From"), this);
    dtpFrom = named(new DateBox(this), "dtpFrom");
    lblDateTo = new QLabel(QStringLiteral("Date To"), this);
    dtpTo = named(new DateBox(this), "dtpTo");
    chkShowStock = named(new QCheckBox(QStringLiteral("Show Stock"), this), "chkShowStock");
    cmdShow = named(new QPushButton(QStringLiteral("&Show"), this), "cmdShow");
    cmdExcel = named(new QPushButton(QStringLiteral("E&xcel"), this), "cmdExcel");
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    msgItem = named(new FlexGrid(this), "msgItem");
    msgItem->setSelectionBehavior(QAbstractItemView::SelectRows);
    // These five belong to the sale analysis and stay hidden until showAnalysisControls; the
    // layout gives hidden widgets no room. The casts give the braced list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(lblDateFrom), static_cast<QWidget*>(dtpFrom),
                       static_cast<QWidget*>(lblDateTo), static_cast<QWidget*>(dtpTo),
                       static_cast<QWidget*>(chkShowStock)})
        w->setVisible(false);
    for (DateBox* d : {dtpFrom, dtpTo}) d->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);  // a whole date wide
    for (QLineEdit* e : {txtBrand, txtCategory}) e->setMinimumWidth(twips(2895));
    for (QPushButton* b : {cmdShow, cmdClose}) b->setMinimumWidth(twips(1215));

    auto* layout = new QGridLayout(this);
    layout->addWidget(sknBrand, 0, 0);
    layout->addWidget(txtBrand, 0, 1);
    layout->addWidget(chkHideItemWithZeroQty, 0, 2, 1, 2);
    layout->addWidget(chkShowStock, 0, 4);
    layout->addWidget(cmdShow, 0, 5);
    layout->addWidget(sknCategory, 1, 0);
    layout->addWidget(txtCategory, 1, 1);
    layout->addWidget(lblDateFrom, 1, 2);
    layout->addWidget(dtpFrom, 1, 3);
    layout->addWidget(cmdExcel, 1, 4, Qt::AlignRight);
    layout->addWidget(cmdClose, 1, 5);
    layout->addWidget(lblDateTo, 2, 2);
    layout->addWidget(dtpTo, 2, 3);
    layout->addWidget(msgItem, 3, 0, 1, 6);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);
    resize(twips(9120), twips(9165));

    // Keys typed in the two name boxes go through eventFilter first, which turns them into a
    // choice from a list.
    for (QLineEdit* e : {txtBrand, txtCategory}) e->installEventFilter(this);
    connect(cmdShow, &QPushButton::clicked, this, &frmViewStock::cmdShow_Click);
    // An empty file name means nothing was written, so there is nothing to open.
    connect(cmdExcel, &QPushButton::clicked, this, [this] {
        const QString file = exportToFile();
        if (!file.isEmpty()) openExport(file);
    });
    boxes::closesChildWindow(this, cmdClose);
    connect(msgItem, &QTableWidget::cellDoubleClicked, this, [this] { msgItem_DblClick(); });
}

void frmViewStock::showAnalysisControls()
{
    for (QWidget* w : {static_cast<QWidget*>(lblDateFrom), static_cast<QWidget*>(dtpFrom),
                       static_cast<QWidget*>(lblDateTo), static_cast<QWidget*>(dtpTo),
                       static_cast<QWidget*>(chkShowStock)})
        w->setVisible(true);
}

void frmViewStock::showEvent(QShowEvent* event)
{
    // Loading comes before the base handler, so the dates and headings are in place when the
    // window appears. This handler runs on every show; m_loadOnce decides whether load runs.
    Form_Load();
    QWidget::showEvent(event);
}

void frmViewStock::Form_Load() { m_loadOnce.ensure(); }

void frmViewStock::load()
{
    // Both dates start at today, so an analysis covers a single day until the user widens it.
    dtpFrom->setDate(Clock::today());
    dtpTo->setDate(Clock::today());
    setGrid();
}

void frmViewStock::setGrid()
{
    // Without Show Stock the Stock, MRP and SP columns get width 0 rather than being left out.
    // They are still filled, and AnCode stays at 9, so the double-click finds the item code either
    // way. A change of the tick takes effect at the next Show.
    const int shown = chkShowStock->isChecked() ? 1000 : 0;
    if (m_blnViewSaleAnalysis)
        layOutColumns(msgItem, {{"SN", 400}, {"Item Bar Code", 1500}, {"Particulars", 3500}, {"T. Qty", 1000},
                                {"T. Amount", 1200}, {"Rate", 1000}, {"Stock", shown}, {"MRP", shown}, {"SP", shown},
                                {"", 0}});
    else
        layOutColumns(msgItem, {{"SN", 400}, {"Item Bar Code", 1500}, {"Particulars", 3500}, {"Qty", 1000}, {"", 0}});
    // StQty and AnQty are both 3, so one call serves both layouts.
    msgItem->setColAlignment(StQty, Qt::AlignRight | Qt::AlignVCenter);
}

bool frmViewStock::eventFilter(QObject* watched, QEvent* event)
{
    const bool brand = watched == txtBrand;
    if ((brand || watched == txtCategory) && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Every key opens the list, Backspace and Delete too; moving on does not.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Escape)
            return QWidget::eventFilter(watched, event);
        if (key->key() != Qt::Key_Delete) {
            // The pressed key is handed on to the list and then swallowed by returning true, so
            // its character never lands in the box; choose puts the name there instead.
            choose(keyAsciiOf(key), brand);
            return true;
        }
    } else if ((brand || watched == txtCategory) && event->type() == QEvent::FocusOut) {
        QLineEdit* name = brand ? txtBrand : txtCategory;
        // The queries look at the code alone, so an emptied name must take its code along, or the
        // list would stay narrowed to a brand or category no longer visible.
        if (name->text().trimmed().isEmpty()) (brand ? txtBrandCode : txtCategoryCode)->clear();
    }
    return QWidget::eventFilter(watched, event);
}

void frmViewStock::choose(int keyAscii, bool brand)
{
    const QString table = brand ? QStringLiteral("MBrand") : QStringLiteral("MCategory");
    QLineEdit* code = brand ? txtBrandCode : txtCategoryCode;
    QLineEdit* name = brand ? txtBrand : txtCategory;
    // The code box is read straight after this call, so the choice has to be finished when it
    // returns.
    showHelpList(keyAscii, table, code, name);
    // No code means nothing is chosen; clearing the name keeps the box from showing a filter that
    // is not applied.
    if (code->text().trimmed().isEmpty()) {
        name->clear();
        return;
    }
    // The name is looked up again by its code, so the box shows the master's name for the filter
    // in force, not the typed text.
    name->setText(registers::filterName(g_cnnMain, brand ? registers::FilterMaster::Brand : registers::FilterMaster::Category,
                                        code->text()));
}

void frmViewStock::cmdShow_Click()
{
    // The layout comes first because the fill methods only append, and their serial numbers count
    // from the rows already in the grid.
    setGrid();
    // Override cursors stack in Qt, so each set needs one restore. The fill methods return early
    // only to here, which keeps the pair matched.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_blnViewSaleAnalysis)
        fillSaleAnalysis();
    else
        fillStockList();
    // A figure cut short reads as another figure.
    msgItem->widenToFigures(1, msgItem->rows() - 1);
    QApplication::restoreOverrideCursor();
}

void frmViewStock::fillStockList()
{
    const registers::StockInHand list =
        registers::stockInHand(g_cnnMain, g_strExhibitionCode, {txtBrandCode->text(), txtCategoryCode->text()},
                           chkHideItemWithZeroQty->isChecked());
    // On failure neither items nor a total are added, so a total of 0 cannot be mistaken for an
    // answer.
    if (list.failure.failed()) {
        showFailure(list.failure);
        return;
    }
    // The serial number is the row count before the row is added: with only the heading present
    // rows() is 1, so the first item gets 1.
    for (const registers::StockInHandRow& r : list.rows)
        msgItem->addRow({QString::number(msgItem->rows()), r.itemBarCode, r.name, numberText(r.qty), r.code});
    // The stock list has no amount column, so finishFill ignores the empty last argument.
    finishFill(list.items, StQty, numberText(list.total), QString());
}

void frmViewStock::fillSaleAnalysis()
{
    const registers::SaleAnalysis list = registers::saleAnalysis(
        g_cnnMain, g_strExhibitionCode, stock::currentPriceSettings(), {txtBrandCode->text(), txtCategoryCode->text()},
        dtpFrom->date(), dtpTo->date(), chkHideItemWithZeroQty->isChecked());
    if (list.failure.failed()) showFailure(list.failure);
    // The row's figures go in as they arrive; only the two totals below are formatted here.
    for (const registers::SaleAnalysisRow& r : list.rows)
        msgItem->addRow({QString::number(msgItem->rows()), r.itemBarCode, r.name, r.qty, r.amount, r.rate, r.stock,
                         r.mrp, r.sp, r.code});
    finishFill(list.items, AnQty, numberText(list.totalQty), numberText(list.totalAmount));
}

// The total row closes a list that has item rows or hid every item; a filter that
// selects no item leaves the headings alone.
void frmViewStock::finishFill(int items, int totalQtyCol, const QString& totalQty, const QString& totalAmount)
{
    if (items == 0) return;
    // Cells not set below stay empty, the hidden code among them, and that is what keeps a
    // double-click on the total from opening a ledger.
    QStringList total(msgItem->cols());
    // The total takes the next serial number: after 12 items rows() is 13, so it is numbered 13.
    total[StSN] = QString::number(msgItem->rows());
    total[StName] = kTotal;
    total[totalQtyCol] = totalQty;
    // The test matters because AnAmount is 4, which in the stock list is StCode; an amount there
    // would pass for an item code.
    if (m_blnViewSaleAnalysis) total[AnAmount] = totalAmount;
    msgItem->addRow(total);
}

QString frmViewStock::exportToFile()
{
    static const QString kProc = QStringLiteral("cmdExcel_Click");
    QVector<QStringList> rows;
    QVector<bool> shown, numeric;
    for (int c = 0; c < msgItem->cols(); ++c) {
        // Every column is copied and only flagged here, so the indexes in rows, shown and numeric
        // stay aligned with the grid.
        shown.push_back(msgItem->colWidth(c) > 0 && !msgItem->colHidden(c));
        // Columns 1 and 2, bar code and name, are marked as text in both layouts; the serial
        // number and everything from the quantity on count as numeric.
        numeric.push_back(c == 0 || c >= 3);
    }
    for (int r = 0; r < msgItem->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < msgItem->cols(); ++c) cells << msgItem->textMatrix(r, c);
        rows.push_back(cells);
    }
    const QString stem = m_blnViewSaleAnalysis ? QStringLiteral("SaleAnalysis") : QStringLiteral("Stock");
    return writeExport(windowTitle().isEmpty() ? stem : windowTitle(), QStringLiteral("xlsx"), kProc,
                       [&](const QString& file) {
                           // The lambda holds the local rows and flags by reference, so it is
                           // usable only while this method runs.
                           return sheets::writeXlsx(file, {registers::stockViewSheet(stem, rows, shown, numeric)});
                       });
}

void frmViewStock::msgItem_DblClick()
{
    if (msgItem->rows() < 2) return;
    const int row = msgItem->row();
    if (row < 1) return;
    // The code's column differs by list, 9 or 4. A row without a code, such as the total, opens
    // nothing.
    const QString code = msgItem->textMatrix(row, m_blnViewSaleAnalysis ? int(AnCode) : int(StCode)).trimmed();
    if (code.isEmpty()) return;
    // The analysis opens the ledger for the dates now in the boxes; the stock list passes no
    // dates.
    if (m_blnViewSaleAnalysis)
        openItemLedger(this, code, msgItem->textMatrix(row, AnName), dtpFrom->date(), dtpTo->date());
    else
        openItemLedger(this, code, msgItem->textMatrix(row, StName));
}
