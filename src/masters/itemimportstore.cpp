/*
 * Runs the SQL of an item import against MItemMaster: finding an item by name or by name and model
 * number, working out the next code, and writing items. The statements are prepared once in
 * prepare, which must succeed before any other method is called; after that, each row only binds
 * new values and runs them again. Methods return false when the database refuses a statement and
 * leave its error in m_error. Nothing here begins or ends a transaction, so that is up to the
 * caller.
 */
#include "masters/itemimportstore.h"

namespace items {

namespace {

// Texts are stored as texts, an empty one as "" (never as no value).
QVariant text(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }
// A specification is stored in two columns, cut at kSpecificationLength characters; head and rest
// must cut at the same place so that the two joined give the whole text. Were the length 4,
// "ABCDEF" would be stored as "ABCD" and "EF".
QVariant head(const QString& s) { return text(s.left(kSpecificationLength)); }
// For a specification that fits the first column, mid gives a null string, which text turns into
// "".
QVariant rest(const QString& s) { return text(s.mid(kSpecificationLength)); }

}  // namespace

// Stops at the first statement that fails, so after false the later queries are not prepared and
// must not be run.
bool ItemImportStatements::prepare()
{
    struct Statement {
        QSqlQuery* query;
        const char* sql;
    };
    const Statement statements[] = {
        {&m_byName, "SELECT Code, MRP FROM MItemMaster WHERE Name = ? ORDER BY ID LIMIT 1"},
        {&m_byNameAndModel, "SELECT Code, MRP FROM MItemMaster WHERE Name = ? AND ModelNo = ? ORDER BY ID LIMIT 1"},
        {&m_maxCode, "SELECT MAX(Code) FROM MItemMaster"},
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
    // Each query is made anew on m_db, since a statement belongs to the connection it was prepared
    // on.
    for (const Statement& s : statements) {
        *s.query = QSqlQuery(m_db);
        if (!s.query->prepare(QString::fromLatin1(s.sql))) {
            m_error = s.query->lastError();
            return false;
        }
    }
    return true;
}

bool ItemImportStatements::run(QSqlQuery& q)
{
    if (q.exec()) return true;
    m_error = q.lastError();
    return false;
}

// Finding nothing is no failure: the result is then true with found empty. False means the
// statement itself failed, and found is empty then too, never left over from an earlier row.
bool ItemImportStatements::readFound(QSqlQuery& q, std::optional<FoundItem>* found)
{
    found->reset();
    if (!run(q)) return false;
    if (q.next()) *found = FoundItem{q.value(0).toLongLong(), q.value(1)};
    // Ends the read, so that no open result stays on the table while the import writes to it; the
    // statement stays prepared for the next row.
    q.finish();
    return true;
}

// When several items share the name, the one with the lowest ID is found.
bool ItemImportStatements::findByName(const QString& name, std::optional<FoundItem>* found)
{
    m_byName.bindValue(0, name);
    return readFound(m_byName, found);
}

bool ItemImportStatements::findByNameAndModel(const QString& name, const QString& modelNo,
                                              std::optional<FoundItem>* found)
{
    m_byNameAndModel.bindValue(0, name);
    m_byNameAndModel.bindValue(1, modelNo);
    return readFound(m_byNameAndModel, found);
}

// One more than the highest code: 42 after 41. On an empty table MAX gives NULL, which reads as 0,
// so the first code is 1. The code is not reserved; a second call before the item is added gives
// the same one.
bool ItemImportStatements::nextCode(qint64* code)
{
    if (!run(m_maxCode)) return false;
    *code = (m_maxCode.next() ? m_maxCode.value(0).toLongLong() : 0) + 1;
    m_maxCode.finish();
    return true;
}

// When the code is already stored, that row is rewritten in full, SP and Tag included, which
// updateImportedItem leaves as they are.
bool ItemImportStatements::addImportedItem(const ImportedItem& item)
{
    // Bound by position, so the order must be that of the column list in m_add; it differs from
    // the order in updateImportedItem.
    const QVariant values[] = {item.code,
                               text(item.name),
                               item.brandCode,
                               text(item.itemCode),
                               text(item.modelNo),
                               head(item.specification),
                               rest(item.specification),
                               text(item.capacity),
                               item.mrp,
                               item.nlc,
                               item.mrp,  // the selling price starts at the MRP
                               item.categoryCode,
                               text(item.picture),
                               item.tag,
                               text(item.sessionCode),
                               text(item.companyCode),
                               text(item.userCode),
                               item.measurementCode,
                               text(item.quotationQtyCol),
                               text(item.quotationTotalCol),
                               item.isService,
                               item.vat};
    int i = 0;
    for (const QVariant& v : values) m_add.bindValue(i++, v);
    return run(m_add);
}

// Also returns true when no item has the code, as an UPDATE that matches no row is no error.
bool ItemImportStatements::updateImportedItem(const ImportedItem& item)
{
    // Decides the CASE in m_update: Specification1 is replaced only when the text runs past
    // kSpecificationLength. At exactly that length or below, the stored Specification1 stays.
    const bool split = item.specification.size() > kSpecificationLength;
    const QVariant values[] = {text(item.name),
                               item.brandCode,
                               text(item.itemCode),
                               text(item.modelNo),
                               head(item.specification),
                               split,
                               rest(item.specification),
                               text(item.capacity),
                               item.mrp,
                               item.categoryCode,
                               item.nlc,
                               text(item.picture),
                               text(item.sessionCode),
                               text(item.companyCode),
                               text(item.userCode),
                               item.measurementCode,
                               text(item.quotationQtyCol),
                               text(item.quotationTotalCol),
                               item.isService,
                               item.vat,
                               item.code};
    int i = 0;
    for (const QVariant& v : values) m_update.bindValue(i++, v);
    return run(m_update);
}

}  // namespace items
