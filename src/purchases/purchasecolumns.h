#pragma once
// The line grid's column table: one row per column with its caption, width, alignment,
// whether a cell may be edited, the key filter of its editor, which window shows it and
// the member of PurchaseLine it carries. The grid is laid out from this table and every
// cell is read and written through it; nothing else lists the columns.
#include "core/columnspec.h"
#include "purchases/purchase.h"

#include <array>

namespace purchases {

// "Unit", "Amount" and the total tax columns never open an editor; the tax split is
// `gstOnly`: the plain window has no such column.
using PurchaseColumn = ColumnSpec<PurchaseCol, PurchaseLine, CellNumber>;

const std::array<PurchaseColumn, kGstColumns>& purchaseColumns();
const PurchaseColumn& purchaseColumn(PurchaseCol c);

QString columnCaption(PurchaseCol c, PurchaseKind kind);
// The width in twips as the settings stand.
int columnWidthTwips(PurchaseCol c, const GridSettings& settings);
// "S.N." and the hidden serial are right-aligned; every other column keeps the default.
bool columnRightAligned(PurchaseCol c);

// A cell's text; "S.N." is the row's position and is not held by the line.
QString cellText(const PurchaseLine& line, PurchaseCol c);
// Writes a text into a cell as typed: a number cell takes the number the text starts with
// and keeps the text; "S.N." is never written.
void setCellText(PurchaseLine& line, PurchaseCol c, const QString& text);
// Empties a cell.
void clearCell(PurchaseLine& line, PurchaseCol c);

}  // namespace purchases
