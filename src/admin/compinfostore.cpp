/*
 * Reads and writes the firm's record, the CompInfo row with the lowest rowid. The order of
 * kColumns matches CompanyField, so one index picks the column name, the entry in
 * CompanyDetail::fields and the bound value. A save validates, looks whether the table has a row,
 * then updates it or inserts one. The functions in namespace admin read the whole row and create
 * the record of a new data file.
 */
#include "admin/compinfostore.h"

#include "core/db.h"

namespace {

// A field added here needs the same position in CompanyField, and one more question mark in the
// INSERT of saveCompanyDetailOnce.
const std::array<const char*, CompanyFieldCount> kColumns = {
    "Co_Code", "CName", "Address1", "Address2", "Address3", "Phone1", "Phone2",
    "Fax",     "EMail", "RstTin",   "TIN",      "CstNo",    "BranchCode"};

// The system reads the first row only; rowid order is the order rows were stored in.
const QString kFirstRow = QStringLiteral("(SELECT MIN(rowid) FROM CompInfo)");

QString columnList()
{
    QStringList names;
    for (const char* c : kColumns) names << QString::fromLatin1(c);
    return names.join(QLatin1String(", "));
}

}  // namespace

// at() throws std::out_of_range for a field outside 0 to 12; a negative one turns into a huge
// size_t and throws as well.
QString companyFieldColumn(int field) { return QString::fromLatin1(kColumns.at(size_t(field))); }

int companyFieldLimit(int field)
{
    switch (field) {
    case CompanyCoCode: return 10;
    case CompanyBranchCode: return 20;
    default: return 50;
    }
}

CompanyDetailRead loadCompanyDetail(const QSqlDatabase& db)
{
    CompanyDetailRead out;
    db::Result r = db::exec(db, QStringLiteral("SELECT %1 FROM CompInfo WHERE rowid = %2").arg(columnList(), kFirstRow));
    if (!r) {
        out.failure = sqlFailure(r.error, QString());
        return out;
    }
    out.ok = true;
    if (!r.query.next()) return out;
    out.found = true;
    for (int i = 0; i < CompanyFieldCount; ++i) out.detail.fields[size_t(i)] = r.query.value(i).toString();
    return out;
}

Reasons validateCompanyDetail(const CompanyDetail& detail)
{
    Reasons reasons;
    if (detail.fields[CompanyCoCode].isEmpty()) reasons.append({CompanyCoCode, QStringLiteral("Code cannot be blank")});
    if (detail.fields[CompanyName].isEmpty()) reasons.append({CompanyName, QStringLiteral("Name cannot be blank")});
    return reasons;
}

namespace {

SaveResult saveCompanyDetailOnce(const QSqlDatabase& db, const CompanyDetail& detail)
{
    SaveResult result;
    result.reasons = validateCompanyDetail(detail);
    if (!result.reasons.isEmpty()) return result;

    QVariantList values;
    QStringList sets;
    // Both lists grow together, so the nth placeholder of the UPDATE gets field n; the INSERT can
    // use the same values because columnList follows the same order.
    for (int i = 0; i < CompanyFieldCount; ++i) {
        values << detail.fields[size_t(i)];
        sets << companyFieldColumn(i) + QLatin1String(" = ?");
    }

    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    // Counted inside the transaction, so that the choice between INSERT and UPDATE and the write
    // itself belong to one unit.
    db::Result count = db::exec(db, QStringLiteral("SELECT COUNT(*) FROM CompInfo"));
    if (!count || !count.query.next()) return saveFailure(count.error.text());
    const bool stored = count.query.value(0).toInt() > 0;
    db::Result w = !stored
                       ? db::exec(db,
                                  QStringLiteral("INSERT INTO CompInfo (%1) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)")
                                      .arg(columnList()),
                                  values)
                       : db::exec(db,
                                  QStringLiteral("UPDATE CompInfo SET %1 WHERE rowid = %2")
                                      .arg(sets.join(QLatin1String(", ")), kFirstRow),
                                  values);
    return finishRowSave(w, stored, tx, detail.fields[CompanyCoCode],
                         QStringLiteral("The company record was not found."));
}

}  // namespace

SaveResult saveCompanyDetail(const QSqlDatabase& db, const CompanyDetail& detail)
{
    return rerunWhileBusy([&] { return saveCompanyDetailOnce(db, detail); });
}

namespace admin {

Fetched<std::optional<QSqlRecord>> readCompInfo(const QSqlDatabase& db)
{
    // Picks the same row as kFirstRow, so this and loadCompanyDetail agree when the table holds
    // several rows.
    db::Result r = db::exec(db, QStringLiteral("SELECT * FROM CompInfo ORDER BY rowid LIMIT 1"));
    if (!r) return fetchFailed<std::optional<QSqlRecord>>(sqlFailure(r.error, QString()));
    if (!r.query.next()) return std::optional<QSqlRecord>();
    return std::optional<QSqlRecord>(r.query.record());
}

// Inserts without looking for an existing row and opens no transaction of its own. It suits an
// empty table: the readers here take the lowest rowid, not the newest row.
Failure insertCompInfo(const QSqlDatabase& db, const QString& companyCode, const QString& firmName)
{
    db::Result r = db::exec(db,
                            QStringLiteral("INSERT INTO CompInfo (Co_Code, CName, ForStockOnly, ForQuotation, "
                                           "UseMembersInSale) VALUES (?, ?, 0, 0, 0)"),
                            {companyCode, firmName});
    return r ? Failure() : sqlFailure(r.error, QString());
}

}  // namespace admin
