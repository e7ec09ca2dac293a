/*
 * Carries a reading sheet's lines from numbers to grid texts and back. Rows are built for a new or
 * a stored sheet, edits change their texts in the model, and the save checks those texts before it
 * parses them into lines. What is checked and what is stored therefore come from the same rows.
 */
#include "trades/readinglines.h"

#include "core/money.h"
#include "core/quantitycheck.h"
#include "core/text.h"
#include "trades/nozzlereadingstore.h"

namespace trades {

QString ReadingRow::text(ReadingCol c) const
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
    // Reached only by a value that is none of the listed columns.
    return QString();
}

namespace {

// The texts a line shows whatever its origin.
ReadingRow rowWithNames(const ReadingLine& l)
{
    ReadingRow r;
    r.slNo = QString::number(l.slNo);
    r.nozzleName = l.nozzleName;
    r.itemName = l.itemName;
    r.operatorName = l.operatorName;
    r.userCode = l.userCode;
    r.itemCode = l.itemCode;
    r.nozzleCode = l.nozzleCode;
    return r;
}

}  // namespace

ReadingRow newSheetRow(const ReadingLine& line)
{
    ReadingRow r = rowWithNames(line);
    r.rate = money(line.rate);
    return r;
}

ReadingRow storedRow(const ReadingLine& line)
{
    ReadingRow r = rowWithNames(line);
    r.rate = numberText(line.rate);
    r.opening = numberText(line.opening);
    r.closing = numberText(line.closing);
    return r;
}

QString readingText(const QString& typed) { return numberText(Val(typed)); }

Reasons typedReadingReasons(const QVector<ReadingRow>& rows)
{
    // A closing reading below the opening is a replaced meter, and stays allowed.
    const QStringList headings = readingHeadings();
    QVector<TypedColumn> columns;
    // The enum value doubles as the index of the heading and as the column number the first lambda
    // below turns back into a cell text.
    for (ReadingCol c : {ReadingCol::Rate, ReadingCol::Opening, ReadingCol::Closing})
        columns.append({int(c), headings.at(int(c))});
    // The second lambda accepts every row, so no line escapes the check.
    return typedNumberReasons(typedCells(
        rows, columns, [](const ReadingRow& r, int c) { return r.text(ReadingCol(c)); },
        [](const ReadingRow&) { return true; }));
}

QVector<ReadingLine> readingLinesOf(const QVector<ReadingRow>& rows)
{
    QVector<ReadingLine> lines;
    lines.reserve(rows.size());
    for (const ReadingRow& r : rows)
        lines.append({int(Val(r.slNo)), r.nozzleName, r.itemName, Val(r.rate), r.operatorName, Val(r.opening),
                      Val(r.closing), r.userCode, r.itemCode, r.nozzleCode});
    return lines;
}

SaveResult saveShownReadingSheet(const QSqlDatabase& db, ReadingSheet sheet, const QVector<ReadingRow>& rows,
                                 const PeriodContext& context)
{
    // The sheet is a copy, so replacing its lines leaves the caller's sheet as it was.
    return refusedOr(readingReasons(sheet) + typedReadingReasons(rows), [&] {
        sheet.lines = readingLinesOf(rows);
        return saveReadingSheet(db, sheet, context);
    });
}

// The rate keeps even a bad text, so that the check at save can still refuse it and point to its
// cell, while a reading is turned into a number here.
void ReadingLineModel::commitEdit(int row, ReadingCol c, const QString& text)
{
    if (!valid(row)) return;
    ReadingRow& l = lineAt(row);
    if (c == ReadingCol::Rate)
        l.rate = text;
    else if (c == ReadingCol::Opening)
        l.opening = readingText(text);
    else if (c == ReadingCol::Closing)
        l.closing = readingText(text);
    else
        return;
    // Announces just the changed cell; without this a view of the model would go on showing the
    // old text.
    emit dataChanged(index(row, int(c)), index(row, int(c)));
}

void ReadingLineModel::setOperator(int row, const QString& code, const QString& name)
{
    changeLine(row, [&](ReadingRow& l) {
        const bool none = code.trimmed().isEmpty();
        // Code and name are trimmed, set or emptied in one change, so taking the operator off
        // leaves neither behind.
        l.userCode = none ? QString() : code.trimmed();
        l.operatorName = none ? QString() : name;
    });
}

}  // namespace trades
