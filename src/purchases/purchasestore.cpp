/*
 * Reads stored purchase bills and finds documents by step or by number. loadPurchase fetches the
 * in-use header first and reads the lines only when one was found, both under the same trimmed
 * code. The walk and find functions return a Code, which the caller then loads; the document forms
 * take the table name, and the purchase forms fix it to PurchaseMain. The last two functions run
 * no SQL and judge a bill already in memory.
 */
#include "purchases/purchasestore.h"

#include "core/db.h"
#include "core/text.h"
#include "purchases/boundcolumns.h"
#include "purchases/storedvalues.h"

namespace purchases {

namespace {

// No matching row is not an error: the result is then true with `found` false. False means the
// query itself failed, and `h` is left as it was.
bool readHeader(const QSqlDatabase& db, const QString& code, PurchaseHeader& h, bool& found, Failure* failure)
{
    static const QString select = QStringLiteral("SELECT %1 FROM PurchaseMain WHERE Code = ? AND IsInUse <> 0 LIMIT 1")
                                      .arg(selectList(kPurchaseHeaderColumns));
    // The select list and readColumns below both come from kPurchaseHeaderColumns, so the order of
    // the columns read cannot drift from the order selected.
    db::Result r = db::exec(db, select, {code});
    if (!r) {
        if (failure) *failure = sqlFailure(r.error, QStringLiteral("getDetail"));
        return false;
    }
    found = r.query.next();
    if (found) readColumns(kPurchaseHeaderColumns, r.query, h);
    return true;
}

// The cast makes OrderBy "10" follow "9", which a text comparison would reverse; lines with an
// equal OrderBy fall back to rowid, so their order is stable between loads.
bool readLines(const QSqlDatabase& db, const QString& code, QVector<PurchaseLine>& lines, Failure* failure)
{
    // The item's own code as it is now, then the line.
    static const QString select =
        QStringLiteral("SELECT i.ItemCode, %1 FROM PurchaseSub s %2"
                       "WHERE s.Code = ? AND s.IsInUse <> 0 ORDER BY CAST(s.OrderBy AS REAL), s.rowid")
            .arg(lineSelectList<PurchaseLine>(kPurchaseLineColumns), kShownNamesJoin);
    db::Result r = db::exec(db, select, {code});
    if (!r) {
        if (failure) *failure = sqlFailure(r.error, QStringLiteral("getDetail"));
        return false;
    }
    while (r.query.next()) {
        PurchaseLine l;
        l.itemCodeText = readValueText(r.query.value(0));
        // The 1 skips i.ItemCode, which is selected ahead of the table's columns. Another column
        // put in front means raising it.
        readLine(kPurchaseLineColumns, r.query, l, 1);
        lines.push_back(l);
    }
    return true;
}

}  // namespace

Fetched<std::optional<PurchaseBill>> loadPurchase(const QSqlDatabase& db, const QString& code)
{
    const QString key = code.trimmed();
    if (key.isEmpty()) return std::optional<PurchaseBill>();
    PurchaseBill bill;
    bool found = false;
    Failure failure;
    // When no header was found `failure` is still blank, so the caller can tell a missing bill
    // from a failed read.
    if (!readHeader(db, key, bill.header, found, &failure) || !found)
        return fetchFailed<std::optional<PurchaseBill>>(failure, std::nullopt);
    // A failure here drops the header already read, so no bill goes out with only some of its
    // lines.
    if (!readLines(db, key, bill.lines, &failure)) return fetchFailed<std::optional<PurchaseBill>>(failure, std::nullopt);
    return std::optional(std::move(bill));
}

Fetched<QString> walkDocuments(const QSqlDatabase& db, const QString& table, const QString& period, Walk step,
                               const QString& shownName)
{
    // A blank number box reads as 0: Next then finds the first bill.
    return walkVersions(db, table, qint64(Val(period)), step, walkFrom(shownName, BlankShown::ReadsAsZero));
}

Fetched<QString> findDocumentByNumber(const QSqlDatabase& db, const QString& table, const QString& period,
                                      const QString& typed)
{
    return versionOfNumber(db, table, qint64(Val(period)), typed, NumberMatch::Value,
                           QStringLiteral("searchInConnection"));
}

Fetched<QString> findDocumentByText(const QSqlDatabase& db, const QString& table, const QString& period,
                                    const QString& typed)
{
    return versionOfNumber(db, table, qint64(Val(period)), typed, NumberMatch::Text,
                           QStringLiteral("searchInConnection"));
}

Fetched<QString> walkPurchase(const QSqlDatabase& db, const QString& period, Walk step, const QString& shownName)
{
    return walkDocuments(db, QStringLiteral("PurchaseMain"), period, step, shownName);
}

Fetched<QString> findPurchaseByNumber(const QSqlDatabase& db, const QString& period, const QString& typed)
{
    return findDocumentByNumber(db, QStringLiteral("PurchaseMain"), period, typed);
}

bool savedWithGst(const PurchaseBill& bill)
{
    // The header mark decides alone, even when every line has rates of 0.
    if (bill.header.isFromOtherState) return true;
    for (const PurchaseLine& l : bill.lines)
        if (l.cgstPercent.value != 0 || l.sgstPercent.value != 0 || l.igstPercent.value != 0 ||
            l.cessPercent.value != 0)
            return true;
    return false;
}

QString modifyRefusal(const PurchaseBill& bill, PurchaseKind kind, const QString& period)
{
    // Compared as numbers, so "05" and "5" are the same period. This test comes first: a bill that
    // fails both gets the period message.
    if (Val(bill.header.exhibitionCode) != Val(period))
        return QStringLiteral("Cannot modify - this bill belongs to another working period");
    if (kind == PurchaseKind::Plain && savedWithGst(bill))
        return QStringLiteral("Cannot modify - this bill was saved with GST");
    return {};
}

}  // namespace purchases
