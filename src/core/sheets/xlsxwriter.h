#pragma once
// Writing a workbook that users take into other programs: the program's one .xlsx
// writer. It takes the same sheets the readers give (sheet names and rows of cells
// from column A), so an export is a list of rows and nothing more.
//
// Each cell keeps its kind: a number is a number cell, a text is a text cell even when
// it reads as a number ("0012") or starts with "=", a yes/no value a truth value, a date
// the text "dd/MM/yyyy". Empty cells are left out. Nothing is ever written as a formula.
#include "core/failure.h"
#include "core/sheets/workbook.h"

#include <QHash>

namespace sheets {

// Writes a new workbook at `path` (replacing a file there). The failure says why not; a
// failed file is removed.
Failure writeXlsx(const QString& path, const QList<Sheet>& sheets);

// How a sheet looks beyond its cells, for an export laid out to be read by people
// (a catalogue with its pictures). Rows and columns count from 0 (row 1, column A).
struct SheetLook {
    int boldRows = 0;              // the first rows, in bold (the headings)
    QList<int> centredColumns;     // whole columns centred across and down
    QList<int> middleColumns;      // whole columns centred down only
    QList<int> fittedColumns;      // widened to show their longest text whole
    QHash<int, double> rowHeights;  // in points, by row
    struct Picture {
        int row = 0;
        int column = 0;
        QString file;
    };
    // At the file's own size, the top left corner at the cell.
    QList<Picture> pictures;
};

struct StyledSheet {
    Sheet sheet;
    SheetLook look;
};

// As above, each sheet with its look. A picture the writer cannot take (a file that is
// no picture it knows) is left out and named in *refusedPictures; the workbook is
// written without it.
Failure writeStyledXlsx(const QString& path, const QList<StyledSheet>& sheets, QStringList* refusedPictures = nullptr);

// A new, empty file for an export in Exports/ of the program folder (made when
// missing), named after the window's caption and the clock's date and time:
// "Exports/View Sales 18-12-2026 10.30.05.xlsx", or another suffix for a document.
// Characters a file name cannot hold become "-"; a name already taken gets " (2)",
// " (3)" ... The file is made as the program's other files are, so the user's group may
// read it where the user's file mask lets it. The failure says why when none can be made.
Fetched<QString> newExportFile(const QString& caption, const QString& suffix = QStringLiteral("xlsx"));

}  // namespace sheets
