/*
 * Reads, steps through, validates and writes the rows of MExhibition on the connection the caller
 * hands in, keeping no state between calls. Codes travel as text but are bound through Val, so
 * they are compared as numbers. A save goes through rerunWhileBusy into one attempt that
 * validates, numbers and writes inside a single transaction, while the reads and the proposal open
 * none of their own. Database errors come back as failures; reasons name what is wrong with the
 * entered data.
 */
#include "admin/exhibitionstore.h"

#include "core/companyoptions.h"
#include "core/db.h"
#include "core/lookup.h"
#include "core/text.h"

namespace {

const QString kTable = QStringLiteral("MExhibition");

Failure readFailure(const QSqlError& e) { return sqlFailure(e, QString()); }

}  // namespace

Fetched<std::optional<Exhibition>> loadExhibition(const QSqlDatabase& db, const QString& code)
{
    using Found = std::optional<Exhibition>;
    // A blank code is answered without a query and gives the same result as an unknown one: a
    // successful read that holds nothing.
    if (code.trimmed().isEmpty()) return Found();
    db::Result r = db::exec(db, QStringLiteral("SELECT Code, Name, DateFrom, DateTo FROM MExhibition WHERE Code = ?"),
                            {Val(code)});
    if (!r) return fetchFailed<Found>(readFailure(r.error));
    if (!r.query.next()) return Found();
    return Found(Exhibition{r.query.value(0).toString(), r.query.value(1).toString(),
                            parseDate(r.query.value(2).toString()), parseDate(r.query.value(3).toString())});
}

// Next and Previous compare strictly and do not need the shown code to be stored. With codes 1, 3
// and 7 and 5 shown, Next gives 7 and Previous gives 3; Next from 7 gives "" because the walk does
// not wrap round.
Fetched<QString> navigateExhibition(const QSqlDatabase& db, Walk move, const QString& shownCode)
{
    QString sql;
    QVariantList binds;
    switch (move) {
    case Walk::First: sql = QStringLiteral("SELECT Code FROM MExhibition ORDER BY Code LIMIT 1"); break;
    case Walk::Last: sql = QStringLiteral("SELECT Code FROM MExhibition ORDER BY Code DESC LIMIT 1"); break;
    case Walk::Next:
        sql = QStringLiteral("SELECT Code FROM MExhibition WHERE Code > ? ORDER BY Code LIMIT 1");
        binds << Val(shownCode);
        break;
    case Walk::Previous:
        sql = QStringLiteral("SELECT Code FROM MExhibition WHERE Code < ? ORDER BY Code DESC LIMIT 1");
        binds << Val(shownCode);
        break;
    }
    db::Result r = db::exec(db, sql, binds);
    if (!r) return fetchFailed<QString>(readFailure(r.error));
    return r.query.next() ? r.query.value(0).toString() : QString();
}

// Reserves nothing: the numbers are only read, so two windows may be offered the same ones. Saving
// a new period takes its Code afresh. If either read fails, the default proposal of 1 and 1 goes
// back with the failure.
Fetched<ExhibitionProposal> proposeExhibition(const QSqlDatabase& db)
{
    Failure failure;
    const qint64 code = db::nextNumber(db, kTable, QStringLiteral("Code")).take(&failure);
    const qint64 name = db::nextNumber(db, kTable, QStringLiteral("Name")).take(&failure);
    if (failure) return fetchFailed(failure, ExhibitionProposal{});
    return ExhibitionProposal{code, name};
}

Fetched<Reasons> validateExhibition(const QSqlDatabase& db, const Exhibition& period, bool adding)
{
    Reasons reasons;
    if (period.code.isEmpty()) reasons.append({ExhibitionCodeField, QStringLiteral("Code cannot be blank")});
    if (period.name.isEmpty()) {
        reasons.append({ExhibitionNameField, QStringLiteral("Name cannot be blank")});
        // Without a name there is nothing to look up, so the uniqueness query is skipped; a blank
        // code found above is still reported along with this reason.
        return reasons;
    }
    // A name is taken when some period has it and that period is not the one being saved.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT COUNT(*), COALESCE(SUM(Code = ?), 0) FROM MExhibition WHERE Name = ?"),
                            {adding ? QVariant() : QVariant(Val(period.code)), period.name});
    // An aggregate query without GROUP BY yields one row even when nothing matches, so a missing
    // row is treated as a failed read.
    if (!r || !r.query.next()) return fetchFailed(readFailure(r.error), reasons);
    // The first value counts the rows with this name, the second those of them that carry the
    // period's own code. Period 3 keeping its name gives 1 and 1 and passes; taking the name of
    // period 5 gives 1 and 0 and is refused. When adding, the bound Null makes the sum Null,
    // COALESCE turns it into 0, and one existing row is enough to refuse.
    if (r.query.value(0).toInt() > 0 && r.query.value(1).toInt() == 0)
        reasons.append({ExhibitionNameField, QStringLiteral("This Name already exists")});
    return reasons;
}

namespace {

SaveResult saveExhibitionOnce(const QSqlDatabase& db, const Exhibition& period, bool adding)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    SaveResult result;
    const Fetched<Reasons> checked = validateExhibition(db, period, adding);
    if (!checked.ok()) return saveFailure(checked.failure.description);
    result.reasons = checked.value();
    if (!result.reasons.isEmpty()) return result;

    // A new period ignores the code it came with. If 8 was proposed but has been stored by someone
    // else meanwhile, this gives 9.
    const Fetched<qint64> next = adding ? db::nextNumber(db, kTable, QStringLiteral("Code")) : Fetched<qint64>(qint64(Val(period.code)));
    if (!next.ok()) return saveFailure(next.failure.description);
    const qint64 code = next.value();
    // Code stands last because both statements share this list: it is the last column of the
    // INSERT and the WHERE value of the UPDATE. Reordering one statement means reordering the
    // other.
    const QVariantList values = {period.name, isoDate(period.dateFrom), isoDate(period.dateTo), code};
    db::Result w = adding ? db::exec(db,
                                     QStringLiteral("INSERT INTO MExhibition (Name, DateFrom, DateTo, Code) "
                                                    "VALUES (?, ?, ?, ?)"),
                                     values)
                          : db::exec(db,
                                     QStringLiteral("UPDATE MExhibition SET Name = ?, DateFrom = ?, DateTo = ? "
                                                    "WHERE Code = ?"),
                                     values);
    // An UPDATE that matches no row is not an SQL error, so the flag for a change and the text for
    // a vanished period go along with the result.
    return finishRowSave(w, !adding, tx, QString::number(code),
                         QStringLiteral("This period is no longer stored; it was not changed."));
}

}  // namespace

SaveResult saveExhibition(const QSqlDatabase& db, const Exhibition& period, bool adding)
{
    // The whole attempt is repeated, not just the statement that met the lock, so the validation
    // and the new Code are worked out again in a new transaction.
    return rerunWhileBusy([&] { return saveExhibitionOnce(db, period, adding); });
}

Fetched<QString> exhibitionCodeByName(const QSqlDatabase& db, const QString& name)
{
    const Fetched<Value> v = searchInConnection(kTable, db, QStringLiteral("Name"), name, QStringLiteral("Code"));
    // Failure and text travel together: check the failure before reading "" as an unknown name.
    return {v.failure, v.value().toText()};
}

Fetched<QVector<ExhibitionListRow>> listExhibitionsNewestFirst(const QSqlDatabase& db, const QString& table)
{
    QVector<ExhibitionListRow> rows;
    // A table name cannot be bound as a parameter, so it is quoted into the text. Val is not built
    // into SQLite and must be registered on this connection; it puts 10 before 9, where text order
    // would put "9" first.
    db::Result r = db::exec(db, QStringLiteral("SELECT Code, Name FROM %1 ORDER BY Val(Code) DESC").arg(db::quoteName(table)));
    if (!r) return fetchFailed(readFailure(r.error), rows);
    while (r.query.next()) rows.append({r.query.value(0).toString(), r.query.value(1).toString()});
    return rows;
}

QString exhibitionCaptionStem(bool forStockOnly, const QString& companyCode)
{
    // The option is looked up for stock-only firms alone. Both stems end in a space, ready for the
    // text that follows.
    if (forStockOnly && companyOption(CompanyOption::ExhibitionWording, companyCode))
        return QStringLiteral("Exhibitation ");
    return QStringLiteral("Year ");
}
