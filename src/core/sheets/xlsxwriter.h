#pragma once
// Writing a workbook that users take into other programs: the program's one .xlsx
// writer. It takes the same sheets the readers give (sheet names and rows of cells
// from column A), so an export is a list of rows and nothing more.
//
// Each cell keeps its kind: a number is a number cell, a text is a text cell even when
// it reads as a number ("0012") or starts with "=", a yes/no value a truth value, a date
// the text "dd/MM/yyyy". Empty cells are left out. Nothing is ever written as a formula.
#include "core/sheets/workbook.h"

namespace sheets {

// Writes a new workbook at `path` (replacing a file there). False with the reason in
// *error; a failed file is removed.
bool writeXlsx(const QString& path, const QList<Sheet>& sheets, QString* error = nullptr);

// A new, empty file in the temporary folder for an export named after `stem`
// ("Purchase-ab12Cd.xlsx"); "" with the reason in *error when none can be made.
QString newExportFile(const QString& stem, QString* error = nullptr);

}  // namespace sheets
