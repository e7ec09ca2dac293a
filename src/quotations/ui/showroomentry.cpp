// Line entry of frmQuotationDunmora: the item grid's edit hooks, the six pick lists of
// its columns, the item fill, the extra description and the Delete key. The arithmetic
// and the fill are quotations/showroomcalc; here the window opens the lists and dialogs
// and moves the cursor.
#include "core/globals.h"
#include "core/keyfilters.h"
#include "core/text.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"
#include "core/ui/smalldialogs.h"
#include "quotations/showroomcalc.h"
#include "quotations/ui/showroomwindow.h"
#include "stock/currentlookups.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace quotations;
using C = ShowroomCol;

namespace {

bool blank(const QString& s) { return s.trimmed().isEmpty(); }

}  // namespace

// Finds the item by its key, then replaces its price and VAT with what the stock lookups return
// for the same key. When no item is found it returns before those lookups, so callers must test
// the result before using it.
std::optional<ShowroomItem> frmQuotationDunmora::itemOf(const QString& key)
{
    std::optional<ShowroomItem> item = shownValue(showroomItem(g_cnnMain, key));
    if (!item) return item;
    item->price = shownValue(stock::getSellingPrice(key, QDate(), false));
    item->vat = shownValue(stock::getVAT(key, false));
    return item;
}

// Rows here count the heading, while setCurrentCell does not. With one fixed row, grid row 3 is
// table row 2.
void frmQuotationDunmora::moveTo(int row, int col) { msgItem->setCurrentCell(row - msgItem->fixedRows(), col); }

void frmQuotationDunmora::msgItem_BeforeEdit(int row, int col, bool& cancel)
{
    // Sets cancel either way, overwriting whatever came in. The row test stands before the model
    // lookup because model rows start at 0: grid row 1 is model row 0, and the heading has no
    // line. Within a line, the model's own flags decide which columns can be edited.
    cancel = !form->editing() || row < 1 || !(m_lines.flags(m_lines.index(row - 1, col)) & Qt::ItemIsEditable);
}

// Works on a copy of the line and puts it back with setLine, so the cursor moves and the totals
// are taken only after the finished line is stored. pickDescription also calls this directly.
void frmQuotationDunmora::msgItem_AfterEdit(int row, int col)
{
    if (!form->editing() || row < 1 || row > m_lines.lineCount()) return;
    // The typed text enters the model first, so the copy taken next already contains it.
    m_lines.setData(m_lines.index(row - 1, col), msgItem->textMatrix(row, col));
    ShowroomRow line = m_lines.line(row);
    bool moveDown = false;
    if (C(col) == C::ItemCode) {
        // A typed code is turned into the item's key, and the key into the item. If either step
        // finds nothing, only the code cell is emptied and the cursor stays, ready for another
        // try.
        const QString key = shownValue(itemKeyOfCode(g_cnnMain, line[C::ItemCode]));
        const std::optional<ShowroomItem> item = blank(key) ? std::nullopt : itemOf(key);
        if (item) {
            fillFromItem(line, *item, ItemFill::TypedCode);
            moveDown = true;
        } else {
            line[C::ItemCode].clear();
        }
    }
    formatEditedCell(line, C(col));
    calculateRow(line);
    m_lines.setLine(row, line);
    if (moveDown) {
        // Ready for the next code: the last row brings five more first.
        const int current = msgItem->row();
        // With 10 lines and the cursor on row 10, the new lines must exist before the move to row
        // 11.
        if (current >= m_lines.lineCount()) cmdAddItem_Click();
        moveTo(current + 1, col);
    }
    calcTotals();
}

void frmQuotationDunmora::msgItem_KeyPressEdit(int row, int col, int& keyAscii)
{
    // Enter passes through untouched. Number columns only have the key filtered, and just the pick
    // list columns go on past the next two tests.
    if (keyAscii == 13 || row < 1 || row > m_lines.lineCount()) return;
    const ShowroomColumn& column = showroomColumn(C(col));
    if (column.keys == ColumnKeys::Number) keyAscii = checkForNumber(keyAscii);
    if (column.keys != ColumnKeys::PickList) return;
    // The key opens the column's list instead of being typed; the open edit ends first, so
    // what the list writes is what stands.
    const int key = keyAscii;
    // The key is copied before being set to 0, because the list still needs it while the grid must
    // not type it.
    keyAscii = 0;
    msgItem->discardEdit();
    // The pickers all receive their choice through these two boxes. Clearing them first keeps an
    // earlier choice from being taken for this one.
    txtCode->clear();
    txtName->clear();
    switch (C(col)) {
    case C::ItemCode: pickItemCode(row, key); break;
    case C::Description: pickDescription(row, key); break;
    case C::ModelNo: pickModel(row, key); break;
    default: pickCode(row, C(col), key); break;
    }
    txtCode->clear();
    txtName->clear();
}

void frmQuotationDunmora::msgItem_KeyDown(QKeyEvent* event, bool& handled)
{
    // In View a typed key neither edits nor searches the grid.
    const int key = keyAsciiOf(event);
    if (!form->editing() && key >= 32) handled = true;
    // From here on only Delete while editing matters. It works on the cursor's cell, and a cursor
    // on the heading or beyond the last line is ignored.
    if (event->key() != Qt::Key_Delete || !form->editing()) return;
    const int row = msgItem->row();
    if (row < 1 || row > m_lines.lineCount()) return;
    ShowroomRow line = m_lines.line(row);
    deleteCell(line, C(msgItem->col()));
    m_lines.setLine(row, line);
    handled = true;
}

// Serves the three columns that pair a name with a code. For Brand it lists MBrand, puts the code
// in BrandCode and the name in Brand. Both cells are written whatever the boxes hold, so blank
// boxes empty the pair together.
void frmQuotationDunmora::pickCode(int row, ShowroomCol col, int keyAscii)
{
    const QString table = col == C::Area ? QStringLiteral("MArea")
                          : col == C::Brand ? QStringLiteral("MBrand")
                                            : QStringLiteral("MCategory");
    showHelpList(keyAscii, table, txtCode, txtName, QString(), QString(), QString(), QString(), 0, QString(), true, true);
    const C codeCol = col == C::Area ? C::AreaCode : col == C::Brand ? C::BrandCode : C::CategoryCode;
    ShowroomRow line = m_lines.line(row);
    line[codeCol] = txtCode->text();
    line[col] = txtName->text();
    m_lines.setLine(row, line);
}

void frmQuotationDunmora::pickItemCode(int row, int keyAscii)
{
    showHelpList(keyAscii, QStringLiteral("MItemMaster"), txtCode, txtName, QString(), QString(),
                 QStringLiteral("ItemCode, Name"), QStringLiteral("ItemCode, Name , Code "), 0, QString(), true, true,
                 5000);
    ShowroomRow line = m_lines.line(row);
    const QString key = txtCode->text();
    // The key is stored even when blank, but the item's values are filled in only for a key that
    // finds an item.
    line[C::ItemKey] = key;
    if (!blank(key))
        if (const std::optional<ShowroomItem> item = itemOf(key)) fillFromItem(line, *item, ItemFill::CodeList);
    calculateRow(line);
    m_lines.setLine(row, line);
    calcTotals();
    // Unlike the description list, this adds no lines: on the last line the cursor stays where it
    // is.
    if (row < m_lines.lineCount()) moveTo(row + 1, int(C::ItemCode));
}

void frmQuotationDunmora::pickDescription(int row, int keyAscii)
{
    // The line is read before the list opens because its brand and category codes narrow the items
    // offered.
    ShowroomRow line = m_lines.line(row);
    const PickCondition where = brandCategoryCondition(line[C::BrandCode], line[C::CategoryCode]);
    showHelpList(keyAscii, QStringLiteral("MItemMaster"), txtCode, txtName, QString(), where.condition,
                 QStringLiteral("Name"), QStringLiteral("Name, Code"), 0, QString(), true, true, 0, where.binds);
    const QString key = txtCode->text();
    line[C::ItemKey] = key;
    std::optional<ShowroomItem> item;
    if (!blank(key)) item = itemOf(key);
    if (item) fillFromItem(line, *item, ItemFill::DescriptionList);
    calculateRow(line);
    // The filled line is stored and totalled before the dialog opens, so the grid is up to date
    // while the dialog waits. The same copy is then changed further and stored again below.
    m_lines.setLine(row, line);
    calcTotals();
    if (item && item->takeDescription) {
        frmTakeDescription dialog(this);
        dialog.txtTakeDescription->setPlainText(line[C::TakenDescription]);
        dialog.exec();
        // Closing the dialog without confirming leaves the line's description as it was.
        if (dialog.confirmed()) takeDescription(line, dialog.txtTakeDescription->toPlainText());
    }
    line[C::Qty] = QStringLiteral("1.00");
    m_lines.setLine(row, line);
    moveTo(row, int(C::Description));
    // Called by hand to recalculate the line with its new quantity and refresh the totals. It
    // reads the cell's text from the grid, so the setLine above must come first. As the column is
    // Description, its code lookup and downward move are skipped.
    msgItem_AfterEdit(row, int(C::Description));
    // The next item goes on the row below; the last row brings five more first.
    const int current = msgItem->row();
    if (current >= m_lines.lineCount()) cmdAddItem_Click();
    moveTo(current + 1, int(C::Description));
}

void frmQuotationDunmora::pickModel(int row, int keyAscii)
{
    ShowroomRow line = m_lines.line(row);
    const PickCondition where = brandCategoryCondition(line[C::BrandCode], line[C::CategoryCode]);
    showHelpList(keyAscii, QStringLiteral("MItemMaster"), txtCode, txtName, QString(), where.condition, QString(),
                 QStringLiteral(" ModelNo , Code"), 0, QString(), true, true, 0, where.binds);
    const QString key = txtCode->text();
    std::optional<ShowroomItem> item;
    if (!blank(key)) item = itemOf(key);
    if (item) {
        // The model number chosen in the list replaces the one that came with the item, and must
        // do so before the fill copies the item into the line.
        item->modelNo = txtName->text();
        fillFromItem(line, *item, ItemFill::ModelList);
    } else {
        // Without an item, the key and model number are cleared together, so the line does not
        // keep one without the other.
        line[C::ItemKey].clear();
        line[C::ModelNo].clear();
    }
    m_lines.setLine(row, line);
}
