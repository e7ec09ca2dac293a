/*
 * Fills the digit-code table and lets its rows be changed. Seeding runs one prepared insert for
 * each digit. A save goes through saveCheckedRow, which is handed two steps: checkDigitCode, which
 * gathers the reasons against the save, and the write of the edited columns. Both take the
 * window's values, and the write also takes the row as it was read.
 */
#include "masters/digitcodestore.h"

#include "core/db.h"
#include "core/editedrow.h"
#include "masters/masterrows.h"

#include <QSqlQuery>

namespace masters {

Failure seedDigitCodes(const QSqlDatabase& db, const QString& sessionCode, const QString& companyCode)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT INTO MDigitCode (Code, Name, BarCode, SessionCode, CompanyCode) "
                                  "VALUES (?, ?, ?, ?, ?)"))) {
        return sqlFailure(q.lastError(), QString());
    }
    for (int digit = 0; digit <= 9; ++digit) {
        // Code is the digit plus 1, so digit 0 gets Code "1" with Name and BarCode "0", and digit
        // 9 gets Code "10".
        q.addBindValue(QString::number(digit + 1));
        q.addBindValue(QString::number(digit));
        q.addBindValue(QString::number(digit));
        q.addBindValue(sessionCode);
        q.addBindValue(companyCode);
        if (!q.exec()) {
            return sqlFailure(q.lastError(), QString());
        }
    }
    return {};
}

namespace {

const QString kTable = QStringLiteral("MDigitCode");

}  // namespace

Fetched<Reasons> checkDigitCode(const QSqlDatabase& db, const DigitCode& digit)
{
    Reasons reasons;
    if (digit.code.isEmpty()) reasons.append({DigitCodeField, QStringLiteral("Code cannot be blank")});
    if (digit.name.isEmpty()) reasons.append({DigitNameField, QStringLiteral("Name cannot be blank")});
    // Codes of this table are texts and are compared as such.
    Failure failure;
    if (takeValue(heldInCompany(db, kTable, QStringLiteral("Name"), digit.name, digit.sessionCode, digit.companyCode,
                                digit.code),
                  &failure))
        reasons.append({DigitNameField, QStringLiteral("This Name already exists")});
    // An empty bar code skips the look-up, so more than one digit may go without one.
    if (!digit.barCode.isEmpty()
        && takeValue(heldInCompany(db, kTable, QStringLiteral("BarCode"), digit.barCode, digit.sessionCode,
                                   digit.companyCode, digit.code),
                     &failure))
        reasons.append({DigitBarCodeField, QStringLiteral("This Bar Code already exists")});
    // Both look-ups report into the same failure, tested only here. A look-up that failed
    // therefore comes back as a failure, with the reasons found so far, and never passes for a
    // value that is free.
    if (failure) return fetchFailed(failure, reasons);
    return reasons;
}

SaveResult saveDigitCode(const QSqlDatabase& db, const DigitCode& digit, const DigitCode& asRead)
{
    return saveCheckedRow(
        db, [&] { return checkDigitCode(db, digit); },
        [&](db::Transaction& tx) {
            const EditedRow row = {{QStringLiteral("Name"), digit.name, asRead.name},
                                   {QStringLiteral("BarCode"), digit.barCode, asRead.barCode},
                                   {QStringLiteral("SessionCode"), digit.sessionCode, asRead.sessionCode},
                                   {QStringLiteral("CompanyCode"), digit.companyCode, asRead.companyCode}};
            // Code is not among the edited columns: the row is addressed by the Code that was
            // read.
            return writeEditedRow(db, tx, kTable, row, false, asRead.code);
        });
}

}  // namespace masters
