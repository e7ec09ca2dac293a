#include "masters/digitcodestore.h"

#include "core/rowset.h"
#include "masters/masterrows.h"

#include <QSqlQuery>

namespace masters {

bool seedDigitCodes(const QSqlDatabase& db, const QString& sessionCode, const QString& companyCode,
                    QSqlError* error)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT INTO MDigitCode (Code, Name, BarCode, SessionCode, CompanyCode) "
                                  "VALUES (?, ?, ?, ?, ?)"))) {
        if (error) *error = q.lastError();
        return false;
    }
    for (int digit = 0; digit <= 9; ++digit) {
        q.addBindValue(QString::number(digit + 1));
        q.addBindValue(QString::number(digit));
        q.addBindValue(QString::number(digit));
        q.addBindValue(sessionCode);
        q.addBindValue(companyCode);
        if (!q.exec()) {
            if (error) *error = q.lastError();
            return false;
        }
    }
    return true;
}

namespace {

const QString kTable = QStringLiteral("MDigitCode");

QString text(const RowSet& rows, const char* field) { return rows.value(QLatin1String(field)).toString(); }

}  // namespace

Reasons checkDigitCode(const QSqlDatabase& db, const RowSet& rows, QString* error)
{
    Reasons reasons;
    const QString code = text(rows, "Code");
    const QString name = text(rows, "Name");
    const QString barCode = text(rows, "BarCode");
    if (code.isEmpty()) reasons.append({DigitCodeField, QStringLiteral("Code cannot be blank")});
    if (name.isEmpty()) reasons.append({DigitNameField, QStringLiteral("Name cannot be blank")});
    const QString session = text(rows, "SessionCode");
    const QString company = text(rows, "CompanyCode");
    // Codes of this table are texts and are compared as such.
    if (textTaken(db, kTable, QStringLiteral("Name"), name, session, company, code, error))
        reasons.append({DigitNameField, QStringLiteral("This Name already exists")});
    if (!barCode.isEmpty() && textTaken(db, kTable, QStringLiteral("BarCode"), barCode, session, company, code, error))
        reasons.append({DigitBarCodeField, QStringLiteral("This Bar Code already exists")});
    return reasons;
}

SaveResult savePendingDigitCode(const QSqlDatabase& db, RowSet& rows)
{
    return commitPendingRow(db, rows, false, [&](QString* error) { return checkDigitCode(db, rows, error); }, {});
}

}  // namespace masters
