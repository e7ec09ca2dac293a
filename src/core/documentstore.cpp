/*
 * Finds, numbers and saves documents that are stored as versions, where a row's Code identifies
 * one version and its Name is the document number. Saving a change does not overwrite the header:
 * takeVersion retires the stored row by clearing IsInUse and hands out a new Code with the old
 * number, writeVersionHeader inserts the new row, and commitVersion ends the transaction. That
 * order matters, since a number guard admits one in-use row per number. The walk functions page
 * through the in-use rows. A second family, inPlaceSlot with writeInPlace, serves tables whose
 * rows are updated where they stand.
 */
#include "core/documentstore.h"

#include "core/documentnumbers.h"
#include "core/keptstatements.h"
#include "core/text.h"

// AsGiven passes the code through untouched, even when blank; otherwise it is trimmed and a blank
// one becomes "9999".
QString savingUser(const QString& userCode, UserStamp stamp)
{
    if (stamp == UserStamp::AsGiven) return userCode;
    return userCode.trimmed().isEmpty() ? QStringLiteral("9999") : userCode.trimmed();
}

// An empty result makes Next and Previous in walkVersions find nothing. With the other setting a
// blank box goes through Val like any other text.
std::optional<double> walkFrom(const QString& shown, BlankShown blank)
{
    if (shown.trimmed().isEmpty() && blank == BlankShown::FindsNothing) return std::nullopt;
    return Val(shown);
}

namespace {

// No matching row is not a failure: it gives an empty string, so callers must check the failure
// and the text separately. A named procedure decides which kind of failure is built.
Fetched<QString> firstCode(const QSqlDatabase& db, const QString& sql, const QVariantList& binds,
                           const QString& procedure = QString())
{
    db::Result r = db::exec(db, sql, binds);
    if (!r)
        return fetchFailed(procedure.isEmpty() ? plainFailure(r.error.text()) : sqlFailure(r.error, procedure), QString());
    return r.query.next() ? readNumberText(r.query.value(0)) : QString();
}

}  // namespace

// With in-use numbers 3, 5 and 8 in the period, walking by number from 5 gives the Code of 8 for
// Next and of 3 for Previous. Next from 8 gives an empty string. First and Last ignore the value
// shown.
Fetched<QString> walkVersions(const QSqlDatabase& db, const QString& table, qint64 period, Walk walk,
                              std::optional<double> shown, WalkBy by)
{
    const QString key = by == WalkBy::Number ? QStringLiteral("Name") : QStringLiteral("Code");
    QString condition = QStringLiteral("IsInUse <> 0 AND ExhibitionCode = ?");
    QVariantList binds{period};
    bool descending = walk == Walk::Last;
    if (walk == Walk::Next || walk == Walk::Previous) {
        if (!shown) return QString();
        // The extra condition follows the period's, so its bind must be appended after the period.
        condition += QStringLiteral(" AND %1 %2 ?").arg(key, walk == Walk::Next ? QStringLiteral(">") : QStringLiteral("<"));
        binds << *shown;
        // Previous sorts downwards so that LIMIT 1 takes the nearest lower row; sorting upwards
        // would jump to the very first.
        descending = walk == Walk::Previous;
    }
    // Always in number order, even where Next and Previous compare the Code shown: the
    // member fees page through their numbers from the Code on screen.
    const QString order = descending ? QStringLiteral("DESC") : QStringLiteral("ASC");
    return firstCode(db,
                     QStringLiteral("SELECT Code FROM %1 WHERE %2 ORDER BY Name %3, Code %3 LIMIT 1")
                         .arg(table, condition, order),
                     binds);
}

// Calls show only when the walk reached a different version. An empty code means there was nothing
// further in that direction, and an equal one is already on screen, so both leave the window as it
// is and report success.
Failure followWalk(const Failure& failure, const QString& code, double shownCode,
                   const std::function<Failure(const QString& code)>& show)
{
    if (failure.failed()) return failure;
    if (code.trimmed().isEmpty() || Val(code) == shownCode) return {};
    return show(code);
}

// The match mode decides how the typed text is read. Value needs the whole trimmed text to be a
// number, so "12a" finds nothing, while LeadingNumber searches for whatever Val makes of it. If
// several in-use rows share the number, the lowest Code wins.
Fetched<QString> versionOfNumber(const QSqlDatabase& db, const QString& table, qint64 period, const QString& typed,
                                 NumberMatch match, const QString& procedure)
{
    QVariant number = typed;
    if (match == NumberMatch::Value) {
        bool isNumber = false;
        number = typed.trimmed().toDouble(&isNumber);
        if (!isNumber) return QString();
    } else if (match == NumberMatch::LeadingNumber) {
        number = Val(typed);
    }
    // The cast compares character by character: a stored integer 5 matches "5" but not "05" or "5
    // ", as the typed text is not trimmed in this mode.
    const QString name = match == NumberMatch::Text ? QStringLiteral("CAST(Name AS TEXT)") : QStringLiteral("Name");
    return firstCode(db,
                     QStringLiteral("SELECT Code FROM %1 WHERE %2 = ? AND IsInUse <> 0 AND ExhibitionCode = ? "
                                    "ORDER BY Code LIMIT 1")
                         .arg(table, name),
                     {number, period}, procedure);
}

namespace {

// The word the refusals use for a kind ("This return has been saved ...").
const char* kindNoun(DocumentKind kind)
{
    // There is no default branch, so a compiler can warn when a new kind is not handled. Bill
    // leaves the switch to share the final return, which also covers a value outside the
    // enumeration.
    switch (kind) {
    case DocumentKind::Return: return "return";
    case DocumentKind::Voucher: return "voucher";
    case DocumentKind::Receipt: return "receipt";
    case DocumentKind::Document: return "document";
    case DocumentKind::OutPass: return "out-pass";
    case DocumentKind::Quotation: return "quotation";
    case DocumentKind::Bill: break;
    }
    return "bill";
}

}  // namespace

QString savedElsewhereText(DocumentKind kind)
{
    return QStringLiteral("This %1 has been saved again in another window").arg(QLatin1String(kindNoun(kind)));
}

// Explains why no in-use row was found for a Code. The query leaves IsInUse out on purpose: a row
// that is still there was retired by another save, and no row at all means the document is gone.
SaveResult staleVersionRefusal(const QSqlDatabase& db, const QString& table, const QVariant& code, DocumentKind kind,
                               int reasonField)
{
    db::Result r = db::exec(db, QStringLiteral("SELECT 1 FROM %1 WHERE Code = ? LIMIT 1").arg(table), {code});
    if (!r) return saveFailure(r.error.text());
    SaveResult refused;
    refused.reasons.append(Reason{reasonField, r.query.next() ? savedElsewhereText(kind)
                                                              : noLongerExistsText(QLatin1String(kindNoun(kind)))});
    return refused;
}

// The update is also the check for a concurrent save. If two windows show version 12, the first
// save retires it; the second matches no in-use row, affects 0 rows and is refused instead of
// creating a second successor. An empty result means the caller may go on.
SaveResult retireStoredHeader(const QSqlDatabase& db, const QString& table, const QVariant& code, DocumentKind kind,
                              int reasonField)
{
    db::Result r = db::exec(db, QStringLiteral("UPDATE %1 SET IsInUse = 0 WHERE Code = ? AND IsInUse <> 0").arg(table),
                            {code});
    if (!r) return saveFailure(r.error.text());
    if (r.query.numRowsAffected() != 1) return staleVersionRefusal(db, table, code, kind, reasonField);
    return {};
}

namespace {

Fetched<qint64> nextOf(const QSqlDatabase& db, const QString& table, const char* column, const QString& where,
                       const QVariantList& binds, const QString& procedure)
{
    return inProcedure(db::nextNumber(db, table, QString::fromLatin1(column), where, binds), procedure);
}

}  // namespace

// Takes no condition, so Codes are drawn from the whole table, across periods and including
// retired versions.
Fetched<qint64> nextCode(const QSqlDatabase& db, const QString& table, const QString& procedure)
{
    return nextOf(db, table, "Code", QString(), {}, procedure);
}

// Without a period the number is drawn from the whole table, otherwise from that ExhibitionCode
// alone. IsInUse is not part of the condition, so retired versions are considered as well.
Fetched<qint64> nextDocumentNumber(const QSqlDatabase& db, const QString& table, std::optional<qint64> period,
                                   const QString& procedure)
{
    if (!period) return nextOf(db, table, "Name", QString(), {}, procedure);
    return nextOf(db, table, "Name", QStringLiteral("ExhibitionCode = ?"), {*period}, procedure);
}

// Turns "Date, Total," into {"Date", "Total"}: the empty part after the last comma is dropped and
// the blanks around names are trimmed.
QStringList columnsOf(const char* list)
{
    QStringList columns = QString::fromLatin1(list).split(u',', Qt::SkipEmptyParts);
    for (QString& c : columns) c = c.trimmed();
    return columns;
}

// Table T with columns Code and Name gives "INSERT INTO T (Code, Name) VALUES (?, ?)". Names go in
// unquoted, so they must be plain identifiers supplied by code; only values are bound.
QString insertStatement(const QString& table, const QStringList& columns)
{
    QStringList marks;
    marks.reserve(columns.size());
    for (qsizetype i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

// Columns and values pair up by position; the assertion checks their count in debug builds only.
// When the error text is replaced, the native error code is carried over, so callers can still
// tell a constraint failure from others.
db::Result writeRow(const QSqlDatabase& db, const QString& table, const QStringList& columns,
                    const QVariantList& values)
{
    Q_ASSERT(columns.size() == values.size());
    db::Result r = db::exec(db, insertStatement(table, columns), values);
    // A number another in-use version holds is refused in the user's words, never SQLite's.
    if (!r)
        if (const std::optional<QString> taken = db::numberTakenText(db, table, columns, values, r.error))
            r.error = QSqlError(*taken, QString(), QSqlError::StatementError, r.error.nativeErrorCode());
    return r;
}

// Prepares one insert for many rows, either in the object's own QSqlQuery or as a statement
// obtained from keptSqlite. Preparing happens here, so a bad table or column name shows up before
// the first row is written.
RowWriter::RowWriter(const QSqlDatabase& db, const QString& table, const QStringList& columns,
                     RowStatement statement)
    : m_query(db)
{
    if (statement == RowStatement::Query) {
        m_ready = m_query.prepare(insertStatement(table, columns));
        return;
    }
    const Fetched<db::SqliteStatement*> kept = db::keptSqlite(db, insertStatement(table, columns));
    if (!kept.ok()) {
        // Kept as a QSqlError so that error() can answer in the same form for both routes.
        m_keptError = QSqlError(kept.failure.description, QString(), QSqlError::StatementError);
        return;
    }
    m_kept = kept.value();
    m_ready = true;
}

// Values bind by position in the order of the constructor's columns. The query is reused from row
// to row and only the values given are bound, so pass one for each column every time.
bool RowWriter::write(const QVariantList& values)
{
    if (m_kept) return m_kept->run(values);
    for (qsizetype i = 0; i < values.size(); ++i) m_query.bindValue(int(i), values.at(i));
    return m_query.exec();
}

QSqlError RowWriter::error() const
{
    if (m_kept) return m_kept->error();
    // Must be tested before the query: when the kept statement could not be obtained, m_query was
    // not used and has no error to show.
    if (m_keptError.isValid()) return m_keptError;
    return m_query.lastError();
}

// Front for windows that hold period and number as text; both are converted here before
// walkVersions runs.
Fetched<QString> walkDocuments(const QSqlDatabase& db, const QString& table, const QString& period, Walk move,
                               const QString& shown, WalkBy by, BlankShown blank)
{
    return walkVersions(db, table, qint64(Val(period)), move, walkFrom(shown, blank), by);
}

// Call it inside the transaction that also inserts the new header, because retiring alone would
// leave the number with no in-use version. A blank shownCode means a new document, which gets a
// fresh Code and number. Otherwise the stored version is retired and its number kept: changing
// Code 40 with number 7 may give Code 58, still number 7. Unless ok is set, the caller must return
// refusal and write nothing.
VersionSlot takeVersion(const QSqlDatabase& db, const VersionToSave& version)
{
    VersionSlot slot;
    const bool adding = version.shownCode.trimmed().isEmpty();
    Fetched<qint64> number = qint64(0);
    if (!adding) {
        const qint64 code = qint64(Val(version.shownCode));
        if (version.keptNumber) {
            number = qint64(Val(*version.keptNumber));
        } else {
            // Has to run before the retirement below, as it looks for the row while it is still in
            // use.
            db::Result stored = db::exec(
                db, QStringLiteral("SELECT Name FROM %1 WHERE Code = ? AND IsInUse <> 0").arg(version.table), {code});
            if (!stored) {
                slot.refusal = saveFailure(stored.error.text());
                return slot;
            }
            // The 0 for a missing row does not reach the number check: retireStoredHeader then
            // matches nothing either and refuses with the proper reason.
            number = stored.query.next() ? stored.query.value(0).toLongLong() : 0;
        }
        slot.refusal = retireStoredHeader(db, version.table, code, version.kind, version.reasonField);
        if (stopped(slot.refusal)) return slot;
    }
    const Fetched<qint64> nextKey = nextCode(db, version.table, version.codeProcedure);
    // The number is drawn only once the Code has been read, so a failure there is the one
    // reported.
    if (nextKey.ok() && adding)
        number = nextDocumentNumber(db, version.table, version.numberPeriod, version.numberProcedure);
    slot.code = nextKey.value();
    slot.number = number.value();
    // Both must be positive. A stored Name such as "A7" converts to 0 and is stopped here.
    if (slot.code <= 0 || slot.number <= 0) {
        // A modified version whose stored number is not a number reads no error, yet must
        // still stop the save, or the caller would take the empty failure for success.
        const Failure& failed = !nextKey.ok() ? nextKey.failure : number.failure;
        // A store that names its reads keeps the numbered failure for its error box.
        const bool named = !version.codeProcedure.isEmpty() || !version.numberProcedure.isEmpty();
        slot.refusal = !failed.failed()
                           ? saveFailure(QStringLiteral("This %1 has no number to keep").arg(QLatin1String(kindNoun(version.kind))))
                       : named          ? saveFailure(failed)
                                        : saveFailure(failed.description);
        return slot;
    }
    slot.ok = true;
    return slot;
}

// Passes the name as keptNumber, so a change trusts the caller's number and skips reading the
// stored one; for a new document it is ignored. No procedure names are given, so failures carry
// their description alone.
VersionSlot takeVersion(const QSqlDatabase& db, const QString& table, const QString& code, const QString& name,
                        const std::optional<QString>& period, int reasonField, DocumentKind kind)
{
    return takeVersion(db, VersionToSave{.table = table,
                                         .shownCode = code,
                                         .keptNumber = name,
                                         .numberPeriod = period ? std::optional<qint64>(qint64(Val(*period)))
                                                                : std::nullopt,
                                         .kind = kind,
                                         .reasonField = reasonField});
}

// The lead columns and the first five binds must stay in the same order. The caller's columns
// follow them and should not repeat any of the five.
SaveResult writeVersionHeader(const QSqlDatabase& db, const QString& table, const VersionSlot& slot,
                              const VersionStamp& stamp, const QStringList& columns, const QVariantList& values)
{
    static const QStringList lead{"Code", "Name", "IsInUse", "ExhibitionCode", "UserCode"};
    QVariantList binds{slot.code, slot.number, true, stamp.exhibitionCode, savingUser(stamp.userCode, stamp.user)};
    binds << values;
    const db::Result w = writeRow(db, table, lead + columns, binds);
    if (!w) return saveFailure(w.error.text());
    return {};
}

// Reports the slot's Code and number as text without touching a transaction, unlike commitVersion.
SaveResult savedVersion(const VersionSlot& slot)
{
    return savedAs(QString::number(slot.code), QString::number(slot.number));
}

// Belongs after the last write of the save, lines included, so that header and lines are stored
// together.
SaveResult commitVersion(db::Transaction& tx, const VersionSlot& slot)
{
    return commitSaved(tx, QString::number(slot.code), QString::number(slot.number));
}

SaveResult writeVersion(const QSqlDatabase& db, db::Transaction& tx, const QString& table, const QString& code,
                        const QString& name, const char* columns, const QVariantList& values,
                        const VersionSaver& saver, int reasonField, DocumentKind kind)
{
    return writeVersion(db, tx, table, code, name, columnsOf(columns), values, saver, reasonField, kind);
}

// Suits documents whose header is the whole save, as it commits straight after the insert. A
// refusal or failure on the way returns with tx uncommitted. The transaction must be on the same
// connection as db.
SaveResult writeVersion(const QSqlDatabase& db, db::Transaction& tx, const QString& table, const QString& code,
                        const QString& name, const QStringList& columns, const QVariantList& values,
                        const VersionSaver& saver, int reasonField, DocumentKind kind)
{
    // Decides only where a new number is drawn from; the row records its ExhibitionCode in both
    // cases.
    const std::optional<QString> period =
        saver.numberInPeriod ? std::optional<QString>(saver.exhibitionCode) : std::nullopt;
    const VersionSlot slot = takeVersion(db, table, code, name, period, reasonField, kind);
    if (!slot.ok) return slot.refusal;
    const VersionStamp stamp{Val(saver.exhibitionCode), saver.userCode, saver.user};
    if (SaveResult r = writeVersionHeader(db, table, slot, stamp, columns, values); stopped(r)) return r;
    return commitVersion(tx, slot);
}

namespace {

// Opens its own transaction, so each attempt starts afresh and draws its Code and number again
// instead of reusing those of a failed try.
SaveResult saveCheckedVersionOnce(const QSqlDatabase& db, const QString& table, const QString& code,
                                  const QString& name, const QStringList& columns, const QVariantList& values,
                                  const VersionSaver& saver, int reasonField, DocumentKind kind)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    return writeVersion(db, tx, table, code, name, columns, values, saver, reasonField, kind);
}

}  // namespace

SaveResult saveCheckedVersion(const QSqlDatabase& db, const Reasons& reasons, const QString& table,
                              const QString& code, const QString& name, const char* columns,
                              const QVariantList& values, const VersionSaver& saver, int reasonField,
                              DocumentKind kind)
{
    return saveCheckedVersion(db, reasons, table, code, name, columnsOf(columns), values, saver, reasonField, kind);
}

SaveResult saveCheckedVersion(const QSqlDatabase& db, const Reasons& reasons, const QString& table,
                              const QString& code, const QString& name, const QStringList& columns,
                              const QVariantList& values, const VersionSaver& saver, int reasonField,
                              DocumentKind kind)
{
    // A refused save writes nothing, so it is never rerun.
    return refusedOr(reasons, [&] {
        return rerunWhileBusy(
            [&] { return saveCheckedVersionOnce(db, table, code, name, columns, values, saver, reasonField, kind); });
    });
}

// Lines already retired are not matched, so the affected count covers just those retired now. A
// count of zero is no error here, since a document may have no lines.
db::Result retireLines(const QSqlDatabase& db, const QString& table, const QVariant& key, const QString& column)
{
    return db::exec(db, QStringLiteral("UPDATE %1 SET IsInUse = 0 WHERE %2 = ? AND IsInUse <> 0").arg(table, column),
                    {key});
}

// Returns Code first and number second. A change keeps both as shown and reads nothing from the
// database; an addition draws both, and the first failed read ends it.
Fetched<std::pair<qint64, qint64>> inPlaceSlot(const QSqlDatabase& db, const QString& table, bool adding,
                                               const QString& code, const QString& name,
                                               const InPlaceNumbers& numbers)
{
    using Slot = std::pair<qint64, qint64>;
    if (!adding) return Slot{qint64(Val(code)), qint64(Val(name))};
    const Fetched<qint64> nextKey = nextCode(db, table, numbers.codeProcedure);
    if (!nextKey.ok()) return fetchFailed<Slot>(nextKey.failure);
    const Fetched<qint64> nextNumber = nextDocumentNumber(db, table, numbers.period, numbers.numberProcedure);
    if (!nextNumber.ok()) return fetchFailed<Slot>(nextNumber.failure);
    return Slot{nextKey.value(), nextNumber.value()};
}

// Columns Name and Total with key Code give "UPDATE T SET Name = ?, Total = ? WHERE Code = ?". The
// condition is added as it stands and gets no binds, so it must not contain a placeholder.
db::Result updateRow(const QSqlDatabase& db, const QString& table, const QStringList& columns,
                     const QVariantList& values, const QVariant& keyValue, const QString& condition,
                     const QString& key)
{
    Q_ASSERT(columns.size() == values.size());
    QStringList sets;
    sets.reserve(columns.size());
    for (const QString& c : columns) sets << c + QStringLiteral(" = ?");
    QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, sets.join(QStringLiteral(", ")), key);
    if (!condition.isEmpty()) sql += QStringLiteral(" AND ") + condition;
    // The key's placeholder comes after those of SET, so its value is bound last.
    return db::exec(db, sql, values + QVariantList{keyValue});
}

// The first column and value must be the key: an insert writes them with the rest, while an update
// takes them off for its WHERE. The condition applies to updates only.
Failure writeInPlace(const QSqlDatabase& db, const QString& table, bool adding, const QStringList& columns,
                     const QVariantList& values, const QString& goneText, const QString& condition,
                     const QString& procedure)
{
    const db::Result w = adding ? writeRow(db, table, columns, values)
                                : updateRow(db, table, columns.mid(1), values.mid(1), values.value(0), condition,
                                            columns.value(0));
    if (!w) return sqlFailure(w.error, procedure);
    // SQLite counts matched rows even when their values stay the same, so any count but 1 means
    // the row is gone or no longer meets the condition.
    if (!adding && w.query.numRowsAffected() != 1) return plainFailure(goneText);
    return {};
}

// Deletes rows for good, unlike retireLines. The condition is required: an empty one leaves a bare
// WHERE, which SQLite rejects as a syntax error.
db::Result clearLines(const QSqlDatabase& db, const QString& table, const QString& condition,
                      const QVariantList& binds)
{
    return db::exec(db, QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, condition), binds);
}

// Pages by Code alone, without the period and in-use filters of walkVersions; a caller that needs
// them puts them in the condition, without placeholders. With Codes 4, 9 and 12, Next from 9 gives
// 12 and Previous gives 4. Past either end the result is an empty string, not a failure.
Fetched<QString> walkByCode(const QSqlDatabase& db, const QString& table, const QString& condition, Walk walk,
                            const QString& shown, const QString& procedure)
{
    QStringList where;
    if (!condition.isEmpty()) where << condition;
    QVariantList binds;
    if (walk == Walk::Next || walk == Walk::Previous) {
        where << (walk == Walk::Next ? QStringLiteral("Code > ?") : QStringLiteral("Code < ?"));
        binds << qint64(Val(shown));
    }
    const bool descending = walk == Walk::Last || walk == Walk::Previous;
    QString sql = QStringLiteral("SELECT Code FROM %1").arg(table);
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += descending ? QStringLiteral(" ORDER BY Code DESC LIMIT 1") : QStringLiteral(" ORDER BY Code ASC LIMIT 1");
    db::Result r = db::exec(db, sql, binds);
    if (!r) return fetchFailed<QString>(sqlFailure(r.error, procedure));
    return r.query.next() ? readText(r.query.value(0)) : QString();
}
