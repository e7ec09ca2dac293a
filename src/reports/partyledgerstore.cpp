/*
 * Passes ledger rows through the crptPartyLedger table: a write swaps an owner's rows for a new
 * list, and a read hands them back sorted by the database. A write deletes and inserts inside one
 * transaction, and the whole attempt is run again while the database is busy. Each row gets a
 * running number in Seq, and every read order ends in Seq, which is what keeps ties in written
 * order. Values are matched to columns by position alone, so a new column has to be added to the
 * INSERT, its bound values, the SELECT and the row reader together.
 */
#include "reports/partyledgerstore.h"

#include "core/busywait.h"
#include "core/db.h"
#include "core/keptrows.h"
#include "core/keptstatements.h"
#include "core/text.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <sqlite3.h>
#include <QUuid>

namespace reports {

QString newLedgerOwner() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

namespace {

// The rows are a hand-over between two steps of one Show, rebuilt by every Show: a
// power cut may lose them without harm, so their commit does not wait for the disk
// (the data file stays consistent; the connection's own setting comes back after).
class ScratchWrites {
public:
    // The driver's handle is a QVariant holding a sqlite3*, so data() is read as a pointer to that
    // pointer. The connection must be an open one of the SQLite driver.
    explicit ScratchWrites(const QSqlDatabase& db)
        : m_handle(*static_cast<sqlite3* const*>(db.driver()->handle().data()))
    {
        // Autocommit is off while a transaction is open, and SQLite does not let synchronous
        // change inside one. Within a caller's transaction this object therefore leaves the
        // setting alone, both here and in the destructor.
        m_outermost = m_handle && sqlite3_get_autocommit(m_handle) != 0;
        if (m_outermost) sqlite3_exec(m_handle, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    }
    ~ScratchWrites()
    {
        if (m_outermost) sqlite3_exec(m_handle, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    }

private:
    sqlite3* m_handle;
    bool m_outermost = false;
};

}  // namespace

namespace {

// Row counts of the INSERTs a ledger goes in by, each time the largest that fits what
// is left: n rows take n / 32 runs of 32, then at most three of 8 and seven of 1, and
// only three statements are ever kept.
constexpr int kRowsPerInsert[] = {32, 8, 1};

// Builds one INSERT with a group of ten markers per row: 8 rows give 80 markers, filled row after
// row in the order of the column list.
QString insertSql(int rows)
{
    const QString one = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    QStringList values;
    for (int i = 0; i < rows; ++i) values << one;
    return QStringLiteral("INSERT INTO crptPartyLedger (Owner, Seq, PartyCode, Date, Particulars, "
                          "AmountWithdrawal, AmountDeposit, Code, Type, PartyGroup) VALUES ") +
           values.join(QStringLiteral(", "));
}

}  // namespace

namespace {

Failure replacePartyLedgerOnce(const QSqlDatabase& db, const QString& owner, const QVector<PartyLedgerRow>& rows)
{
    // Built once per run; each text sits at the same index as its row count, so one index picks
    // both.
    static const QString kInserts[] = {insertSql(kRowsPerInsert[0]), insertSql(kRowsPerInsert[1]),
                                       insertSql(kRowsPerInsert[2])};
    // A statement's failure; the caller names the procedure its box shows.
    const auto failed = [](const QSqlError& e) { return sqlFailure(e, QString()); };
    // Declared before the transaction so that it is destroyed after it: the setting can only be
    // put back once the transaction has ended.
    const ScratchWrites scratch(db);
    db::Transaction guard(db);
    if (!guard.isActive()) return failed(guard.lastError());
    const Fetched<db::SqliteStatement*> kept = db::keptSqlite(db, QStringLiteral("DELETE FROM crptPartyLedger WHERE Owner = ?"));
    if (!kept.ok()) return kept.failure;
    db::SqliteStatement* del = kept.value();
    if (!del->run({owner})) return failed(del->error());
    del->finish();
    QVariantList values;
    // Room for the largest batch, 32 rows of 10 values; the list is reused for every batch.
    values.reserve(kRowsPerInsert[0] * 10);
    // Runs on across batches, so the first row gets 1 and no number repeats within the owner.
    int seq = 0;
    for (qsizetype first = 0; first < rows.size();) {
        // Takes the largest batch that still fits. With 45 rows that is one of 32, one of 8 and
        // five of 1. The search cannot run past the table, because at least one row is left here
        // and the last entry is 1.
        int size = 0;
        while (rows.size() - first < kRowsPerInsert[size]) ++size;
        const qsizetype last = first + kRowsPerInsert[size];
        const Fetched<db::SqliteStatement*> prepared = db::keptSqlite(db, kInserts[size]);
        if (!prepared.ok()) return prepared.failure;
        db::SqliteStatement* insert = prepared.value();
        values.clear();
        for (qsizetype i = first; i < last; ++i) {
            const PartyLedgerRow& r = rows[i];
            values << owner << ++seq << r.partyCode << isoDate(r.date) << r.particulars << r.withdrawal << r.deposit
                   << r.code << r.type << r.partyGroup;
        }
        if (!insert->run(values)) return failed(insert->error());
        insert->finish();
        first = last;
    }
    if (!guard.commit()) return failed(guard.lastError());
    return {};
}

}  // namespace

Failure replacePartyLedger(const QSqlDatabase& db, const QString& owner, const QVector<PartyLedgerRow>& rows)
{
    // Repeating is harmless: an attempt that failed was not committed, and the next one starts
    // again from the DELETE with the same rows.
    return rerunWhileBusy([&] { return replacePartyLedgerOnce(db, owner, rows); });
}

Fetched<QVector<PartyLedgerRow>> readPartyLedger(const QSqlDatabase& db, const QString& owner, LedgerOrder order)
{
    QVector<PartyLedgerRow> out;
    QString orderBy;
    // The order is joined into the SQL because a column name cannot be a bound value; it comes
    // only from these literals, while the owner is bound.
    switch (order) {
    case LedgerOrder::ByDate: orderBy = QStringLiteral("Date, Seq"); break;
    case LedgerOrder::ByPartyThenDate: orderBy = QStringLiteral("PartyCode, Date, Seq"); break;
    // Of two rows on one date with withdrawals 200 and 500, the 500 comes first; equal amounts
    // fall back to the particulars.
    case LedgerOrder::ByDateSaleAmount:
        orderBy = QStringLiteral("Date, AmountWithdrawal DESC, Particulars, Seq");
        break;
    case LedgerOrder::ByParticulars: orderBy = QStringLiteral("Particulars, Seq"); break;
    }
    const Failure read = db::forEachKeptRow(
        db,
        QStringLiteral("SELECT PartyCode, Date, Particulars, AmountWithdrawal, AmountDeposit, Code, Type, PartyGroup "
                       "FROM crptPartyLedger WHERE Owner = ? ORDER BY ") +
            orderBy,
        {owner},
        [&out](const db::SqliteStatement& q) {
            // The indexes count the columns of the SELECT above. An owner without rows never gets
            // here and yields an empty list, not a failure.
            PartyLedgerRow row;
            row.partyCode = q.value(0).toString();
            row.date = storedIsoDate(q.value(1).toString());
            row.particulars = q.value(2).toString();
            row.withdrawal = q.value(3).toDouble();
            row.deposit = q.value(4).toDouble();
            row.code = q.value(5).toLongLong();
            row.type = q.value(6).toString();
            row.partyGroup = q.value(7).toString();
            out.push_back(row);
        });
    if (read.failed()) return fetchFailed<QVector<PartyLedgerRow>>(read);
    return out;
}

Failure clearPartyLedger(const QSqlDatabase& db, const QString& owner)
{
    // Deleting for an owner that has no rows succeeds too.
    db::Result del = db::exec(db, QStringLiteral("DELETE FROM crptPartyLedger WHERE Owner = ?"), {owner});
    return del ? Failure() : sqlFailure(del.error, QString());
}

}  // namespace reports
