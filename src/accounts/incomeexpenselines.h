#pragma once
// The lines of the income or expense voucher on screen: the one working copy that
// entry edits, the grid shows and the save reads. Row i of the model is line row i + 1
// of the grid (row 0 there holds the captions); "S.N." is always the row's position,
// so removing or inserting rows never leaves a gap in the serials.
#include "accounts/incomeexpense.h"
#include "core/linemodel.h"


namespace accounts {

struct IncomeExpenseGrid : GridOf<IncomeExpenseLine, IECol, 0> {
    // Insert may open a row after the last.
    static constexpr BlankRowAt kBlankRowAt = BlankRowAt::OrAtTheEnd;

    QString headCaption;  // "Income" or "Expense"

    int columnCount() const { return kIEColumns; }
    QString caption(IECol c) const;
    bool rightAligned(IECol c) const { return c == IECol::SN || c == IECol::Amount; }
    bool editable(IECol c, const IncomeExpenseLine&) const
    {
        return c == IECol::Head || c == IECol::Description || c == IECol::Amount;
    }
    QString text(const IncomeExpenseLine& line, IECol c, int row) const;
};

// Rows count from 0 (Add's five blank rows, Add Item's five); removing or inserting a row
// moves every column but "S.N.".
class IncomeExpenseLineModel : public LineModel<IncomeExpenseGrid> {
public:
    explicit IncomeExpenseLineModel(const QString& headCaption, QObject* parent = nullptr)
        : LineModel({{}, headCaption}, parent)
    {
    }

    // The head column's caption ("Income" or "Expense"); the rows are emptied.
    void setHeadCaption(const QString& caption);

    // A committed cell edit: the description as typed, the amount as the number the
    // text starts with ("12abc" is 12, letters alone 0). The head is set by its pick
    // list only.
    void commitEdit(int row, IECol c, const QString& text);
    // The head chosen in the pick list; an empty code empties the head.
    void setHead(int row, const QString& code, const QString& name);
    // The Delete key: empties the cell; emptying the head empties its code too.
    void emptyCell(int row, IECol c);

    double total() const { return linesTotal(lines()); }
};

}  // namespace accounts
