#include "trades/winestore.h"

#include "core/documentstore.h"
#include "core/db.h"
#include "core/money.h"
#include "core/quantitycheck.h"
#include "core/text.h"
#include "stock/prices.h"

namespace trades {

namespace {

// The stored fields of columns 2 to 26 of the item grid, in column order.
const char* const kLineFields =
    "Opening1, Opening2, Opening3, Arrival1, Arrival2, Arrival3, Departure1, Departure2, Departure3, Total1, "
    "Total2, Total3, Balance1, Balance2, Balance3, Sale1, Sale2, Sale3, Rate1, Rate2, Rate3, SaleAmount1, "
    "SaleAmount2, SaleAmount3, NetSaleAmount";

SaveResult failed(const QSqlError& error) { return saveFailure(sqlFailure(error, QString())); }

QString storedFieldsOf(const QString& alias)
{
    QStringList fields = columnsOf(kLineFields);
    for (QString& f : fields) f.prepend(alias);
    return fields.join(QStringLiteral(", "));
}

SaveResult saveEntryOnce(const QSqlDatabase& db, const WineEntry& entry, const WineContext& context)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    const bool adding = entry.code.trimmed().isEmpty();
    const qint64 period = qint64(Val(context.period));
    const Fetched<std::pair<qint64, qint64>> slot =
        inPlaceSlot(db, kWineMain, adding, entry.code, entry.name, {.period = period});
    if (!slot.ok()) return saveFailure(slot.failure);
    const auto [code, number] = slot.value();
    const Failure header =
        writeInPlace(db, kWineMain, adding, columnsOf("Code, Name, Partycode, Date, UserCode, ExhibitionCode"),
                     {code, number, entry.partyCode.trimmed(), isoDate(entry.date), savingUser(context.userCode), period},
                     noLongerExistsText(QStringLiteral("entry")));
    if (header) return saveFailure(header);
    if (!tx.commit()) return saveFailure(tx.lastError().text());
    SaveResult saved;
    saved.ok = true;
    saved.code = QString::number(code);
    saved.number = QString::number(number);
    return saved;
}

SaveResult saveSheetOnce(const QSqlDatabase& db, const WineEntry& entry, const QString& categoryCode,
                         const WineSheet& sheet, const QString& period)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    const QVariant code = qint64(Val(entry.code));
    const QVariant number = qint64(Val(entry.name));
    const QVariant category = qint64(Val(categoryCode));
    const QVariant exhibition = qint64(Val(period));
    for (const char* table : {"WineSub", "WineSubExpenses"}) {
        const db::Result d =
            clearLines(db, QLatin1String(table), QStringLiteral("Code = ? AND CategoryCode = ?"), {code, category});
        if (!d) return failed(d.error);
    }
    RowWriter expenses(db, QStringLiteral("WineSubExpenses"),
                       columnsOf("Code, Name, CategoryCode, ExhibitionCode, ExpenseCode, ExpenseAmount"));
    if (!expenses.ready()) return failed(expenses.error());
    for (const WineExpense& e : sheet.expenses)
        if (!expenses.write({code, number, category, exhibition, qint64(Val(e.code)), roundHalfAway(Val(e.amount))}))
            return failed(expenses.error());
    RowWriter lines(db, QStringLiteral("WineSub"),
                    columnsOf("Code, Name, CategoryCode, SlNo, ItemCode, ExhibitionCode") + columnsOf(kLineFields));
    if (!lines.ready()) return failed(lines.error());
    for (const WineLine& l : sheet.lines) {
        if (!isItemLine(l)) continue;
        QVariantList values = {code, number, category, qint64(Val(l[WineSN])), qint64(Val(l[WineItemCode])),
                               exhibition};
        for (int c = WineOpening1; c <= WineNetAmount; ++c) values << Val(l[c]);
        if (!lines.write(values)) return failed(lines.error());
    }
    if (!tx.commit()) return saveFailure(tx.lastError().text());
    SaveResult saved;
    saved.ok = true;
    saved.code = entry.code;
    saved.number = entry.name;
    return saved;
}

}  // namespace

Failure fillWineParty(const QSqlDatabase& db, WineEntry& entry)
{
    entry.partyName.clear();
    entry.add1.clear();
    entry.add2.clear();
    entry.add3.clear();
    if (entry.partyCode.trimmed().isEmpty()) return {};
    db::Result p = db::exec(db, QStringLiteral("SELECT Name, Add1, Add2, Add3 FROM MParty WHERE Code = ?"),
                            {Val(entry.partyCode)});
    if (!p) return sqlFailure(p.error, QString());
    if (p.query.next()) {
        entry.partyName = p.query.value(0).toString();
        entry.add1 = p.query.value(1).toString();
        entry.add2 = p.query.value(2).toString();
        entry.add3 = p.query.value(3).toString();
    }
    return {};
}

Fetched<std::optional<WineEntry>> loadWineEntry(const QSqlDatabase& db, const QString& code)
{
    using Result = std::optional<WineEntry>;
    if (code.trimmed().isEmpty()) return Result();
    db::Result h =
        db::exec(db, QStringLiteral("SELECT Code, Name, Partycode, Date FROM WineMain WHERE Code = ?"), {Val(code)});
    if (!h) return fetchFailed(sqlFailure(h.error, QString()), Result());
    if (!h.query.next()) return Result();
    WineEntry entry;
    entry.code = readNumberText(h.query.value(0));
    entry.name = readNumberText(h.query.value(1));
    entry.partyCode = h.query.value(2).toString();
    entry.date = storedIsoDate(h.query.value(3).toString());
    const Failure party = fillWineParty(db, entry);
    if (party) return fetchFailed(party, Result());
    return Result(entry);
}

Fetched<QString> walkWineEntries(const QSqlDatabase& db, const QString& period, Walk walk, const QString& shown)
{
    return walkDocuments(db, kWineMain, period, walk, shown, WalkBy::Number, BlankShown::ReadsAsZero);
}

Fetched<QString> wineEntryOfNumber(const QSqlDatabase& db, const QString& period, const QString& typed)
{
    return versionOfNumber(db, kWineMain, qint64(Val(period)), typed, NumberMatch::Value);
}

Reasons wineEntryReasons(const QString& partyCode)
{
    Reasons reasons;
    if (partyCode.trimmed().isEmpty())
        reasons.append({WinePartyField, QStringLiteral("Customer Name cannot be blank")});
    return reasons;
}

SaveResult saveWineEntry(const QSqlDatabase& db, const WineEntry& entry, const WineContext& context)
{
    return refusedOr(wineEntryReasons(entry.partyCode),
                     [&] { return rerunWhileBusy([&] { return saveEntryOnce(db, entry, context); }); });
}

Fetched<QVector<WineCategory>> wineCategories(const QSqlDatabase& db)
{
    db::Result q = db::exec(db, QStringLiteral("SELECT Code, Name FROM MCategory ORDER BY Name"), {});
    if (!q) return fetchFailed(sqlFailure(q.error, QString()), QVector<WineCategory>());
    QVector<WineCategory> list;
    while (q.query.next()) list.append({readNumberText(q.query.value(0)), q.query.value(1).toString()});
    return list;
}

Fetched<QVector<WineExpense>> wineExpenseHeads(const QSqlDatabase& db)
{
    db::Result q = db::exec(db, QStringLiteral("SELECT Code, Name FROM MIncomeExpense ORDER BY Name"), {});
    if (!q) return fetchFailed(sqlFailure(q.error, QString()), QVector<WineExpense>());
    QVector<WineExpense> list;
    while (q.query.next())
        list.append({QString::number(list.size() + 1), q.query.value(1).toString(),
                     readNumberText(q.query.value(0)), QString()});
    return list;
}

Fetched<qint64> previousWineEntry(const QSqlDatabase& db, const QString& entryCode, const QString& partyCode)
{
    db::Result q = db::exec(db,
                            QStringLiteral("SELECT MAX(Code) FROM WineMain WHERE Partycode = ? AND Code < ?"),
                            {partyCode.trimmed(), Val(entryCode)});
    if (!q) return fetchFailed(sqlFailure(q.error, QString()), qint64(0));
    return q.query.next() ? qint64(q.query.value(0).toLongLong()) : qint64(0);
}

Fetched<WineSheet> loadWineSheet(const QSqlDatabase& db, const QString& entryCode, const QString& partyCode,
                                 const QString& categoryCode, const QVector<WineExpense>& heads)
{
    WineSheet sheet;
    sheet.expenses = heads;
    for (WineExpense& e : sheet.expenses) e.amount.clear();
    if (entryCode.trimmed().isEmpty() || categoryCode.trimmed().isEmpty()) return sheet;
    const QVariant code = Val(entryCode);
    const QVariant category = Val(categoryCode);
    const Fetched<qint64> previous = previousWineEntry(db, entryCode, partyCode);
    if (!previous.ok()) return fetchFailed(previous.failure, sheet);

    db::Result x = db::exec(db,
                            QStringLiteral("SELECT ExpenseCode, ExpenseAmount FROM WineSubExpenses "
                                           "WHERE Code = ? AND CategoryCode = ?"),
                            {code, category});
    if (!x) return fetchFailed(sqlFailure(x.error, QString()), sheet);
    QHash<qint64, QString> amounts;
    while (x.query.next()) {
        const qint64 head = x.query.value(0).toLongLong();
        if (!amounts.contains(head)) amounts.insert(head, money(x.query.value(1).toDouble()));
    }
    for (WineExpense& e : sheet.expenses) e.amount = amounts.value(qint64(Val(e.code)));

    // Each item with its stored line of this entry and the balances of the previous entry.
    db::Result q = db::exec(
        db,
        QStringLiteral("SELECT i.Code, i.Name, s.Code IS NOT NULL, %1, p.Code IS NOT NULL, p.Balance1, p.Balance2, "
                       "p.Balance3 FROM MItemMaster i "
                       "LEFT JOIN WineSub s ON s.ItemCode = i.Code AND s.Code = ? AND s.CategoryCode = ? "
                       "LEFT JOIN WineSub p ON p.ItemCode = i.Code AND p.Code = ? AND p.CategoryCode = ? "
                       "WHERE i.CategoryCode = ? GROUP BY i.Code ORDER BY i.Name, i.Code")
            .arg(storedFieldsOf(QStringLiteral("s."))),
        {code, category, previous.value(), category, category});
    if (!q) return fetchFailed(sqlFailure(q.error, QString()), sheet);
    constexpr int kFirstField = 3;
    constexpr int kPrevious = kFirstField + (WineNetAmount - WineOpening1 + 1);
    while (q.query.next()) {
        WineLine line;
        line[WineSN] = QString::number(sheet.lines.size() + 1);
        line[WineName] = q.query.value(1).toString();
        line[WineItemCode] = readNumberText(q.query.value(0));
        if (q.query.value(2).toBool()) {
            for (int c = WineOpening1; c <= WineNetAmount; ++c)
                line[c] = readNumberText(q.query.value(kFirstField + c - WineOpening1));
        } else if (q.query.value(kPrevious).toBool()) {
            for (int n = 0; n < 3; ++n)
                line[WineOpening1 + n] = numberText(q.query.value(kPrevious + 1 + n).toDouble());
        }
        sheet.lines.append(line);
    }
    return sheet;
}

WineRateSource wineRates(const QSqlDatabase& db, const WineEntry& entry)
{
    return [db, entry](const QString& itemCode, stock::RateColumn column) {
        return stock::getChangeableRate(db, itemCode, entry.date, column, entry.partyCode);
    };
}

Reasons wineSheetReasons(const WineSheet& sheet)
{
    const QStringList groups = wineGroupCaptions();
    const QStringList packs = winePackCaptions();
    QVector<TypedNumber> typed;
    for (int i = 0; i < sheet.lines.size(); ++i) {
        const WineLine& l = sheet.lines.at(i);
        if (!isItemLine(l)) continue;
        for (int group : {WineOpening1, WineArrival1, WineDeparture1, WineSale1})
            for (int c = group; c < group + 3; ++c) {
                // An opening is carried from the outlet's last balance, which a sale above
                // the stock leaves below 0.
                typed.append({i, c, -1, groups.at(c) + u' ' + packs.at(c), l[c], group == WineOpening1});
            }
    }
    Reasons reasons = typedNumberReasons(typed);
    typed.clear();
    for (int i = 0; i < sheet.expenses.size(); ++i)
        typed.append({i, kWineExpenseAmountColumn, WineExpensesGrid, QStringLiteral("Amount"), sheet.expenses.at(i).amount});
    return reasons + typedNumberReasons(typed);
}

SaveResult saveWineSheet(const QSqlDatabase& db, const WineEntry& entry, const QString& categoryCode,
                         const WineSheet& sheet, const QString& period)
{
    return refusedOr(wineEntryReasons(entry.partyCode) + wineSheetReasons(sheet), [&] {
        return rerunWhileBusy([&] { return saveSheetOnce(db, entry, categoryCode, sheet, period); });
    });
}

}  // namespace trades
