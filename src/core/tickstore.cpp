/*
 * Reads and writes the Tag column of whichever table the caller names. Names are quoted through
 * db::quoteName and values are bound, while `clauses` goes into the statement as it stands.
 * writeTicks passes a whole transaction to rerunWhileBusy; clearTicks is a single UPDATE run
 * directly.
 */
#include "core/tickstore.h"

#include "core/busywait.h"
#include "core/db.h"
#include "core/text.h"

#include <QSqlRecord>

Fetched<QVector<TickRow>> readTickRows(const QSqlDatabase& db, const QString& table, const QString& descriptionField,
                                       const QString& idField, const QString& clauses, const QVariantList& binds)
{
    // `clauses` follows the table name directly, so it must begin with its own blank.
    db::Result r = db::exec(db, QStringLiteral("SELECT * FROM ") + db::quoteName(table) + clauses, binds);
    if (!r) return sqlFailure(r.error, QString());
    const QSqlRecord rec = r.query.record();
    const int desc = rec.indexOf(descriptionField);
    const int id = rec.indexOf(idField);
    // Tag is optional: an index of -1 leaves each row unticked, while a missing description or id
    // column fails the read.
    const int tag = rec.indexOf(QStringLiteral("Tag"));
    if (desc < 0 || id < 0)
        return sqlFailure(QSqlError(QString(), QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."),
                                    QSqlError::StatementError),
                          QString());
    QVector<TickRow> rows;
    while (r.query.next())
        rows.append(TickRow{r.query.value(desc).toString(), r.query.value(id).toString(),
                            tag >= 0 && r.query.value(tag).toDouble() != 0});
    return rows;
}

namespace {

Failure writeTicksOnce(const QSqlDatabase& db, const QString& table, const QString& codeField, const QStringList& ids,
                       bool ticked)
{
    // One transaction spans all the chunks, so a failure in a later one returns before anything is
    // committed.
    db::Transaction tx(db);
    if (!tx.isActive()) return sqlFailure(tx.lastError(), QString());
    // A few hundred ids per statement: one pass over the table for each chunk.
    constexpr int kChunk = 500;
    // 1200 ids run as 500, 500 and 200; an empty list runs no UPDATE and just commits.
    for (int start = 0; start < ids.size(); start += kChunk) {
        const int n = std::min<int>(kChunk, int(ids.size()) - start);
        // The tick is bound first because its placeholder stands before the IN list.
        QVariantList binds{ticked ? 1 : 0};
        QStringList marks;
        for (int i = 0; i < n; ++i) {
            binds << Val(ids[start + i].trimmed());
            marks << QStringLiteral("?");
        }
        // arg() with three texts fills the markers in one pass, so a "%2" inside a name is not
        // replaced.
        const QString sql = QStringLiteral("UPDATE %1 SET Tag = ? WHERE Val(%2) IN (%3)")
                                .arg(db::quoteName(table), db::quoteName(codeField), marks.join(u','));
        db::Result r = db::exec(db, sql, binds);
        if (!r) return sqlFailure(r.error, QString());
    }
    if (!tx.commit()) return sqlFailure(tx.lastError(), QString());
    return {};
}

}  // namespace

Failure writeTicks(const QSqlDatabase& db, const QString& table, const QString& codeField, const QStringList& ids,
                   bool ticked)
{
    return rerunWhileBusy([&] { return writeTicksOnce(db, table, codeField, ids, ticked); });
}

Failure clearTicks(const QSqlDatabase& db, const QString& table)
{
    db::Result r = db::exec(db, QStringLiteral("UPDATE %1 SET Tag = 0").arg(db::quoteName(table)));
    if (!r) return sqlFailure(r.error, QString());
    return {};
}
