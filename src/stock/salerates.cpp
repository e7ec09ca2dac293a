/*
 * Reads the rate grids of a brand and writes back the rates entered in them, and keeps the list of
 * sale schemes. A grid is filled by one joined query over the brand's items; the scheme grid also
 * asks getSellingPrice and getMRP for every row. Saves take pairs of item code and typed text, and
 * both kinds go through saveGridRates, which supplies the transaction and the rerun while the
 * database is busy. A scheme must have been saved and have its Code before rates can be stored
 * under it.
 */
#include "stock/salerates.h"

#include "core/busywait.h"
#include "core/db.h"
#include "core/money.h"
#include "core/storedvalues.h"
#include "core/text.h"
#include "stock/itemstockstore.h"

#include <QSqlQuery>

#include <functional>

namespace stock {

namespace {

// A rate typed into a grid: empty stays NULL, anything else its number.
QVariant rateValue(const QString& text)
{
    // NULL and 0 are kept apart: a blank cell means no rate, while a typed "0" is stored as a rate
    // of 0.
    return text.trimmed().isEmpty() ? QVariant() : QVariant(Val(text));
}

// The item of a rate grid's row: both grids read its Code, Name and ItemCode first.
RateItem itemOfRow(const QSqlQuery& row)
{
    // Columns are read by position, so both grid queries must keep these three first and in this
    // order.
    RateItem item;
    item.code = row.value(0).toString();
    item.name = row.value(1).toString();
    item.barCode = row.value(2).toString();
    return item;
}

const QString kSaveRatesProc = QStringLiteral("cmdSave_Click");

// A grid's rates written in one transaction, `write` storing each item's rate; the whole
// runs again while the data file is busy.
Failure saveGridRates(const QSqlDatabase& db, const QVector<QPair<QString, QString>>& itemRates,
                      const std::function<Failure(const QString& item, const QVariant& rate)>& write)
{
    // The lambda can be run again from the start because it changes nothing outside the database;
    // each attempt opens its own transaction.
    return rerunWhileBusy([&]() -> Failure {
        db::Transaction guard(db);
        if (!guard.isActive()) return sqlFailure(guard.lastError(), kSaveRatesProc);
        for (const auto& [item, rate] : itemRates) {
            // The first failing item ends the attempt before the commit, so the items written
            // ahead of it are not kept either.
            if (Failure f = write(item, rateValue(rate)); f.failed()) return f;
        }
        if (!guard.commit()) return sqlFailure(guard.lastError(), kSaveRatesProc);
        return {};
    });
}

}  // namespace

Fetched<QVector<NamedCode>> brandList(const QSqlDatabase& db)
{
    db::Result r = db::exec(db, QStringLiteral("SELECT Code, Name FROM MBrand ORDER BY Name"));
    if (!r) return Fetched<QVector<NamedCode>>(sqlFailure(r.error, QStringLiteral("getData")));
    QVector<NamedCode> out;
    while (r.query.next()) out.push_back({r.query.value(0).toString(), r.query.value(1).toString()});
    return out;
}

Fetched<QVector<SaleScheme>> saleSchemes(const QSqlDatabase& db)
{
    db::Result r = db::exec(db, QStringLiteral("SELECT Code, Name, DateFrom, DateTo FROM MSaleScheme ORDER BY Code DESC"));
    if (!r) return Fetched<QVector<SaleScheme>>(sqlFailure(r.error, QStringLiteral("Form_Load")));
    QVector<SaleScheme> out;
    while (r.query.next())
        out.push_back({r.query.value(0).toString(), r.query.value(1).toString(),
                       parseDate(r.query.value(2).toString()), parseDate(r.query.value(3).toString())});
    return out;
}

Fetched<std::optional<SaleScheme>> readSaleScheme(const QSqlDatabase& db, const QString& code)
{
    using Out = std::optional<SaleScheme>;
    // Blank means no scheme is chosen. Without this test Val would turn it into 0 and the query
    // would look for Code 0.
    if (code.trimmed().isEmpty()) return Out();
    db::Result r = db::exec(db, QStringLiteral("SELECT Code, Name, DateFrom, DateTo FROM MSaleScheme WHERE Code = ?"),
                            {Val(code)});
    if (!r) return Fetched<Out>(sqlFailure(r.error, QStringLiteral("dtLstSaleScheme_Click")));
    // A missing scheme is an empty result without a failure, so callers must test the optional as
    // well as the failure.
    if (!r.query.next()) return Out();
    return Out(SaleScheme{r.query.value(0).toString(), r.query.value(1).toString(),
                          parseDate(r.query.value(2).toString()), parseDate(r.query.value(3).toString())});
}

namespace {

// One attempt at the save. Its result is built afresh on each call, so nothing from a busy attempt
// carries over into the next.
SchemeSaved saveSaleSchemeOnce(const QSqlDatabase& db, const SaleScheme& scheme, bool adding)
{
    static const QString kProc = QStringLiteral("cmdSaveSaleScheme_Click");
    SchemeSaved out;
    db::Transaction guard(db);
    // The comma expression stores the failure and then returns the whole result; its code stays
    // empty.
    if (!guard.isActive()) return out.failure = sqlFailure(guard.lastError(), kProc), out;
    // Counts only for a rewrite; when adding, the next number replaces it.
    qint64 code = qint64(Val(scheme.code));
    if (adding) {
        // The number is taken in the same transaction as the insert, so an attempt that is run
        // again takes a fresh one instead of reusing a number read earlier.
        const Fetched<qint64> next = db::nextNumber(db, QStringLiteral("MSaleScheme"), QStringLiteral("Code"));
        if (!next.ok()) return out.failure = inProcedure(next.failure, QStringLiteral("getNextCode")), out;
        code = next.value();
    }
    // One list serves both statements because Code is the last placeholder in each; moving a
    // column in one of them means moving it in the other.
    const QVariantList values{scheme.name, isoDate(scheme.dateFrom), isoDate(scheme.dateTo), code};
    db::Result w = adding ? db::exec(db, QStringLiteral("INSERT INTO MSaleScheme (Name, DateFrom, DateTo, Code) "
                                                        "VALUES (?, ?, ?, ?)"),
                                     values)
                          : db::exec(db, QStringLiteral("UPDATE MSaleScheme SET Name = ?, DateFrom = ?, DateTo = ? "
                                                        "WHERE Code = ?"),
                                     values);
    if (!w) return out.failure = sqlFailure(w.error, kProc), out;
    // An UPDATE that matches no row is not an SQL error, so the row count is what reveals a scheme
    // deleted in the meantime.
    if (w.query.numRowsAffected() != 1)
        return out.failure = plainFailure(QStringLiteral("The scheme is no longer stored; nothing was saved.")), out;
    if (!guard.commit()) return out.failure = sqlFailure(guard.lastError(), kProc), out;
    // Set after the commit, so a caller never receives a Code for a scheme that was not stored.
    out.code = QString::number(code);
    return out;
}

}  // namespace

SchemeSaved saveSaleScheme(const QSqlDatabase& db, const SaleScheme& scheme, bool adding)
{
    return rerunWhileBusy([&] { return saveSaleSchemeOnce(db, scheme, adding); });
}

Fetched<QVector<RateItem>> schemeItems(const QSqlDatabase& db, const QString& period, const PriceSettings& settings,
                                       const QString& brandCode, const QString& schemeCode)
{
    static const QString kProc = QStringLiteral("msgList_RowColChange");
    // The scheme is matched in the join condition, not in WHERE, so items without a rate in it
    // still appear, with a NULL Rate1. The scheme is therefore the first bound value and the brand
    // the second.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT i.Code, i.Name, i.ItemCode, i.NLC, r.Rate1 FROM MItemMaster i "
                                           "LEFT JOIN MSaleSchemeItemRate r ON r.ItemCode = i.Code "
                                           "AND r.SaleSchemeCode = ? WHERE i.BrandCode = ? ORDER BY i.ItemCode"),
                            {Val(schemeCode), Val(brandCode)});
    if (!r) return Fetched<QVector<RateItem>>(sqlFailure(r.error, kProc));
    QVector<RateItem> out;
    // A failed price look-up does not stop the list; when several fail, the last one is reported.
    Failure failure;
    while (r.query.next()) {
        RateItem item = itemOfRow(r.query);
        item.nlc = readNumberText(r.query.value(3));
        item.newRate = readNumberText(r.query.value(4));
        // The invalid date asks for a price without a date, and `false` lets tax be divided out
        // where the settings call for it.
        Fetched<QString> sp = getSellingPrice(db, period, settings, item.code, QDate(), false);
        Fetched<QString> mrp = getMRP(db, period, settings, item.code);
        if (!sp.ok()) failure = sp.failure;
        if (!mrp.ok()) failure = mrp.failure;
        // Unformatted text becomes two decimals here: "118" shows as "118.00". The empty text of a
        // failed look-up or an unset price shows as "0.00".
        item.rate = money(Val(sp.value()));
        item.mrp = money(Val(mrp.value()));
        out.push_back(item);
    }
    // The rows go back beside the failure, so the grid can still be filled while the message is
    // shown.
    if (failure.failed()) return Fetched<QVector<RateItem>>(failure, out);
    return out;
}

Failure saveSchemeRates(const QSqlDatabase& db, const QString& schemeCode,
                        const QVector<QPair<QString, QString>>& itemRates)
{
    // With no scheme chosen there is nothing to store under, and this counts as success.
    if (schemeCode.trimmed().isEmpty()) return {};
    return saveGridRates(db, itemRates, [&](const QString& item, const QVariant& rate) -> Failure {
        // The upsert relies on a unique key over SaleSchemeCode and ItemCode. A blank rate
        // overwrites a stored one with NULL; the row itself remains.
        const db::Result w =
            db::exec(db,
                     QStringLiteral("INSERT INTO MSaleSchemeItemRate (ItemCode, SaleSchemeCode, Rate1) VALUES (?, ?, ?) "
                                    "ON CONFLICT (SaleSchemeCode, ItemCode) DO UPDATE SET Rate1 = excluded.Rate1"),
                     {Val(item), Val(schemeCode), rate});
        if (!w) return sqlFailure(w.error, kSaveRatesProc);
        return {};
    });
}

Fetched<QVector<RateItem>> brandSellingPrices(const QSqlDatabase& db, const QString& period, const QString& brandCode)
{
    // The period sits in the join condition so that items without a stock row in it are listed
    // too, with an empty `newRate`. The MRP comes straight from the item, with no batch or tax
    // rule applied.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT i.Code, i.Name, i.ItemCode, i.MRP, i.NLC, i.VAT, s.SellingPrice "
                                           "FROM MItemMaster i LEFT JOIN MItemStock s ON s.ExhibitionCode = ? "
                                           "AND s.ItemCode = i.Code WHERE i.BrandCode = ? ORDER BY i.Name"),
                            {Val(period), Val(brandCode)});
    if (!r) return Fetched<QVector<RateItem>>(sqlFailure(r.error, QStringLiteral("msgList_RowColChange")));
    QVector<RateItem> out;
    while (r.query.next()) {
        RateItem item = itemOfRow(r.query);
        item.mrp = readNumberText(r.query.value(3));
        item.nlc = readNumberText(r.query.value(4));
        item.vat = readNumberText(r.query.value(5));
        item.newRate = readNumberText(r.query.value(6));
        out.push_back(item);
    }
    return out;
}

Failure saveSellingPrices(const QSqlDatabase& db, const QString& period,
                          const QVector<QPair<QString, QString>>& itemPrices)
{
    return saveGridRates(db, itemPrices, [&](const QString& item, const QVariant& price) {
        // Relabels a failure of the stock writer with the save's name, so both rate grids report
        // under the same procedure.
        return inProcedure(writeSellingPrice(db, Val(period), Val(item), price), kSaveRatesProc);
    });
}

QString updatePercent(const QString& percentText, const QString& discountText)
{
    // Typed text wins and is returned untouched, even "0" or a fraction; only the percentage
    // derived from the discount is rounded.
    if (!percentText.trimmed().isEmpty()) return percentText;
    // A discount of 12.5 leaves 87.5, which rounds away from zero to 88; a blank discount gives
    // 100.
    return numberText(roundHalfAway(100 - Val(discountText), 0));
}

// With 88 percent, a base of 99.99 gives 87.9912, returned as "87.99".
QString updatedRate(const QString& percentText, double base) { return money(Val(percentText) * base / 100); }

}  // namespace stock
