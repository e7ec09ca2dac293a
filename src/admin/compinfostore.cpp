#include "admin/compinfostore.h"

#include "core/db.h"

namespace admin {

std::optional<QSqlRecord> readCompInfo(const QSqlDatabase& db, QSqlError* error)
{
    db::Result r = db::exec(db, QStringLiteral("SELECT * FROM CompInfo ORDER BY rowid LIMIT 1"));
    if (!r) {
        if (error) *error = r.error;
        return std::nullopt;
    }
    if (!r.query.next()) return std::nullopt;
    return r.query.record();
}

bool insertCompInfo(const QSqlDatabase& db, const QString& companyCode, const QString& firmName, QSqlError* error)
{
    db::Result r = db::exec(db,
                            QStringLiteral("INSERT INTO CompInfo (Co_Code, CName, ForStockOnly, ForQuotation, "
                                           "UseMembersInSale) VALUES (?, ?, 0, 0, 0)"),
                            {companyCode, firmName});
    if (!r && error) *error = r.error;
    return r.ok;
}

}  // namespace admin
