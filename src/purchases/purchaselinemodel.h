#pragma once
// The lines of the purchase bill on screen: the one working copy that entry edits, the
// grid shows and the save and the export read. Row i of the model is line row i + 1 of
// the grid (row 0 there holds the captions); "S.N." is always the row's position.
#include "core/linemodel.h"
#include "purchases/purchase.h"
#include "purchases/purchasecolumns.h"
#include "purchases/purchaseentry.h"

#include <functional>

namespace purchases {

struct PurchaseGrid : GridOf<PurchaseLine, PurchaseCol, 0> {
    // Insert may open a row after the last.
    static constexpr BlankRowAt kBlankRowAt = BlankRowAt::OrAtTheEnd;

    PurchaseKind kind = PurchaseKind::GST;

    int columnCount() const { return purchases::columnCount(kind); }
    QString caption(PurchaseCol c) const { return columnCaption(c, kind); }
    bool rightAligned(PurchaseCol c) const { return columnRightAligned(c); }
    bool editable(PurchaseCol c, const PurchaseLine&) const { return purchaseColumn(c).editable(); }
    QString text(const PurchaseLine& line, PurchaseCol c, int row) const
    {
        return c == PurchaseCol::SN ? QString::number(row + 1) : cellText(line, c);
    }
};

// Rows count from 0; removing or inserting a row moves every column but "S.N.".
class PurchaseLineModel : public LineModel<PurchaseGrid> {
public:
    explicit PurchaseLineModel(PurchaseKind kind, QObject* parent = nullptr) : LineModel({{}, kind}, parent) {}

    PurchaseKind kind() const { return grid().kind; }
    // A line that sales have drawn on cannot be removed.
    bool isSold(int row) const { return line(row).soldQty.value != 0; }

    // A committed edit: the typed text goes into the cell and line entry follows.
    EditOutcome commitEdit(int row, PurchaseCol c, const QString& text, const EntryContext& ctx);
    // Any other change of one line (a pick, the Delete key).
    void updateLine(int row, const std::function<void(PurchaseLine&)>& change) { changeLine(row, change); }

    // Every bill line computed again from its cells, before a save.
    void recomputeBillLines(bool fromOtherState);

    // The sum of the bill lines' "Net Tot. Amt".
    double total() const;
};

}  // namespace purchases
