#pragma once
// The letter quotation's item lines: the truth its item grid shows and its save reads.
// Every cell is a text as typed or as the masters give it; "S.N." is the row's own number,
// so the numbers run 1 to n whatever the row operations do, and a line is saved under it.
#include "core/linemodel.h"
#include "quotations/letterquotation.h"
#include "quotations/letterstore.h"

namespace quotations {

struct LetterGrid : GridOf<ShownLine, LetterColumn, 1> {
    static constexpr bool kLockedOutsideEditing = true;

    int columnCount() const { return kLetterColumns; }
    QString caption(LetterColumn col) const;
    QVariant alignment(LetterColumn col) const;
    // Brand to Amount; the hidden codes come only from the pick lists.
    bool editable(LetterColumn col, const ShownLine&) const { return col >= ColBrand && col <= ColAmount; }
    QString text(const ShownLine& line, LetterColumn col, int gridRow) const;
    bool setText(ShownLine& line, LetterColumn col, const QString& text) const;
};

class LetterLineModel : public LineModel<LetterGrid> {
public:
    using LineModel::LineModel;

    // Writes one cell of a line; "SlNo." and rows outside the lines are left alone.
    void setCell(int gridRow, LetterColumn col, const QString& text)
    {
        changeLine(gridRow, [&](ShownLine& line) { grid().setText(line, col, text); });
    }

    // The lines as the save stores them: each under its row's number, with its item code
    // and free texts. Lines without an item are the store's to skip.
    QVector<LetterLine> savedLines() const;
    // The first row whose cells from Brand on are all empty; 0 when none is.
    int firstEmptyRow() const;
    bool holdsItem(const QString& itemCode) const;
};

}  // namespace quotations
