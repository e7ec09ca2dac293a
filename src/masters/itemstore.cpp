#include "masters/itemstore.h"

#include "core/db.h"
#include "core/lookup.h"
#include "core/messages.h"
#include "core/text.h"

namespace items {

namespace {

const QString kTable = QStringLiteral("MItemMaster");

void setError(QString* error, const QSqlError& e)
{
    if (error) *error = e.text();
}

// A code typed or held as text, as the row key compares it.
QVariant codeParam(const QString& code) { return qint64(Val(code)); }

// Numbers typed as text are stored as the number they start with, 0 when none.
QVariant number(const QString& text) { return Val(text); }

// A master code of a changed item: none (NULL) when blank, else the number.
QVariant codeOrNull(const QString& code)
{
    return code.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::LongLong)) : codeParam(code);
}

QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// The largest Code plus 1; nothing on a database failure.
std::optional<qint64> nextCode(const QSqlDatabase& db, QSqlError* error)
{
    db::Result r = db::exec(db, QStringLiteral("SELECT MAX(Code) FROM MItemMaster"));
    if (!r || !r.query.next()) {
        if (error) *error = r.error;
        return std::nullopt;
    }
    return (r.query.value(0).isNull() ? 0 : r.query.value(0).toLongLong()) + 1;
}

// The values of the written columns, in the order of kWrittenColumns, Code last.
const QString kWrittenColumns = QStringLiteral(
    "Name, ItemCode, ItemPrintName, BrandCode, CategoryCode, Specification, Specification1, ModelNo, MRP, SP, "
    "NLC, ItemPicture, UserCode, MeasurementCode, QuotationQtyCol, QuotationTotalCol, VAT, IsService, IsVATFree, "
    "TakeDescription, TakeWidthHeight, SPChangeable, CGST, SGST, IGST, HSNCode, CessTax, Code");

QVariantList writtenValues(const ItemRecord& item, bool adding, const QString& userCode, qint64 code)
{
    // A new item without a brand, category or unit stores 0, a changed one stores none;
    // both mean "none", since master codes start at 1.
    const auto masterCode = [adding](const QString& c) { return adding ? number(c) : codeOrNull(c); };
    const QVariant user = (!adding && userCode.isEmpty()) ? QVariant(QMetaType(QMetaType::QString)) : QVariant(userCode);
    return {item.name,
            item.itemCode,
            item.printName,
            masterCode(item.brandCode),
            masterCode(item.categoryCode),
            item.specification,
            item.specification1,
            item.modelNo,
            number(item.mrp),
            number(item.sp),
            number(item.nlc),
            item.itemPicture,
            user,
            masterCode(item.measurementCode),
            item.quotationQtyCol,
            item.quotationTotalCol,
            number(item.vat),
            item.isService,
            item.isVATFree,
            item.takeDescription,
            item.takeWidthHeight,
            item.spChangeable,
            number(item.cgst),
            number(item.sgst),
            number(item.igst),
            item.hsnCode,
            number(item.cess),
            code};
}

}  // namespace

QString getNextCode(const QSqlDatabase& db)
{
    QSqlError error;
    const std::optional<qint64> code = nextCode(db, &error);
    if (!code) {
        showError(db::errorNumber(error), error.text(), QStringLiteral("getNextCode"));
        return QString();
    }
    return QString::number(*code);
}

bool chkDupItemName(const QSqlDatabase& db, const QString& name, const QString& code)
{
    if (name.trimmed().isEmpty()) return false;
    // Taken when some item has the name and that item is not the one being saved.
    db::Result r = db::exec(db, QStringLiteral("SELECT COUNT(*) FROM MItemMaster WHERE Name = ? AND (? IS NULL OR Code <> ?)"),
                            {name, code.trimmed().isEmpty() ? QVariant() : codeParam(code), codeParam(code)});
    if (!r || !r.query.next()) {
        showError(db::errorNumber(r.error), r.error.text(), QStringLiteral("chkDupItemName"));
        return true;
    }
    return r.query.value(0).toLongLong() > 0;
}

bool chkDupItemCode(const QSqlDatabase& db, const QString& itemCode, const QString& code)
{
    if (itemCode.trimmed().isEmpty()) return false;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT COUNT(*) FROM MItemMaster WHERE ItemCode = ? AND (? IS NULL OR Code <> ?)"),
                            {itemCode, code.trimmed().isEmpty() ? QVariant() : codeParam(code), codeParam(code)});
    if (!r || !r.query.next()) {
        showError(db::errorNumber(r.error), r.error.text(), QStringLiteral("chkDupItemCode"));
        return false;
    }
    return r.query.value(0).toLongLong() > 0;
}

Reasons validateItem(const QSqlDatabase& db, const ItemRecord& item, bool adding)
{
    Reasons reasons;
    const QString self = adding ? QString() : item.code;
    if (!adding && item.code.trimmed().isEmpty()) reasons.append({CodeField, QStringLiteral("Code cannot be blank")});
    if (item.name.isEmpty()) reasons.append({NameField, QStringLiteral("Name cannot be blank")});
    if (chkDupItemName(db, item.name, self)) reasons.append({NameField, QStringLiteral("Item Name already exists")});
    if (chkDupItemCode(db, item.itemCode, self))
        reasons.append({ItemCodeField, QStringLiteral("Item code already exists")});
    return reasons;
}

SaveResult saveItem(const QSqlDatabase& db, const ItemRecord& item, bool adding, const QString& userCode)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    SaveResult result;
    result.reasons = validateItem(db, item, adding);
    if (!result.reasons.isEmpty()) return result;

    qint64 code = 0;
    if (adding) {
        QSqlError error;
        const std::optional<qint64> next = nextCode(db, &error);
        if (!next) return saveFailure(error.text());
        code = *next;
    } else {
        code = codeParam(item.code).toLongLong();
    }
    const QVariantList values = writtenValues(item, adding, userCode, code);
    QString sql;
    if (adding) {
        sql = QStringLiteral("INSERT INTO MItemMaster (%1) VALUES (%2)")
                  .arg(kWrittenColumns, QStringList(values.size(), QStringLiteral("?")).join(QLatin1String(", ")));
    } else {
        QStringList sets = kWrittenColumns.split(QStringLiteral(", "));
        sets.removeLast();  // Code never changes
        for (QString& s : sets) s += QLatin1String(" = ?");
        sql = QStringLiteral("UPDATE MItemMaster SET %1 WHERE Code = ?").arg(sets.join(QLatin1String(", ")));
    }
    db::Result w = db::exec(db, sql, values);
    return finishRowSave(w, !adding, tx, QString::number(code),
                         QStringLiteral("This item is no longer stored; it was not changed."));
}

std::optional<ItemRecord> loadItem(const QSqlDatabase& db, const QString& code, QString* error)
{
    if (code.trimmed().isEmpty()) return std::nullopt;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code, Name, ItemCode, ItemPrintName, ModelNo, BrandCode, CategoryCode, "
                                           "Specification, Specification1, MRP, SP, NLC, ItemPicture, UserCode, "
                                           "MeasurementCode, QuotationQtyCol, QuotationTotalCol, VAT, CGST, SGST, IGST, "
                                           "HSNCode, CessTax, IsService, IsVATFree, TakeDescription, TakeWidthHeight, "
                                           "SPChangeable, Tag FROM MItemMaster WHERE Code = ?"),
                            {codeParam(code)});
    if (!r) {
        setError(error, r.error);
        return std::nullopt;
    }
    if (!r.query.next()) return std::nullopt;
    const QSqlQuery& q = r.query;
    ItemRecord item;
    int i = 0;
    for (QString* field : {&item.code, &item.name, &item.itemCode, &item.printName, &item.modelNo, &item.brandCode,
                           &item.categoryCode, &item.specification, &item.specification1, &item.mrp, &item.sp,
                           &item.nlc, &item.itemPicture, &item.userCode, &item.measurementCode,
                           &item.quotationQtyCol, &item.quotationTotalCol, &item.vat, &item.cgst, &item.sgst,
                           &item.igst, &item.hsnCode, &item.cess})
        *field = text(q.value(i++));
    for (bool* flag : {&item.isService, &item.isVATFree, &item.takeDescription, &item.takeWidthHeight,
                       &item.spChangeable, &item.tag})
        *flag = q.value(i++).toDouble() != 0;
    return item;
}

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

QString itemNameByItemCode(const QSqlDatabase& db, const QString& itemCode)
{
    return searchInConnection(kTable, db, QStringLiteral("ItemCode"), itemCode, QStringLiteral("Name")).toText();
}

QString itemName(const QSqlDatabase& db, const QString& code)
{
    if (code.trimmed().isEmpty()) return QString();
    db::Result r = db::exec(db, QStringLiteral("SELECT Name FROM MItemMaster WHERE Code = ?"), {codeParam(code)});
    return (r && r.query.next()) ? text(r.query.value(0)) : QString();
}

QVector<qint64> itemCodesInStoredOrder(const QSqlDatabase& db, QSqlError* error)
{
    QVector<qint64> codes;
    db::Result r = db::exec(db, QStringLiteral("SELECT Code FROM MItemMaster ORDER BY ID"));
    if (!r) {
        if (error) *error = r.error;
        return codes;
    }
    while (r.query.next()) codes.append(r.query.value(0).toLongLong());
    return codes;
}

int removeItemRow(const QSqlDatabase& db, qint64 code, QSqlError* error)
{
    db::Result r = db::exec(db, QStringLiteral("DELETE FROM MItemMaster WHERE Code = ?"), {code});
    if (!r) {
        if (error) *error = r.error;
        return -1;
    }
    return r.query.numRowsAffected() > 0 ? 1 : 0;
}

QVector<ExclusionRow> itemsOfBrandAndCategory(const QSqlDatabase& db, const QString& brandCode,
                                              const QString& categoryCode, QString* error)
{
    QVector<ExclusionRow> rows;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code, Name, ModelNo, ExcludeFromSearch FROM MItemMaster "
                                           "WHERE BrandCode = ? AND CategoryCode = ? ORDER BY Name"),
                            {codeParam(brandCode), codeParam(categoryCode)});
    if (!r) {
        setError(error, r.error);
        return rows;
    }
    while (r.query.next())
        rows.append({text(r.query.value(0)), text(r.query.value(1)), text(r.query.value(2)),
                     r.query.value(3).toDouble() != 0});
    return rows;
}

bool getWhetherItemExcluded(const QSqlDatabase& db, const QString& code)
{
    if (code.trimmed().isEmpty()) return false;
    return searchInConnection(kTable, db, QStringLiteral("Code"), code, QStringLiteral("ExcludeFromSearch"),
                              QString(), true)
        .toBool();
}

bool saveExclusions(const QSqlDatabase& db, const QVector<QPair<QString, bool>>& flags, QString* error)
{
    db::Transaction tx(db);
    if (!tx.isActive()) {
        setError(error, tx.lastError());
        return false;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE MItemMaster SET ExcludeFromSearch = ? WHERE Code = ?"));
    for (const auto& [code, excluded] : flags) {
        q.addBindValue(excluded);
        q.addBindValue(codeParam(code));
        if (!q.exec()) {
            setError(error, q.lastError());
            return false;
        }
    }
    if (!tx.commit()) {
        setError(error, tx.lastError());
        return false;
    }
    return true;
}

QVector<QPair<qint64, QString>> itemNamesByName(const QSqlDatabase& db, QSqlError* error)
{
    QVector<QPair<qint64, QString>> rows;
    db::Result r = db::exec(db, QStringLiteral("SELECT Code, Name FROM MItemMaster ORDER BY Name"));
    if (!r) {
        if (error) *error = r.error;
        return rows;
    }
    while (r.query.next()) rows.append({r.query.value(0).toLongLong(), text(r.query.value(1))});
    return rows;
}

bool setItemPicture(const QSqlDatabase& db, qint64 code, const QString& path, QSqlError* error)
{
    db::Result r = db::exec(db, QStringLiteral("UPDATE MItemMaster SET ItemPicture = ? WHERE Code = ?"), {path, code});
    if (!r && error) *error = r.error;
    return r.ok;
}

bool copyMRPToSP(const QSqlDatabase& db, QString* error)
{
    db::Result r = db::exec(db, QStringLiteral("UPDATE MItemMaster SET SP = MRP"));
    if (!r) setError(error, r.error);
    return r.ok;
}

}  // namespace items
