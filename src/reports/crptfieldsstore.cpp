#include "reports/crptfieldsstore.h"

#include "core/db.h"
#include "core/sqlitestatement.h"
#include "core/text.h"

#include <QRegularExpression>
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
    return readCrptFields(db, reportType, userCode, {}, out, error);
}

namespace {

// The ORDER BY terms of one key; the column name is a code constant, checked anyway.
QString orderTerms(const CrptSortKey& key, QString* error)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$"));
    const QString name = QString::fromLatin1(key.column);
    if (!plainName.match(name).hasMatch()) {
        *error = QStringLiteral("crptFields cannot be ordered by %1").arg(name);
        return QString();
    }
    const QString c = db::quoteName(name);
    switch (key.kind) {
    case CrptSortKey::Kind::Text: return c;
    case CrptSortKey::Kind::Number: return QStringLiteral("Val(%1)").arg(c);
    case CrptSortKey::Kind::NumberOrText: return QStringLiteral("Val(%1), %1").arg(c);
    case CrptSortKey::Kind::DateOrText:
        // A text that is no date has no date key and sorts by itself.
        return QStringLiteral("CASE WHEN %1 GLOB '[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]' "
                              "THEN substr(%1, 7, 4) || substr(%1, 4, 2) || substr(%1, 1, 2) END, %1")
            .arg(c);
    }
    return c;
}

}  // namespace

bool readCrptFields(const QSqlDatabase& db, int reportType, const QString& userCode, const CrptOrder& order,
                    ReportTable* out, QString* error)
{
    QStringList terms;
    for (const CrptSortKey& key : order) {
        QString reason;
        const QString t = orderTerms(key, &reason);
        if (t.isEmpty()) {
            if (error) *error = reason;
            return false;
        }
        terms << t;
    }
    terms << QStringLiteral("rowid");
    return ReportTable::fromSql(db,
                                QStringLiteral("SELECT * FROM crptFields WHERE ReportType = ? AND UserCode = ? "
                                               "ORDER BY %1")
                                    .arg(terms.join(QStringLiteral(", "))),
                                {reportType, userKey(userCode)}, out, error);
}

QStringList crptFieldsColumns()
{
    QStringList out{QStringLiteral("ReportType"), QStringLiteral("UserCode"), QStringLiteral("Code"),
                    QStringLiteral("Group"), QStringLiteral("SubGroup")};
    for (int k = 1; k <= 40; ++k) out << QStringLiteral("Col%1").arg(k);
    return out;
}

// ---- Large partitions ------------------------------------------------------------------

namespace {

// Column names of a caller, checked against the table's before they reach SQL.
bool knownColumns(const QSqlDatabase& db, const QStringList& names, QSqlError& err)
{
    QSet<QString> known;
    for (const QString& c : db::columnNames(db, kTable)) known.insert(c.toLower());
    for (const QString& n : names)
        if (!known.contains(n.toLower())) {
            err = refused(QStringLiteral("crptFields has no column %1").arg(n));
            return false;
        }
    return true;
}

QStringList quoted(const QStringList& names)
{
    QStringList out;
    for (const QString& n : names) out << db::quoteName(n);
    return out;
}

}  // namespace

bool replaceCrptFieldsRows(const QSqlDatabase& db, int reportType, const QString& userCode,
                           const QStringList& columns, const QVector<QVariantList>& rows,
                           const QStringList& emptyTextColumns, QSqlError* error)
{
    QSqlError ignored;
    QSqlError& err = error ? *error : ignored;
    if (!knownColumns(db, columns + emptyTextColumns, err)) return false;
    db::Transaction guard(db);
    if (!guard.isActive()) return err = guard.lastError(), false;
    db::Result del = db::exec(db, QStringLiteral("DELETE FROM crptFields WHERE ReportType = ? AND UserCode = ?"),
                              {reportType, userKey(userCode)});
    if (!del) return err = del.error, false;
    QStringList values(columns.size() + 2, QStringLiteral("?"));
    values += QStringList(emptyTextColumns.size(), QStringLiteral("''"));
    db::SqliteStatement insert;
    if (!insert.prepare(db, QStringLiteral("INSERT INTO crptFields (ReportType, UserCode, %1) VALUES (%2)")
                                .arg(quoted(columns + emptyTextColumns).join(", "), values.join(", "))))
        return err = insert.error(), false;
    const QVariant type = reportType, user = userKey(userCode);
    QVariantList v;
    for (const QVariantList& row : rows) {
        v.clear();
        v << type << user << row;
        if (!insert.run(v)) return err = insert.error(), false;
        insert.finish();
    }
    if (!guard.commit()) return err = guard.lastError(), false;
    return true;
}

bool readCrptFieldsRows(const QSqlDatabase& db, int reportType, const QString& userCode,
                        const QStringList& columns, const QStringList& orderBy, QVector<QVariantList>* out,
                        QSqlError* error)
{
    QSqlError ignored;
    QSqlError& err = error ? *error : ignored;
    if (!knownColumns(db, columns + orderBy, err)) return false;
    db::SqliteStatement read;
    if (!read.prepare(db, QStringLiteral("SELECT %1 FROM crptFields WHERE ReportType = ? AND UserCode = ? ORDER BY %2")
                              .arg(quoted(columns).join(", "), (quoted(orderBy) << QStringLiteral("rowid")).join(", "))))
        return err = read.error(), false;
    out->clear();
    if (!read.run({reportType, userKey(userCode)})) return err = read.error(), false;
    for (bool row = read.hasRow(); row; row = read.next()) {
        QVariantList r;
        r.reserve(columns.size());
        for (int c = 0; c < columns.size(); ++c) r << read.value(c);
        out->append(r);
    }
    if (read.error().isValid()) return err = read.error(), false;
    read.finish();
    return true;
}

bool keyCrptFieldsByGroup(const QSqlDatabase& db, int reportType, const QString& userCode, QSqlError* error)
{
    db::Result r = db::exec(db,
                            QStringLiteral("UPDATE crptFields SET Col30 = \"Group\", \"Group\" = '', SubGroup = '' "
                                           "WHERE ReportType = ? AND UserCode = ?"),
                            {reportType, userKey(userCode)});
    if (!r && error) *error = r.error;
    return bool(r);
}

}  // namespace reports
