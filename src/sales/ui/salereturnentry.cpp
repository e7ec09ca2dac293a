// Entry in the sale return windows: the line grid's layout and hooks, its pick lists and the
// Delete key, and the header boxes' keys and leave handling (the party list, the
// numeric boxes, the sold-bill box). The work on the lines is sales/salereturnlines.
#include "core/globals.h"
#include "core/keyfilters.h"
#include "core/lookup.h"
#include "core/text.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/navigation.h"
#include "core/ui/saveoutcome.h"
#include "sales/salereturnstore.h"
#include "sales/ui/salereturnwindow.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using namespace sales;
using F = SaleReturnField;
using C = SaleReturnCol;

// ---- the grid -----------------------------------------------------------------------

void SaleReturnWindow::bindGrid()
{
    // The grid shows the lines; the lines are never read back from it.
    m_lines.setPlain(m_kind == SaleReturnKind::Plain);
    // One heading row shifts the numbering: grid row 1 is model row 0. The handlers below
    // therefore pass row - 1 to m_lines.index(), while m_lines.line() and setLine() take the
    // grid's row as it is.
    msgItem->setFixedRows(1);
    msgItem->mirror(&m_lines);
    connect(msgItem, &FlexGrid::beforeEdit, this, &SaleReturnWindow::msgItem_BeforeEdit);
    connect(msgItem, &FlexGrid::keyPressEdit, this, &SaleReturnWindow::msgItem_KeyPressEdit);
    connect(msgItem, &FlexGrid::keyDownGrid, this, &SaleReturnWindow::msgItem_KeyDown);
    connect(msgItem, &FlexGrid::afterEdit, this, &SaleReturnWindow::msgItem_AfterEdit);
}

int SaleReturnWindow::columnCount() const { return saleReturnColumnCount(m_kind == SaleReturnKind::GST); }

void SaleReturnWindow::setGridLayout()
{
    // Laying out the grid also empties the lines, so a caller that has lines to show must set them
    // after this call, as loadSoldBill() and getDetail() do.
    m_lines.clear();
    const SaleReturnGridSettings settings = SaleReturnGridSettings::fromGlobals();
    for (int c = 0; c < columnCount(); ++c) {
        msgItem->setColWidth(c, readableColumnWidth(msgItem, c, saleReturnWidth(C(c), settings)));
        if (saleReturnRightAligned(C(c))) msgItem->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Built anew for each edit, so an edit is priced by the date now in dtpDate and by the settings as
// they stand at that moment.
SaleReturnEntryContext SaleReturnWindow::entryContext() const
{
    SaleReturnEntryContext ctx;
    ctx.db = g_cnnMain;
    ctx.period = g_strExhibitionCode;
    // The plain window prices and taxes by VAT whatever the firm's GST setting is now.
    ctx.prices = {g_blnUseGST && m_kind == SaleReturnKind::GST, g_blnSPIncludesVAT, g_blnUseSPFromPurchase, g_blnIsUnderCompositeScheme};
    ctx.returnDate = dtpDate->date();
    return ctx;
}

void SaleReturnWindow::msgItem_BeforeEdit(int row, int col, bool& cancel)
{
    // The heading row is refused before the flags are asked for, since row - 1 would be negative
    // there. For grid row 3 the flags are those of model row 2.
    cancel = !saveVisible() || row < 1 || !(m_lines.flags(m_lines.index(row - 1, col)) & Qt::ItemIsEditable);
}

void SaleReturnWindow::msgItem_AfterEdit(int row, int col)
{
    // A commit that arrives while Save is hidden, or for a row outside the lines, is dropped
    // before it can reach the model.
    if (!saveVisible() || row < 1 || row > m_lines.lineCount()) return;
    m_lines.setData(m_lines.index(row - 1, col), msgItem->textMatrix(row, col));
    // The typed text must be in the model first, because afterReturnEdit() works on the lines and
    // not on the grid. A failure is shown but doesn't stop the totals from being worked out again.
    const SaleReturnEditOutcome out = afterReturnEdit(m_lines, row, C(col), entryContext());
    showFailure(out.failure);
    // nextRow counts the heading row and setCurrentCell() doesn't: with one fixed row, nextRow 4
    // becomes 3. Zero or less leaves the cursor where it is.
    if (out.nextRow > 0) msgItem->setCurrentCell(out.nextRow - msgItem->fixedRows(), col);
    calculateTotal();
}

void SaleReturnWindow::msgItem_KeyPressEdit(int row, int col, int& keyAscii)
{
    if (row < 1 || row > m_lines.lineCount()) return;
    const auto c = C(col);
    // A key that doesn't belong to a number comes back as 0, which the editor takes as no key.
    if (c == C::ReturnQty) {
        keyAscii = checkForNumber(keyAscii);
        return;
    }
    if (c != C::Brand && c != C::Category && c != C::Description && c != C::ModelNo) return;
    // The key opens the column's list instead of being typed.
    const int key = keyAscii;
    keyAscii = 0;
    // The editor is dropped before the list writes the line; its old text could otherwise be
    // committed over the choice.
    msgItem->discardEdit();
    txtCode->clear();
    txtName->clear();
    if (c == C::Brand || c == C::Category) openCodeList(row, c, key);
    else openItemList(row, c, key);
    // Blank boxes mean "nothing chosen" to the list methods, so no choice may stay behind for the
    // next list.
    txtCode->clear();
    txtName->clear();
}

void SaleReturnWindow::openCodeList(int row, C col, int keyAscii)
{
    const bool brand = col == C::Brand;
    showHelpList(keyAscii, brand ? QStringLiteral("MBrand") : QStringLiteral("MCategory"), txtCode, txtName);
    // The line is a copy, changed here and written back whole, so a change takes effect with
    // setLine() and not before.
    SaleReturnLine line = m_lines.line(row);
    // A list closed without a choice empties the pair.
    (brand ? line.brandKey : line.categoryKey) = qint64(Val(txtCode->text()));
    (brand ? line.brand : line.category) = txtName->text();
    m_lines.setLine(row, line);
}

void SaleReturnWindow::openItemList(int row, C col, int keyAscii)
{
    const bool model = col == C::ModelNo;
    // Unlike in openCodeList(), the line is fetched before the list opens, because its contents
    // narrow the items offered.
    SaleReturnLine line = m_lines.line(row);
    const items::ItemListCondition where = returnItemListCondition(line);
    showHelpList(keyAscii, QStringLiteral("MItemMaster"), txtCode, txtName, QString(), where.where,
                 QStringLiteral("Name"), model ? QStringLiteral("ModelNo, Code") : QString(), 0, QString(), true, true,
                 0, where.binds);
    const Failure failure = applyReturnItemPick(line, txtCode->text(), txtName->text(), model, entryContext());
    // The line is written back even when the pick failed, and before the message, so the grid
    // already shows the result while the user reads it.
    m_lines.setLine(row, line);
    showFailure(failure);
}

void SaleReturnWindow::msgItem_KeyDown(QKeyEvent* event, bool& handled)
{
    // Keys other than Delete, and Delete outside editing, leave `handled` untouched and so stay
    // with the grid.
    if (event->key() != Qt::Key_Delete || !saveVisible()) return;
    const int row = msgItem->row();
    if (row < 1 || row > m_lines.lineCount()) return;
    SaleReturnLine line = m_lines.line(row);
    const int col = msgItem->col();
    if (m_kind == SaleReturnKind::Plain && !(m_lines.flags(m_lines.index(row - 1, col)) & Qt::ItemIsEditable)) {
        handled = true;  // a locked cell, the bill's Sale Qty among them, keeps its text
        return;
    }
    deleteReturnCell(line, C(col));
    m_lines.setLine(row, line);
    handled = true;
    // As after a typed edit: the cap, the row's amounts and the totals.
    if (m_kind == SaleReturnKind::Plain) {
        // The failure alone is used here; the next row that afterReturnEdit() may suggest is not
        // followed, so Delete leaves the cursor in its cell.
        showFailure(afterReturnEdit(m_lines, row, C(col), entryContext()).failure);
        calculateTotal();
    }
}

// ---- the header boxes ---------------------------------------------------------------

void SaleReturnWindow::cashRule()
{
    // With Cash ticked and Cash to Party not, the return belongs to no party and both boxes are
    // emptied. In the other cases a name stands only with a code behind it: a name typed freely
    // for a cash return goes as soon as Cash is unticked.
    if (!saveVisible()) return;
    if (chkIsCash->isChecked() && !chkIsCashToParty->isChecked()) {
        txtFields(F::PartyCode)->clear();
        txtFields(F::PartyName)->clear();
    } else if (txtFields(F::PartyCode)->text().trimmed().isEmpty()) {
        txtFields(F::PartyName)->clear();
    }
}

// True means the key is used up and the box doesn't get it; eventFilter() passes that answer on to
// Qt.
bool SaleReturnWindow::headerKeyPress(int index, QKeyEvent* event)
{
    const QString text = event->text();
    // Control keys such as Tab (9) and Enter (13) go through to the box. Backspace (8) carries on,
    // so in a party's name box it opens the list as a letter does.
    if (text.isEmpty() || (text.at(0).unicode() < 32 && text.at(0).unicode() != 8)) return false;
    const auto field = F(index);
    // The sold-bill box takes digits alone only when it asks for a member's number, as load() then
    // captions it; bill numbers are otherwise typed freely.
    const bool numeric = field == F::ConcessionPercent || field == F::ConcessionAmount ||
                         field == F::OtherExpenses || (field == F::SoldBill && g_blnUseMembersInSale);
    if (numeric) return checkForNumber(text.at(0).unicode()) == 0;
    // A cash return not paid to a party takes the name as typed; otherwise it is a party's.
    if (field != F::PartyName || (chkIsCash->isChecked() && !chkIsCashToParty->isChecked())) return false;
    int key = text.at(0).unicode();
    showHelpList(key, QStringLiteral("MParty"), txtFields(F::PartyCode), txtFields(F::PartyName), QString(), QString(),
                 QString(), QString(), 0, QString(), true, true);
    const QString code = txtFields(F::PartyCode)->text();
    // No code in the box means no party, so the name may not stand alone. The address is left as
    // it was.
    if (code.trimmed().isEmpty()) {
        txtFields(F::PartyName)->clear();
        return true;
    }
    // Each call is a query of its own for one column of the party's row, found by the code just
    // picked.
    const auto look = [&code](const char* field) {
        return shownValue(searchInConnection(QStringLiteral("MParty"), g_cnnMain, QStringLiteral("Code"), code,
                                             QString::fromLatin1(field), QString(), true))
            .toText();
    };
    txtFields(F::PartyName)->setText(look("Name"));
    txtFields(F::Address1)->setText(look("Add1"));
    txtFields(F::Address2)->setText(look("Add2"));
    txtFields(F::Address3)->setText(look("Add3"));
    return true;
}

void SaleReturnWindow::txtFields_Validate(int index)
{
    const auto field = F(index);
    QLineEdit* code = txtFields(F::PartyCode);
    QLineEdit* name = txtFields(F::PartyName);
    if (field == F::PartyName) {
        // The code is emptied first, so the test below finds no party and doesn't bring the
        // removed name back.
        if (name->text().trimmed().isEmpty()) code->clear();
        // Unless the return is cash, the name follows the code: text typed over a party's name is
        // replaced by the name stored for that code.
        if (!chkIsCash->isChecked()) {
            if (code->text().trimmed().isEmpty())
                name->clear();
            else
                name->setText(shownValue(searchInConnection(QStringLiteral("MParty"), g_cnnMain,
                                                            QStringLiteral("Code"), code->text(),
                                                            QStringLiteral("Name"), QString(), true))
                                  .toText());
        }
    } else if (field == F::SoldBill && txtFields(F::SoldBill)->text() != m_shownBill) {
        // Only a changed number reloads: leaving the box again keeps the quantities typed.
        loadSoldBill();
    }
    // Runs on leaving any of the header and amount boxes, which is how a changed concession or
    // expense reaches the net amount.
    calculateTotal();
}

void SaleReturnWindow::loadSoldBill()
{
    SaleReturn r = returnFromWindow();
    // Without a number the header stays as typed; only the lines and totals change.
    const bool keepsHeader = txtFields(F::SoldBill)->text().trimmed().isEmpty();
    const Failure failure = fillFromSale(g_cnnMain, r, txtFields(F::SoldBill)->text(), QDate::currentDate(),
                                         m_kind == SaleReturnKind::GST);
    // Nothing shown has changed yet and m_shownBill still holds the earlier number, so leaving the
    // box again tries the load once more.
    if (failure.failed()) {
        showFailure(failure);
        return;
    }
    // From here the order matters: this empties the lines that setLines() fills below, and
    // showReturn() may write a date that the line after it replaces with today's.
    setGridLayout();
    if (keepsHeader) showTotals(r);
    else showReturn(r, false);
    dtpDate->setDateTime(QDateTime::currentDateTime());
    m_lines.setLines(r.lines);
    // Needed for the branch that keeps the header, where showReturn() hasn't recorded the number.
    // Without it each later leaving of the box would load again and lose the quantities typed.
    m_shownBill = txtFields(F::SoldBill)->text();
}
