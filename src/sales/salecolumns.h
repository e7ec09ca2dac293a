#pragma once
// The item grid's 33 columns as data: caption, member of SaleLine, how the cell is
// written as text, width and the settings that show it, alignment and whether the user
// may type into it. The line model and the window's grid read this table; nothing else
// lists the columns.
#include "core/columnspec.h"
#include "sales/salebill.h"

#include <QString>
#include <array>

namespace sales {

// A column's cell is made from the one member the column names: a text as held, a number
// as "0.00", a key empty when 0; a column with none is "S.N.", the grid row.
using SaleColumn = ColumnSpec<SaleCol, SaleLine>;
// The settings the widths depend on; the plain bill sets `vatBill` ("VAT%" and "VAT Amt").
using SaleGridSettings = GridSettings;

// The plain (VAT) bill's grid stops after the taken sizes: it has no GST split.
inline constexpr int kPlainSaleColumnCount = int(SaleCol::TakenHeight) + 1;

const SaleColumn& saleColumn(SaleCol col);
const SaleColumn& saleColumn(int col);

// The caption of a column under these settings ("Nozzle" for column 2 in petrol-pump mode).
QString saleColumnCaption(SaleCol col, const SaleGridSettings& s);
// The width in twips; 0 hides the column.
int saleColumnWidth(SaleCol col, const SaleGridSettings& s);
bool saleColumnEditable(SaleCol col, const SaleGridSettings& s);

// The columns of the GST split's rates: "CGST %", "SGST %", "IGST %" and "Cess %".
bool isTaxSplit(SaleCol col);

// The text a cell shows for a line in grid row `gridRow` (1 for the first line). Blank
// rows show only their row number. Numbers show "0.00", T. Qty its plain number ("3"),
// a GST rate its third decimal where it has one ("0.125").
QString saleCellText(const SaleLine& line, SaleCol col, int gridRow);
// Writes a typed text into the line's member: texts as typed, numbers by their leading
// number, keys as whole numbers. "S.N." is not written.
void setSaleCellText(SaleLine& line, SaleCol col, const QString& text);

// The batch grid's columns (display only): caption, width in twips, alignment.
using BatchColumn = ColumnSpec<int>;
inline constexpr std::array<BatchColumn, 8> kBatchColumns = {{
    {.caption = "S.N.", .widthTwips = 400, .rightAligned = true},
    {.caption = "P. Code", .widthTwips = 1000},
    {.caption = "P. Name", .widthTwips = 2000},
    {.caption = "P. Sl", .widthTwips = 500},
    {.caption = "Item Code", .widthTwips = 800},
    {.caption = "B. Qty", .widthTwips = 800},
    {.caption = "SP", .widthTwips = 800},
    {.caption = "Curr. Sell", .widthTwips = 1000},
}};

}  // namespace sales
