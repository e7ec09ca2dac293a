#pragma once
// Table MDigitCode: one row per digit, read when a number is written in code. Rows are
// only changed, never added or deleted, by the digit-code window.
#include "core/saveresult.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace masters {

// The rows of a new data file: digits "0" to "9", each coded as itself.
Failure seedDigitCodes(const QSqlDatabase& db, const QString& sessionCode, const QString& companyCode);

// Field numbers of the digit-code window, as reasons name them.
enum DigitField { DigitCodeField = 0, DigitNameField = 1, DigitBarCodeField = 5 };

// One digit's row as the window shows it.
struct DigitCode {
    QString code;
    QString name;
    QString barCode;
    QString sessionCode;
    QString companyCode;
};

// "Code cannot be blank", "Name cannot be blank", "This Name already exists" and "This
// Bar Code already exists". An empty BarCode is allowed.
Fetched<Reasons> checkDigitCode(const QSqlDatabase& db, const DigitCode& digit);

// Checks and writes the changed row in one transaction: only what differs from
// `asRead`, and only while the stored row still holds what was read there.
SaveResult saveDigitCode(const QSqlDatabase& db, const DigitCode& digit, const DigitCode& asRead);

}  // namespace masters
