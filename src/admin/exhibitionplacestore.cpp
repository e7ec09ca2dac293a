/*
 * Lists, checks and saves the places of a working period in a table the caller may name. A save
 * validates first, then settles the Code inside a transaction: the next one of the table for a new
 * place, the given one for a change. It then inserts or updates, and finishRowSave turns the
 * outcome into the result.
 */
#include "admin/exhibitionplacestore.h"

#include "core/db.h"
#include "core/text.h"

Fetched<QVector<ExhibitionPlace>> placesOfExhibition(const QSqlDatabase& db, const QString& exhibitionCode,
                                                     const QString& table)
{
    QVector<ExhibitionPlace> places;
    // First days are saved as ISO text, which sorts in calendar order; places that start on the
    // same day follow their Code.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code, ExhibitionCode, Place, ExhibitionDateFrom, ExhibitionDateTo "
                                           "FROM %1 WHERE ExhibitionCode = ? ORDER BY ExhibitionDateFrom, Code")
                                .arg(db::quoteName(table)),
                            {Val(exhibitionCode)});
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), places);
    while (r.query.next())
        places.append({r.query.value(0).toString(), r.query.value(1).toString(), r.query.value(2).toString(),
                       parseDate(r.query.value(3).toString()), parseDate(r.query.value(4).toString())});
    return places;
}

Reasons validateExhibitionPlace(const ExhibitionPlace& place)
{
    Reasons reasons;
    if (place.place.trimmed().isEmpty()) reasons.append({PlaceNameField, QStringLiteral("Place cannot be blank")});
    return reasons;
}

namespace {

SaveResult saveExhibitionPlaceOnce(const QSqlDatabase& db, const ExhibitionPlace& place, bool adding, const QString& table)
{
    SaveResult result;
    result.reasons = validateExhibitionPlace(place);
    if (!result.reasons.isEmpty()) return result;

    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    // With 14 as the largest Code in the table, a new place gets 15 whichever period it belongs
    // to.
    const Fetched<qint64> next = adding ? db::nextNumber(db, table, QStringLiteral("Code")) : Fetched<qint64>(qint64(Val(place.code)));
    if (!next.ok()) return saveFailure(next.failure.description);
    const qint64 code = next.value();
    // One list serves both statements, since each has its five placeholders in this order; in the
    // UPDATE the last two are the WHERE condition. Reordering one statement means reordering the
    // list and the other.
    const QVariantList values = {isoDate(place.dateFrom), isoDate(place.dateTo), place.place,
                                 qint64(Val(place.exhibitionCode)), code};
    const QString name = db::quoteName(table);
    db::Result w = adding ? db::exec(db,
                                     QStringLiteral("INSERT INTO %1 (ExhibitionDateFrom, ExhibitionDateTo, Place, "
                                                    "ExhibitionCode, Code) VALUES (?, ?, ?, ?, ?)")
                                         .arg(name),
                                     values)
                          : db::exec(db,
                                     QStringLiteral("UPDATE %1 SET ExhibitionDateFrom = ?, ExhibitionDateTo = ?, "
                                                    "Place = ? WHERE ExhibitionCode = ? AND Code = ?")
                                         .arg(name),
                                     values);
    return finishRowSave(w, !adding, tx, QString::number(code),
                         QStringLiteral("This place is no longer stored; it was not changed."));
}

}  // namespace

// A rerun asks for the next Code again, so a number taken by another save during a busy try is not
// reused.
SaveResult saveExhibitionPlace(const QSqlDatabase& db, const ExhibitionPlace& place, bool adding, const QString& table)
{
    return rerunWhileBusy([&] { return saveExhibitionPlaceOnce(db, place, adding, table); });
}
