/*
 * Loads and saves the wine register: one WineMain row per entry, and for each of its categories
 * the item lines in WineSub and the expense amounts in WineSubExpenses. The header has to be saved
 * before a sheet, because the sheet's rows carry the code and number that save hands out. Loading
 * a sheet starts from the item and head masters and lays the stored figures over them, taking
 * openings from the outlet's previous entry where an item has no line yet. Saves first collect
 * reasons for refusal, then run in a transaction of their own that is tried again while the
 * database is busy.
 */
#include "trades/winestore.h"

#include "core/columnbinding.h"
#include "core/db.h"
#include "core/documentstore.h"
#include "core/money.h"
#include "core/quantitycheck.h"
#include "core/text.h"
#include "stock/prices.h"

namespace trades {

namespace {

// The entry's columns; its Code and Name are read, and written from the slot taken.
constexpr BoundColumn<WineEntry> kEntryColumns[] = {
    bind::readOnly(bind::numberText<&WineEntry::code>("Code")),
    bind::readOnly(bind::numberText<&WineEntry::name>("Name")),
    bind::text<&WineEntry::partyCode>("Partycode"),
    bind::date<&WineEntry::date>("Date"),
};

// A line's figure: read as stored (NULL as none), and none written as 0, as an empty
// cell is: the typed figures' columns take no NULL.
template <auto M, size_t I>
constexpr BoundColumn<WineLine> figureAt(const char* name)
{
    BoundColumn<WineLine> c = bind::numberAt<M, I>(name);
    c.write = [](const WineLine& l) { return QVariant((l.*M)[I].value_or(0)); };
    return c;
}
template <auto M>
constexpr BoundColumn<WineLine> figure(const char* name)
{
    BoundColumn<WineLine> c = bind::number<M>(name);
    c.write = [](const WineLine& l) { return QVariant((l.*M).value_or(0)); };
    return c;
}

// A line's stored columns: its serial and item, then the figures of columns 2 to 26 of
// the item grid in column order. The entry's Code and Name, the category and the period
// come before them.
constexpr BoundColumn<WineLine> kLineColumns[] = {
    bind::writeOnly(bind::number<&WineLine::slNo>("SlNo")),
    bind::writeOnly(bind::numberText<&WineLine::itemCode>("ItemCode")),
    figureAt<&WineLine::opening, 0>("Opening1"),
    figureAt<&WineLine::opening, 1>("Opening2"),
    figureAt<&WineLine::opening, 2>("Opening3"),
    figureAt<&WineLine::arrival, 0>("Arrival1"),
    figureAt<&WineLine::arrival, 1>("Arrival2"),
    figureAt<&WineLine::arrival, 2>("Arrival3"),
    figureAt<&WineLine::departure, 0>("Departure1"),
    figureAt<&WineLine::departure, 1>("Departure2"),
    figureAt<&WineLine::departure, 2>("Departure3"),
    figureAt<&WineLine::total, 0>("Total1"),
    figureAt<&WineLine::total, 1>("Total2"),
    figureAt<&WineLine::total, 2>("Total3"),
    figureAt<&WineLine::balance, 0>("Balance1"),
    figureAt<&WineLine::balance, 1>("Balance2"),
    figureAt<&WineLine::balance, 2>("Balance3"),
    figureAt<&WineLine::sale, 0>("Sale1"),
    figureAt<&WineLine::sale, 1>("Sale2"),
    figureAt<&WineLine::sale, 2>("Sale3"),
    figureAt<&WineLine::rate, 0>("Rate1"),
    figureAt<&WineLine::rate, 1>("Rate2"),
    figureAt<&WineLine::rate, 2>("Rate3"),
    figureAt<&WineLine::amount, 0>("SaleAmount1"),
    figureAt<&WineLine::amount, 1>("SaleAmount2"),
    figureAt<&WineLine::amount, 2>("SaleAmount3"),
    figure<&WineLine::netAmount>("NetSaleAmount"),
};

// A head's stored columns, after the entry's, the category's and the period's. A head
// stored empty reads as 0 ("0.00"), as one never stored does not, and none is stored as 0.
constexpr BoundColumn<WineExpense> kExpenseColumns[] = {
    bind::numberText<&WineExpense::code>("ExpenseCode"),
    {"ExpenseAmount", [](WineExpense& e, const QVariant& v) { e.amount = v.toDouble(); },
     [](const WineExpense& e) { return QVariant(e.amount.value_or(0)); }},
};

SaveResult failed(const QSqlError& error) { return saveFailure(sqlFailure(error, QString())); }

// One attempt at saving the header. The transaction spans both taking the code and number and
// writing the row, and each failure returns before commitSaved, so a failed attempt commits
// nothing.
SaveResult saveEntryOnce(const QSqlDatabase& db, const WineEntry& entry, const PeriodContext& context)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    WineEntry stored = entry;
    // Stored trimmed because previousWineEntry compares the column with a trimmed party code;
    // stray blanks would hide the entry from the next one's openings.
    stored.partyCode = entry.partyCode.trimmed();
    const Fetched<std::pair<qint64, qint64>> slot =
        writePeriodHeader(db, kWineMain, entry.code, entry.name, context.period, savingUser(context.userCode),
                          columnNames(kEntryColumns), columnValues(kEntryColumns, stored), QStringLiteral("entry"));
    if (!slot.ok()) return saveFailure(slot.failure);
    const auto [code, number] = slot.value();
    return commitSaved(tx, QString::number(code), QString::number(number));
}

// One attempt at replacing a category's sheet. The entry must already have its code and number, as
// they are written into each row; the other categories of the entry are left alone.
SaveResult saveSheetOnce(const QSqlDatabase& db, const WineEntry& entry, const QString& categoryCode,
                         const WineSheet& sheet, const QString& period)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    const QVariant code = qint64(Val(entry.code));
    const QVariant number = qint64(Val(entry.name));
    const QVariant category = qint64(Val(categoryCode));
    const QVariant exhibition = qint64(Val(period));
    // Both tables are cleared before anything is inserted, so saving twice does not double the
    // rows, and an item or head no longer in the sheet loses its stored row. Clearing and
    // inserting share the transaction, so the old rows are not given up unless the new ones are
    // committed with the removal.
    for (const char* table : {"WineSub", "WineSubExpenses"}) {
        const db::Result d =
            clearLines(db, QLatin1String(table), QStringLiteral("Code = ? AND CategoryCode = ?"), {code, category});
        if (!d) return failed(d.error);
    }
    // These names and ownValues below pair up by position, and both writers put them before their
    // own columns; a column added to one list must be added at the same place in the other.
    const QStringList own = columnsOf("Code, Name, CategoryCode, ExhibitionCode");
    const QVariantList ownValues = {code, number, category, exhibition};
    RowWriter expenses(db, QStringLiteral("WineSubExpenses"), own + columnNames(kExpenseColumns));
    if (!expenses.ready()) return failed(expenses.error());
    for (const WineExpense& e : sheet.expenses)
        if (!expenses.write(ownValues + columnValues(kExpenseColumns, e))) return failed(expenses.error());
    RowWriter lines(db, QStringLiteral("WineSub"), own + columnNames(kLineColumns));
    if (!lines.ready()) return failed(lines.error());
    for (const WineLine& l : sheet.lines)
        if (!lines.write(ownValues + columnValues(kLineColumns, l))) return failed(lines.error());
    return commitSaved(tx, entry.code, entry.name);
}

}  // namespace

// Fills the name and address from the party master, going by entry.partyCode alone. An empty
// Failure means the look-up ran, not that a party was found.
Failure fillWineParty(const QSqlDatabase& db, WineEntry& entry)
{
    // Cleared before the look-up, so that a blank or unknown code leaves empty fields instead of
    // the details of the party shown before.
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

// A blank or unknown code is a successful fetch that holds no entry; only a database error is a
// failure. An error in the party look-up fails the whole load, so no entry comes back with its
// address missing for that reason.
Fetched<std::optional<WineEntry>> loadWineEntry(const QSqlDatabase& db, const QString& code)
{
    using Result = std::optional<WineEntry>;
    if (code.trimmed().isEmpty()) return Result();
    db::Result h = db::exec(db, "SELECT " + selectList(kEntryColumns) + " FROM WineMain WHERE Code = ?", {Val(code)});
    if (!h) return fetchFailed(sqlFailure(h.error, QString()), Result());
    if (!h.query.next()) return Result();
    WineEntry entry;
    readColumns(kEntryColumns, h.query, entry);
    const Failure party = fillWineParty(db, entry);
    if (party) return fetchFailed(party, Result());
    return Result(entry);
}

Reasons wineEntryReasons(const QString& partyCode)
{
    Reasons reasons;
    if (partyCode.trimmed().isEmpty())
        reasons.append({WinePartyField, QStringLiteral("Customer Name cannot be blank")});
    return reasons;
}

// The party check comes before any database work. Each rerun calls saveEntryOnce afresh with its
// own transaction, so the code and number are taken anew and not carried over from the attempt
// that met a busy database.
SaveResult saveWineEntry(const QSqlDatabase& db, const WineEntry& entry, const PeriodContext& context)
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
    // Serials follow the order by name, starting at 1, and the amount is none because a head by
    // itself belongs to no entry. loadWineSheet takes this list as its heads.
    while (q.query.next())
        list.append({int(list.size()) + 1, q.query.value(1).toString(), readNumberText(q.query.value(0)),
                     std::nullopt});
    return list;
}

// Finds the outlet's entry with the highest code below this one; if it has 3, 7 and 12, entry 12
// gets 7. The order is that of the codes, not of the dates.
Fetched<qint64> previousWineEntry(const QSqlDatabase& db, const QString& entryCode, const QString& partyCode)
{
    db::Result q = db::exec(db,
                            QStringLiteral("SELECT MAX(Code) FROM WineMain WHERE Partycode = ? AND Code < ?"),
                            {partyCode.trimmed(), Val(entryCode)});
    if (!q) return fetchFailed(sqlFailure(q.error, QString()), qint64(0));
    // MAX gives one row even when nothing matches, holding NULL, which reads as 0; so 0 stands for
    // no previous entry.
    return q.query.next() ? qint64(q.query.value(0).toLongLong()) : qint64(0);
}

// Returns every item of the category and every head passed in, whether or not the entry has stored
// anything for them. With a blank entry or category code there are no lines, just the heads
// without amounts.
Fetched<WineSheet> loadWineSheet(const QSqlDatabase& db, const QString& entryCode, const QString& partyCode,
                                 const QString& categoryCode, const QVector<WineExpense>& heads)
{
    WineSheet sheet;
    sheet.expenses = heads;
    // The heads passed in may carry amounts from another sheet; they are dropped so that none
    // shows up in this one.
    for (WineExpense& e : sheet.expenses) e.amount.reset();
    if (entryCode.trimmed().isEmpty() || categoryCode.trimmed().isEmpty()) return sheet;
    const QVariant code = Val(entryCode);
    const QVariant category = Val(categoryCode);
    const Fetched<qint64> previous = previousWineEntry(db, entryCode, partyCode);
    if (!previous.ok()) return fetchFailed(previous.failure, sheet);

    db::Result x = db::exec(db,
                            "SELECT " + selectList(kExpenseColumns) +
                                " FROM WineSubExpenses WHERE Code = ? AND CategoryCode = ?",
                            {code, category});
    if (!x) return fetchFailed(sqlFailure(x.error, QString()), sheet);
    // Keyed by the code as a whole number, so that stored and listed codes meet by value and not
    // by their text.
    QHash<qint64, double> amounts;
    while (x.query.next()) {
        WineExpense stored;
        readColumns(kExpenseColumns, x.query, stored);
        const qint64 head = wholeNumber(stored.code);
        // The amount can be dereferenced because the reader in kExpenseColumns sets it even for
        // NULL, as 0. If a head is stored more than once, the first row read counts.
        if (!amounts.contains(head)) amounts.insert(head, *stored.amount);
    }
    // A head without a stored row keeps none and shows as an empty cell, while one stored as 0
    // shows "0.00".
    for (WineExpense& e : sheet.expenses) {
        const auto found = amounts.constFind(wholeNumber(e.code));
        if (found != amounts.cend()) e.amount = *found;
    }

    // Each item with its stored line of this entry and the balances of the previous entry.
    db::Result q = db::exec(
        db,
        QStringLiteral("SELECT i.Code, i.Name, s.Code IS NOT NULL, %1, p.Code IS NOT NULL, p.Balance1, p.Balance2, "
                       "p.Balance3 FROM MItemMaster i "
                       "LEFT JOIN WineSub s ON s.ItemCode = i.Code AND s.Code = ? AND s.CategoryCode = ? "
                       "LEFT JOIN WineSub p ON p.ItemCode = i.Code AND p.Code = ? AND p.CategoryCode = ? "
                       "WHERE i.CategoryCode = ? GROUP BY i.Code ORDER BY i.Name, i.Code")
            .arg(selectList(kLineColumns, QLatin1String("s"))),
        {code, category, previous.value(), category, category});
    // The query's GROUP BY keeps one row per item even when a join matches several lines, so an
    // item cannot appear twice in the sheet.
    if (!q) return fetchFailed(sqlFailure(q.error, QString()), sheet);
    // Fields 0 to 2 are the item's code, its name and whether this entry has a line for it. The 25
    // figures that are read follow from 3, so the previous entry's flag is at 28 and its balances
    // at 29 to 31. A change to the SELECT list must be matched here.
    constexpr int kFirstField = 3;
    const int previousAt = kFirstField + selectedCount(kLineColumns);
    while (q.query.next()) {
        WineLine line;
        // Numbered by position in the name order; the stored serial is not read, so an item added
        // to the master moves the ones after it.
        line.slNo = int(sheet.lines.size()) + 1;
        line.name = q.query.value(1).toString();
        line.itemCode = readNumberText(q.query.value(0));
        // A stored line is taken whole, its opening included. A later change to the previous
        // entry's balances therefore does not reach a sheet already saved.
        if (q.query.value(2).toBool()) {
            readColumns(kLineColumns, q.query, line, kFirstField);
        } else if (q.query.value(previousAt).toBool()) {
            // A new line starts with the previous balances as its openings: 9, 0 and 4 left over
            // there become openings of 9, 0 and 4 here. Its other figures stay none until computed
            // or typed.
            for (int n = 0; n < 3; ++n) line.opening[n] = q.query.value(previousAt + 1 + n).toDouble();
        }
        sheet.lines.append(line);
    }
    return sheet;
}

// The returned function holds its own copy of the entry, so it may outlive the caller's, but it
// goes on using the date and party of that copy. Make a new one after either changes.
WineRateSource wineRates(const QSqlDatabase& db, const WineEntry& entry)
{
    // The copied QSqlDatabase refers to the same connection, so look-ups run on the connection the
    // caller passed.
    return [db, entry](const QString& itemCode, stock::RateColumn column) {
        return stock::getChangeableRate(db, itemCode, entry.date, column, entry.partyCode);
    };
}

// Checks the typed cells while they are still text. Only the four groups that accept typing are
// covered; totals, balances, rates and amounts are left out, and so is the Total row.
Reasons typedWineSheetReasons(const ShownWineSheet& sheet)
{
    const QStringList groups = wineGroupCaptions();
    const QStringList packs = winePackCaptions();
    QVector<TypedColumn> columns;
    for (int group : {WineOpening1, WineArrival1, WineDeparture1, WineSale1})
        for (int c = group; c < group + 3; ++c) {
            // An opening is carried from the outlet's last balance, which a sale above the
            // stock leaves below 0.
            columns.append({c, groups.at(c) + u' ' + packs.at(c), group == WineOpening1});
        }
    QVector<TypedNumber> heads = typedCells(
        sheet.expenses, {{kWineExpenseAmountColumn, QStringLiteral("Amount")}},
        [](const WineExpenseRow& e, int) { return e.amount; }, [](const WineExpenseRow&) { return true; });
    // Marks these cells as belonging to the expenses grid, so that their reasons can be told from
    // those of the item grid.
    for (TypedNumber& n : heads) n.field = WineExpensesGrid;
    // Reasons from the item grid come first, then those from the heads.
    return typedNumberReasons(typedCells(
               sheet.rows, columns, [](const WineRow& r, int c) { return r[c]; },
               [](const WineRow& r) { return isItemLine(r); })) +
           typedNumberReasons(heads);
}

// Takes figures that are already numbers, so only the party is checked; for text from the grids
// use saveShownWineSheet.
SaveResult saveWineSheet(const QSqlDatabase& db, const WineEntry& entry, const QString& categoryCode,
                         const WineSheet& sheet, const QString& period)
{
    return refusedOr(wineEntryReasons(entry.partyCode), [&] {
        return rerunWhileBusy([&] { return saveSheetOnce(db, entry, categoryCode, sheet, period); });
    });
}

// The text has to be checked before savedWineSheet converts it, because the conversion keeps just
// the leading number: "12x" would become 12 and the rest would be lost without a message.
SaveResult saveShownWineSheet(const QSqlDatabase& db, const WineEntry& entry, const QString& categoryCode,
                              const ShownWineSheet& sheet, const QString& period)
{
    // Party and cell reasons are joined, so one refusal reports them together. saveWineSheet
    // repeats the party check because it can also be called directly.
    return refusedOr(wineEntryReasons(entry.partyCode) + typedWineSheetReasons(sheet),
                     [&] { return saveWineSheet(db, entry, categoryCode, savedWineSheet(sheet), period); });
}

}  // namespace trades
