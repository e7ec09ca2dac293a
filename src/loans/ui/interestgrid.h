#pragma once
// The interest grid: a FlexGrid laid out as the dues rows' 12 columns, showing rows of
// a dues calculation or of a stored receipt.
#include "loans/loandues.h"

class FlexGrid;

namespace loans {

// Empties the grid and lays it out with the headings alone: widths and alignments of
// the dues columns. The grid then shows an interest-grid model it owns.
void setInterestGridLayout(FlexGrid* grid);

// Lays the grid out and shows the rows (12 texts each) under the headings.
void showInterestRows(FlexGrid* grid, QVector<QStringList> rows);

}  // namespace loans
