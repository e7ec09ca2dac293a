#pragma once
// The on-screen loan statement of an account: for each receipt of the working period,
// a row per dues line (interest, penalty, recovery charge) and then the receipt's own
// row of dues and payments. Nothing shows it yet; the window that does lays its grid
// out with the headings and widths below and appends these rows.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

namespace loans {

constexpr int kStatementColumns = 19;
const QStringList& statementHeadings();
const QVector<int>& statementWidths();  // twips

// The statement rows of the account with that code for the working period, numbered on
// from `lastRow` (the grid's last row in use; 0 under the headings alone). Every amount
// is "0.00" text; a Null amount counts as 0 and a Null date shows empty. A failing read
// stops the statement with its failure (in the database's words) and the rows made so far.
Fetched<QVector<QStringList>> loanStatementRows(const QSqlDatabase& db, const QString& loanCode,
                                                const QString& exhibitionCode, int lastRow = 0);

}  // namespace loans
