/*
 * Finds and writes the header rows of books whose numbers run per working period. Both lookups
 * turn a number into a Code by handing the table and period to the shared document store. The
 * writer takes a Code and number first and then stores the row under them, so both steps belong to
 * one transaction of the caller.
 */
#include "trades/periodbooks.h"

#include "core/documentstore.h"
#include "core/saveresult.h"
#include "core/text.h"

namespace trades {

Fetched<QString> walkPeriodBook(const QSqlDatabase& db, const QString& table, const QString& period, Walk walk,
                                const QString& shown)
{
    return walkDocuments(db, table, period, walk, shown, WalkBy::Number, BlankShown::ReadsAsZero);
}

Fetched<QString> periodBookEntryOfNumber(const QSqlDatabase& db, const QString& table, const QString& period,
                                         const QString& typed)
{
    return versionOfNumber(db, table, qint64(Val(period)), typed, NumberMatch::Value);
}

Fetched<std::pair<qint64, qint64>> writePeriodHeader(const QSqlDatabase& db, const QString& table,
                                                     const QString& code, const QString& name,
                                                     const QString& period, const QVariant& user,
                                                     const QStringList& columns, const QVariantList& values,
                                                     const QString& what)
{
    // A code of spaces counts as blank too, and makes this a new header.
    const bool adding = code.trimmed().isEmpty();
    const qint64 periodCode = qint64(Val(period));
    // The numbers of a new header are taken here, so two windows never share them.
    const Fetched<std::pair<qint64, qint64>> slot = inPlaceSlot(db, table, adding, code, name, {.period = periodCode});
    if (!slot.ok()) return slot;
    const auto [taken, number] = slot.value();
    // The lists pair up by position, so `columns` and `values` must have equal length and the same
    // order.
    const Failure header =
        writeInPlace(db, table, adding, QStringList{"Code", "Name", "UserCode", "ExhibitionCode"} + columns,
                     QVariantList{taken, number, user, periodCode} + values, noLongerExistsText(what));
    // The failed result still carries the Code and number that were taken.
    if (header) return fetchFailed(header, slot.value());
    return slot;
}

}  // namespace trades
