/*
 * Runs the entry and calculation functions on the model's own lines and reports the change
 * afterwards.
 */
#include "purchases/purchaselinemodel.h"

#include "purchases/purchasecalc.h"
#include "purchases/purchasecolumns.h"

namespace purchases {

EditOutcome PurchaseLineModel::commitEdit(int row, PurchaseCol c, const QString& text, const EntryContext& ctx)
{
    if (!valid(row)) return {};
    PurchaseLine& line = lineAt(row);
    // The text must be in the cell first, because afterEdit reads the line.
    setCellText(line, c, text);
    const EditOutcome out = afterEdit(line, c, ctx);
    rowChanged(row);
    return out;
}

void PurchaseLineModel::recomputeBillLines(bool fromOtherState)
{
    // The namespace is needed, as the member function hides the free one.
    purchases::recomputeBillLines(mutableLines(), kind(), fromOtherState);
    allChanged();
}

double PurchaseLineModel::total() const { return gridTotal(lines()); }

}  // namespace purchases
