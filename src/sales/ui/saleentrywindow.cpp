// Line entry of frmSaleGST: the item grid's edit hooks, the pick lists of its columns,
// the two taking dialogs and the Delete key. The work on the lines is sales/saleentry;
// here the window reads its boxes, opens the lists and dialogs and moves the cursor.
#include "core/globals.h"
#include "core/keyfilters.h"
#include "core/text.h"
#include "core/ui/flexgrid.h"
#include "core/ui/saveoutcome.h"
#include "sales/ui/saleitempanel.h"
#include "sales/ui/salegstwindow.h"
#include "sales/ui/salelinelists.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>

using namespace sales;

frmSaleGST::~frmSaleGST()
{
    // A cell editor still open commits while the widgets close, after the line models
    // have gone: no edit may reach them then.
    disconnect(msgItem, nullptr, this, nullptr);
}

// Built afresh on each call from the boxes and the global settings, so a change of date or of a
// tick counts from the next edit on.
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
    // Outside Edit the two keys keep the context's own defaults, whatever the boxes hold.
    if (mode() == FormMode::Edit) {
        ctx.editedCode = qint64(Val(txtFields(SaleField::Code)->text()));
        ctx.editedName = qint64(Val(txtFields(SaleField::BillNo)->text()));
    }
    return ctx;
}

// The sales:: prefix is needed: the bare name would find this method, which takes no argument. The
// same holds for msgItem_AfterEdit below.
double frmSaleGST::getGridTotal() const { return sales::getGridTotal(m_lines.lines()); }

void frmSaleGST::msgItem_BeforeEdit(int row, int col, bool& cancel)
{
    // Grid row 1 is the first line, index 0 in the model, because row 0 holds the headings. The
    // row test comes before the model is asked, so no index of -1 is made.
    cancel = !saveVisible() || row < 1 || !(m_lines.flags(m_lines.index(row - 1, col)) & Qt::ItemIsEditable);
}

void frmSaleGST::msgItem_AfterEdit(int row, int col)
{
    if (!saveVisible() || row < 1 || row > m_lines.lineCount()) return;
    // The typed text goes into the model first, since the line entry called next works on the
    // model and not on the grid.
    m_lines.setData(m_lines.index(row - 1, col), msgItem->textMatrix(row, col));
    entryDone(sales::msgItem_AfterEdit(m_lines, m_batches, row, SaleCol(col), entryContext()), col);
}

void frmSaleGST::entryDone(const SaleEditOutcome& out, int col)
{
    showFailure(out.failure);
    m_items->showItemLabels(out.labels);
    // nextRow counts the heading row and setCurrentCell does not: with one fixed row, nextRow 4
    // becomes cell row 3. A nextRow of 0 leaves the cursor where it is.
    if (out.nextRow > 0) msgItem->setCurrentCell(out.nextRow - msgItem->fixedRows(), col);
    calculateTotal();
}

void frmSaleGST::msgItem_KeyPressEdit(int row, int col, int& keyAscii)
{
    if (row < 1 || row > m_lines.lineCount()) return;
    ui::cellKeyPressed(row, SaleCol(col), keyAscii, msgItem, txtCode, txtName,
                       {.item = [this](int r, int key) { openItemList(r, key); },
                        .modelNo = [this](int r, int key) { openModelList(r, key); },
                        .code = [this](int r, SaleCol c, int key) { openCodeList(r, c, key); }});
}

void frmSaleGST::openCodeList(int row, SaleCol col, int keyAscii)
{
    // The list works on a copy of the line; the grid sees the pick only once setLine puts the copy
    // back.
    SaleLine line = m_lines.line(row);
    ui::pickBrandOrCategory(line, col, keyAscii, g_blnUseAsPetrolPump, txtCode, txtName);
    m_lines.setLine(row, line);
}

void frmSaleGST::openModelList(int row, int keyAscii)
{
    SaleLine line = m_lines.line(row);
    ui::showItemList(line, keyAscii, g_blnUseAsPetrolPump, true, txtCode, txtName);
    const Failure failure = applyModelPick(line, txtCode->text(), txtName->text(), entryContext());
    m_lines.setLine(row, line);
    showFailure(failure);
}

void frmSaleGST::openItemList(int row, int keyAscii)
{
    ui::showItemList(m_lines.line(row), keyAscii, g_blnUseAsPetrolPump, false, txtCode, txtName);
    // One context serves the pick, the batches, the default quantity and the final recalculation,
    // so they work from the same date, ticks and settings.
    const SaleEntryContext ctx = entryContext();
    SaleLine line = m_lines.line(row);
    const Fetched<PickedItem> pick = applyItemPick(line, txtCode->text(), txtName->text(), ctx);
    Failure failure = pick.failure;
    const PickedItem& picked = pick.value();
    // Emptied whether or not an item was chosen, so this code is not left for a later pick.
    txtCode->clear();
    txtName->clear();
    if (!picked.chosen) return;
    // The line goes into the model before allocateBatches, which works on the model's lines, and
    // is read back afterwards to take up what that changed.
    m_lines.setLine(row, line);
    if (!picked.isService) keepFirstFailure(allocateBatches(m_lines, m_batches, line.itemKey, ctx), &failure);
    showFailure(failure);

    line = m_lines.line(row);
    // A dialog that returns no value leaves the line's description as it was; the size dialog
    // below works the same way.
    if (picked.takeDescription)
        if (auto text = ui::askTakenDescription(this, line.takenDescription)) takeDescription(line, *text);
    if (picked.takeWidthHeight)
        if (auto size = ui::askTakenSize(this, line.takenWidth, line.takenHeight))
            takeWidthHeight(line, size->first, size->second);
    showFailure(defaultQty(line, picked.isService, ctx));
    m_lines.setLine(row, line);

    const int col = int(SaleCol::Description);
    msgItem->setCurrentCell(row - msgItem->fixedRows(), col);
    // The pick was written by code and not typed into the cell, so the after-edit work of the
    // Description column is run here.
    entryDone(sales::msgItem_AfterEdit(m_lines, m_batches, row, SaleCol::Description, ctx), col);
    // The next item goes on the row below; the last row brings five more first.
    const int current = msgItem->row();
    // The row is read after entryDone, which may have moved the cursor. With 10 lines and the
    // cursor on row 10, rows are added first, and then cell row 10, which is grid row 11, becomes
    // current.
    if (current >= m_lines.lineCount()) cmdAddItem_Click();
    msgItem->setCurrentCell(current + 1 - msgItem->fixedRows(), col);
}

void frmSaleGST::msgItem_KeyDown(QKeyEvent* event, bool& handled)
{
    // Returning without setting handled leaves the key to the grid.
    if (event->key() != Qt::Key_Delete || !saveVisible()) return;
    const int row = msgItem->row();
    if (row < 1 || row > m_lines.lineCount()) return;
    SaleLine line = m_lines.line(row);
    deleteCell(line, SaleCol(msgItem->col()));
    m_lines.setLine(row, line);
    handled = true;
}
