#include "trades/nozzlereadingstore.h"

#include "core/documentstore.h"
#include "core/db.h"
#include "core/documentstore.h"
#include "core/money.h"
#include "core/quantitycheck.h"
#include "core/text.h"
#include "masters/nozzlestore.h"

namespace trades {

namespace {

const char* const kSubColumns =
    "Code, Name, SlNo, ItemCode, ExhibitionCode, UserCode, NozzleCode, Rate, NozzleOpeningReading, "
    "NozzleClosingReading";

SaveResult failed(const QSqlError& error) { return saveFailure(sqlFailure(error, QString())); }

SaveResult saveOnce(const QSqlDatabase& db, const ReadingSheet& sheet, const ReadingContext& context)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    const bool adding = sheet.code.trimmed().isEmpty();
    const qint64 period = qint64(Val(context.period));
    // The numbers of a new sheet are taken here, so two windows never share them.
    const Fetched<std::pair<qint64, qint64>> slot =
        inPlaceSlot(db, kReadingMain, adding, sheet.code, sheet.name, {.period = period});
    if (!slot.ok()) return saveFailure(slot.failure);
    const auto [code, number] = slot.value();
    const Failure header = writeInPlace(
        db, kReadingMain, adding, columnsOf("Code, Name, ShiftCode, Date, UserCode, ExhibitionCode"),
        {code, number, qint64(Val(sheet.shiftCode)), isoDate(sheet.date), qint64(Val(savingUser(context.userCode))),
         period},
        noLongerExistsText(QStringLiteral("sheet")));
    if (header) return saveFailure(header);
    const db::Result cleared = clearLines(db, kReadingSub, QStringLiteral("Code = ?"), {code});
    if (!cleared) return failed(cleared.error);
    RowWriter lines(db, kReadingSub, columnsOf(kSubColumns));
    if (!lines.ready()) return failed(lines.error());
    for (const ReadingLine& l : sheet.lines) {
        if (!lines.write({code, number, Val(l.slNo), qint64(Val(l.itemCode)), period, qint64(Val(l.userCode)),
                          qint64(Val(l.nozzleCode)), Val(l.rate), Val(l.opening), Val(l.closing)}))
            return failed(lines.error());
    }
    if (!tx.commit()) return saveFailure(tx.lastError().text());
    SaveResult saved;
    saved.ok = true;
    saved.code = QString::number(code);
    saved.number = QString::number(number);
    return saved;
}

}  // namespace

Fetched<QString> fuelPrice(const QSqlDatabase& db, const QString& period, const stock::PriceSettings& prices,
                           const QString& itemCode, const QDate& date)
{
    if (itemCode.trimmed().isEmpty()) return money(0);
    const Fetched<QString> price = stock::getSellingPrice(db, period, prices, itemCode, date, false);
    if (!price.ok()) return fetchFailed(price.failure, money(0));
    return money(Val(price.value()));
}

Fetched<QVector<ReadingLine>> nozzleLines(const QSqlDatabase& db, const QString& period,
                                          const stock::PriceSettings& prices, const QDate& date)
{
    const Fetched<QVector<masters::NozzleRow>> nozzles = masters::nozzlesByName(db);
    if (!nozzles.ok()) return fetchFailed(nozzles.failure, QVector<ReadingLine>());
    QVector<ReadingLine> lines;
    for (const masters::NozzleRow& n : nozzles.value()) {
        ReadingLine l;
        l.slNo = QString::number(lines.size() + 1);
        l.nozzleName = n.name;
        l.itemName = n.itemName;
        l.itemCode = n.itemCode;
        l.nozzleCode = QString::number(n.code);
        const Fetched<QString> price = fuelPrice(db, period, prices, n.itemCode, date);
        if (!price.ok()) return fetchFailed(price.failure, lines);
        l.rate = price.value();
        lines.append(l);
    }
    return lines;
}

Fetched<std::optional<ReadingSheet>> loadReadingSheet(const QSqlDatabase& db, const QString& code)
{
    using Result = std::optional<ReadingSheet>;
    if (code.trimmed().isEmpty()) return Result();
    db::Result h = db::exec(db,
                            QStringLiteral("SELECT m.Code, m.Name, m.ShiftCode, m.Date, s.Name FROM NozzleReadingMain m "
                                           "LEFT JOIN MShift s ON s.Code = m.ShiftCode WHERE m.Code = ?"),
                            {Val(code)});
    if (!h) return fetchFailed(sqlFailure(h.error, QString()), Result());
    if (!h.query.next()) return Result();
    ReadingSheet sheet;
    sheet.code = readNumberText(h.query.value(0));
    sheet.name = readNumberText(h.query.value(1));
    sheet.shiftCode = readNumberText(h.query.value(2));
    sheet.date = storedIsoDate(h.query.value(3).toString());
    sheet.shiftName = h.query.value(4).toString();
    db::Result l = db::exec(db,
                            QStringLiteral("SELECT l.SlNo, n.Name, i.Name, l.Rate, u.Name, l.NozzleOpeningReading, "
                                           "l.NozzleClosingReading, l.UserCode, l.ItemCode, l.NozzleCode "
                                           "FROM NozzleReadingSub l LEFT JOIN MNozzle n ON n.Code = l.NozzleCode "
                                           "LEFT JOIN MItemMaster i ON i.Code = l.ItemCode "
                                           "LEFT JOIN \"User\" u ON u.Code = l.UserCode "
                                           "WHERE l.Code = ? ORDER BY l.SlNo"),
                            {Val(code)});
    if (!l) return fetchFailed(sqlFailure(l.error, QString()), Result());
    while (l.query.next()) {
        const auto number = [&](int i) { return numberText(l.query.value(i).toDouble()); };
        const auto text = [&](int i) { return l.query.value(i).toString(); };
        sheet.lines.append({number(0), text(1), text(2), number(3), text(4), number(5), number(6), number(7),
                            number(8), number(9)});
    }
    return Result(sheet);
}

Fetched<QString> walkReadingSheets(const QSqlDatabase& db, const QString& period, Walk walk, const QString& shown)
{
    return walkDocuments(db, kReadingMain, period, walk, shown, WalkBy::Number, BlankShown::ReadsAsZero);
}

Fetched<QString> readingSheetOfNumber(const QSqlDatabase& db, const QString& period, const QString& typed)
{
    return versionOfNumber(db, kReadingMain, qint64(Val(period)), typed, NumberMatch::Value);
}

Reasons readingReasons(const ReadingSheet& sheet)
{
    Reasons reasons;
    if (sheet.shiftCode.trimmed().isEmpty()) reasons.append({ReadingShiftField, QStringLiteral("Shift cannot be blank")});
    // A closing reading below the opening is a replaced meter, and stays allowed.
    const QStringList headings = readingHeadings();
    QVector<TypedNumber> typed;
    for (int i = 0; i < sheet.lines.size(); ++i)
        for (ReadingCol c : {ReadingCol::Rate, ReadingCol::Opening, ReadingCol::Closing})
            typed.append({i, int(c), -1, headings.at(int(c)), sheet.lines.at(i).text(c)});
    reasons << typedNumberReasons(typed);
    return reasons;
}

SaveResult saveReadingSheet(const QSqlDatabase& db, const ReadingSheet& sheet, const ReadingContext& context)
{
    SaveResult refused;
    refused.reasons = readingReasons(sheet);
    if (!refused.reasons.isEmpty()) return refused;
    return rerunWhileBusy([&] { return saveOnce(db, sheet, context); });
}

}  // namespace trades
