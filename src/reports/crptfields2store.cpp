/*
 * Deletes, appends and reads crptFields2 rows for one report type and user. All three statements
 * bind the user code through userKey, so rows are written and found under the same number. A
 * caller replacing a partition clears it first, then appends row by row, as appending removes
 * nothing.
 */
#include "reports/crptfields2store.h"

#include "core/db.h"
#include "core/text.h"

namespace reports {

namespace {

// The user code compares as a number, as in crptFields.
QVariant userKey(const QString& userCode) { return Val(userCode); }

}  // namespace

Failure clearCrptFields2(const QSqlDatabase& db, int reportType, const QString& userCode)
{
    // Having no rows to delete is not a failure.
    db::Result r = db::exec(db, QStringLiteral("DELETE FROM crptFields2 WHERE ReportType = ? AND UserCode = ?"),
                            {reportType, userKey(userCode)});
    if (!r) return sqlFailure(r.error, QString());
    return {};
}

Failure appendCrptFields2(const QSqlDatabase& db, int reportType, const QString& userCode, const QString& group,
                          const QString& col1, const QString& col2)
{
    // Group is an SQL keyword and needs its quotes. A null group is bound as a typed NULL, while
    // an empty one is stored as an empty text.
    db::Result r = db::exec(
        db, QStringLiteral("INSERT INTO crptFields2 (ReportType, UserCode, \"Group\", Col1, Col2) VALUES (?, ?, ?, ?, ?)"),
        {reportType, userKey(userCode), group.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(group),
         col1, col2});
    if (!r) return sqlFailure(r.error, QString());
    return {};
}

Fetched<ReportTable> readCrptFields2(const QSqlDatabase& db, int reportType, const QString& userCode)
{
    return ReportTable::fromSql(db,
                                QStringLiteral("SELECT * FROM crptFields2 WHERE ReportType = ? AND UserCode = ? "
                                               "ORDER BY rowid"),
                                {reportType, userKey(userCode)});
}

}  // namespace reports
