#pragma once
// The lines of the reading sheet on screen: the one working copy the grid shows, entry
// edits and the save reads. Row i of the model is row i + 1 of the grid (row 0 holds
// the headings).
#include "core/linemodel.h"
#include "trades/nozzlereading.h"


namespace trades {

struct ReadingGrid {
    using Line = ReadingLine;
    using Col = ReadingCol;
    static constexpr int kFirstRow = 0;

    int columnCount() const { return kReadingColumns; }
    QString caption(ReadingCol c) const { return readingHeadings().at(int(c)); }
    bool editable(ReadingCol c, const ReadingLine&) const
    {
        return c == ReadingCol::Rate || c == ReadingCol::Opening || c == ReadingCol::Closing;
    }
    QString text(const ReadingLine& line, ReadingCol c, int) const { return line.text(c); }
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
