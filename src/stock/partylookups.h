#pragma once
// A party's running balance over all its documents, and the place of the firm on a date.
#include "core/failure.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

class RowSet;

namespace stock {

// (credit purchases + receipts + expenses) - (credit sales + payments + incomes) over
// every in-use document of the party, each total rounded to two decimals: positive
// when the firm owes the party, negative when the party owes the firm. Cash bills do
// not count; no period or date limits the documents. 0 for a blank code. A failure
// comes back as the failure "getPartyBalance" (and 0). With a valid `before`, only the
// documents dated before that day count (a ledger's balance brought forward).
Fetched<double> getPartyBalance(const QSqlDatabase& db, const QString& partyCode, const QDate& before = QDate());

// The place whose first day is on or before `date` and whose last day is on or after
// it, whatever its working period; of overlapping places the earliest first day, then
// the lowest code. "" when no place covers the date, or with the failure
// "getExhibitionPlace".
Fetched<QString> getExhibitionPlace(const QSqlDatabase& db, const QDate& date);

// Opens on `rows` the party list of the rate windows: serial number from 1, Name and
// Code of the ordinary parties (account type 3, not the cash and bank accounts), by name.
bool openPartyList(RowSet& rows, const QSqlDatabase& db);

}  // namespace stock
