#pragma once
// The return's lines: the grid's 31 columns as data, the model the grid shows, and
// line entry without a window (what follows a committed edit, what a pick from a list
// writes, the Delete key). Grid rows count from 1; model row r is grid row r + 1.
#include "core/columnspec.h"
#include "core/failure.h"
#include "core/linemodel.h"
#include "masters/documentitem.h"
#include "sales/salereturn.h"
#include "stock/prices.h"

#include <QDate>
#include <QSqlDatabase>

namespace sales {

// The settings that show the optional columns.
using SaleReturnGridSettings = GridSettings;

QString saleReturnCaption(SaleReturnCol col);
// The plain (VAT) window shows the first 23 columns, its tax columns captioned for VAT.
inline constexpr int kPlainSaleReturnColumnCount = 23;
QString saleReturnCaption(SaleReturnCol col, bool gst);
int saleReturnColumnCount(bool gst);
// The width in twips; 0 hides the column.
int saleReturnWidth(SaleReturnCol col, const SaleReturnGridSettings& s);
bool saleReturnRightAligned(SaleReturnCol col);
// Unit, Rate, Amount, TAX% and TAX Amt come only from the item, the bill or the stored
// return; Sale Qty of a line from the bill is what the bill allows.
bool saleReturnEditable(SaleReturnCol col, const SaleReturnLine& line);

// The text a cell shows; a blank row shows only its number.
QString saleReturnCellText(const SaleReturnLine& line, SaleReturnCol col, int gridRow);
// A typed text into the line: texts as typed, numbers by their leading number.
void setSaleReturnCellText(SaleReturnLine& line, SaleReturnCol col, const QString& text);

// The return's item grid: the GST window's 31 columns, or the plain (VAT) window's first 23.
struct SaleReturnGrid {
    using Line = SaleReturnLine;
    using Col = SaleReturnCol;
    static constexpr int kFirstRow = 1;
    static constexpr bool kLockedOutsideEditing = true;

    bool plain = false;

    int columnCount() const { return saleReturnColumnCount(!plain); }
    QString caption(SaleReturnCol col) const { return saleReturnCaption(col, !plain); }
    bool rightAligned(SaleReturnCol col) const { return saleReturnRightAligned(col); }
    bool editable(SaleReturnCol col, const SaleReturnLine& line) const { return saleReturnEditable(col, line); }
    QString text(const SaleReturnLine& line, SaleReturnCol col, int gridRow) const
    {
        return saleReturnCellText(line, col, gridRow);
    }
    bool setText(SaleReturnLine& line, SaleReturnCol col, const QString& text) const
    {
        if (col == SaleReturnCol::SN) return false;
        setSaleReturnCellText(line, col, text);
        return true;
    }
};

// Remove Item: the line goes and the lines below move up. Insert Blank Row: an empty
// line at the row, the line there and those below move down. Totals are the caller's.
class SaleReturnLineModel : public LineModel<SaleReturnGrid> {
public:
    using LineModel::LineModel;

    // The plain (VAT) return: its first 23 columns, the tax columns captioned for VAT.
    void setPlain(bool plain)
    {
        changeGrid([&](SaleReturnGrid& g) { g.plain = plain; });
    }
};

// What line entry reads besides the lines.
struct SaleReturnEntryContext {
    QSqlDatabase db;
    QString period;
    stock::PriceSettings prices;
    QDate returnDate;  // dtpDate(12): a typed item is priced on it
};

struct SaleReturnEditOutcome {
    int nextRow = 0;  // where the cursor goes; 0: it stays
    Failure failure;  // a look-up failed; entry went on with empty values
};

// After the edit of (row, col) was written into the line: an item code typed is looked
// up (five more rows when on the last row, the cursor goes down), the returned quantity
// is capped by Sale Qty, and the line is computed again. The totals are the caller's.
SaleReturnEditOutcome afterReturnEdit(SaleReturnLineModel& lines, int row, SaleReturnCol col,
                                      const SaleReturnEntryContext& ctx);

// An item chosen from the item list (`fromModelList` false) or the model-number list:
// key, code, the brand and category where the line has none, name, model, unit, rate
// and tax percent. `key` empty (no choice) changes nothing. The first look-up that
// failed comes back.
Failure applyReturnItemPick(SaleReturnLine& line, const QString& key, const QString& shown, bool fromModelList,
                            const SaleReturnEntryContext& ctx);

// The item and model-number lists show the items of the line's brand and category.
items::ItemListCondition returnItemListCondition(const SaleReturnLine& line);

// The Delete key on a cell: the brand, category and description go with their keys.
void deleteReturnCell(SaleReturnLine& line, SaleReturnCol col);

}  // namespace sales
