/*
 * Builds the worksheet from the snapshot alone. One list of shown columns drives both the caption
 * row and the line rows, which keeps each cell under its caption.
 */
#include "purchases/purchaseexport.h"

#include "core/text.h"

namespace purchases {

namespace {

QList<PurchaseCol> shownColumns(const ExportSnapshot& bill)
{
    QList<PurchaseCol> shown;
    for (int c = 0; c < columnCount(bill.kind); ++c) {
        const auto column = static_cast<PurchaseCol>(c);
        // A width of 0 under the bill's settings means hidden; skipping such columns here leaves
        // no gap in the sheet.
        if (columnWidthTwips(column, bill.settings) > 0) shown.append(column);
    }
    return shown;
}

Value cellValue(const PurchaseLine& line, int position, PurchaseCol c)
{
    const PurchaseColumn& column = purchaseColumn(c);
    // Must come before the member access below, because "S.N." has no member to read. Empty cells
    // are left blank rather than written as 0.
    if (c == PurchaseCol::SN) return Value::number(position);
    if (column.text) {
        const QString& text = line.*column.text;
        return text.isEmpty() ? Value() : Value::text(text);
    }
    const CellNumber& n = line.*column.number;
    return n.isEmpty() ? Value() : Value::number(n.value);
}

}  // namespace

sheets::Sheet purchaseSheet(const ExportSnapshot& bill)
{
    sheets::Sheet sheet;
    sheet.rows = {{Value::text(QStringLiteral("Purchase No. ") + bill.number)},
                  {Value::text(QStringLiteral("Date : ") + dateText(bill.date))},
                  {Value::text(QStringLiteral("Party ") + bill.partyName)},
                  {},
                  {}};
    const QList<PurchaseCol> shown = shownColumns(bill);
    sheets::Row captions;
    for (PurchaseCol c : shown) captions.append(Value::text(columnCaption(c, bill.kind)));
    sheet.rows.append(captions);
    // Rows without an item are written too, so the numbering matches the grid.
    for (int i = 0; i < bill.lines.size(); ++i) {
        sheets::Row row;
        for (PurchaseCol c : shown) row.append(cellValue(bill.lines.at(i), i + 1, c));
        sheet.rows.append(row);
    }
    return sheet;
}

}  // namespace purchases
