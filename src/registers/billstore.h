#pragma once
// The stored sale bill as the text bills print it: the header row in use, its lines in
// use with their items, the buyer and the text-bill notes. Read only; printing reads
// through these once connectBillReads has handed them over.
#include "printing/billreads.h"

#include <QSqlDatabase>
#include <QString>

namespace registers {

// The bill whose Code is the code's number and which is in use, in whatever working
// period it was made (a bill opened from a view of an earlier period prints).
printing::LoadedBill loadTextBill(const QSqlDatabase& db, const QString& code);

// The same bill without its lines: the header, its buyers and the notes of one type
// (0: none).
printing::LoadedBill loadBillHeader(const QSqlDatabase& db, const QString& code, int noteType);

// The brand name and model of a bill's first line in use (by line number); none without
// lines. A brand code that names no brand gives an empty name.
printing::LoadedSlipLine loadSlipLine(const QSqlDatabase& db, const QString& code);

// The in-use lines of the bill in line order for its report rows (none when the code has
// no lines); a failed read is reported under `procedure`.
Fetched<QVector<printing::BillFieldLine>> readBillFieldLines(const QSqlDatabase& db, const QString& billCode,
                                                             const QString& procedure);

// Hands the reads above to printing (printing::setBillReads); the program does so at
// start-up, before any bill prints.
void connectBillReads();

}  // namespace registers
