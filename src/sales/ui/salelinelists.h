#pragma once
// The pick lists and the two prompts of a sale bill's line grid, shared by the GST and
// the plain bill windows: each opens its list or dialog and writes the answer where
// the bill's own entry steps take it.
#include "sales/salelines.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>

class FlexGrid;
class QLineEdit;
class QWidget;

namespace sales::ui {

// What a key typed into a cell of the column does: it is typed, it is let through only
// when it belongs to a number (Qty and Rate), or it opens the column's list.
enum class CellKey { Typed, Number, List };
CellKey cellKey(SaleCol col);

// The lists a key in a list column opens: the item list, the model-number list, and the
// brand or category list.
struct ColumnLists {
    std::function<void(int row, int key)> item;
    std::function<void(int row, int key)> modelNo;
    std::function<void(int row, SaleCol col, int key)> code;
};
// A key typed into the open editor of cell (row, col): a number column lets through only
// what belongs to a number; a list column's key is not typed but ends the open edit in
// `grid` (so the row the list writes is what stands), runs `before` where given, and
// opens the column's list with the pick boxes `code` and `name` blank before and after.
void cellKeyPressed(int row, SaleCol col, int& keyAscii, FlexGrid* grid, QLineEdit* code, QLineEdit* name,
                    const ColumnLists& lists, const std::function<void()>& before = {});

// The brand list (the nozzles of the line's item on a petrol pump) or the category
// list; the choice goes into the line's name and key, a list closed without one
// empties both.
void pickBrandOrCategory(SaleLine& line, SaleCol col, int keyAscii, bool petrolPump, QLineEdit* code,
                         QLineEdit* name);

// The item list, or with `modelNo` the model-number list, narrowed by the line's brand
// and category; the chosen Code and name (or model number) are left in the boxes.
void showItemList(const SaleLine& line, int keyAscii, bool petrolPump, bool modelNo, QLineEdit* code,
                  QLineEdit* name);

// frmTakeDescription and frmTakeWidthHeight preset with what the line holds; nothing
// when closed without Ok.
std::optional<QString> askTakenDescription(QWidget* parent, const QString& preset);
std::optional<std::pair<QString, QString>> askTakenSize(QWidget* parent, const QString& width, const QString& height);

}  // namespace sales::ui
