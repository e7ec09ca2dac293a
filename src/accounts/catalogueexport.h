#pragma once
// The item catalogue as a workbook: one item a row with its picture beside it, for the
// user to keep, edit or print in a spreadsheet program.
#include "accounts/catalogue.h"
#include "core/sheets/xlsxwriter.h"

namespace accounts {

// Headings in bold over columns A to G (brand to offer price), one item a row 130
// points high, the picture of each item whose file exists at its column H; columns A
// to G fitted to their texts and centred.
sheets::StyledSheet catalogueSheet(const CatalogueRows& rows);

// The sheet written at `path`, or the reason it cannot be; a picture that cannot be placed
// is left out and named in *refusedPictures.
Failure writeCatalogueWorkbook(const QString& path, const CatalogueRows& rows, QStringList* refusedPictures = nullptr);

// A cell as typed into a spreadsheet: a text that is a plain number becomes that number;
// any other text (one beginning with "=", a number with leading zeros) stays text.
Value typedCell(const QString& text);

}  // namespace accounts
