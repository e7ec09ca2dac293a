#pragma once
// The spreadsheet copy of a view's grid (the transaction list and the GST register):
// the heading in B1, grid row r in sheet row r + 2, each window's rule for which
// columns go out and where they land, and the finished columns fitted and centred.
// Works on a snapshot of the grid, so that nothing done in the window meanwhile
// changes what is written.
#include "core/sheets/workbook.h"

#include <QDate>
#include <QStringList>
#include <QVector>

namespace registers {

struct GridSnapshot {
    QVector<QStringList> rows;  // every grid row, heading rows included
    QVector<int> widths;        // per column; 0 is a hidden column
};

enum class ExportRule {
    Register,         // shown columns packed from B; finished from A
    TransactionList,  // grid column c in sheet column B + c; the date column kept as text
};

// "<party>    (<kind> Between dd/mm/yyyy - dd/mm/yyyy )": the register names its kind
// by its caption without "View ".
QString registerHeading(const QString& partyName, const QString& caption, const QDate& from, const QDate& to);
// "<party>    <brand> (<kind> Between ... )", the kind being "Sale", "Sale Return" or
// "Purchase Return" as the list shows.
QString listHeading(const QString& partyName, const QString& brand, const QString& kind, const QDate& from,
                    const QDate& to);

// The sheet. A text that reads as a number goes as a number, except in the list's date
// column; every other text goes as text, so nothing is ever taken as a formula.
sheets::Sheet viewSheet(const GridSnapshot& grid, ExportRule rule, const QString& heading);

}  // namespace registers
