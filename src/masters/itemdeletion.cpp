/*
 * Deletes items that no stored row refers to and counts those it keeps. The deletions of listed
 * codes look up each item's uses and can name them, while the deletion of every unused item
 * collects the used codes once and only counts. Both go through removeUnlessUsed inside
 * inOneTransaction, and the whole attempt is run again while the data file is busy.
 */
#include "masters/itemdeletion.h"

#include "core/busywait.h"
#include "core/db.h"
#include "core/text.h"
#include "masters/itemstore.h"
#include "masters/usage.h"

#include <QSet>

namespace items {

namespace {

const QString kItemTable = QStringLiteral("MItemMaster");

// The Codes of every item that some stored row names.
QSet<qint64> usedItemCodes(const QSqlDatabase& db, QSqlError* error)
{
    // One select for each referring column, joined into a single statement; UNION drops codes that
    // several tables name. On failure the set comes back empty, so callers must look at `error`
    // before they use it.
    QSet<qint64> used;
    QStringList selects;
    for (const masters::Reference& ref : masters::referencesTo(kItemTable))
        selects << QStringLiteral("SELECT %2 FROM %1 WHERE %2 IS NOT NULL")
                       .arg(db::quoteName(ref.table), db::quoteName(ref.column));
    db::Result r = db::exec(db, selects.join(QLatin1String(" UNION ")));
    if (!r) {
        if (error) *error = r.error;
        return used;
    }
    while (r.query.next()) used.insert(r.query.value(0).toLongLong());
    return used;
}

DeleteResult failed(const Failure& f)
{
    DeleteResult r;
    r.failure = f;
    return r;
}

DeleteResult failed(const QSqlError& e) { return failed(sqlFailure(e, QString())); }

// What `work` counts into a fresh result, all in one transaction: committed and ok, or
// nothing but the failure where it stops.
template <class Work>
DeleteResult inOneTransaction(const QSqlDatabase& db, Work work)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return failed(tx.lastError());
    DeleteResult result;
    // The partly counted result is dropped here: the caller gets a fresh one that carries the
    // failure alone, with its counts at zero.
    if (const Failure f = work(result); f.failed()) return failed(f);
    if (!tx.commit()) return failed(tx.lastError());
    result.ok = true;
    return result;
}

// The item `code` counted as kept when `used`, else removed and counted as deleted.
Failure removeUnlessUsed(const QSqlDatabase& db, qint64 code, bool used, DeleteResult& result)
{
    if (used) {
        ++result.kept;
        return {};
    }
    const Fetched<int> removed = removeItemRow(db, code);
    if (!removed.ok()) return removed.failure;
    // Adds the number the removal reports rather than 1, so a code without a row does not count as
    // deleted.
    result.deleted += removed.value();
    return {};
}

DeleteResult deleteCodesOnce(const QSqlDatabase& db, const QVector<qint64>& codes)
{
    return inOneTransaction(db, [&](DeleteResult& result) -> Failure {
        for (qint64 code : codes) {
            // The uses are read inside the transaction that deletes, item by item, and a failed
            // look-up stops the whole list instead of passing for "not used".
            const masters::MasterUses used = masters::usesOf(db, kItemTable, code);
            if (used.failure) return used.failure;
            // A single item's refusal names where it is used.
            if (!used.uses.isEmpty()) result.keptItems.append({code, itemName(db, QString::number(code)), used.uses});
            if (const Failure f = removeUnlessUsed(db, code, !used.uses.isEmpty(), result); f.failed()) return f;
        }
        return {};
    });
}

DeleteResult deleteCodes(const QSqlDatabase& db, const QVector<qint64>& codes)
{
    // Each attempt starts with a new result, so the counts of an attempt that met a busy file are
    // not added to the next.
    return rerunWhileBusy([&] { return deleteCodesOnce(db, codes); });
}

}  // namespace

DeleteResult deleteIfNotUsed(const QSqlDatabase& db, const QString& itemCode)
{
    // Blank text is answered as done with nothing deleted, before it could be turned into a number
    // and taken for a key.
    if (itemCode.trimmed().isEmpty()) {
        DeleteResult nothing;
        nothing.ok = true;
        return nothing;
    }
    return deleteCodes(db, {qint64(Val(itemCode))});
}

Fetched<int> countUnusedItems(const QSqlDatabase& db)
{
    QSqlError error;
    const QSet<qint64> used = usedItemCodes(db, &error);
    // An empty set after a failed query would make every item count as unused, hence the test
    // before the count.
    if (error.isValid()) return fetchFailed(sqlFailure(error, QString()), -1);
    const Fetched<QVector<qint64>> codes = itemCodesInStoredOrder(db);
    if (!codes.ok()) return fetchFailed(codes.failure, -1);
    int unused = 0;
    for (qint64 code : codes.value())
        if (!used.contains(code)) ++unused;
    return unused;
}

namespace {

DeleteResult deleteUnusedItemsOnce(const QSqlDatabase& db)
{
    return inOneTransaction(db, [&](DeleteResult& result) -> Failure {
        QSqlError error;
        // One pass over each referring table instead of a look-up per item.
        const QSet<qint64> used = usedItemCodes(db, &error);
        // Must come before the loop: with the empty set of a failed query, every item would be
        // taken as unused and removed.
        if (error.isValid()) return sqlFailure(error, QString());
        const Fetched<QVector<qint64>> codes = itemCodesInStoredOrder(db);
        if (!codes.ok()) return codes.failure;
        for (qint64 code : codes.value())
            if (const Failure f = removeUnlessUsed(db, code, used.contains(code), result); f.failed()) return f;
        return {};
    });
}

}  // namespace

DeleteResult deleteUnusedItems(const QSqlDatabase& db)
{
    return rerunWhileBusy([&] { return deleteUnusedItemsOnce(db); });
}

DeleteResult deleteItems(const QSqlDatabase& db, const QStringList& codes)
{
    // Blank entries are left out; a list with nothing else in it still ends as ok with zero
    // counts.
    QVector<qint64> keys;
    for (const QString& c : codes)
        if (!c.trimmed().isEmpty()) keys.append(qint64(Val(c)));
    return deleteCodes(db, keys);
}

QString keptItemsText(const QVector<KeptItem>& kept, int shown)
{
    QString text = QStringLiteral("Cannot delete - ");
    // Each item starts a new line with a carriage return. With 17 kept items and `shown` 15,
    // fifteen are named and the text ends in "and 2 more".
    for (int i = 0; i < kept.size() && i < shown; ++i)
        text += u'\r' + masters::usedInText(kept[i].name, kept[i].uses);
    if (kept.size() > shown) text += QStringLiteral("\rand %1 more").arg(kept.size() - shown);
    return text;
}

}  // namespace items
