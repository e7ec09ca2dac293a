// Line entry of frmSale: the item grid's edit hooks, its pick lists with the two
// prompts, the number filter and the Delete key. The bill does the work; the window
// opens the lists and dialogs and moves the cursor.
#include "core/keyfilters.h"
#include "core/text.h"
#include "core/ui/flexgrid.h"
#include "core/ui/saveoutcome.h"
#include "sales/ui/salelinelists.h"
#include "sales/ui/salewindow.h"

#include <QKeyEvent>
#include <QLineEdit>

using namespace sales;

void frmSale::msgItem_BeforeEdit(int row, int col, bool& cancel)
{
    const SaleLineModel& l = m_bill.lines();
    cancel = !m_bill.editing() || row < 1 || row > l.lineCount() ||
             !(l.flags(l.index(row - 1, col)) & Qt::ItemIsEditable);
}

void frmSale::msgItem_AfterEdit(int row, int col)
{
    SaleLineModel& lines = m_bill.lines();
    if (!m_bill.editing() || row < 1 || row > lines.lineCount()) return;
    pullHeader();
    lines.setData(lines.index(row - 1, col), msgItem->textMatrix(row, col));
    const PlainSaleBill::EditOutcome out = m_bill.afterEdit(row, SaleCol(col));
    showFailure(out.failure);
    showHeader();
    if (out.nextRow > 0) msgItem->setCurrentCell(out.nextRow - msgItem->fixedRows(), col);
}

void frmSale::msgItem_KeyPressEdit(int row, int col, int& keyAscii)
{
    if (!m_bill.editing() || row < 1 || row > m_bill.lines().lineCount()) return;
    // The plain bill keeps its own copy of the header: the boxes are read into it before
    // a list opens.
    ui::cellKeyPressed(row, SaleCol(col), keyAscii, msgItem, txtCode, txtName,
                       {.item = [this](int r, int key) { openItemList(r, key); },
                        .modelNo = [this](int r, int key) { openModelList(r, key); },
                        .code = [this](int r, SaleCol c, int key) { openCodeList(r, c, key); }},
                       [this] { pullHeader(); });
}

void frmSale::openCodeList(int row, SaleCol col, int keyAscii)
{
    SaleLine line = m_bill.lines().line(row);
    ui::pickBrandOrCategory(line, col, keyAscii, m_bill.settings().grid.petrolPump, txtCode, txtName);
    m_bill.lines().setLine(row, line);
}

void frmSale::openModelList(int row, int keyAscii)
{
    ui::showItemList(m_bill.lines().line(row), keyAscii, m_bill.settings().grid.petrolPump, true, txtCode, txtName);
    showFailure(m_bill.pickModelNo(row, txtCode->text(), txtName->text()));
}

void frmSale::openItemList(int row, int keyAscii)
{
    ui::showItemList(m_bill.lines().line(row), keyAscii, m_bill.settings().grid.petrolPump, false, txtCode, txtName);
    const QString key = txtCode->text();
    if (key.trimmed().isEmpty()) return;
    const Fetched<stock::ItemRow> found = m_bill.itemFlags(qint64(Val(key)));
    showFailure(found.failure);
    const stock::ItemRow& flags = found.value();
    // The prompts start from what the line took before.
    const SaleLine& line = m_bill.lines().line(row);
    std::optional<QString> description;
    std::optional<TakenSize> size;
    if (flags.takeDescription) description = ui::askTakenDescription(this, line.takenDescription);
    if (flags.takeWidthHeight)
        if (auto answered = ui::askTakenSize(this, line.takenWidth, line.takenHeight))
            size = TakenSize{answered->first, answered->second};
    const PlainSaleBill::EditOutcome out = m_bill.pickDescription(row, key, txtName->text(), description, size);
    showFailure(out.failure);
    showHeader();
    if (out.nextRow > 0) msgItem->setCurrentCell(out.nextRow - msgItem->fixedRows(), int(SaleCol::Description));
}

void frmSale::msgItem_KeyDown(QKeyEvent* event, bool& handled)
{
    if (event->key() != Qt::Key_Delete || !m_bill.editing()) return;
    m_bill.deleteKey(msgItem->row(), SaleCol(msgItem->col()));
    handled = true;
}
