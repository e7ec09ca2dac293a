/*
 * Gives the reading grid its ten headings and ten widths, matched by position to ReadingCol, with
 * blank headings and zero widths for the hidden codes.
 */
#include "trades/nozzlereading.h"

#include "core/text.h"

namespace trades {

QStringList readingHeadings()
{
    return {QStringLiteral("SN"),       QStringLiteral("Nozzle"),     QStringLiteral("Item"),
            QStringLiteral("Rate"),     QStringLiteral("Operator"),   QStringLiteral("O. Reading"),
            QStringLiteral("C. Reading"), QString(), QString(), QString()};
}

QVector<int> readingWidths() { return {400, 1500, 1500, 1000, 1500, 1000, 1000, 0, 0, 0}; }

}  // namespace trades
