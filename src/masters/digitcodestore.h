#pragma once
// Table MDigitCode: one row per digit, read when a number is written in code. Rows are
// only changed, never added or deleted, by the digit-code window.
#include "admin/saveresult.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

class RowSet;

namespace masters {

// The rows of a new data file: digits "0" to "9", each coded as itself.
bool seedDigitCodes(const QSqlDatabase& db, const QString& sessionCode, const QString& companyCode,
                    QSqlError* error);

// Field numbers of the digit-code window, as reasons name them.
enum DigitField { DigitCodeField = 0, DigitNameField = 1, DigitBarCodeField = 5 };

// "Code cannot be blank", "Name cannot be blank", "This Name already exists" and "This
// Bar Code already exists" for the edited row of `rows`. An empty BarCode is allowed.
Reasons checkDigitCode(const QSqlDatabase& db, const RowSet& rows, QString* error = nullptr);

// Checks and writes the edited row in one transaction.
SaveResult savePendingDigitCode(const QSqlDatabase& db, RowSet& rows);

}  // namespace masters
