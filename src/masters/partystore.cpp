/*
 * Reads, checks, saves and deletes rows of the three party tables, driven by two lists that pair a
 * column name with a PartyRecord member. Reading and writing walk the same lists, so a column
 * added to one of them takes part in both. A save or delete is one attempt in its own transaction,
 * with the checks or the search for uses inside it, and rerunWhileBusy repeats the attempt as a
 * whole. The reads of ordinary parties share one scope condition, so a list and a sub-query for
 * the same scope select the same parties.
 */
#include "masters/partystore.h"

#include "core/db.h"
#include "core/keptrows.h"
#include "core/text.h"
#include "masters/usage.h"

#include <QStringList>

namespace masters {

namespace {

// The member pointer lets one loop fill or read any field through r.*(c.field). It fits QString
// members only, so numbers stay texts in the record until columnValue converts them.
struct Column {
    const char* name;
    QString PartyRecord::*field;
};

// Written to all three tables, in the order the window writes them.
const Column kCommonColumns[] = {
    {"Code", &PartyRecord::code},
    {"Name", &PartyRecord::name},
    {"Add1", &PartyRecord::add1},
    {"Add2", &PartyRecord::add2},
    {"Add3", &PartyRecord::add3},
    {"City", &PartyRecord::city},
    {"State", &PartyRecord::state},
    {"Pin", &PartyRecord::pin},
    {"Phone", &PartyRecord::phone},
    {"Fax", &PartyRecord::fax},
    {"EMail", &PartyRecord::email},
    {"Mobile", &PartyRecord::mobile},
    {"SessionCode", &PartyRecord::sessionCode},
    {"CompanyCode", &PartyRecord::companyCode},
    {"ContactPerson", &PartyRecord::contactPerson},
    {"CategoryCode", &PartyRecord::categoryCode},
    {"GSTNo", &PartyRecord::gstNo},
};

// Written to MParty only; the other two tables read them but never get them.
const Column kPartyOnlyColumns[] = {
    {"Remark", &PartyRecord::remark},
    {"BarCode", &PartyRecord::barCode},
    {"MRPMargin", &PartyRecord::mrpMargin},
    {"SPMargin", &PartyRecord::spMargin},
    {"AccountTypeCode", &PartyRecord::accountTypeCode},
    {"PartyGroupCode", &PartyRecord::partyGroupCode},
};

// Gives the words a refused delete opens with; cannotDeleteText combines them with the uses found.
QString subjectOf(PartyTable table)
{
    switch (table) {
    case PartyTable::Party: return QStringLiteral("This party");
    case PartyTable::PartyGroup: return QStringLiteral("This party group");
    case PartyTable::LoanMembers: return QStringLiteral("This member");
    }
    return QString();
}

QVariant numberOrNull(const QString& text)
{
    // A blank text is stored as NULL, while "0" stays the number 0, so "not given" and zero remain
    // distinct.
    return text.trimmed().isEmpty() ? QVariant() : QVariant(qint64(Val(text)));
}

// The value a column is written with: codes as numbers, the rest as typed.
QVariant columnValue(const Column& c, const PartyRecord& r)
{
    // A column without a line of its own below is bound as text, CategoryCode and the margins
    // included. A new column that must be bound as a number needs its own line here.
    const QString& text = r.*(c.field);
    const QLatin1String name(c.name);
    if (name == QLatin1String("Code")) return qint64(Val(text));
    if (name == QLatin1String("AccountTypeCode")) return numberOrNull(text);
    if (name == QLatin1String("PartyGroupCode")) return qint64(Val(text));  // 0 without a group
    return text;
}

// The pointers lead into the constant lists above, which live as long as the program, so the
// result can be kept without copying the columns.
QVector<const Column*> writtenColumns(PartyTable table)
{
    QVector<const Column*> cols;
    for (const Column& c : kCommonColumns) cols << &c;
    if (table == PartyTable::Party)
        for (const Column& c : kPartyOnlyColumns) cols << &c;
    return cols;
}

}  // namespace

QString partyTableName(PartyTable table)
{
    switch (table) {
    case PartyTable::Party: return QStringLiteral("MParty");
    case PartyTable::PartyGroup: return QStringLiteral("MPartyGroup");
    case PartyTable::LoanMembers: return QStringLiteral("MLoanMembers");
    }
    return QStringLiteral("MParty");
}

PartyTable partyTableFromName(const QString& name)
{
    // The match is exact, letter case included: "mpartygroup" falls through to Party.
    if (name == QLatin1String("MPartyGroup")) return PartyTable::PartyGroup;
    if (name == QLatin1String("MLoanMembers")) return PartyTable::LoanMembers;
    return PartyTable::Party;
}

PartyListFilter partyListFilter(const QString& sessionCode, const QString& companyCode)
{
    // The values stand in the order of the placeholders, session before company; swapping one pair
    // means swapping the other.
    return {QStringLiteral(" SessionCode = ? AND CompanyCode = ? "), {sessionCode, companyCode}};
}

Fetched<qint64> nextPartyCode(const QSqlDatabase& db, PartyTable table)
{
    return db::nextNumber(db, partyTableName(table), QStringLiteral("Code"));
}

Fetched<PartyRecord> newParty(const QSqlDatabase& db, PartyTable table, const QString& sessionCode,
                              const QString& companyCode)
{
    PartyRecord r;
    r.sessionCode = sessionCode;
    r.companyCode = companyCode;
    r.accountTypeCode = QStringLiteral("3");
    // This code is only a proposal. savePartyOnce takes the next number afresh, so if 12 is
    // proposed and another row gets 12 first, this one is stored as 13.
    const Fetched<qint64> code = nextPartyCode(db, table);
    if (!code.ok()) return fetchFailed(code.failure, r);
    r.code = QString::number(code.value());
    return r;
}

Fetched<std::optional<PartyRecord>> readParty(const QSqlDatabase& db, PartyTable table, const QString& code)
{
    // Both lists are selected for each of the three tables, so MPartyGroup and MLoanMembers must
    // have the party-only columns too, even though a save never writes them there.
    QStringList names;
    for (const Column& c : kCommonColumns) names << db::quoteName(QLatin1String(c.name));
    for (const Column& c : kPartyOnlyColumns) names << db::quoteName(QLatin1String(c.name));
    db::Result q = db::exec(db,
                            QStringLiteral("SELECT %1 FROM %2 WHERE Code = ?")
                                .arg(names.join(QStringLiteral(", ")), db::quoteName(partyTableName(table))),
                            {Val(code)});
    if (!q) return sqlFailure(q.error, QString());
    // A missing row is not a failure: the caller gets an ok result holding an empty optional, and
    // has to test both.
    if (!q.query.next()) return std::optional<PartyRecord>();
    PartyRecord r;
    // Values are taken by position, so these loops must walk the lists in the same order as the
    // loops that built the select list. A stored NULL becomes an empty text.
    int i = 0;
    for (const Column& c : kCommonColumns) r.*(c.field) = q.query.value(i++).toString();
    for (const Column& c : kPartyOnlyColumns) r.*(c.field) = q.query.value(i++).toString();
    return std::optional<PartyRecord>(r);
}

qint64 partyCount(const QSqlDatabase& db, PartyTable table)
{
    // COUNT(Name) passes over rows whose Name is NULL but counts those holding an empty text.
    return db::scalar(db, QStringLiteral("SELECT COUNT(Name) FROM %1").arg(db::quoteName(partyTableName(table))))
        .toLongLong();
}

Fetched<Reasons> validateParty(const QSqlDatabase& db, PartyTable table, const PartyRecord& record, bool adding)
{
    Reasons reasons;
    Failure failure;
    const QString tableName = partyTableName(table);
    // A new record may carry a proposed code that another row has taken since. Passing it on would
    // make that row pass for the record itself and hide a duplicate name, so a new record is
    // checked with null.
    const QVariant ownCode = adding ? QVariant() : QVariant(record.code);
    if (!adding && record.code.isEmpty()) reasons.append({PartyCodeField, QStringLiteral("Code cannot be blank")});
    if (record.name.isEmpty()) reasons.append({PartyNameField, QStringLiteral("Name cannot be blank")});
    // The name is looked up even when it is blank, and a reason found earlier stops no later
    // check, so the user sees every reason at once.
    if (takeValue(heldInCompany(db, tableName, QStringLiteral("Name"), record.name, record.sessionCode,
                                record.companyCode, ownCode),
                  &failure))
        reasons.append({PartyNameField, QStringLiteral("This Name already exists")});
    // A blank bar code is what nearly every party has: it names no other party.
    if (!record.barCode.trimmed().isEmpty()
        && takeValue(heldInCompany(db, tableName, QStringLiteral("BarCode"), record.barCode, record.sessionCode,
                                   record.companyCode, ownCode),
                     &failure))
        reasons.append({PartyBarCodeField, QStringLiteral("This Bar Code already exists")});
    // Tested only after all checks: a read that failed outweighs the reasons, which are then
    // incomplete but still handed back with the failure.
    if (failure) return fetchFailed(failure, reasons);
    return reasons;
}

namespace {

SaveResult savePartyOnce(const QSqlDatabase& db, PartyTable table, const PartyRecord& record, bool adding)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    // Checking inside the transaction ties the answer to the write that follows. Reasons end the
    // attempt without a commit, before a number is taken.
    const Fetched<Reasons> checked = validateParty(db, table, record, adding);
    if (!checked.ok()) return saveFailure(checked.failure.description);
    SaveResult result;
    result.reasons = checked.value();
    if (!result.reasons.isEmpty()) return result;

    // The new code goes into a copy, so `record` stays as the caller gave it and a rerun numbers
    // the row again from the start.
    PartyRecord row = record;
    if (adding) {
        const Fetched<qint64> next = nextPartyCode(db, table);
        if (!next.ok()) return saveFailure(next.failure);
        row.code = QString::number(next.value());
    }
    const QVector<const Column*> cols = writtenColumns(table);
    QStringList names;
    QVariantList values;
    // Names and values grow in the same pass, which keeps each value at the position of its
    // column.
    for (const Column* c : cols) {
        names << db::quoteName(QLatin1String(c->name));
        values << columnValue(*c, row);
    }
    // The last argument matters only for a change. Code is then also in the SET list, with the
    // same number the WHERE looks for, so the row keeps its code.
    const db::Result written = writeMasterRow(db, partyTableName(table), names, values, adding, qint64(Val(record.code)));
    return finishRowSave(written, !adding, tx, row.code,
                         QStringLiteral("This entry is no longer stored; it was not changed."));
}

}  // namespace

SaveResult saveParty(const QSqlDatabase& db, PartyTable table, const PartyRecord& record, bool adding)
{
    // The whole attempt is repeated, checks and numbering included, because another writer may
    // have changed what both rest on.
    return rerunWhileBusy([&] { return savePartyOnce(db, table, record, adding); });
}

namespace {

DeleteResult deletePartyOnce(const QSqlDatabase& db, PartyTable table, const QString& code)
{
    DeleteResult result;
    db::Transaction tx(db);
    if (!tx.isActive()) {
        result.failure = sqlFailure(tx.lastError(), QString());
        return result;
    }
    // The text is converted the same way here and for the DELETE, so the search for uses and the
    // deletion concern the same code.
    const MasterUses used = usesOf(db, partyTableName(table), qint64(Val(code)));
    if (used.failure) {
        result.failure = used.failure;
        return result;
    }
    if (!used.uses.isEmpty()) {
        result.refusal = cannotDeleteText(subjectOf(table), used.uses);
        return result;
    }
    db::Result d = db::exec(db, QStringLiteral("DELETE FROM %1 WHERE Code = ?").arg(db::quoteName(partyTableName(table))),
                            {qint64(Val(code))});
    if (!d) {
        result.failure = sqlFailure(d.error, QString());
        return result;
    }
    if (!tx.commit()) {
        result.failure = sqlFailure(tx.lastError(), QString());
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace

DeleteResult deleteParty(const QSqlDatabase& db, PartyTable table, const QString& code)
{
    return rerunWhileBusy([&] { return deletePartyOnce(db, table, code); });
}

namespace {

QString scopeCondition(const PartyScope& scope, QVariantList* binds)
{
    // The account type condition stays in every scope, so One with the code of a cash account
    // selects nothing. Group with "7" adds AND PartyGroupCode = ? and appends 7 to the binds.
    QString where = QStringLiteral("WHERE AccountTypeCode = 3");
    if (scope.kind == PartyScope::Kind::One) {
        where += QStringLiteral(" AND Code = ?");
        *binds << Val(scope.code);
    } else if (scope.kind == PartyScope::Kind::Group) {
        where += QStringLiteral(" AND PartyGroupCode = ?");
        *binds << Val(scope.code);
    }
    return where;
}

}  // namespace

Fetched<QVector<OrdinaryParty>> ordinaryParties(const QSqlDatabase& db, const PartyScope& scope)
{
    QVector<OrdinaryParty> out;
    QVariantList binds;
    // This fills `binds` as well, so it has to run as a statement of its own before the read; the
    // order in which call arguments are evaluated is not fixed.
    const QString where = scopeCondition(scope, &binds);
    // The group name comes from a sub-query, so a party without a matching group is kept, and no
    // party is listed twice even if two groups shared a code.
    const Failure read = db::forEachKeptRow(
        db,
        QStringLiteral("SELECT Code, Name, (SELECT Name FROM MPartyGroup WHERE Code = MParty.PartyGroupCode) "
                       "FROM MParty ") +
            where + QStringLiteral(" ORDER BY Name, Code"),
        binds,
        [&out](const db::SqliteStatement& r) {
            out.push_back({r.value(0).toString(), r.value(1).toString(), r.value(2).toString()});
        });
    // The rows collected before a failure are dropped, so a caller never takes a partial list for
    // the full one.
    if (read.failed()) return read;
    return out;
}

PartyValues ordinaryPartyValues(const PartyScope& scope)
{
    PartyValues v;
    // The cast makes a code stored as the text "7" and one stored as the number 7 both come out as
    // 7.0. The statement that embeds this text must bind v.binds at the place where the sub-query
    // stands.
    v.sql = QStringLiteral("SELECT CAST(Code AS REAL) FROM MParty ") + scopeCondition(scope, &v.binds);
    return v;
}

Fetched<bool> anyCashOrBankAccount(const QSqlDatabase& db)
{
    db::Result r =
        db::exec(db, QStringLiteral("SELECT 1 FROM MParty WHERE %1 LIMIT 1").arg(kCashOrBankCondition), {});
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), false);
    return r.query.next();
}

}  // namespace masters
