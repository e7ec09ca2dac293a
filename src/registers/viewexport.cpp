/*
 * Turns a grid snapshot into a sheet: a heading row, then one sheet row per grid row, with each
 * cell's text converted to a number or kept as text. The export rule decides where the shown
 * columns land and which range is fitted.
 */
#include "registers/viewexport.h"

#include "core/text.h"

namespace registers {

namespace {

QString between(const QString& kind, const QDate& from, const QDate& to)
{
    return QStringLiteral(" (") + kind + QStringLiteral(" Between ") + dateText(from) + QStringLiteral(" - ") +
           dateText(to) + QStringLiteral(" )");
}

// A number only when the whole text is one: "12.50" and "-3" are, "' 1", "9.00%" and
// "1e" are not.
Value cellValue(const QString& text, bool keepText)
{
    if (text.isEmpty()) return Value();
    if (!keepText) {
        const QString t = text.trimmed();
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (ok && !t.isEmpty() && !t.contains(QLatin1Char('e'), Qt::CaseInsensitive) && !t.startsWith(QLatin1Char('+')))
            return Value::number(v);
    }
    return Value::text(text);
}

void put(sheets::Row& row, int column, const Value& v)
{
    while (row.size() <= column) row.push_back(Value());
    // The row is padded with empty values up to the column, so writing column 3 of an empty row
    // makes four cells.
    row[column] = v;
}

}  // namespace

QString registerHeading(const QString& partyName, const QString& caption, const QDate& from, const QDate& to)
{
    return partyName + QStringLiteral("    ") + between(caption.mid(5), from, to);
}

QString listHeading(const QString& partyName, const QString& brand, const QString& kind, const QDate& from,
                    const QDate& to)
{
    return partyName + QStringLiteral("    ") + brand + between(kind, from, to);
}

sheets::Sheet viewSheet(const GridSnapshot& grid, ExportRule rule, const QString& heading)
{
    constexpr int kListDateColumn = 1;
    sheets::Sheet sheet;
    sheet.name = QStringLiteral("Sheet1");
    sheets::Row first;
    put(first, 1, Value::text(heading));
    sheet.rows.push_back(first);
    const int columns = int(grid.widths.size());
    for (const QStringList& cells : grid.rows) {
        sheets::Row row;
        int packed = 0;
        for (int c = 0; c < columns; ++c) {
            if (grid.widths.at(c) <= 0) continue;
            const QString text = cells.value(c);
            // With widths 400, 0, 1200 the third grid column goes to C under Register, where
            // hidden columns close up, and to D in the list, where they leave a gap.
            if (rule == ExportRule::Register) {
                // Counted before the text is tested, so an empty cell leaves its place blank
                // instead of pulling later ones to the left.
                ++packed;  // the n-th shown column lands in column n, counted from A = 0
                if (!text.isEmpty()) put(row, packed, cellValue(text, false));
            } else if (!text.isEmpty()) {
                put(row, 1 + c, cellValue(text, c == kListDateColumn));
            }
        }
        // Pushed even when empty, so later grid rows keep their sheet row.
        sheet.rows.push_back(row);
    }
    sheet.fitFirst = rule == ExportRule::Register ? 0 : 1;
    sheet.fitLast = rule == ExportRule::Register ? columns - 1 : columns;
    return sheet;
}

}  // namespace registers
