#pragma once
// The purchase return grid's column table: caption, width, the setting that shows it,
// whether its cell opens an editor, the key rule of the editor and the member of
// ReturnLine it carries. The grid is laid out from it and every cell goes through it.
#include "purchases/purchasecolumns.h"
#include "purchases/purchasereturn.h"

#include <QVector>
#include <array>

namespace purchases {

// Quantities of the purchase, "Unit", "Amount" and the tax totals never open an editor.
using ReturnColumn = ColumnSpec<ReturnCol, ReturnLine, CellNumber>;

const std::array<ReturnColumn, kReturnColumns>& returnColumns();
// The plain (VAT) return's 27 columns, in its own order: no item code, no GST split and
// no purchase number per line (the header holds it), one VAT rate (captions as `vatBill`); lines come only from
// the purchase, so the description is typed text, never a pick list.
inline constexpr int kPlainReturnColumns = 27;
const QVector<ReturnColumn>& plainReturnColumns();
// Every column of the GST return, in its order.
const QVector<ReturnColumn>& gstReturnColumns();
const ReturnColumn& returnColumn(ReturnCol c);

int returnColumnWidthTwips(ReturnCol c, const GridSettings& settings);
QString returnCellText(const ReturnLine& line, ReturnCol c);
// A typed text: a number cell takes the number the text starts with and keeps the text.
void setReturnCellText(ReturnLine& line, ReturnCol c, const QString& text);

}  // namespace purchases
