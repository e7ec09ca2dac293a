/*
 * Connects the grid's line model to the return calculation: a change is written into its line, the
 * figures are recomputed, and only then is the view told.
 */
#include "purchases/purchasereturnlinemodel.h"

#include "purchases/purchasereturncalc.h"
#include "purchases/purchasereturncolumns.h"

namespace purchases {

QString ReturnGrid::cellText(const ReturnLine& line, ReturnCol c, int row)
{
    return c == ReturnCol::SN ? QString::number(row + 1) : returnCellText(line, c);
}

// Searches the layout in use, because the plain grid's positions differ from the enum; a column it
// lacks, such as the item code, gives -1.
int ReturnLineModel::columnOf(ReturnCol c) const
{
    for (int i = 0; i < columns().size(); ++i)
        if (columns().at(i).col == c) return i;
    return -1;
}

void ReturnLineModel::commitEdit(int row, ReturnCol c, const QString& text)
{
    if (!valid(row)) return;
    setReturnCellText(lineAt(row), c, text);
    afterReturnEdit(mutableLines(), row, c);
    rowChanged(row);
}

void ReturnLineModel::updateLine(int row, const std::function<void(ReturnLine&)>& change, ReturnCol recomputeAs)
{
    if (!valid(row)) return;
    change(lineAt(row));
    if (recomputeAs != ReturnCol::SN) afterReturnEdit(mutableLines(), row, recomputeAs);
    rowChanged(row);
}

void ReturnLineModel::recomputeAll()
{
    recomputeReturnLines(mutableLines());
    allChanged();
}

double ReturnLineModel::total() const { return returnGridTotal(lines()); }

}  // namespace purchases
