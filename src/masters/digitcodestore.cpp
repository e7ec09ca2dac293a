#include "masters/digitcodestore.h"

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

}  // namespace masters
