/*
 * Decides what a key typed in a line cell does, and runs the lists and prompts that follow from
 * it. The boxes `code` and `name` carry a choice: showHelpList() writes into them and the caller
 * reads them back. cellKeyPressed() blanks them around each list, so one pick can't leak into the
 * next.
 */
#include "sales/ui/salelinelists.h"

#include "core/keyfilters.h"
#include "core/text.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/smalldialogs.h"
#include "sales/saleentry.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace sales::ui {

// Columns not named here count as typed. A new list column has to be added here and given its
// branch in cellKeyPressed().
CellKey cellKey(SaleCol col)
{
    switch (col) {
    case SaleCol::Qty:
    case SaleCol::Rate: return CellKey::Number;
    case SaleCol::Brand:
    case SaleCol::Category:
    case SaleCol::Description:
    case SaleCol::ModelNo: return CellKey::List;
    default: return CellKey::Typed;
    }
}

void pickBrandOrCategory(SaleLine& line, SaleCol col, int keyAscii, bool petrolPump, QLineEdit* code,
                         QLineEdit* name)
{
    if (col == SaleCol::Category) {
        showHelpList(keyAscii, QStringLiteral("MCategory"), code, name);
        // An empty code box gives key 0 with an empty name, so blank boxes take the category off
        // the line.
        line.categoryKey = qint64(Val(code->text()));
        line.category = name->text();
        return;
    }
    // On a petrol pump the nozzle picked is stored in the line's brand key and name. The
    // condition's text and its binds belong together and are passed on as a pair.
    const items::ItemListCondition where = petrolPump ? nozzleListCondition(line) : items::ItemListCondition{};
    showHelpList(keyAscii, petrolPump ? QStringLiteral("MNozzle") : QStringLiteral("MBrand"), code, name, QString(),
                 where.where, QString(), QString(), 0, QString(), true, true, 0, where.binds);
    line.brandKey = qint64(Val(code->text()));
    line.brand = name->text();
}

void showItemList(const SaleLine& line, int keyAscii, bool petrolPump, bool modelNo, QLineEdit* code,
                  QLineEdit* name)
{
    const items::ItemListCondition where = saleItemListCondition(line, petrolPump);
    showHelpList(keyAscii, QStringLiteral("MItemMaster"), code, name, QString(), where.where, QStringLiteral("Name"),
                 modelNo ? QStringLiteral("ModelNo, Code") : QString(), 0, QString(), true, true, 0, where.binds);
}

std::optional<QString> askTakenDescription(QWidget* parent, const QString& preset)
{
    // An empty text confirmed with Ok comes back as an empty string, which the caller can tell
    // from the nullopt of a closed dialog.
    frmTakeDescription dialog(parent);
    dialog.txtTakeDescription->setPlainText(preset);
    dialog.exec();
    if (!dialog.confirmed()) return std::nullopt;
    return dialog.txtTakeDescription->toPlainText();
}

std::optional<std::pair<QString, QString>> askTakenSize(QWidget* parent, const QString& width, const QString& height)
{
    frmTakeWidthHeight dialog(parent);
    dialog.txtTakeWidth->setText(width);
    dialog.txtTakeHeight->setText(height);
    dialog.exec();
    if (!dialog.confirmed()) return std::nullopt;
    return std::pair{dialog.txtTakeWidth->text(), dialog.txtTakeHeight->text()};
}

void cellKeyPressed(int row, SaleCol col, int& keyAscii, FlexGrid* grid, QLineEdit* code, QLineEdit* name,
                    const ColumnLists& lists, const std::function<void()>& before)
{
    if (cellKey(col) == CellKey::Number) keyAscii = checkForNumber(keyAscii);
    if (cellKey(col) != CellKey::List) return;
    // The key is kept before it is zeroed, because the list still needs it once the cell has been
    // denied it.
    const int key = keyAscii;
    keyAscii = 0;
    grid->discardEdit();
    if (before) before();
    code->clear();
    name->clear();
    // Brand and Category are what is left for the last branch, as cellKey() lets just four columns
    // through to here.
    if (col == SaleCol::Description) lists.item(row, key);
    else if (col == SaleCol::ModelNo) lists.modelNo(row, key);
    else lists.code(row, col, key);
    code->clear();
    name->clear();
}

}  // namespace sales::ui
