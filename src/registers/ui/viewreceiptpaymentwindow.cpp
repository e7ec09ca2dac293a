/*
 * Implements one list window whose hidden check boxes decide what it shows. Show first calls
 * setGrid, which lays out the columns for the ticked mode and drops the earlier rows, then commits
 * the dates, and then either builds the transaction list from the database or asks petrolPumpFill
 * for a day's readings and sales. Party and brand are filtered by their hidden code boxes, not by
 * the visible names. Each transaction row also carries a type word and a code, which a
 * double-click passes to openViewDocument.
 */
#include "registers/ui/viewreceiptpaymentwindow.h"

#include "registers/ui/viewdocumentopen.h"
#include "core/globals.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"
#include "masters/nozzlestore.h"
#include "stock/ui/listlook.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

using boxes::named;
using boxes::twips;

namespace {

using Columns = QVector<QPair<QString, int>>;

// The order must agree with the registers column indexes used on this grid, such as ListAmount,
// ListType and ListCode. The last two columns have no caption and width 0: they hold values for
// the code, not for the reader.
const Columns kTransactionColumns = {{"SN", 400}, {"Date", 1000}, {"Particulars", 3500},
                                     {"Amount", 1200}, {"", 0},   {"", 0}};
const Columns kOutPassColumns = {{"SN", 400},      {"Date", 1000},  {"OP N.", 800},     {"Student", 3000},
                                 {"Remark", 1500}, {"Class", 1500}, {"Guardian", 1500}, {"Relation", 1500},
                                 {"Time", 1000},   {"", 0},         {"", 0}};

// The petrol pump's grids; a width of -1 is the grid's own default width.
const Columns kReadingColumns = {{"SN", 400},       {"Nozzle", 1500},     {"Item", 1500},       {"Rate", 1000},
                                 {"Operator", 1500}, {"O. Reading", 1000}, {"C. Reading", 1000}, {"Oil Cons.", 1500},
                                 {"Amt. To Coll.", 1500}, {"", 0},          {"", 0},              {"", 0}};
const Columns kFuelColumns = {{"SN", 400},        {"Item", 1500},      {"Rate", 1000},      {"Sold", 1000},
                              {"Amount", 1000},   {"Cash (L)", 1000},  {"Cash Amt", -1},    {"Bank Trans. (L)", 1000},
                              {"Bank Trans. Amt", -1}, {"Credit (L)", 1000}, {"Credit Amt", -1}, {"", 0}};

// The petrol pump grids' columns of names (nozzle, item, operator; the fuel's item) and
// every figure below their captions, whole.
void showTextsWhole(FlexGrid* readings, FlexGrid* fuel)
{
    for (int c : {1, 2, 4}) readings->widenToNames(c, 1, readings->rows() - 1, twips(kNameColumnMaxTwips));
    fuel->widenToNames(1, 1, fuel->rows() - 1, twips(kNameColumnMaxTwips));
    // Row 0 holds the captions in both grids, so measuring starts at row 1. A grid with three data
    // rows has rows() 4 and passes 1 and 3; one with captions only passes a count of 0.
    for (FlexGrid* grid : {readings, fuel}) grid->widenToFigures(1, grid->rows() - 1);
}

QCheckBox* flag(const char* name, const char* caption, QWidget* parent)
{
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    // Hiding it explicitly keeps it hidden when the window is shown, because Qt then shows only
    // the children that were not hidden by hand. The flag still works as a stored on/off value.
    box->setVisible(false);
    return box;
}

}  // namespace

frmViewReceiptPayment::frmViewReceiptPayment(QWidget* parent) : ViewListWindow(parent)
{
    setObjectName(QStringLiteral("frmViewReceiptPayment"));
    setWindowTitle(QStringLiteral("ReceiptPayment"));
    lblBrand = new QLabel(QStringLiteral("Brand"), this);
    lblBrand->setVisible(false);
    txtBrand = named(new QLineEdit(this), "txtBrand");
    txtBrand->setVisible(false);
    txtBrandCode = named(new QLineEdit(this), "txtBrandCode");
    txtBrandCode->setVisible(false);
    chkShowDetail = named(new QCheckBox(QStringLiteral("Show Detail"), this), "chkShowDetail");
    chkShowDetail->setVisible(false);
    // Hidden at first, yet placed in the layout and connected below, so making it visible is
    // enough to put it to use.
    cmdExcel->setVisible(false);

    chkSales = flag("chkSales", "Sales", this);
    chkPurchase = flag("chkPurchase", "Purchase", this);
    chkReceipts = flag("chkReceipts", "Receipts", this);
    chkPayments = flag("chkPayments", "Payments", this);
    chkSaleReturn = flag("chkSaleReturn", "Sale Return", this);
    chkPurchaseReturn = flag("chkPurchaseReturn", "Purchase Return", this);
    chkIncome = flag("chkIncome", "Income", this);
    chkExpense = flag("chkExpense", "Expense", this);
    chkWineEntry = flag("chkWineEntry", "Wine Entry", this);
    chkStudentOutpass = flag("chkStudentOutpass", "Student Out Pass", this);
    chkPetrolPumpAnalysis = flag("chkPetrolPumpAnalysis", "Petrol Pump Analysis", this);

    msgSaleSummary = named(new FlexGrid(this), "msgSaleSummary");
    msgSaleSummary->setVisible(false);

    // The layout is kept in m_layout because openAsPetrolPump later moves the date controls to
    // another row.
    auto* layout = m_layout = new QGridLayout(this);
    layout->addWidget(lblPartyName, 0, 0);
    layout->addWidget(txtPartyName, 0, 1, 1, 4);
    layout->addWidget(cmdShow, 0, 5);
    layout->addWidget(cmdClose, 0, 6);
    layout->addWidget(lblBrand, 1, 0);
    layout->addWidget(txtBrand, 1, 1, 1, 4);
    layout->addWidget(lblDateFrom, 2, 0);
    layout->addWidget(dtpFrom, 2, 1);
    layout->addWidget(chkShowDetail, 2, 2);
    layout->addWidget(lblDateTo, 2, 3, Qt::AlignRight);
    layout->addWidget(dtpTo, 2, 4, Qt::AlignLeft);
    layout->addWidget(cmdExcel, 2, 6);
    layout->addWidget(msgItem, 3, 0, 1, 7);
    layout->addWidget(msgSaleSummary, 4, 0, 1, 7);
    layout->setColumnStretch(4, 1);
    layout->setRowStretch(3, 1);
    resize(twips(9060), twips(6480));

    // Must follow the creation of the flags, which it reads. None is ticked yet, so the window
    // starts with the transaction columns; an opener that ticks another mode gets its columns at
    // the next setGrid, which Show also runs.
    setGrid();
    txtBrand->installEventFilter(this);
    connectControls();
}

void frmViewReceiptPayment::setGrid()
{
    // The petrol pump flag is tested first, so it wins if the out pass flag is ticked as well.
    if (chkPetrolPumpAnalysis->isChecked()) {
        setPetrolGrids();
        return;
    }
    const bool outPass = chkStudentOutpass->isChecked();
    layOutColumns(msgItem, outPass ? kOutPassColumns : kTransactionColumns);
    for (int c = 0; c < msgItem->cols(); ++c) msgItem->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    // Out pass rows hold no amount, so their columns all stay left-aligned.
    if (!outPass) msgItem->setColAlignment(registers::ListAmount, Qt::AlignRight | Qt::AlignVCenter);
    // Column 1 is Date in both column sets, so the same index serves either mode.
    msgItem->setColHoldsDates(1);
    // Drops the stored result together with the rows, so shown() does not go on reporting a list
    // that the grid no longer displays.
    m_list = {};
}

void frmViewReceiptPayment::setPetrolGrids()
{
    const auto layOut = [](FlexGrid* grid, const Columns& columns) {
        layOutColumns(grid, columns);
        for (int c = 0; c < grid->cols(); ++c) {
            grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
            // A negative width is only a marker. "Cash Amt" with -1, for example, gets the
            // header's default section size here, which has to come after layOutColumns has
            // applied the table.
            if (columns[c].second < 0) grid->setColWidth(c, grid->horizontalHeader()->defaultSectionSize());
        }
    };
    layOut(msgItem, kReadingColumns);
    msgItem->setColAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    // The fuel grid's captions scroll with its rows.
    layOut(msgSaleSummary, kFuelColumns);
    msgSaleSummary->setFixedRows(0);
    // Cutting the grid to one row drops the sales of an earlier Show. With no fixed rows, that
    // remaining row 0 is an ordinary one, so the captions are written into it as cell texts.
    msgSaleSummary->setRows(1);
    for (int c = 0; c < kFuelColumns.size(); ++c) msgSaleSummary->setTextMatrix(0, c, kFuelColumns[c].first);
    msgSaleSummary->setCellAlignment(0, 0, Qt::AlignRight | Qt::AlignVCenter);

    // Until Show fills it, the readings grid lists the nozzles.
    const Fetched<QVector<masters::NozzleRow>> nozzles = masters::nozzlesByName(g_cnnMain);
    showFailure(inProcedure(nozzles.failure, QStringLiteral("setGrid")));
    int number = 0;
    for (const masters::NozzleRow& n : nozzles.value()) {
        // One empty cell for each of the twelve columns. Only the number, nozzle and item are
        // filled for display; columns 3 to 9 stay blank, and the zero-width columns 10 and 11 take
        // the item code and the nozzle code.
        QStringList row(kReadingColumns.size());
        row[0] = QString::number(++number);
        row[1] = n.name;
        row[2] = n.itemName;
        row[10] = n.itemCode;
        row[11] = QString::number(n.code);
        msgItem->addRow(row);
    }
    showTextsWhole(msgItem, msgSaleSummary);
    // The number and the nozzle name stay in place while the many reading columns scroll sideways.
    msgItem->setFixedCols(2);
    m_list = {};
}

// The opener must tick chkPetrolPumpAnalysis beforehand, since the closing setGrid chooses the
// layout by that flag.
void frmViewReceiptPayment::openAsPetrolPump()
{
    for (QWidget* w : std::initializer_list<QWidget*>{dtpTo, lblDateTo, lblPartyName, txtPartyName}) w->setVisible(false);
    lblDateFrom->setText(QStringLiteral("Date"));
    // The one date stands in the party's row.
    m_layout->addWidget(lblDateFrom, 0, 0);
    // Adding a widget that is already in the layout moves it, so the label and the date box leave
    // row 2 for row 0, where the hidden party controls make room.
    m_layout->addWidget(dtpFrom, 0, 1);
    msgSaleSummary->setVisible(true);
    resize(width(), height() + msgSaleSummary->sizeHint().height() + twips(200));
    setGrid();
}

// Acts like a press of Show, so petrolPumpFill must be set beforehand for the day's figures to
// appear.
void frmViewReceiptPayment::showPetrolPump() { cmdShow_Click(); }

void frmViewReceiptPayment::showPetrolPumpRows()
{
    // Without a filler the readings grid keeps the nozzle list that setGrid has just put there.
    if (!petrolPumpFill) return;
    const PetrolPumpRows rows = petrolPumpFill(dtpFrom->date());
    showFailure(rows.failure);
    // A day's rows replace the nozzle list.
    msgItem->setRows(1);
    for (const QStringList& row : rows.readings) msgItem->addRow(row);
    // The fuel grid needs no clearing here: the setGrid call at the start of Show has already cut
    // it to its caption row.
    for (const QStringList& row : rows.sales) msgSaleSummary->addRow(row);
    showTextsWhole(msgItem, msgSaleSummary);
}

// The kinds come out in the order of this table, whatever order they were ticked in, and no tick
// gives an empty list. The petrol pump flag is absent because that mode returns from Show before a
// transaction list is built.
QList<registers::ListKind> frmViewReceiptPayment::tickedKinds() const
{
    using registers::ListKind;
    const QList<QPair<QCheckBox*, ListKind>> flags = {
        {chkSales, ListKind::Sale},           {chkPurchase, ListKind::Purchase},
        {chkReceipts, ListKind::Receipt},     {chkPayments, ListKind::Payment},
        {chkExpense, ListKind::Expense},      {chkIncome, ListKind::Income},
        {chkSaleReturn, ListKind::SaleReturn}, {chkPurchaseReturn, ListKind::PurchaseReturn},
        {chkWineEntry, ListKind::WineEntry},  {chkStudentOutpass, ListKind::StudentOutPass}};
    QList<ListKind> kinds;
    for (const auto& f : flags)
        if (f.first->isChecked()) kinds << f.second;
    return kinds;
}

void frmViewReceiptPayment::cmdShow_Click()
{
    // Runs before the dates are checked, so a date that is refused does not leave the rows of an
    // earlier period standing beside it.
    setGrid();
    // Both boxes must commit before their dates are read below. The first refusal ends Show, and a
    // refused From leaves To uncommitted.
    if (!dtpFrom->commit() || !dtpTo->commit()) return;
    if (chkPetrolPumpAnalysis->isChecked()) {
        showPetrolPumpRows();
        return;
    }
    m_list = registers::buildTransactionList(g_cnnMain, {txtPartyCode->text(), dtpFrom->date(), dtpTo->date(),
                                                        tickedKinds(), chkShowDetail->isChecked(), txtBrandCode->text(),
                                                        g_strYear});
    showFailure(m_list.failure);
    registers::showListRows(msgItem, m_list.rows, m_list.hasTotal,
                            {int(registers::ListParticulars), int(registers::ListAmount)});
}

void frmViewReceiptPayment::msgItem_DblClick()
{
    // Fewer than two rows means captions only. Out pass and petrol pump rows are laid out
    // differently, so their cells must not be read as a type word and a code.
    if (msgItem->rows() < 2 || chkStudentOutpass->isChecked() || chkPetrolPumpAnalysis->isChecked()) return;
    const int row = msgItem->row();
    if (row < 1) return;
    // A row whose code cell is blank opens nothing, because openViewDocument returns false for it.
    registers::openViewDocument(msgItem->textMatrix(row, registers::ListType), msgItem->textMatrix(row, registers::ListCode),
                               this, registers::ViewOrigin::TransactionList);
}

QString frmViewReceiptPayment::kindWord() const
{
    if (chkSaleReturn->isChecked()) return QStringLiteral("Sale Return");
    if (chkPurchaseReturn->isChecked()) return QStringLiteral("Purchase Return");
    return QStringLiteral("Sale");
}

void frmViewReceiptPayment::exportToExcelFile()
{
    // The registers:: prefix is needed because this member has the same name as the free function
    // and hides it.
    registers::exportToExcelFile(
        registers::snapshotOf(msgItem), registers::ExportRule::TransactionList,
        registers::listHeading(txtPartyName->text(), txtBrand->text(), kindWord(), dtpFrom->date(), dtpTo->date()),
        windowTitle());
}

bool frmViewReceiptPayment::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtBrand && event->type() == QEvent::KeyPress) {
        int key = keyAsciiOf(static_cast<QKeyEvent*>(event));
        // Follows the same key rule as the party box: Tab, Esc and keys that give 0 pass through,
        // while the rest go to the brand list and are consumed.
        if (key != 0 && key != 9 && key != 27) {
            showHelpList(key, QStringLiteral("MBrand"), txtBrandCode, txtBrand, QStringLiteral("MBrand"), QString(),
                         QStringLiteral("Name"), QStringLiteral("Name, Code"));
            // Show filters by the brand code, so a name without a code is removed rather than left
            // to look like a filter.
            if (txtBrandCode->text().trimmed().isEmpty()) txtBrand->clear();
            return true;
        }
    } else if (watched == txtBrand && event->type() == QEvent::FocusOut) {
        // An emptied brand box shows the lines of every brand at the next Show.
        if (txtBrand->text().trimmed().isEmpty()) txtBrandCode->clear();
    }
    // The base class handles the party box, so without this call its pick list would no longer
    // open.
    return ViewListWindow::eventFilter(watched, event);
}
