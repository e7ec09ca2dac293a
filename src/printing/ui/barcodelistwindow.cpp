#include "printing/ui/barcodelistwindow.h"

#include "core/keyfilters.h"
#include "core/messages.h"
#include "core/money.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/childwindow.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"
#include "masters/ui/fieldfeel.h"
#include "printing/barcodelabels.h"
#include "printing/ui/labelviewers.h"
#include "stock/currentlookups.h"
#include "stock/itemmasterreads.h"
#include "stock/labelitems.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace printing::ui {

namespace {

using boxes::named;
using boxes::twips;

struct Heading {
    const char* caption;
    int width;  // twips; 0 hides
};
const Heading kHeadings[] = {{"SN", 400},  {"Item Name", 6000}, {"Bar Code", 1500}, {"Qty.", 1200},
                             {"MRP", 1000}, {"SP", 1000},        {"", 0}};

void showItemList(int& keyAscii, QLineEdit* code, QLineEdit* name)
{
    showHelpList(keyAscii, QStringLiteral("MItemMaster"), code, name, QString(), QString(), QStringLiteral("Name"),
                 QStringLiteral("Name, Code"));
}

}  // namespace

frmRptViewBarCode::frmRptViewBarCode(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRptViewBarCode"));
    setWindowTitle(QStringLiteral("Bar Code"));
    txtItemName = new QLineEdit(this);
    txtItemCode = new QLineEdit(this);
    txtItemCode->hide();
    txtQuantity = new QLineEdit(this);
    attachKeyFilter(txtQuantity, KeyFilterKind::Digit);
    cmdAddToList = new QPushButton(QStringLiteral("&Add to List"), this);
    cmdInsertBlankRow = new QPushButton(QStringLiteral("Insert &Blank Row"), this);
    Command1 = new QPushButton(QStringLiteral("&Show All Item"), this);
    cmdPreview = new QPushButton(QStringLiteral("&Preview"), this);
    cmdRemoveItem = new QPushButton(QStringLiteral("&Remove Item"), this);
    msgItem = named(new FlexGrid(this), "msgItem");
    txtCode = new QLineEdit(this);
    txtName = new QLineEdit(this);
    for (QLineEdit* hidden : {txtCode, txtName}) {
        hidden->hide();
        hidden->setEnabled(false);
    }
    txtItemName->setMinimumWidth(twips(5295));
    txtQuantity->setFixedWidth(twips(1455));

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Item Name:"), this), 0, 0);
    top->addWidget(txtItemName, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("Qty:"), this), 0, 2);
    top->addWidget(txtQuantity, 0, 3);
    top->addWidget(cmdAddToList, 0, 5);
    top->addWidget(cmdInsertBlankRow, 0, 6);
    top->addWidget(Command1, 1, 0, 1, 2, Qt::AlignLeft);
    top->addWidget(cmdPreview, 1, 5);
    top->addWidget(cmdRemoveItem, 1, 6);
    top->setColumnStretch(4, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(msgItem, 1);
    resize(twips(13335), twips(6765));

    attachPicker(txtItemName, [this](int& key) {
        showItemList(key, txtItemCode, txtItemName);
        if (txtItemCode->text().trimmed().isEmpty()) txtItemName->clear();
    });
    connect(cmdAddToList, &QPushButton::clicked, this, &frmRptViewBarCode::cmdAddToList_Click);
    connect(cmdInsertBlankRow, &QPushButton::clicked, this, &frmRptViewBarCode::cmdInsertBlankRow_Click);
    connect(Command1, &QPushButton::clicked, this, &frmRptViewBarCode::Command1_Click);
    connect(cmdPreview, &QPushButton::clicked, this, &frmRptViewBarCode::cmdPreview_Click);
    connect(cmdRemoveItem, &QPushButton::clicked, this, &frmRptViewBarCode::cmdRemoveItem_Click);

    msgItem->setEditable(true);
    // Only Bar Code and Qty. are typed into; a key on Item Name opens the item list.
    connect(msgItem, &FlexGrid::beforeEdit, this, [](int, int col, bool& cancel) {
        cancel = col != ColBarCode && col != ColQty;
    });
    connect(msgItem, &FlexGrid::keyPressEdit, this, [](int, int col, int& key) {
        if (col == ColQty) key = checkForNumber(key);
    });
    connect(msgItem, &FlexGrid::keyDownGrid, this, [this](QKeyEvent* e, bool& handled) {
        const int row = msgItem->row(), col = msgItem->col();
        if (row < 1) return;
        if (e->key() == Qt::Key_Delete && (col == ColItemName || col == ColBarCode)) {
            clearItemOfRow(row);
            handled = true;
        } else if (col == ColItemName && !e->text().isEmpty() && e->text().at(0).unicode() >= 32) {
            pickItemInGrid(row, e->text().at(0).unicode());
            handled = true;
        }
    });
    connect(msgItem, &FlexGrid::afterEdit, this, [this](int row, int col) {
        if (col == ColBarCode) barCodeEntered(row);
    });
    setGridLayout();
    boxes::selectWholeTextOnFocus(this);
}

void frmRptViewBarCode::setGridLayout()
{
    msgItem->setFixedCols(0);
    msgItem->setFixedRows(1);
    msgItem->setRows(1);
    msgItem->setCols(ColumnCount);
    for (int c = 0; c < ColumnCount; ++c) {
        msgItem->setTextMatrix(0, c, QLatin1String(kHeadings[c].caption));
        msgItem->setColWidth(c, twips(kHeadings[c].width));
    }
    msgItem->setCellAlignment(0, ColItemName, Qt::AlignLeft | Qt::AlignVCenter);
    msgItem->setCellAlignment(0, ColQty, Qt::AlignRight | Qt::AlignVCenter);
    msgItem->setColAlignment(ColQty, Qt::AlignRight | Qt::AlignVCenter);
    msgItem->setFixedCols(1);
}

bool frmRptViewBarCode::hasDataRow() const { return msgItem->rows() > 1; }

int frmRptViewBarCode::appendRow()
{
    const int row = msgItem->addRow({QString::number(msgItem->rows())});
    return row;
}

void frmRptViewBarCode::cmdAddToList_Click()
{
    const QString code = txtItemCode->text().trimmed();
    if (!code.isEmpty() && Val(txtQuantity->text()) > 0) {
        const Fetched<std::optional<stock::LabelItem>> found = stock::labelItem(g_cnnMain, g_strExhibitionCode, Val(code));
        if (!found.ok()) {
            showFailure(inProcedure(found.failure, QStringLiteral("cmdAddToList_Click")));
        } else {
            const std::optional<stock::LabelItem>& item = found.value();
            const int row = appendRow();
            msgItem->setTextMatrix(row, ColItemName, txtItemName->text());
            msgItem->setTextMatrix(row, ColQty, txtQuantity->text());
            msgItem->setTextMatrix(row, ColCode, code);
            msgItem->setTextMatrix(row, ColBarCode, item ? item->itemCode : QString());
            msgItem->setTextMatrix(row, ColMRP, money(item ? item->mrp : 0));
            msgItem->setTextMatrix(row, ColSP, money(item ? item->sellingPrice : 0));
        }
    }
    txtItemName->clear();
    txtItemCode->clear();
    txtQuantity->clear();
}

void frmRptViewBarCode::Command1_Click()
{
    setGridLayout();
    const Fetched<QVector<stock::LabelItem>> all = stock::allLabelItems(g_cnnMain, g_strExhibitionCode);
    if (!all.ok()) {
        showFailure(inProcedure(all.failure, QStringLiteral("Command1_Click")));
        return;
    }
    const QVector<stock::LabelItem>& items = all.value();
    msgItem->setRows(1 + int(items.size()));
    int row = 0;
    for (const stock::LabelItem& item : items) {
        ++row;
        msgItem->setTextMatrix(row, ColSN, QString::number(row));
        msgItem->setTextMatrix(row, ColItemName, item.name);
        msgItem->setTextMatrix(row, ColCode, QString::number(item.code));
        msgItem->setTextMatrix(row, ColBarCode, item.itemCode);
        msgItem->setTextMatrix(row, ColMRP, QString::number(item.mrp));
        msgItem->setTextMatrix(row, ColSP, money(item.sellingPrice));
    }
    if (hasDataRow()) msgItem->setRow(1);
}

void frmRptViewBarCode::cmdInsertBlankRow_Click()
{
    if (!hasDataRow()) {
        msgItem->setRow(appendRow());
        msgItem->setCol(ColItemName);
        return;
    }
    insertBlankRow(std::max(1, msgItem->row()));
}

void frmRptViewBarCode::copyRow(int from, int to)
{
    for (int c = ColItemName; c < ColumnCount; ++c) msgItem->setTextMatrix(to, c, msgItem->textMatrix(from, c));
}

void frmRptViewBarCode::clearRow(int row)
{
    for (int c = ColItemName; c < ColumnCount; ++c) msgItem->setTextMatrix(row, c, QString());
}

void frmRptViewBarCode::insertBlankRow(int row)
{
    const int last = appendRow();
    for (int r = last; r > row; --r) copyRow(r - 1, r);
    clearRow(row);
    msgItem->setRow(row);
}

void frmRptViewBarCode::cmdRemoveItem_Click()
{
    if (!hasDataRow()) return;
    if (msgBox(QStringLiteral("Remove this item"), MsgButtons::YesNo, MsgIcon::Question, QString(), MsgAnswer::No) !=
        MsgAnswer::Yes)
        return;
    removeGridRow(std::max(1, msgItem->row()));
}

void frmRptViewBarCode::removeGridRow(int row)
{
    const int last = msgItem->rows() - 1;
    for (int r = row; r < last; ++r) copyRow(r + 1, r);
    msgItem->setRows(last);
    if (hasDataRow()) msgItem->setRow(std::min(row, msgItem->rows() - 1));
}

void frmRptViewBarCode::clearItemOfRow(int row)
{
    for (int c : {int(ColItemName), int(ColBarCode), int(ColCode)}) msgItem->setTextMatrix(row, c, QString());
}

void frmRptViewBarCode::fillRowWithItem(int row, const QString& code)
{
    const Fetched<stock::ItemRow> read = stock::readItem(g_cnnMain, Val(code));
    if (!read.ok()) {
        showFailure(inProcedure(read.failure, QStringLiteral("msgItem_Validate")));
        return;
    }
    const stock::ItemRow& item = read.value();
    const Fetched<QString> sp = stock::getSellingPrice(code, QDate(), false);
    if (!sp.ok()) showFailure(sp.failure);
    msgItem->setTextMatrix(row, ColCode, code);
    msgItem->setTextMatrix(row, ColItemName, item.name);
    msgItem->setTextMatrix(row, ColMRP, money(item.mrp.toDouble()));
    msgItem->setTextMatrix(row, ColSP, sp.value());
    msgItem->setTextMatrix(row, ColBarCode, item.itemCode);
}

void frmRptViewBarCode::pickItemInGrid(int row, int keyAscii)
{
    showItemList(keyAscii, txtCode, txtName);
    const QString code = txtCode->text().trimmed();
    if (code.isEmpty())
        clearItemOfRow(row);
    else
        fillRowWithItem(row, code);
    txtCode->clear();
    txtName->clear();
}

void frmRptViewBarCode::barCodeEntered(int row)
{
    const Fetched<stock::ItemRow> read = stock::readItemByItemCode(g_cnnMain, msgItem->textMatrix(row, ColBarCode));
    if (!read.ok()) showFailure(inProcedure(read.failure, QStringLiteral("msgItem_Validate")));
    const stock::ItemRow& item = read.value();
    if (!item.exists) {
        msgItem->setTextMatrix(row, ColBarCode, QString());
        return;
    }
    fillRowWithItem(row, QString::number(item.code));
    // Codes scanned one under the other.
    if (row + 1 < msgItem->rows()) msgItem->setRow(row + 1);
}

void frmRptViewBarCode::cmdPreview_Click()
{
    QVector<LabelLine> lines;
    for (int r = 1; r < msgItem->rows(); ++r)
        lines.append({msgItem->textMatrix(r, ColItemName), msgItem->textMatrix(r, ColBarCode),
                      msgItem->textMatrix(r, ColQty), msgItem->textMatrix(r, ColMRP), msgItem->textMatrix(r, ColSP)});
    const LabelPreview done = writeLabelRows(g_cnnMain, g_strUserCode, g_strCompanyCode, lines);
    if (done.failure) {
        showFailure(done.failure);
        return;
    }
    auto* viewer = new frmRptAddressLabel();
    viewer->intReportType = reports::kReportBarCodeLabels;
    if (const Failure f = viewer->setForm()) {
        showFailure(f);
        delete viewer;
        return;
    }
    showChildWindow(viewer, this);
}

}  // namespace printing::ui
