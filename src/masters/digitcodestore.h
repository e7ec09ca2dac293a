#pragma once
// Table MDigitCode: one row per digit, read when a number is written in code.
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace masters {

// The rows of a new data file: digits "0" to "9", each coded as itself.
bool seedDigitCodes(const QSqlDatabase& db, const QString& sessionCode, const QString& companyCode,
                    QSqlError* error);

}  // namespace masters
