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

QString ReadingLine::text(ReadingCol c) const
{
    switch (c) {
    case ReadingCol::SN: return slNo;
    case ReadingCol::Nozzle: return nozzleName;
    case ReadingCol::Item: return itemName;
    case ReadingCol::Rate: return rate;
    case ReadingCol::Operator: return operatorName;
    case ReadingCol::Opening: return opening;
    case ReadingCol::Closing: return closing;
    case ReadingCol::UserCode: return userCode;
    case ReadingCol::ItemCode: return itemCode;
    case ReadingCol::NozzleCode: return nozzleCode;
    }
    return QString();
}

QString readingText(const QString& typed) { return numberText(Val(typed)); }

}  // namespace trades
