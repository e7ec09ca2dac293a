/*
 * Builds the lines of a new reading sheet, loads a stored sheet and saves one in place. A new
 * sheet gets its lines from nozzleLines, which prices each nozzle's item through fuelPrice. A save
 * passes readingReasons and then saveOnce, which writes the header, deletes the sheet's old lines
 * and inserts the present ones in one transaction. Only codes are stored for shift, nozzle, item
 * and operator, so loadReadingSheet looks up their names each time.
 */
#include "trades/nozzlereadingstore.h"

#include "core/columnbinding.h"
#include "core/db.h"
#include "core/documentstore.h"
#include "core/money.h"
#include "core/text.h"
#include "masters/nozzlestore.h"

namespace trades {

namespace {

// A line's stored columns; its Code, Name and ExhibitionCode are the sheet's.
constexpr BoundColumn<ReadingLine> kLineColumns[] = {
    bind::number<&ReadingLine::slNo>("SlNo"),
    bind::numberText<&ReadingLine::itemCode>("ItemCode"),
    bind::numberText<&ReadingLine::userCode>("UserCode"),
    bind::numberText<&ReadingLine::nozzleCode>("NozzleCode"),
    bind::number<&ReadingLine::rate>("Rate"),
    bind::number<&ReadingLine::opening>("NozzleOpeningReading"),
    bind::number<&ReadingLine::closing>("NozzleClosingReading"),
};

// The sheet's columns; its Code and Name are read, and written from the slot taken.
constexpr BoundColumn<ReadingSheet> kSheetColumns[] = {
    bind::readOnly(bind::numberText<&ReadingSheet::code>("Code")),
    bind::readOnly(bind::numberText<&ReadingSheet::name>("Name")),
    bind::numberText<&ReadingSheet::shiftCode>("ShiftCode"),
    bind::date<&ReadingSheet::date>("Date"),
};

SaveResult failed(const QSqlError& error) { return saveFailure(sqlFailure(error, QString())); }

// One attempt at the save, rerun from the start when the database is busy. Unlike a bill's save it
// keeps no earlier version: the stored sheet is overwritten.
SaveResult saveOnce(const QSqlDatabase& db, const ReadingSheet& sheet, const PeriodContext& context)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    const Fetched<std::pair<qint64, qint64>> slot = writePeriodHeader(
        db, kReadingMain, sheet.code, sheet.name, context.period, qint64(Val(savingUser(context.userCode))),
        columnNames(kSheetColumns), columnValues(kSheetColumns, sheet), QStringLiteral("sheet"));
    if (!slot.ok()) return saveFailure(slot.failure);
    // A new sheet arrives with a blank code, so the lines must take the Code and number that the
    // header was written with, not those in the sheet.
    const auto [code, number] = slot.value();
    const qint64 period = qint64(Val(context.period));
    // The old lines go before the new ones are written; otherwise saving a stored sheet again
    // would leave both sets under one Code.
    const db::Result cleared = clearLines(db, kReadingSub, QStringLiteral("Code = ?"), {code});
    if (!cleared) return failed(cleared.error);
    // Code, Name and ExhibitionCode lead the column list, so each row written below must begin
    // with code, number and period in that order.
    RowWriter lines(db, kReadingSub, QStringList{"Code", "Name", "ExhibitionCode"} + columnNames(kLineColumns));
    if (!lines.ready()) return failed(lines.error());
    for (const ReadingLine& l : sheet.lines)
        if (!lines.write(QVariantList{code, number, period} + columnValues(kLineColumns, l))) return failed(lines.error());
    return commitSaved(tx, QString::number(code), QString::number(number));
}

}  // namespace

// The price passes through Val and money, so the text has two decimals however the price was
// worded. A failure carries "0.00" as well, so the caller must look at ok() to tell it from a real
// zero.
Fetched<QString> fuelPrice(const QSqlDatabase& db, const QString& period, const stock::PriceSettings& prices,
                           const QString& itemCode, const QDate& date)
{
    // A nozzle without an item is not an error: it gets "0.00" and no price is looked up.
    if (itemCode.trimmed().isEmpty()) return money(0);
    const Fetched<QString> price = stock::getSellingPrice(db, period, prices, itemCode, date, false);
    if (!price.ok()) return fetchFailed(price.failure, money(0));
    return money(Val(price.value()));
}

// The nozzles come from the master as it stands now, so this suits a new sheet; a stored one keeps
// its own lines and rates.
Fetched<QVector<ReadingLine>> nozzleLines(const QSqlDatabase& db, const QString& period,
                                          const stock::PriceSettings& prices, const QDate& date)
{
    const Fetched<QVector<masters::NozzleRow>> nozzles = masters::nozzlesByName(db);
    if (!nozzles.ok()) return fetchFailed(nozzles.failure, QVector<ReadingLine>());
    QVector<ReadingLine> lines;
    for (const masters::NozzleRow& n : nozzles.value()) {
        ReadingLine l;
        // The size is taken before the line is appended, so the first nozzle gets 1.
        l.slNo = int(lines.size()) + 1;
        l.nozzleName = n.name;
        l.itemName = n.itemName;
        l.itemCode = n.itemCode;
        l.nozzleCode = QString::number(n.code);
        const Fetched<QString> price = fuelPrice(db, period, prices, n.itemCode, date);
        // The first price that fails ends the work. The lines built so far go back with the
        // failure and are incomplete.
        if (!price.ok()) return fetchFailed(price.failure, lines);
        // Reading the number back from the two-decimal text makes the rate the one shown: a price
        // of 96.724 becomes 96.72.
        l.rate = Val(price.value());
        lines.append(l);
    }
    return lines;
}

// An empty result means a blank code or no such sheet, while a database error comes back as a
// failure. Each name is a subquery, so a shift, nozzle, item or operator no longer in its master
// leaves a blank name and the line still loads.
Fetched<std::optional<ReadingSheet>> loadReadingSheet(const QSqlDatabase& db, const QString& code)
{
    using Result = std::optional<ReadingSheet>;
    if (code.trimmed().isEmpty()) return Result();
    db::Result h = db::exec(db,
                            "SELECT " + selectList(kSheetColumns) +
                                ", (SELECT s.Name FROM MShift s WHERE s.Code = ShiftCode LIMIT 1) "
                                "FROM NozzleReadingMain WHERE Code = ?",
                            {Val(code)});
    if (!h) return fetchFailed(sqlFailure(h.error, QString()), Result());
    if (!h.query.next()) return Result();
    ReadingSheet sheet;
    readColumns(kSheetColumns, h.query, sheet);
    // The shift's name is selected after the four bound columns, so it is at position 4.
    sheet.shiftName = h.query.value(selectedCount(kSheetColumns)).toString();
    // The names are looked up as they are now.
    db::Result l = db::exec(db,
                            "SELECT " + selectList(kLineColumns) +
                                ", (SELECT n.Name FROM MNozzle n WHERE n.Code = NozzleCode LIMIT 1), "
                                "(SELECT i.Name FROM MItemMaster i WHERE i.Code = NozzleReadingSub.ItemCode LIMIT 1), "
                                "(SELECT u.Name FROM \"User\" u WHERE u.Code = UserCode LIMIT 1) "
                                "FROM NozzleReadingSub WHERE Code = ? ORDER BY SlNo",
                            {Val(code)});
    if (!l) return fetchFailed(sqlFailure(l.error, QString()), Result());
    // The three looked-up names follow the seven bound columns, at positions 7, 8 and 9, in the
    // order of the subqueries: nozzle, item, operator.
    const int names = selectedCount(kLineColumns);
    while (l.query.next()) {
        ReadingLine line;
        readColumns(kLineColumns, l.query, line);
        line.nozzleName = l.query.value(names).toString();
        line.itemName = l.query.value(names + 1).toString();
        line.operatorName = l.query.value(names + 2).toString();
        sheet.lines.append(line);
    }
    return Result(sheet);
}

// Tests the hidden shift code but names the visible Shift box, where the user can put it right. A
// sheet without lines is not refused here.
Reasons readingReasons(const ReadingSheet& sheet)
{
    Reasons reasons;
    if (sheet.shiftCode.trimmed().isEmpty()) reasons.append({ReadingShiftField, QStringLiteral("Shift cannot be blank")});
    return reasons;
}

// The shift is checked before a transaction is opened, so a refused sheet does not touch the
// database.
SaveResult saveReadingSheet(const QSqlDatabase& db, const ReadingSheet& sheet, const PeriodContext& context)
{
    return refusedOr(readingReasons(sheet), [&] { return rerunWhileBusy([&] { return saveOnce(db, sheet, context); }); });
}

}  // namespace trades
