#pragma once
// The lines of the reading sheet on screen: the one working copy the grid shows, entry
// edits and the save reads. Row i of the model is row i + 1 of the grid (row 0 holds
// the headings). The grid holds each line's texts as shown and typed; a sheet's numbers
// become texts where they are shown and the texts numbers where the sheet is saved.
#include "core/linemodel.h"
#include "core/saveresult.h"
#include "trades/nozzlereading.h"

#include <QSqlDatabase>

namespace trades {

struct PeriodContext;

// One line as the grid shows it. The rate keeps its text as typed; a reading is the
// number it was committed as. A save stores the number each starts with (an empty cell
// as 0).
struct ReadingRow {
    QString slNo;
    QString nozzleName;
    QString itemName;
    QString rate;
    QString operatorName;
    QString opening;
    QString closing;
    QString userCode;
    QString itemCode;
    QString nozzleCode;

    QString text(ReadingCol c) const;
};

// A new sheet's line as the grid shows it: the price "0.00", no operator, no readings.
ReadingRow newSheetRow(const ReadingLine& line);
// A stored line as the grid shows it: every number as stored ("104.5").
ReadingRow storedRow(const ReadingLine& line);

// A reading cell's text once typed: the number it starts with, in plain decimal form
// ("12a" is "12", an empty cell "0").
QString readingText(const QString& typed);

// A line's Rate, O. Reading or C. Reading that is not a number, is below 0 or is beyond
// the bills' bound, with its cell.
Reasons typedReadingReasons(const QVector<ReadingRow>& rows);

// The lines a save stores from the grid's texts: each number the one its text starts
// with (an empty cell as 0).
QVector<ReadingLine> readingLinesOf(const QVector<ReadingRow>& rows);

// Saves the sheet with the grid's rows as its lines: refused, writing nothing, for a
// blank shift or a typed number that cannot be stored (the shift's reason first).
SaveResult saveShownReadingSheet(const QSqlDatabase& db, ReadingSheet sheet, const QVector<ReadingRow>& rows,
                                 const PeriodContext& context);

struct ReadingGrid {
    using Line = ReadingRow;
    using Col = ReadingCol;
    static constexpr int kFirstRow = 0;

    int columnCount() const { return kReadingColumns; }
    QString caption(ReadingCol c) const { return readingHeadings().at(int(c)); }
    bool editable(ReadingCol c, const ReadingRow&) const
    {
        return c == ReadingCol::Rate || c == ReadingCol::Opening || c == ReadingCol::Closing;
    }
    QString text(const ReadingRow& line, ReadingCol c, int) const { return line.text(c); }
};

class ReadingLineModel : public LineModel<ReadingGrid> {
public:
    using LineModel::LineModel;

    // A committed cell edit: a reading as the number it starts with ("12a" is "12", an
    // emptied cell "0"), the rate as typed. Other cells are not typed into.
    void commitEdit(int row, ReadingCol c, const QString& text);
    // The operator chosen for one line; an empty code takes the operator off.
    void setOperator(int row, const QString& code, const QString& name);
};

}  // namespace trades
