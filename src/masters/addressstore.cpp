/*
 * Reads, checks, saves and deletes rows of the Address table, and prepares and reads the rows for
 * printed labels. The table kColumns drives the reading and writing of whole rows, so both follow
 * the same column order. A save runs its checks, its numbering and its write in one transaction,
 * and the whole attempt is repeated while the database is busy. Grouped labels come from a join
 * between an address column and the ticked names of a group table. Rebuilding such a table clears
 * its ticks, so it has to come before the user ticks anything.
 */
#include "masters/addressstore.h"

#include "core/db.h"
#include "core/text.h"

#include <QStringList>

namespace masters {

namespace {

// Pairs a column name with the record member that holds it, so that loops can fill or read a
// record without naming each field.
struct Column {
    const char* name;
    QString AddressRecord::*field;
};

// The order of these pairs fixes the position of each value in the SELECT and in the list of
// values written. The Tag column is not among them, so reading and saving an address leave the
// tick out.
const Column kColumns[] = {
    {"Code", &AddressRecord::code},         {"Name", &AddressRecord::name},
    {"Salutation", &AddressRecord::salutation}, {"Category", &AddressRecord::category},
    {"Add1", &AddressRecord::add1},         {"Add2", &AddressRecord::add2},
    {"Add3", &AddressRecord::add3},         {"City", &AddressRecord::city},
    {"State", &AddressRecord::state},       {"Pin", &AddressRecord::pin},
    {"Phone", &AddressRecord::phone},       {"Mobile", &AddressRecord::mobile},
    {"Fax", &AddressRecord::fax},           {"Email", &AddressRecord::email},
    {"Digree", &AddressRecord::digree},     {"HospClinic", &AddressRecord::hospClinic},
    {"RegNo", &AddressRecord::regNo},
};

QStringList columnList()
{
    QStringList names;
    for (const Column& c : kColumns) names << db::quoteName(QLatin1String(c.name));
    return names;
}

}  // namespace

Fetched<qint64> nextAddressCode(const QSqlDatabase& db) { return db::nextNumber(db, QStringLiteral("Address"), QStringLiteral("Code")); }

Fetched<std::optional<AddressRecord>> readAddress(const QSqlDatabase& db, const QString& code)
{
    db::Result q = db::exec(db, QStringLiteral("SELECT %1 FROM Address WHERE Code = ?").arg(columnList().join(QStringLiteral(", "))),
                            {code.trimmed()});
    using Found = std::optional<AddressRecord>;
    if (!q) return fetchFailed<Found>(sqlFailure(q.error, QString()));
    // A missing row is a successful read with an empty optional; callers must tell it apart from a
    // failed read.
    if (!q.query.next()) return Found();
    AddressRecord r;
    int i = 0;
    // The counter relies on the SELECT having been built from the same table. A NULL column
    // arrives as empty text.
    for (const Column& c : kColumns) r.*(c.field) = q.query.value(i++).toString();
    return Found(r);
}

Fetched<Reasons> validateAddress(const QSqlDatabase& db, const AddressRecord& record, bool adding)
{
    // A failed look-up is kept in failure instead of ending the function, so the remaining checks
    // still run and their reasons are returned with it.
    Reasons reasons;
    Failure failure;
    if (!adding && record.code.isEmpty()) reasons.append({AddressCodeField, QStringLiteral("Code cannot be blank")});
    if (record.name.isEmpty()) reasons.append({AddressNameField, QStringLiteral("Name cannot be blank")});
    // A new address has no row to leave out, so it passes a null code. A changed one passes its
    // own Code, so that keeping its name is not reported as a duplicate.
    if (takeValue(heldByAnotherRow(db, QStringLiteral("Address"), QStringLiteral("Name"), record.name,
                                   adding ? QVariant() : QVariant(record.code)),
                  &failure))
        reasons.append({AddressNameField, QStringLiteral("This Name already exists")});
    if (record.add1.isEmpty()) reasons.append({AddressAdd1Field, QStringLiteral("Address cannot be blank")});
    if (failure) return fetchFailed(failure, reasons);
    return reasons;
}

namespace {

SaveResult saveAddressOnce(const QSqlDatabase& db, const AddressRecord& record, bool adding)
{
    // The transaction opens before the checks, so that the name look-up, the new Code and the
    // write belong to one unit of work.
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    SaveResult result;
    const Fetched<Reasons> checked = validateAddress(db, record, adding);
    if (!checked.ok()) return saveFailure(checked.failure.description);
    result.reasons = checked.value();
    if (!result.reasons.isEmpty()) return result;

    // The caller's record stays as it was; the copy takes the new Code, which goes back to the
    // caller through finishRowSave.
    AddressRecord row = record;
    if (adding) {
        const Fetched<qint64> next = nextAddressCode(db);
        if (!next.ok()) return saveFailure(next.failure);
        row.code = QString::number(next.value());
    }
    const QStringList names = columnList();
    QVariantList values;
    for (const Column& c : kColumns) values << row.*(c.field);
    // The names and values match by position, as both lists are built by walking kColumns. The
    // last argument is the Code as the caller gave it, which names the row when an address is
    // changed.
    const db::Result written = writeMasterRow(db, QStringLiteral("Address"), names, values, adding, record.code);
    return finishRowSave(written, !adding, tx, row.code,
                         QStringLiteral("This address is no longer stored; it was not changed."));
}

}  // namespace

SaveResult saveAddress(const QSqlDatabase& db, const AddressRecord& record, bool adding)
{
    // Every attempt starts from nothing, so a repeated save checks the name again and draws a new
    // Code.
    return rerunWhileBusy([&] { return saveAddressOnce(db, record, adding); });
}

DeleteResult deleteAddress(const QSqlDatabase& db, const QString& code)
{
    DeleteResult result;
    // The affected rows are not counted, so a Code that matches no row also ends with ok set.
    db::Result d = db::exec(db, QStringLiteral("DELETE FROM Address WHERE Code = ?"), {code});
    if (!d)
        result.failure = sqlFailure(d.error, QString());
    else
        result.ok = true;
    return result;
}

namespace {

struct LabelGroup {
    AddressLabelKind kind;
    const char* table;   // the table whose ticks choose
    const char* source;  // the Address column it groups by
    const char* alias;   // the group's name in the label rows
};

// The All row must stay first, as labelGroup falls back on it. Its empty names are never put into
// SQL, because the callers that build statements handle All separately.
const LabelGroup kLabelGroups[] = {
    {AddressLabelKind::All, "", "", ""},
    {AddressLabelKind::Category, "AddressCategory", "Category", "CatName"},
    {AddressLabelKind::Area, "MAddressBookArea", "Add3", "AreaName"},
    {AddressLabelKind::City, "MAddressBookCity", "City", "CityName"},
    {AddressLabelKind::State, "MAddressBookState", "State", "StateName"},
};

const LabelGroup& labelGroup(AddressLabelKind kind)
{
    for (const LabelGroup& g : kLabelGroups)
        if (g.kind == kind) return g;
    return kLabelGroups[0];
}

// A column name cannot be bound as a parameter and has to be written into the statement, so it is
// first compared with the known columns. Case is ignored, as SQLite does for column names.
bool isAddressColumn(const QString& name)
{
    for (const Column& c : kColumns)
        if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

QString addressGroupTable(AddressLabelKind kind) { return QLatin1String(labelGroup(kind).table); }

namespace {

AddressGroupRebuild rebuildAddressGroupOnce(const QSqlDatabase& db, AddressLabelKind kind)
{
    const QString proc = QStringLiteral("rebuildAddressGroup");
    AddressGroupRebuild result;
    // These two kinds end with zero rows and no failure. The AddressCategory table is not derived
    // from the addresses, so it must not be emptied here.
    if (kind == AddressLabelKind::All || kind == AddressLabelKind::Category) return result;
    const LabelGroup& g = labelGroup(kind);
    const QString table = QLatin1String(g.table);
    db::Transaction tx(db);
    // The comma expression stores the failure in the result and then returns the whole result.
    if (!tx.isActive()) return result.failure = sqlFailure(tx.lastError(), proc), result;
    // Emptying and refilling share a transaction, so other connections do not see the table empty
    // in between.
    db::Result del = db::exec(db, QStringLiteral("DELETE FROM %1").arg(table));
    if (!del) return result.failure = sqlFailure(del.error, proc), result;
    // One statement numbers the distinct values in the order they are read.
    db::Result fill = db::exec(
        db, QStringLiteral("INSERT INTO %1 (Code, Name, Tag) SELECT row_number() OVER (), v, 0 FROM "
                           "(SELECT DISTINCT %2 AS v FROM Address WHERE %2 IS NOT NULL)")
                .arg(table, db::quoteName(QLatin1String(g.source))));
    if (!fill) return result.failure = sqlFailure(fill.error, proc), result;
    // Counts the rows of the INSERT, not those deleted. Add3 values of North, South, North and
    // NULL give two rows, coded 1 and 2.
    result.rows = fill.query.numRowsAffected();
    if (!tx.commit()) {
        // After a failed commit the inserted rows do not count as written.
        result.rows = 0;
        result.failure = sqlFailure(tx.lastError(), proc);
    }
    return result;
}

}  // namespace

AddressGroupRebuild rebuildAddressGroup(const QSqlDatabase& db, AddressLabelKind kind)
{
    return rerunWhileBusy([&] { return rebuildAddressGroupOnce(db, kind); });
}

AddressLabelRows readAddressLabels(const QSqlDatabase& db, AddressLabelKind kind)
{
    AddressLabelRows labels;
    const LabelGroup& g = labelGroup(kind);
    QStringList select;
    for (const Column& c : kColumns) {
        labels.columns << QLatin1String(c.name);
        // The prefix is needed because the joined group table has a Code and a Name of its own.
        select << QStringLiteral("a.") + db::quoteName(QLatin1String(c.name));
    }
    QString sql;
    if (kind == AddressLabelKind::All) {
        sql = QStringLiteral("SELECT %1 FROM Address a ORDER BY a.Name").arg(select.join(QStringLiteral(", ")));
    } else {
        labels.columns << QLatin1String(g.alias);
        // The inner join leaves out addresses whose value is NULL or has no ticked row in the
        // group table. The group's name is selected last, to match the alias just appended to the
        // column list.
        sql = QStringLiteral("SELECT %1, t.Name FROM Address a JOIN %2 t ON t.Name = a.%3 WHERE t.Tag <> 0 "
                             "ORDER BY t.Name, a.Name")
                  .arg(select.join(QStringLiteral(", ")), QLatin1String(g.table),
                       db::quoteName(QLatin1String(g.source)));
    }
    db::Result q = db::exec(db, sql);
    if (!q) {
        labels.failure = sqlFailure(q.error, QStringLiteral("readAddressLabels"));
        return labels;
    }
    // The count comes from the captions, so captions and selected columns must stay in step: 17
    // for All, 18 for a grouped kind.
    const int n = int(labels.columns.size());
    while (q.query.next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i) row << q.query.value(i);
        labels.rows.push_back(row);
    }
    return labels;
}

namespace {

Failure setAddressTagsOnce(const QSqlDatabase& db, const QString& column, const QStringList& names)
{
    const QString proc = QStringLiteral("setAddressTags");
    if (!isAddressColumn(column))
        return numberedFailure(5, QStringLiteral("No address column ") + column, proc);
    db::Transaction tx(db);
    if (!tx.isActive()) return sqlFailure(tx.lastError(), proc);
    // Old ticks go first, so an empty list of names leaves no address ticked. This is the Tag of
    // Address itself, not that of the group tables which readAddressLabels tests.
    db::Result clear = db::exec(db, QStringLiteral("UPDATE Address SET Tag = 0"));
    if (!clear) return sqlFailure(clear.error, proc);
    const QString tick = QStringLiteral("UPDATE Address SET Tag = 1 WHERE %1 = ?").arg(db::quoteName(column));
    for (const QString& name : names) {
        // A name that matches no address changes nothing and is not a failure.
        db::Result set = db::exec(db, tick, {name});
        if (!set) return sqlFailure(set.error, proc);
    }
    if (!tx.commit()) return sqlFailure(tx.lastError(), proc);
    return {};
}

}  // namespace

Failure setAddressTags(const QSqlDatabase& db, const QString& column, const QStringList& names)
{
    return rerunWhileBusy([&] { return setAddressTagsOnce(db, column, names); });
}

}  // namespace masters
