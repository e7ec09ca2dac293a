#include "trades/readinglines.h"

namespace trades {

void ReadingLineModel::commitEdit(int row, ReadingCol c, const QString& text)
{
    if (!valid(row)) return;
    ReadingLine& l = lineAt(row);
    if (c == ReadingCol::Rate)
        l.rate = text;
    else if (c == ReadingCol::Opening)
        l.opening = readingText(text);
    else if (c == ReadingCol::Closing)
        l.closing = readingText(text);
    else
        return;
    emit dataChanged(index(row, int(c)), index(row, int(c)));
}

void ReadingLineModel::setOperator(int row, const QString& code, const QString& name)
{
    changeLine(row, [&](ReadingLine& l) {
        const bool none = code.trimmed().isEmpty();
        l.userCode = none ? QString() : code.trimmed();
        l.operatorName = none ? QString() : name;
    });
}

}  // namespace trades
