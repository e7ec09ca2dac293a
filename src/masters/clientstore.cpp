/*
 * Reads, checks, saves and searches the rows of the Client table. Whole rows are read and written
 * through kTextColumns, with the StudentConfirmed flag added at the end. A new client is first
 * offered a Code and a client ID by newClient, and the save draws the numbers again inside its
 * transaction, because others may have saved in the meantime. The caller chooses which of the
 * optional checks apply by passing a ClientChecks value.
 */
#include "masters/clientstore.h"

#include "core/companyoptions.h"
#include "core/db.h"
#include "core/money.h"
#include "core/text.h"
#include "masters/masterrows.h"

#include <QStringList>

namespace masters {

namespace {

struct Column {
    const char* name;
    QString ClientRecord::*field;
};

// Every text column, in the order the window's fields follow.
const Column kTextColumns[] = {
    {"Code", &ClientRecord::code},
    {"ClientID", &ClientRecord::clientID},
    {"Salutation", &ClientRecord::salutation},
    {"Name", &ClientRecord::name},
    {"FathersName", &ClientRecord::fathersName},
    {"Add1", &ClientRecord::add1},
    {"Add2", &ClientRecord::add2},
    {"Add3", &ClientRecord::add3},
    {"City", &ClientRecord::city},
    {"State", &ClientRecord::state},
    {"Pin", &ClientRecord::pin},
    {"Phone", &ClientRecord::phone},
    {"Mobile", &ClientRecord::mobile},
    {"Fax", &ClientRecord::fax},
    {"Email", &ClientRecord::email},
    {"CategoryCode", &ClientRecord::categoryCode},
    {"10thPercent", &ClientRecord::tenthPercent},
    {"Medium", &ClientRecord::medium},
    {"DiscountPercent", &ClientRecord::discountPercent},
    {"Note", &ClientRecord::note},
};

// The record holds everything as text, but Code and CategoryCode are written as numbers. A blank
// category becomes NULL instead of 0, so that it refers to no category.
QVariant columnValue(const Column& c, const ClientRecord& r)
{
    const QString& text = r.*(c.field);
    const QLatin1String name(c.name);
    if (name == QLatin1String("Code")) return qint64(Val(text));
    if (name == QLatin1String("CategoryCode"))
        return text.trimmed().isEmpty() ? QVariant() : QVariant(qint64(Val(text)));
    return text;
}

QStringList columnList()
{
    QStringList names;
    for (const Column& c : kTextColumns) names << db::quoteName(QLatin1String(c.name));
    // The flag is not text and so stands outside the table of columns. It must stay last, because
    // readClient and saveClientOnce both handle it after the text columns.
    names << QStringLiteral("StudentConfirmed");
    return names;
}

// One client ID names one client: any other row holding it is a duplicate.
Fetched<bool> idHeldByAnotherClient(const QSqlDatabase& db, const QString& clientID, const QString& ownCode)
{
    // A blank own code binds NULL in the second place, which makes the bracket true for every row,
    // so a new client is compared with all of them. The code is bound twice because the
    // placeholders are positional.
    db::Result q = db::exec(db, QStringLiteral("SELECT 1 FROM Client WHERE ClientID = ? AND (? IS NULL OR Code <> ?) LIMIT 1"),
                            {clientID, ownCode.trimmed().isEmpty() ? QVariant() : QVariant(Val(ownCode)),
                             QVariant(Val(ownCode))});
    if (!q) return fetchFailed(sqlFailure(q.error, QString()), false);
    return q.query.next();
}

// Escaping makes a typed % or _ match itself. The LIKE that uses this pattern must name the
// backslash as its ESCAPE character.
QString contains(const QString& text) { return u'%' + likeEscape(text) + u'%'; }

}  // namespace

ClientChecks clientWindowChecks(const QString& companyCode)
{
    ClientChecks checks;
    // With the option set, the duplicate name and the blank address are let through; a blank name
    // is still refused.
    checks.nameAndAddress = !companyOption(CompanyOption::ClientNameAndAddressFree, companyCode);
    return checks;
}

ClientChecks quickRegistrationChecks()
{
    ClientChecks checks;
    // Leaves out both mobile checks, the one for a blank number and the one for a duplicate.
    checks.mobile = false;
    return checks;
}

Fetched<qint64> nextClientCode(const QSqlDatabase& db) { return db::nextNumber(db, QStringLiteral("Client"), QStringLiteral("Code")); }

Fetched<qint64> getNextClientID(const QSqlDatabase& db)
{
    bool ok = false;
    // Client IDs are text, so the maximum is taken over their numeric values; compared as text, 9
    // would rank above 10. The ok flag tells a failed query from the NULL that an empty table
    // gives.
    const QVariant max = db::scalar(db, QStringLiteral("SELECT MAX(Val(ClientID)) FROM Client"), {}, &ok);
    if (!ok) return fetchFailed<qint64>(sqlFailure(db.lastError(), QString()), 0);
    // An empty table gives 1, and a highest ID of 41 gives 42.
    return qint64(roundHalfEven(max.isNull() ? 0.0 : max.toDouble(), 0)) + 1;
}

Fetched<ClientRecord> newClient(const QSqlDatabase& db)
{
    Failure failure;
    ClientRecord r;
    // Both numbers are only proposals and reserve nothing. If either look-up fails, the caller
    // gets an empty record with the failure.
    r.code = QString::number(nextClientCode(db).take(&failure));
    r.clientID = QString::number(getNextClientID(db).take(&failure));
    if (failure) return fetchFailed(failure, ClientRecord{});
    return r;
}

Fetched<std::optional<ClientRecord>> readClient(const QSqlDatabase& db, const QString& code)
{
    db::Result q = db::exec(db, QStringLiteral("SELECT %1 FROM Client WHERE Code = ?").arg(columnList().join(QStringLiteral(", "))),
                            {Val(code)});
    if (!q) return sqlFailure(q.error, QString());
    if (!q.query.next()) return std::optional<ClientRecord>();
    ClientRecord r;
    int i = 0;
    for (const Column& c : kTextColumns) r.*(c.field) = q.query.value(i++).toString();
    // After the loop the counter stands just past the text columns, on StudentConfirmed. A NULL
    // there reads as false.
    r.studentConfirmed = q.query.value(i).toInt() != 0;
    return std::optional<ClientRecord>(r);
}

Fetched<QString> clientCodeByMobile(const QSqlDatabase& db, const QString& mobile)
{
    // When several clients share a number, the lowest Code wins. No match gives an empty string,
    // not a failure.
    db::Result q = db::exec(db, QStringLiteral("SELECT Code FROM Client WHERE Mobile = ? ORDER BY Code LIMIT 1"), {mobile});
    if (!q) return sqlFailure(q.error, QString());
    return q.query.next() ? q.query.value(0).toString() : QString();
}

Fetched<Reasons> validateClient(const QSqlDatabase& db, const ClientRecord& record, bool adding,
                                const ClientChecks& checks)
{
    Reasons reasons;
    Failure failure;
    // The client's own row is kept in two forms because the look-ups take it differently: as text
    // for the client ID, as a variant for the name and the mobile number. Both are blank for a new
    // client.
    const QString ownCode = adding ? QString() : record.code;
    const QVariant ownRow = adding ? QVariant() : QVariant(record.code);
    if (!adding && record.code.isEmpty()) reasons.append({ClientCodeField, QStringLiteral("Code cannot be blank")});
    if (record.name.isEmpty()) reasons.append({ClientNameField, QStringLiteral("Name cannot be blank")});
    if (checks.nameAndAddress) {
        if (takeValue(heldByAnotherRow(db, QStringLiteral("Client"), QStringLiteral("Name"), record.name, ownRow), &failure))
            reasons.append({ClientNameField, QStringLiteral("This Name already exists")});
        if (record.add1.trimmed().isEmpty())
            reasons.append({ClientAdd1Field, QStringLiteral("Address cannot be blank")});
    }
    if (record.clientID.trimmed().isEmpty())
        reasons.append({ClientIdField, QStringLiteral("Client ID cannot be blank")});
    // This check runs whatever the options say. A failed look-up answers false, so it yields a
    // failure and not a false report of a duplicate.
    if (takeValue(idHeldByAnotherClient(db, record.clientID, ownCode), &failure))
        reasons.append({ClientIdField, QStringLiteral("This ID already exists")});
    if (checks.mobile) {
        if (record.mobile.trimmed().isEmpty())
            reasons.append({ClientMobileField, QStringLiteral("Mobile No. cannot be blank")});
        if (takeValue(heldByAnotherRow(db, QStringLiteral("Client"), QStringLiteral("Mobile"), record.mobile, ownRow),
                      &failure))
            reasons.append({ClientMobileField, QStringLiteral("This Mobile No. already exists")});
    }
    // The reasons found so far travel with the failure, but callers must test for the failure
    // first, since the list may be incomplete.
    if (failure) return fetchFailed(failure, reasons);
    return reasons;
}

namespace {

SaveResult saveClientOnce(const QSqlDatabase& db, const ClientRecord& record, bool adding, const ClientChecks& checks,
                          const QString& proposedClientID)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    ClientRecord row = record;
    // An ID still equal to the proposed one was not changed by the user, so it is drawn afresh. If
    // 42 was proposed and another client has since taken it, this one gets 43. An ID typed by the
    // user is kept and has to pass the duplicate check.
    if (adding && !proposedClientID.isEmpty() && row.clientID == proposedClientID) {
        const Fetched<qint64> id = getNextClientID(db);
        if (!id.ok()) return saveFailure(id.failure.description);
        row.clientID = QString::number(id.value());
    }
    // The copy is checked and not the caller's record, so that the duplicate check sees the ID
    // that will be written.
    const Fetched<Reasons> checked = validateClient(db, row, adding, checks);
    if (!checked.ok()) return saveFailure(checked.failure.description);
    SaveResult result;
    result.reasons = checked.value();
    if (!result.reasons.isEmpty()) return result;

    if (adding) {
        // The Code is always drawn here for a new client, whatever the record holds.
        const Fetched<qint64> next = nextClientCode(db);
        if (!next.ok()) return saveFailure(next.failure);
        row.code = QString::number(next.value());
    }
    const QStringList names = columnList();
    QVariantList values;
    for (const Column& c : kTextColumns) values << columnValue(c, row);
    // Added last, to match the place of StudentConfirmed in columnList.
    values << (row.studentConfirmed ? 1 : 0);
    const db::Result written = writeMasterRow(db, QStringLiteral("Client"), names, values, adding, qint64(Val(record.code)));
    return finishRowSave(written, !adding, tx, row.code,
                         QStringLiteral("This client is no longer stored; it was not changed."));
}

}  // namespace

SaveResult saveClient(const QSqlDatabase& db, const ClientRecord& record, bool adding, const ClientChecks& checks,
                      const QString& proposedClientID)
{
    // A repeated attempt starts again from the caller's record, so the comparison with the
    // proposed ID still works.
    return rerunWhileBusy([&] { return saveClientOnce(db, record, adding, checks, proposedClientID); });
}

Fetched<QVector<ClientSearchRow>> searchClients(const QSqlDatabase& db, const ClientSearchCriteria& c)
{
    QStringList where;
    QVariantList binds;
    // Adds one condition for each criterion that is filled in; a blank one does not narrow the
    // search. Several columns are joined by OR inside brackets, because the conditions are later
    // joined by AND. Searching the address for "Hill" adds five tests and binds "%Hill%" five
    // times.
    const auto like = [&](const QStringList& columns, const QString& text) {
        if (text.trimmed().isEmpty()) return;
        QStringList any;
        for (const QString& col : columns) {
            any << QStringLiteral("c.%1 LIKE ? ESCAPE '\\'").arg(db::quoteName(col));
            binds << contains(text.trimmed());
        }
        where << (any.size() == 1 ? any.first() : u'(' + any.join(QStringLiteral(" OR ")) + u')');
    };
    like({QStringLiteral("Name")}, c.name);
    like({QStringLiteral("Add1"), QStringLiteral("Add2"), QStringLiteral("Add3"), QStringLiteral("City"),
          QStringLiteral("State")},
         c.address);
    like({QStringLiteral("Phone")}, c.phone);
    like({QStringLiteral("FathersName")}, c.fathersName);
    like({QStringLiteral("Mobile")}, c.mobile);
    if (!c.categoryCode.trimmed().isEmpty()) {
        where << QStringLiteral("c.CategoryCode = ?");
        // The bind must be appended together with its condition, since the placeholders are filled
        // in order.
        binds << Val(c.categoryCode.trimmed());
    }
    if (c.studentConfirmed) where << QStringLiteral("c.StudentConfirmed <> 0");

    // The category name comes from a subquery, so a client without a matching category is still
    // listed and none is listed twice. COALESCE is needed because joining text to NULL in SQL
    // gives NULL, which would lose the other address line.
    QString sql = QStringLiteral(
        "SELECT c.Name, c.FathersName, "
        "(SELECT cc.Name FROM ClientCategory cc WHERE cc.Code = c.CategoryCode LIMIT 1), "
        "c.Phone, c.Mobile, COALESCE(c.Add1, '') || ' ' || COALESCE(c.Add2, ''), c.Add3, c.City, c.State, c.Pin, "
        "c.\"10thPercent\", c.Medium, c.Note, c.Fax, c.Email, c.Code, c.StudentConfirmed FROM Client c");
    // With no criteria the WHERE is left out and every client is returned.
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY c.Name, c.FathersName");

    QVector<ClientSearchRow> rows;
    db::Result q = db::exec(db, sql, binds);
    if (!q) return sqlFailure(q.error, QString());
    while (q.query.next()) {
        const auto t = [&](int i) { return q.query.value(i).toString(); };
        // The values are taken by position, so the SELECT list and the members of ClientSearchRow
        // must keep the same order. Index 15 is the Code and index 16 the StudentConfirmed flag.
        rows.append({t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9), t(10), t(11), t(12), t(13), t(14),
                     t(15), q.query.value(16).toInt() != 0});
    }
    return rows;
}

}  // namespace masters
