#pragma once
// Prints a FlexGrid as it stands: every row (title block, captions, data and totals),
// merged cells across their run, each cell's font and alignment, columns of width 0 left
// out. Columns wider than the page together are narrowed to fit; the fixed rows repeat
// at the top of every further page.
#include "core/failure.h"

#include <QString>

class FlexGrid;
class QPrinter;

namespace gridprint {

struct Options {
    QString documentName;
    bool landscape = true;
    int marginTwips = 500;  // on all four sides
};

// Paints the grid on a printer already set up (output, paper); the orientation and
// margins come from the options.
void printGrid(const FlexGrid& grid, QPrinter& printer, const Options& options = {});

// On the default printer, without a dialog. A failure when there is no printer.
Failure printGridOnDefaultPrinter(const FlexGrid& grid, const Options& options = {});

// Into a PDF file.
Failure printGridToPdf(const FlexGrid& grid, const QString& file, const Options& options = {});

}  // namespace gridprint
