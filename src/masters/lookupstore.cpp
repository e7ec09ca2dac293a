/*
 * Reads, checks and saves entries of the code-and-name tables with statements built from a
 * LookupTable, whose flags decide whether GroupCode is written and whether its chain is checked.
 * Both window saves run the same checks first, then take a new code or keep the stored one, then
 * write the row. One writes the whole entry, the other compares it with the values the window had
 * read. Imports skip those checks and look an entry up by name, adding it when absent.
 */
#include "masters/lookupstore.h"

#include "core/db.h"
#include "core/lookup.h"
#include "core/editedrow.h"
#include "core/text.h"
#include "masters/categorytree.h"
#include "masters/masterrows.h"

namespace masters {

namespace {

const QVector<LookupTable>& tables()
{
    static const QVector<LookupTable> list = {
        {QStringLiteral("MBrand")},
        {QStringLiteral("MArea")},
        {QStringLiteral("MMeasurement")},
        {QStringLiteral("MTask")},
        {QStringLiteral("AddressCategory")},
        {QStringLiteral("ClientCategory")},
        {QStringLiteral("MCategory"), true, true},
        // Their groups are categories: codes of another table, so no cycle can run through them.
        {QStringLiteral("MNatureOfWork"), true, false},
        {QStringLiteral("MNatureOfArchitecturalService"), true, false},
        {QStringLiteral("MIncomeExpense")},
        {QStringLiteral("MShift")},
    };
    return list;
}

}  // namespace

// Surrounding blanks are dropped as well, so " mbrand " finds MBrand. The pointer leads into the
// static list: it stays valid between calls and the caller must not delete it.
const LookupTable* lookupTable(const QString& name)
{
    for (const LookupTable& t : tables())
        if (t.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

QStringList lookupTableNames()
{
    QStringList names;
    for (const LookupTable& t : tables()) names << t.name;
    return names;
}

// Reserves nothing: two windows may be offered the same number, which is why the saves read it
// again just before writing.
Fetched<qint64> nextLookupCode(const QSqlDatabase& db, const LookupTable& table)
{
    return db::nextNumber(db, table.name, QStringLiteral("Code"));
}

Fetched<std::optional<LookupEntry>> loadLookupEntry(const QSqlDatabase& db, const LookupTable& table,
                                                    const QString& code)
{
    // Ends here so that a blank code is never turned into a number and matched against a stored
    // Code.
    if (code.trimmed().isEmpty()) return std::optional<LookupEntry>();
    // Tables without a group select an empty text instead, which keeps five columns in the result
    // and lets column 4 be read for every table.
    const QString group = table.groupFromWindow ? QStringLiteral("GroupCode") : QStringLiteral("''");
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code, Name, SessionCode, CompanyCode, %1 FROM %2 WHERE Code = ?")
                                .arg(group, db::quoteName(table.name)),
                            {Val(code)});
    if (!r) return plainFailure(r.error.text());
    if (!r.query.next()) return std::optional<LookupEntry>();
    return std::optional<LookupEntry>(LookupEntry{r.query.value(0).toString(), r.query.value(1).toString(),
                                                  r.query.value(2).toString(), r.query.value(3).toString(),
                                                  r.query.value(4).toString()});
}

// Gathers reasons instead of stopping at the first, so an entry with blank code and blank name
// gets both. The blank code is refused for a new entry too, although the save then replaces that
// code.
LookupCheck checkLookupEntry(const QSqlDatabase& db, const LookupTable& table, const LookupEntry& entry, bool adding)
{
    LookupCheck checked;
    Reasons& reasons = checked.reasons;
    if (entry.code.isEmpty()) reasons.append({LookupCodeField, QStringLiteral("Code cannot be blank")});
    if (entry.name.isEmpty()) reasons.append({LookupNameField, QStringLiteral("Name cannot be blank")});
    // A new entry's code is taken at save, so any holder of the name is another entry.
    const QVariant ownCode = adding ? QVariant() : QVariant(Val(entry.code));
    // The entry's own code is handed over for a change, so saving entry 7 under its unchanged name
    // does not count as a duplicate of itself.
    const Fetched<bool> held =
        heldInCompany(db, table.name, QStringLiteral("Name"), entry.name, entry.sessionCode, entry.companyCode, ownCode);
    if (held.value()) reasons.append({LookupNameField, QStringLiteral("This Name already exists")});
    // Without an answer on the name the group chain is not examined; reasons found so far stay in
    // the result beside the failure.
    if (!held.ok()) {
        checked.failure = plainFailure(held.failure.description);
        return checked;
    }
    if (!table.groupInSameTable) return checked;
    // A new category cannot lie above its group yet; only a loop already above it counts.
    const Fetched<bool> cycle = createsCycle(db, adding ? QString() : entry.code, entry.groupCode);
    // Kept apart from `failure`, which would end the save as a database failure before its reasons
    // are looked at.
    checked.chainFailure = cycle.failure;
    if (cycle.value()) reasons.append({LookupGroupField, QStringLiteral("This is creating Cyclic Group")});
    return checked;
}

namespace {

// One attempt at the save. The transaction opens before the checks and the reading of the next
// code, so they belong to the same transaction as the write. The single INSERT or UPDATE comes
// last, so every earlier return leaves the table unchanged.
LookupSaveResult saveLookupEntryOnce(const QSqlDatabase& db, const LookupTable& table, const LookupEntry& entry,
                                     bool adding)
{
    LookupSaveResult result;
    // Assigns only the SaveResult part, so a chainFailure stored earlier survives in the returned
    // result.
    const auto finished = [&result](const SaveResult& saved) {
        static_cast<SaveResult&>(result) = saved;
        return result;
    };
    db::Transaction tx(db);
    if (!tx.isActive()) return finished(saveFailure(tx.lastError().text()));
    const LookupCheck checked = checkLookupEntry(db, table, entry, adding);
    result.chainFailure = checked.chainFailure;
    if (checked.failure) return finished(saveFailure(checked.failure));
    result.reasons = checked.reasons;
    if (!result.reasons.isEmpty()) return result;

    qint64 code = qint64(Val(entry.code));
    // The code in the entry is dropped for a new one: with 41 as the largest stored Code, an entry
    // proposed as 40 is stored as 42.
    if (adding) {
        const Fetched<qint64> next = nextLookupCode(db, table);
        if (!next.ok()) return finished(saveFailure(next.failure));
        code = next.value();
    }
    const QString name = db::quoteName(table.name);
    // The order must match the placeholders of both statements: name, session, company, the group
    // if there is one, and the code last. That is why the INSERT names Code last, while the UPDATE
    // needs it for its WHERE.
    QVariantList values = {entry.name, entry.sessionCode, entry.companyCode};
    QString setGroup, insertGroup, groupMark;
    if (table.groupFromWindow) {
        values << entry.groupCode;
        setGroup = QStringLiteral(", GroupCode = ?");
        insertGroup = QStringLiteral(", GroupCode");
        groupMark = QStringLiteral(", ?");
    }
    values << code;
    db::Result w =
        adding ? db::exec(db,
                          QStringLiteral("INSERT INTO %1 (Name, SessionCode, CompanyCode%2, Code) VALUES (?, ?, ?%3, ?)")
                              .arg(name, insertGroup, groupMark),
                          values)
               : db::exec(db,
                          QStringLiteral("UPDATE %1 SET Name = ?, SessionCode = ?, CompanyCode = ?%2 WHERE Code = ?")
                              .arg(name, setGroup),
                          values);
    return finished(finishRowSave(w, !adding, tx, QString::number(code),
                                  QStringLiteral("This entry is no longer stored; it was not changed.")));
}

}  // namespace

LookupSaveResult saveLookupEntry(const QSqlDatabase& db, const LookupTable& table, const LookupEntry& entry,
                                 bool adding)
{
    // Each run of the lambda is a whole attempt with its own transaction, so checks and next code
    // are read afresh and nothing is carried over from an earlier run.
    return rerunWhileBusy([&] { return saveLookupEntryOnce(db, table, entry, adding); });
}

SaveResult saveShownLookupEntry(const QSqlDatabase& db, const LookupTable& table, const LookupEntry& entry,
                                const LookupEntry& asRead, bool adding)
{
    return saveCheckedRow(
        // These windows never show a group, so no group check applies.
        db, [&]() -> Fetched<Reasons> {
            // Built from the name alone, this table has both group flags false, so the check
            // returns before the chain is read and there is no chainFailure to pass on.
            const LookupCheck checked = checkLookupEntry(db, LookupTable{table.name}, entry, adding);
            if (checked.failure) return checked.failure;
            return checked.reasons;
        },
        [&](db::Transaction& tx) {
            // A change is addressed by the code that was read, so a different code in `entry`
            // cannot direct the write to another row.
            QVariant code = asRead.code;
            if (adding) {
                const Fetched<qint64> next = nextLookupCode(db, table);
                if (!next.ok()) return saveFailure(next.failure);
                code = next.value();
            }
            EditedRow row = {{QStringLiteral("Name"), entry.name, asRead.name},
                             {QStringLiteral("SessionCode"), entry.sessionCode, asRead.sessionCode},
                             {QStringLiteral("CompanyCode"), entry.companyCode, asRead.companyCode}};
            // Code is written only for a new row; for a change it just locates the row.
            if (adding) row.append({QStringLiteral("Code"), code, QVariant()});
            return writeEditedRow(db, tx, table.name, row, adding, code);
        });
}

// Looks up first and adds second, so repeated names in an import share one entry: with 12 as the
// largest Code a new name gets 13, and the next call with it finds 13. The caller's transaction
// has to span both steps, or another writer could add the name between them.
Fetched<qint64> getOrAddMasterCode(const QSqlDatabase& db, const LookupTable& table, const QString& name,
                                   const MasterOwner& owner)
{
    const QString t = db::quoteName(table.name);
    db::Result found =
        db::exec(db, QStringLiteral("SELECT Code FROM %1 WHERE Name = ? ORDER BY rowid LIMIT 1").arg(t), {name});
    if (!found) return fetchFailed(plainFailure(found.error.text()), qint64(-1));
    if (found.query.next()) return found.query.value(0).toLongLong();

    const Fetched<qint64> next = db::nextNumber(db, table.name, QStringLiteral("Code"));
    if (!next.ok()) return fetchFailed(plainFailure(next.failure.description), qint64(-1));
    const qint64 code = next.value();
    db::Result added = db::exec(
        db, QStringLiteral("INSERT INTO %1 (Code, Name, Tag, SessionCode, CompanyCode, UserCode) VALUES (?, ?, 0, ?, ?, ?)")
                .arg(t),
        {code, name, owner.sessionCode, owner.companyCode, owner.userCode});
    if (!added) return fetchFailed(plainFailure(added.error.text()), qint64(-1));
    return code;
}

Fetched<QString> categoryName(const QSqlDatabase& db, const QString& code)
{
    if (code.trimmed().isEmpty()) return QString();
    const Fetched<Value> v = searchInConnection(QStringLiteral("MCategory"), db, QStringLiteral("Code"), code.trimmed(),
                                                QStringLiteral("Name"), QString(), true);
    // The failure travels with the text, so a caller must check it to tell a category that does
    // not exist from one that could not be read.
    return {v.failure, v.value().toText()};
}

}  // namespace masters
