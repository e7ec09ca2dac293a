// Line entry of frmSaleGST: the item grid's edit hooks, the pick lists of its columns,
// the two taking dialogs and the Delete key. The work on the lines is sales/saleentry;
// here the window reads its boxes, opens the lists and dialogs and moves the cursor.
#include "core/globals.h"
#include "core/keyfilters.h"
#include "core/text.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/saveoutcome.h"
#include "core/ui/smalldialogs.h"
#include "sales/ui/salegstwindow.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace sales;

frmSaleGST::~frmSaleGST()
{
    // A cell editor still open commits while the widgets close, after the line models
    // have gone: no edit may reach them then.
    disconnect(msgItem, nullptr, this, nullptr);
}

SaleEntryContext frmSaleGST::entryContext() const
{
    SaleEntryContext ctx;
    ctx.db = g_cnnMain;
    ctx.period = g_strExhibitionCode;
    ctx.prices = {g_blnUseGST, g_blnSPIncludesVAT, g_blnUseSPFromPurchase, g_blnIsUnderCompositeScheme};
    ctx.billDate = dtpDate->date();
    ctx.outsideState = chkIsSaleOutsideState->isChecked();
    ctx.toMembers = chkToMembers->isChecked();
    ctx.memberDiscount = txtMemberDiscount->text();
    ctx.showPurchasePrice = g_blnShowPurchasePriceOnSale;
    ctx.petrolPump = g_blnUseAsPetrolPump;
    if (m_mode == SaleMode::Edit) {
        ctx.editedCode = qint64(Val(txtFields(SaleField::Code)->text()));
        ctx.editedName = qint64(Val(txtFields(SaleField::BillNo)->text()));
    }
    return ctx;
}

double frmSaleGST::getGridTotal() const { return sales::getGridTotal(m_lines.lines()); }

void frmSaleGST::showItemLabels(const std::optional<ItemLabels>& labels)
{
    if (!labels) return;  // a service item leaves them as they were
    lblItemName->setText(labels->itemName);
    lblItemBarCode->setText(labels->itemBarCode);
    lblBalanceQty->setText(labels->balanceQty);
    lblPurchasePrice->setText(labels->purchasePrice);
}

void frmSaleGST::msgItem_BeforeEdit(int row, int col, bool& cancel)
{
    cancel = !saveVisible() || row < 1 || !(m_lines.flags(m_lines.index(row - 1, col)) & Qt::ItemIsEditable);
}

void frmSaleGST::msgItem_AfterEdit(int row, int col)
{
    if (!saveVisible() || row < 1 || row > m_lines.lineCount()) return;
    m_lines.setData(m_lines.index(row - 1, col), msgItem->textMatrix(row, col));
    entryDone(sales::msgItem_AfterEdit(m_lines, m_batches, row, SaleCol(col), entryContext()), col);
}

void frmSaleGST::entryDone(const SaleEditOutcome& out, int col)
{
    showFailure(out.failure);
    showItemLabels(out.labels);
    if (out.nextRow > 0) msgItem->setCurrentCell(out.nextRow - msgItem->fixedRows(), col);
    calculateTotal();
}

void frmSaleGST::msgItem_KeyPressEdit(int row, int col, int& keyAscii)
{
    if (row < 1 || row > m_lines.lineCount()) return;
    const auto c = SaleCol(col);
    switch (c) {
    case SaleCol::Qty:
    case SaleCol::Rate: keyAscii = checkForNumber(keyAscii); return;
    case SaleCol::Brand:
    case SaleCol::Category:
    case SaleCol::Description:
    case SaleCol::ModelNo: break;
    default: return;
    }
    // The key opens the column's list instead of being typed. The open edit ends first,
    // so the row the list writes is what stands.
    const int key = keyAscii;
    keyAscii = 0;
    msgItem->discardEdit();
    txtCode->clear();
    txtName->clear();
    if (c == SaleCol::Description) openItemList(row, key);
    else if (c == SaleCol::ModelNo) openModelList(row, key);
    else openCodeList(row, c, key);
    txtCode->clear();
    txtName->clear();
}

void frmSaleGST::openCodeList(int row, SaleCol col, int keyAscii)
{
    SaleLine line = m_lines.line(row);
    if (col == SaleCol::Category) {
        showHelpList(keyAscii, QStringLiteral("MCategory"), txtCode, txtName);
        line.categoryKey = qint64(Val(txtCode->text()));
        line.category = txtName->text();
    } else {
        const items::ItemListCondition where =
            g_blnUseAsPetrolPump ? nozzleListCondition(line) : items::ItemListCondition{};
        showHelpList(keyAscii, g_blnUseAsPetrolPump ? QStringLiteral("MNozzle") : QStringLiteral("MBrand"), txtCode,
                     txtName, QString(), where.where, QString(), QString(), 0, QString(), true, true, 0, where.binds);
        line.brandKey = qint64(Val(txtCode->text()));
        line.brand = txtName->text();
    }
    m_lines.setLine(row, line);
}

void frmSaleGST::openModelList(int row, int keyAscii)
{
    SaleLine line = m_lines.line(row);
    const items::ItemListCondition where = saleItemListCondition(line, g_blnUseAsPetrolPump);
    showHelpList(keyAscii, QStringLiteral("MItemMaster"), txtCode, txtName, QString(), where.where,
                 QStringLiteral("Name"), QStringLiteral("ModelNo, Code"), 0, QString(), true, true, 0, where.binds);
    Failure failure;
    applyModelPick(line, txtCode->text(), txtName->text(), entryContext(), &failure);
    m_lines.setLine(row, line);
    showFailure(failure);
}

void frmSaleGST::openItemList(int row, int keyAscii)
{
    const items::ItemListCondition where = saleItemListCondition(m_lines.line(row), g_blnUseAsPetrolPump);
    showHelpList(keyAscii, QStringLiteral("MItemMaster"), txtCode, txtName, QString(), where.where,
                 QStringLiteral("Name"), QString(), 0, QString(), true, true, 0, where.binds);
    const SaleEntryContext ctx = entryContext();
    Failure failure;
    SaleLine line = m_lines.line(row);
    const PickedItem picked = applyItemPick(line, txtCode->text(), txtName->text(), ctx, &failure);
    txtCode->clear();
    txtName->clear();
    if (!picked.chosen) return;
    m_lines.setLine(row, line);
    if (!picked.isService) allocateBatches(m_lines, m_batches, line.itemKey, ctx, &failure);
    showFailure(failure);

    line = m_lines.line(row);
    if (picked.takeDescription) {
        frmTakeDescription dialog(this);
        dialog.txtTakeDescription->setPlainText(line.takenDescription);
        dialog.exec();
        if (dialog.confirmed()) takeDescription(line, dialog.txtTakeDescription->toPlainText());
    }
    if (picked.takeWidthHeight) {
        frmTakeWidthHeight dialog(this);
        dialog.txtTakeWidth->setText(line.takenWidth);
        dialog.txtTakeHeight->setText(line.takenHeight);
        dialog.exec();
        if (dialog.confirmed()) takeWidthHeight(line, dialog.txtTakeWidth->text(), dialog.txtTakeHeight->text());
    }
    Failure qtyFailure;
    defaultQty(line, picked.isService, ctx, &qtyFailure);
    showFailure(qtyFailure);
    m_lines.setLine(row, line);

    const int col = int(SaleCol::Description);
    msgItem->setCurrentCell(row - msgItem->fixedRows(), col);
    entryDone(sales::msgItem_AfterEdit(m_lines, m_batches, row, SaleCol::Description, ctx), col);
    // The next item goes on the row below; the last row brings five more first.
    const int current = msgItem->row();
    if (current >= m_lines.lineCount()) cmdAddItem_Click();
    msgItem->setCurrentCell(current + 1 - msgItem->fixedRows(), col);
}

void frmSaleGST::msgItem_KeyDown(QKeyEvent* event, bool& handled)
{
    if (event->key() != Qt::Key_Delete || !saveVisible()) return;
    const int row = msgItem->row();
    if (row < 1 || row > m_lines.lineCount()) return;
    SaleLine line = m_lines.line(row);
    deleteCell(line, SaleCol(msgItem->col()));
    m_lines.setLine(row, line);
    handled = true;
}
