#include "reports/crptfieldsstore.h"

#include "core/db.h"
#include "core/text.h"

#include <QSet>

namespace reports {

namespace {

const QString kTable = QStringLiteral("crptFields");

// The user code as the partition compares it: a number.
QVariant userKey(const QString& userCode) { return Val(userCode); }

QSqlError refused(const QString& text)
{
    return QSqlError(QString(), text, QSqlError::StatementError, QString::number(db::kErrCommand));
}

}  // namespace

bool replaceCrptFields(const QSqlDatabase& db, int reportType, const QString& userCode,
                       const QVector<CrptRow>& rows, QSqlError* error)
{
    QSqlError ignored;
    QSqlError& err = error ? *error : ignored;
    QSet<QString> known;
    for (const QString& c : db::columnNames(db, kTable)) known.insert(c.toLower());
    for (const CrptRow& row : rows)
        for (auto it = row.constBegin(); it != row.constEnd(); ++it)
            if (!known.contains(it.key().toLower()) || it.key().compare("ReportType", Qt::CaseInsensitive) == 0 ||
                it.key().compare("UserCode", Qt::CaseInsensitive) == 0) {
                err = refused(QStringLiteral("crptFields has no column %1 to write").arg(it.key()));
                return false;
            }

    db::Transaction guard(db);
    if (!guard.isActive()) return err = guard.lastError(), false;
    db::Result del = db::exec(db, QStringLiteral("DELETE FROM crptFields WHERE ReportType = ? AND UserCode = ?"),
                              {reportType, userKey(userCode)});
    if (!del) return err = del.error, false;

    // Rows of one writer share their columns; one prepared statement per set of columns.
    QStringList preparedFor;
    QSqlQuery insert(db);
    for (const CrptRow& row : rows) {
        QStringList names = row.keys();
        names.sort(Qt::CaseInsensitive);
        if (names != preparedFor) {
            QStringList quoted{QStringLiteral("ReportType"), QStringLiteral("UserCode")};
            for (const QString& n : names) quoted << db::quoteName(n);
            const QString sql = QStringLiteral("INSERT INTO crptFields (%1) VALUES (%2)")
                                    .arg(quoted.join(", "), QStringList(quoted.size(), QStringLiteral("?")).join(", "));
            if (!insert.prepare(sql)) return err = insert.lastError(), false;
            preparedFor = names;
        }
        insert.addBindValue(reportType);
        insert.addBindValue(userKey(userCode));
        for (const QString& n : names) insert.addBindValue(row.value(n));
        if (!insert.exec()) return err = insert.lastError(), false;
    }
    if (!guard.commit()) return err = guard.lastError(), false;
    return true;
}

bool readCrptFields(const QSqlDatabase& db, int reportType, const QString& userCode, ReportTable* out,
                    QString* error)
{
    return ReportTable::fromSql(db,
                                QStringLiteral("SELECT * FROM crptFields WHERE ReportType = ? AND UserCode = ? "
                                               "ORDER BY rowid"),
                                {reportType, userKey(userCode)}, out, error);
}

}  // namespace reports
