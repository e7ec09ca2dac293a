/*
 * Reads, checks and writes the rows of MItemMaster for the item window, for searches and
 * exclusions, for the picture helpers and for the item import. The window's load and save take
 * their SQL and their values from kItemColumns, so column list, placeholders and binds agree only
 * because they walk that table in the same order. Saves of an item or of exclusion flags run as
 * one transaction inside rerunWhileBusy, which may run the whole step again. The import instead
 * uses statements that ItemImportStatements::prepare must have set up before a find or a write;
 * their SQL is written out by hand, and the bound lists must follow it. Failures come back as
 * values, in a Fetched, a Failure, a SaveResult or m_failure.
 */
#include "masters/itemstore.h"

#include "core/db.h"
#include "core/lookup.h"
#include "core/storedvalues.h"
#include "core/text.h"

#include <QHash>

namespace items {

namespace {

const QString kTable = QStringLiteral("MItemMaster");

Failure readFailure(const QSqlError& e) { return sqlFailure(e, QString()); }

// A code typed or held as text, as the row key compares it.
QVariant codeParam(const QString& code) { return qint64(Val(code)); }

// A master code of a changed item: none (NULL) when blank, else the number.
QVariant codeOrNull(const QString& code)
{
    // A QVariant made from a type alone is null and binds as NULL, while codeParam always gives a
    // number.
    return code.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::LongLong)) : codeParam(code);
}



// The columns `take` chooses, in table order, each written as `pattern` with its name in
// place of "%1", joined by ", ".
QString columnList(bool (*take)(const ItemColumn&), const QString& pattern = QStringLiteral("%1"))
{
    // The pattern decides what the list is for: "%1" gives "Code, Name, ...", "%1 = ?" gives "Name
    // = ?, ItemCode = ?, ...", and a bare "?" has nothing to replace and so gives one placeholder
    // for each chosen column.
    QStringList entries;
    for (const ItemColumn& c : kItemColumns)
        if (take(c)) entries << QString(pattern).replace(QLatin1String("%1"), QLatin1String(c.name));
    return entries.join(QLatin1String(", "));
}

bool everyColumn(const ItemColumn&) { return true; }
bool insertedColumn(const ItemColumn& c) { return c.written(); }
// The key is left out of the SET list because it identifies the row in the WHERE; a change never
// gives an item another code.
bool updatedColumn(const ItemColumn& c) { return c.written() && c.kind != ItemColumnKind::Key; }

// The insert of a new item or the update of a stored one, its values in table order.
const QString& writeStatement(bool adding)
{
    // Both texts are built once, on first use, which is enough because kItemColumns is fixed at
    // compile time. The insert has 28 placeholders; the update has 27 in its SET list and one in
    // its WHERE.
    static const QString insert = QStringLiteral("INSERT INTO MItemMaster (%1) VALUES (%2)")
                                      .arg(columnList(insertedColumn), columnList(insertedColumn, QStringLiteral("?")));
    static const QString update = QStringLiteral("UPDATE MItemMaster SET %1 WHERE Code = ?")
                                      .arg(columnList(updatedColumn, QStringLiteral("%1 = ?")));
    return adding ? insert : update;
}

// What a save binds for one column of the item.
QVariant writtenValue(const ItemColumn& c, const ItemRecord& item, bool adding, const QString& userCode, qint64 code)
{
    switch (c.kind) {
    // The key comes from the code parameter, not from item.code, since a new item gets its number
    // only during the save.
    case ItemColumnKind::Key: return code;
    case ItemColumnKind::Text: return item.*c.text;
    case ItemColumnKind::Amount: return item.*c.amount;
    // A new item without a brand, category or unit stores 0, a changed one stores none;
    // both mean "none", since master codes start at 1.
    case ItemColumnKind::MasterCode: return adding ? QVariant(Val(item.*c.text)) : codeOrNull(item.*c.text);
    case ItemColumnKind::SavedBy:
        // An empty user code is kept as a text on insert and becomes NULL on update.
        return (!adding && userCode.isEmpty()) ? QVariant(QMetaType(QMetaType::QString)) : QVariant(userCode);
    case ItemColumnKind::Flag: return item.*c.flag;
    case ItemColumnKind::Mark: break;
    }
    // Reached only for a Mark column, which writtenValues filters out beforehand, so this empty
    // value is not bound.
    return QVariant();
}

// The values of a save in the order of its column list; an update ends with the Code of
// its WHERE.
QVariantList writtenValues(const ItemRecord& item, bool adding, const QString& userCode, qint64 code)
{
    QVariantList values;
    // The filter must be the same one writeStatement uses for this mode. A column taken by one and
    // not by the other would shift the values after it into the wrong columns.
    for (const ItemColumn& c : kItemColumns)
        if (adding ? insertedColumn(c) : updatedColumn(c)) values << writtenValue(c, item, adding, userCode, code);
    if (!adding) values << code;
    return values;
}

// Sets one loaded column into the item.
void readColumn(const ItemColumn& c, const QVariant& v, ItemRecord* item)
{
    if (c.text) item->*c.text = readText(v);
    if (c.amount) item->*c.amount = v.toDouble();
    if (c.flag) item->*c.flag = v.toDouble() != 0;
}

// Texts are stored as texts, an empty one as "" (never as no value).
QVariant head(const QString& s) { return typedText(s.left(kSpecificationLength)); }
// With the limit of 255, a specification of 300 characters puts 255 into head and 45 here; one of
// 255 or fewer leaves this part "".
QVariant rest(const QString& s) { return typedText(s.mid(kSpecificationLength)); }

// The values both import writes end with: SessionCode, CompanyCode, UserCode,
// MeasurementCode, QuotationQtyCol, QuotationTotalCol, IsService, VAT.
QVariantList lastImportedValues(const ImportedItem& item)
{
    // The order is that of the last eight columns in the m_add statement and of the eight before
    // WHERE in m_update. Changing it here means changing both statements.
    return {typedText(item.sessionCode), typedText(item.companyCode), typedText(item.userCode),
            item.measurementCode, typedText(item.quotationQtyCol), typedText(item.quotationTotalCol),
            item.isService, item.vat};
}

}  // namespace

// Only tells the number and reserves nothing. saveItemOnce fetches its own inside the transaction,
// so the stored code can differ from one shown earlier.
Fetched<QString> getNextCode(const QSqlDatabase& db)
{
    const Fetched<qint64> code = db::nextNumber(db, kTable, QStringLiteral("Code"));
    if (!code.ok()) return fetchFailed<QString>(inProcedure(code.failure, QStringLiteral("getNextCode")));
    return fetched(QString::number(code.value()));
}

namespace {

// Whether another item than `code` has `value` in `column` (a column name from this
// file, never typed).
Fetched<bool> otherItemHas(const QSqlDatabase& db, const QString& column, const QString& value, const QString& code,
                           const QString& procedure)
{
    // The code is bound twice, as placeholders are positional. When it is blank the first is NULL,
    // the "? IS NULL" test holds and each row with the value counts. With code "7" the row 7 is
    // passed over, so an item does not clash with itself. The column name is put in by arg because
    // SQL cannot bind names.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT COUNT(*) FROM MItemMaster WHERE %1 = ? AND (? IS NULL OR Code <> ?)")
                                .arg(column),
                            {value, code.trimmed().isEmpty() ? QVariant() : codeParam(code), codeParam(code)});
    if (!r || !r.query.next()) return fetchFailed<bool>(sqlFailure(r.error, procedure));
    return fetched(r.query.value(0).toLongLong() > 0);
}

}  // namespace

Fetched<bool> chkDupItemName(const QSqlDatabase& db, const QString& name, const QString& code)
{
    // A blank name is not looked up; validateItem has its own test for an empty one.
    if (name.trimmed().isEmpty()) return fetched(false);
    // Taken when some item has the name and that item is not the one being saved.
    return otherItemHas(db, QStringLiteral("Name"), name, code, QStringLiteral("chkDupItemName"));
}

Fetched<bool> chkDupItemCode(const QSqlDatabase& db, const QString& itemCode, const QString& code)
{
    // Items without an item code do not clash with each other, so a blank one is never a
    // duplicate.
    if (itemCode.trimmed().isEmpty()) return fetched(false);
    return otherItemHas(db, QStringLiteral("ItemCode"), itemCode, code, QStringLiteral("chkDupItemCode"));
}

// Gathers the reasons rather than stopping at the first, so the user sees them together. A failed
// query is different: it ends the check and comes back as a failure, not as a reason, because the
// duplicates are then unknown.
Fetched<Reasons> validateItem(const QSqlDatabase& db, const ItemRecord& item, bool adding)
{
    Reasons reasons;
    // A new item has no row of its own to leave out, so whatever code the record carries is
    // ignored and each stored row counts.
    const QString self = adding ? QString() : item.code;
    if (!adding && item.code.trimmed().isEmpty()) reasons.append({CodeField, QStringLiteral("Code cannot be blank")});
    if (item.name.isEmpty()) reasons.append({NameField, QStringLiteral("Name cannot be blank")});
    const Fetched<bool> nameTaken = chkDupItemName(db, item.name, self);
    if (!nameTaken.ok()) return fetchFailed<Reasons>(nameTaken.failure);
    if (nameTaken.value()) reasons.append({NameField, QStringLiteral("Item Name already exists")});
    const Fetched<bool> codeTaken = chkDupItemCode(db, item.itemCode, self);
    if (!codeTaken.ok()) return fetchFailed<Reasons>(codeTaken.failure);
    if (codeTaken.value()) reasons.append({ItemCodeField, QStringLiteral("Item code already exists")});
    return fetched(reasons);
}

namespace {

// One attempt at a save. The duplicate checks, the new number and the write share one transaction,
// so the write rests on what was read in it. Both a failure and a list of reasons return before
// anything is written.
SaveResult saveItemOnce(const QSqlDatabase& db, const ItemRecord& item, bool adding, const QString& userCode)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    const Fetched<Reasons> checked = validateItem(db, item, adding);
    if (!checked.ok()) return saveFailure(checked.failure);
    SaveResult result;
    result.reasons = checked.value();
    // Reasons are not a failure: the result carries them back and the transaction is left without
    // a commit.
    if (!result.reasons.isEmpty()) return result;

    qint64 code = 0;
    if (adding) {
        const Fetched<qint64> next = db::nextNumber(db, kTable, QStringLiteral("Code"));
        if (!next.ok()) return saveFailure(next.failure.description);
        code = next.value();
    } else {
        // validateItem has already turned down a blank code for a change, so a code is present
        // here.
        code = codeParam(item.code).toLongLong();
    }
    db::Result w = db::exec(db, writeStatement(adding), writtenValues(item, adding, userCode, code));
    // No commit is called in this function: the open transaction goes to finishRowSave together
    // with the write's result. The flag !adding marks an update, the case in which the row may be
    // gone, and the last text is the message for that.
    return finishRowSave(w, !adding, tx, QString::number(code),
                         QStringLiteral("This item is no longer stored; it was not changed."));
}

}  // namespace

SaveResult saveItem(const QSqlDatabase& db, const ItemRecord& item, bool adding, const QString& userCode)
{
    // A rerun repeats the checks and the numbering too, so a name or code taken in the meantime is
    // noticed.
    return rerunWhileBusy([&] { return saveItemOnce(db, item, adding, userCode); });
}

Fetched<std::optional<ItemRecord>> loadItem(const QSqlDatabase& db, const QString& code)
{
    using Found = std::optional<ItemRecord>;
    // A blank code and a code without a row both give an empty optional inside a successful
    // result; only a failed query gives a failure. Callers have to test the two separately.
    if (code.trimmed().isEmpty()) return Found();
    db::Result r = db::exec(db, QStringLiteral("SELECT %1 FROM MItemMaster WHERE Code = ?").arg(columnList(everyColumn)),
                            {codeParam(code)});
    if (!r) return fetchFailed<Found>(readFailure(r.error));
    if (!r.query.next()) return Found();
    ItemRecord item;
    // Value i belongs to kItemColumns[i] because the SELECT was built with everyColumn, which
    // skips nothing. A filter there would break this match.
    for (int i = 0; i < int(kItemColumns.size()); ++i) readColumn(kItemColumns[size_t(i)], r.query.value(i), &item);
    return Found(item);
}

// CGST 9, SGST 9 and IGST 0 gives true; 9, 9 and 18 gives false, and so does an item with no tax
// at all.
bool lacksIgst(double cgst, double sgst, double igst) { return (cgst > 0 || sgst > 0) && !(igst > 0); }

// Gives one reason for each line whose item lacks IGST, in the order of the lines. Each item is
// read once, however many lines use it: two lines of item 5 cost one query and give two reasons.
Fetched<Reasons> missingIgstReasons(const QSqlDatabase& db, const QVector<InterStateLine>& lines)
{
    Reasons reasons;
    QHash<qint64, std::optional<QString>> lacking;  // by item: its name when it lacks IGST
    for (const InterStateLine& l : lines) {
        // Keys start at 1, so a line with 0 or less has no item to check.
        if (l.itemKey <= 0) continue;
        if (!lacking.contains(l.itemKey)) {
            db::Result r = db::exec(db, QStringLiteral("SELECT Name, CGST, SGST, IGST FROM MItemMaster WHERE Code = ?"),
                                    {l.itemKey});
            if (!r) return fetchFailed<Reasons>(readFailure(r.error));
            // The name stays unset when the item has IGST, needs none or has no row. That answer
            // is cached as well, so such an item is not queried again.
            std::optional<QString> name;
            if (r.query.next() &&
                lacksIgst(r.query.value(1).toDouble(), r.query.value(2).toDouble(), r.query.value(3).toDouble()))
                name = r.query.value(0).toString();
            lacking.insert(l.itemKey, name);
        }
        if (const std::optional<QString>& name = lacking.value(l.itemKey))
            reasons.append(Reason{-1,
                                  QStringLiteral("IGST of line %1 cannot be empty: item %2 has CGST/SGST but no "
                                                 "IGST (%); set it in Master > Item")
                                      .arg(l.line + 1)
                                      .arg(*name),
                                  l.line, l.column});
    }
    return reasons;
}

// Conditions and binds grow together, so the placeholders and values stay in step. Brand "3" with
// a blank category gives "tb.BrandCode = ?" and the single value 3; two blanks give an empty
// condition, for which the caller must not write a WHERE or AND. The query that takes the
// condition has to name the item table "tb".
ItemListFilter itemListFilter(const QString& brandCode, const QString& categoryCode)
{
    ItemListFilter filter;
    QStringList conditions;
    if (!brandCode.trimmed().isEmpty()) {
        conditions << QStringLiteral("tb.BrandCode = ?");
        filter.binds << codeParam(brandCode);
    }
    if (!categoryCode.trimmed().isEmpty()) {
        conditions << QStringLiteral("tb.CategoryCode = ?");
        filter.binds << codeParam(categoryCode);
    }
    filter.condition = conditions.join(QLatin1String(" AND "));
    return filter;
}

Fetched<QString> itemKeyByItemCode(const QSqlDatabase& db, const QString& itemCode)
{
    const Fetched<Value> v = searchInConnection(kTable, db, QStringLiteral("ItemCode"), itemCode, QStringLiteral("Code"));
    // The failure travels along with the text, so an empty key means "no such item" only when the
    // result is ok.
    return {v.failure, v.value().toText()};
}

// Meant for display: a blank code, a missing item and a failed query all give "", and the caller
// cannot tell them apart.
QString itemName(const QSqlDatabase& db, const QString& code)
{
    if (code.trimmed().isEmpty()) return QString();
    db::Result r = db::exec(db, QStringLiteral("SELECT Name FROM MItemMaster WHERE Code = ?"), {codeParam(code)});
    return (r && r.query.next()) ? readText(r.query.value(0)) : QString();
}

// Sorted by ID, the order used for "first item" in the import's searches as well, and not by Code.
Fetched<QVector<qint64>> itemCodesInStoredOrder(const QSqlDatabase& db)
{
    QVector<qint64> codes;
    db::Result r = db::exec(db, QStringLiteral("SELECT Code FROM MItemMaster ORDER BY ID"));
    if (!r) return fetchFailed(readFailure(r.error), codes);
    while (r.query.next()) codes.append(r.query.value(0).toLongLong());
    return codes;
}

Fetched<int> removeItemRow(const QSqlDatabase& db, qint64 code)
{
    db::Result r = db::exec(db, QStringLiteral("DELETE FROM MItemMaster WHERE Code = ?"), {code});
    if (!r) return fetchFailed(readFailure(r.error), 0);
    // Deleting a code that has no row is not a failure; it gives 0, so a caller can count what was
    // really removed.
    return r.query.numRowsAffected() > 0 ? 1 : 0;
}

Fetched<QVector<ExclusionRow>> itemsOfBrandAndCategory(const QSqlDatabase& db, const QString& brandCode,
                                                       const QString& categoryCode)
{
    QVector<ExclusionRow> rows;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code, Name, ModelNo, ExcludeFromSearch FROM MItemMaster "
                                           "WHERE BrandCode = ? AND CategoryCode = ? ORDER BY Name"),
                            {codeParam(brandCode), codeParam(categoryCode)});
    if (!r) return fetchFailed(readFailure(r.error), rows);
    // The conditions compare with "=", so an item whose brand or category is NULL is in no list. A
    // NULL ExcludeFromSearch reads as not excluded.
    while (r.query.next())
        rows.append({readText(r.query.value(0)), readText(r.query.value(1)), readText(r.query.value(2)),
                     r.query.value(3).toDouble() != 0});
    return rows;
}

Fetched<bool> getWhetherItemExcluded(const QSqlDatabase& db, const QString& code)
{
    if (code.trimmed().isEmpty()) return false;
    const Fetched<Value> v = searchInConnection(kTable, db, QStringLiteral("Code"), code, QStringLiteral("ExcludeFromSearch"),
                                                QString(), true);
    return {v.failure, v.value().toBool()};
}

namespace {

// Sets the flags all together or not at all: the first failed row returns before the commit. A
// code without a row changes nothing and is not reported.
Failure saveExclusionsOnce(const QSqlDatabase& db, const QVector<QPair<QString, bool>>& flags)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return readFailure(tx.lastError());
    QSqlQuery q(db);
    // Prepared once and run for each pair. The values bind by position, flag first and code
    // second, and after each exec the next addBindValue starts again at the first placeholder.
    q.prepare(QStringLiteral("UPDATE MItemMaster SET ExcludeFromSearch = ? WHERE Code = ?"));
    for (const auto& [code, excluded] : flags) {
        q.addBindValue(excluded);
        q.addBindValue(codeParam(code));
        if (!q.exec()) return readFailure(q.lastError());
    }
    if (!tx.commit()) return readFailure(tx.lastError());
    return {};
}

}  // namespace

Failure saveExclusions(const QSqlDatabase& db, const QVector<QPair<QString, bool>>& flags)
{
    return rerunWhileBusy([&] { return saveExclusionsOnce(db, flags); });
}

// Reads the rows into memory before returning, so linkOnce can update the same table while it
// walks the list without a query still open on it.
Fetched<QVector<QPair<qint64, QString>>> itemNamesByName(const QSqlDatabase& db)
{
    QVector<QPair<qint64, QString>> rows;
    db::Result r = db::exec(db, QStringLiteral("SELECT Code, Name FROM MItemMaster ORDER BY Name"));
    if (!r) return fetchFailed(readFailure(r.error), rows);
    while (r.query.next()) rows.append({r.query.value(0).toLongLong(), readText(r.query.value(1))});
    return rows;
}

// Opens no transaction of its own; linkOnce calls it inside its own, so the path is kept only if
// that one commits. A code without a row counts as success.
Failure setItemPicture(const QSqlDatabase& db, qint64 code, const QString& path)
{
    db::Result r = db::exec(db, QStringLiteral("UPDATE MItemMaster SET ItemPicture = ? WHERE Code = ?"), {path, code});
    return r ? Failure() : readFailure(r.error);
}

Failure copyMRPToSP(const QSqlDatabase& db)
{
    // Without a WHERE this overwrites the selling price of each item, and an item with no MRP ends
    // up with no SP. A single statement either changes all rows or none, so no explicit
    // transaction is needed.
    db::Result r = db::exec(db, QStringLiteral("UPDATE MItemMaster SET SP = MRP"));
    return r ? Failure() : readFailure(r.error);
}

// Must succeed before another method of the class is used. It stops at the first statement that
// cannot be prepared and leaves the reason in m_failure.
bool ItemImportStatements::prepare()
{
    struct Statement {
        db::SqliteStatement* query;
        const char* sql;
    };
    // In the first two searches MIN(ID) is NULL when nothing matches, and "ID = NULL" is never
    // true, so the result is empty. The upsert relies on a unique Code: without such an index
    // SQLite rejects the ON CONFLICT clause when preparing. In it, "excluded" stands for the row
    // that was to be inserted.
    const Statement statements[] = {
        // The first item by ID, taken from the name index alone: ORDER BY ID would build a
        // sorter on every run, once per row of the file.
        {&m_byName,
         "SELECT Code, MRP, ModelNo FROM MItemMaster WHERE ID = (SELECT MIN(ID) FROM MItemMaster WHERE Name = ?)"},
        {&m_byNameAndModel,
         "SELECT Code, MRP, ModelNo FROM MItemMaster "
         "WHERE ID = (SELECT MIN(ID) FROM MItemMaster WHERE Name = ? AND ModelNo = ?)"},
        // Whether one item or several bear the name needs no order: a sorter would cost
        // every row that gives no ModelNo.
        {&m_twoByName, "SELECT Code, MRP, ModelNo FROM MItemMaster WHERE Name = ? LIMIT 2"},
        // The row with the code is rewritten when there is one; the import hands a new
        // code for a new item and the found item's code for a rewrite.
        {&m_add,
         "INSERT INTO MItemMaster (Code, Name, BrandCode, ItemCode, ModelNo, Specification, Specification1, "
         "Capacity, MRP, NLC, SP, CategoryCode, ItemPicture, Tag, SessionCode, CompanyCode, UserCode, "
         "MeasurementCode, QuotationQtyCol, QuotationTotalCol, IsService, VAT) "
         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
         "ON CONFLICT (Code) DO UPDATE SET Name = excluded.Name, BrandCode = excluded.BrandCode, "
         "ItemCode = excluded.ItemCode, ModelNo = excluded.ModelNo, Specification = excluded.Specification, "
         "Specification1 = excluded.Specification1, Capacity = excluded.Capacity, MRP = excluded.MRP, "
         "NLC = excluded.NLC, SP = excluded.SP, CategoryCode = excluded.CategoryCode, "
         "ItemPicture = excluded.ItemPicture, Tag = excluded.Tag, SessionCode = excluded.SessionCode, "
         "CompanyCode = excluded.CompanyCode, UserCode = excluded.UserCode, "
         "MeasurementCode = excluded.MeasurementCode, QuotationQtyCol = excluded.QuotationQtyCol, "
         "QuotationTotalCol = excluded.QuotationTotalCol, IsService = excluded.IsService, VAT = excluded.VAT"},
        {&m_update,
         "UPDATE MItemMaster SET Name = ?, BrandCode = ?, ItemCode = ?, ModelNo = ?, Specification = ?, "
         "Specification1 = CASE WHEN ? THEN ? ELSE Specification1 END, Capacity = ?, MRP = ?, CategoryCode = ?, "
         "NLC = ?, ItemPicture = ?, SessionCode = ?, CompanyCode = ?, UserCode = ?, MeasurementCode = ?, "
         "QuotationQtyCol = ?, QuotationTotalCol = ?, IsService = ?, VAT = ? WHERE Code = ?"},
    };
    for (const Statement& s : statements) {
        if (!s.query->prepare(m_db, QString::fromLatin1(s.sql))) {
            m_failure = sqlFailure(s.query->error(), QString());
            return false;
        }
    }
    // The next code is read once here and kept in m_nextCode, so the number dates from the moment
    // of preparing.
    const Fetched<qint64> next = db::nextNumber(m_db, kTable, QStringLiteral("Code"));
    m_failure = next.failure;
    m_nextCode = next.value();
    return next.ok();
}

bool ItemImportStatements::run(db::SqliteStatement& q, const QVariantList& values)
{
    // A success leaves m_failure as it was, so it tells something only after a method has returned
    // false.
    if (q.run(values)) return true;
    m_failure = sqlFailure(q.error(), QString());
    return false;
}

// Runs a search and collects its rows. Clearing the list first keeps the hits of an earlier search
// from being taken for this one's.
bool ItemImportStatements::readFound(db::SqliteStatement& q, const QVariantList& values, QList<FoundItem>* found)
{
    found->clear();
    if (!run(q, values)) return false;
    // run has already stepped to the first row, so the loop starts from hasRow and calls next only
    // afterwards; calling next first would lose a row.
    for (bool row = q.hasRow(); row; row = q.next())
        found->append(FoundItem{q.value(0).toLongLong(), q.value(1), readText(q.value(2))});
    // The statement is released on both paths, before the error is looked at. The loop ends in the
    // same way at the last row and on an error, so only this test tells a complete list from a
    // broken one; after false the list may hold some of the rows.
    q.finish();
    if (!q.error().isValid()) return true;
    m_failure = sqlFailure(q.error(), QString());
    return false;
}

bool ItemImportStatements::readFirst(db::SqliteStatement& q, const QVariantList& values,
                                     std::optional<FoundItem>* found)
{
    // Reset before the search, so that after a failure the caller does not hold an item from an
    // earlier row of the file.
    found->reset();
    QList<FoundItem> rows;
    if (!readFound(q, values, &rows)) return false;
    if (!rows.isEmpty()) *found = rows.first();
    return true;
}

bool ItemImportStatements::findByName(const QString& name, std::optional<FoundItem>* found)
{
    return readFirst(m_byName, {name}, found);
}

bool ItemImportStatements::findByNameAndModel(const QString& name, const QString& modelNo,
                                              std::optional<FoundItem>* found)
{
    // A stored ModelNo of NULL equals nothing in SQL, so such an item is not found here, not even
    // with an empty modelNo.
    return readFirst(m_byNameAndModel, {name, modelNo}, found);
}

// Tells apart no item, exactly one and several: the list holds 0, 1 or 2 entries, and 2 means "at
// least two". Which two they are is not defined, so they should not be used as the first ones.
bool ItemImportStatements::findTwoByName(const QString& name, QList<FoundItem>* found)
{
    return readFound(m_twoByName, {name}, found);
}

bool ItemImportStatements::addImportedItem(const ImportedItem& item)
{
    // The 14 values here and the 8 of lastImportedValues fill the 22 placeholders of m_add in its
    // column order. That order differs from m_update's, where the category comes before NLC and
    // there is no SP or Tag.
    return run(m_add, QVariantList{item.code, typedText(item.name), item.brandCode, typedText(item.itemCode),
                                   typedText(item.modelNo), head(item.specification), rest(item.specification),
                                   typedText(item.capacity), item.mrp, item.nlc,
                                   item.mrp,  // the selling price starts at the MRP
                                   item.categoryCode, typedText(item.picture), item.tag}
                          + lastImportedValues(item));
}

// Binds 21 values: 12 here, 8 from lastImportedValues and the code for the WHERE. A code that has
// no row changes nothing and still returns true.
bool ItemImportStatements::updateImportedItem(const ImportedItem& item)
{
    // Bound as the CASE condition, so it decides whether Specification1 is touched. At 255
    // characters it is false and the stored Specification1 stays; at 256 it is true and
    // Specification1 becomes the one character left over. The rest is bound either way, as its
    // placeholder needs a value.
    const bool split = item.specification.size() > kSpecificationLength;
    return run(m_update, QVariantList{typedText(item.name), item.brandCode, typedText(item.itemCode),
                                      typedText(item.modelNo), head(item.specification), split,
                                      rest(item.specification), typedText(item.capacity), item.mrp, item.categoryCode,
                                      item.nlc, typedText(item.picture)}
                             + lastImportedValues(item) + QVariantList{item.code});
}

}  // namespace items
