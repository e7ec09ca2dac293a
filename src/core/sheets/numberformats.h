#pragma once
// Workbooks keep a date as a day number and show it through the cell's number format;
// the readers give such a cell as the date's text, the way the user sees it.
#include <QString>

namespace sheets {

// Whether a number format shows a date: the built-in date formats by number, or a
// format code with days, months or years (text in quotes, escaped characters and
// bracketed parts aside). Formats of a time alone are no dates.
bool isDateFormat(int formatId, const QString& code);

// The day a workbook's day number stands for, as "dd/MM/yyyy"; from1904 for workbooks
// that count from 1904. Empty for a number no date has.
QString serialDateText(double serial, bool from1904);

}  // namespace sheets
