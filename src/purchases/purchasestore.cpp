#include "purchases/purchasestore.h"

#include "core/db.h"
#include "core/text.h"
#include "purchases/storedvalues.h"

namespace purchases {

namespace {

bool readHeader(const QSqlDatabase& db, const QString& code, PurchaseHeader& h, bool& found, Failure* failure)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code, Name, PartyCode, TotalAmount, Date, ConcessionAmount, "
                                           "ConcessionPercent, NetAmount, IsCash, IsCashFromParty, IsFromOtherState, "
                                           "RefferenceNo, PartyName, Address1, Address2, Address3, PurchaseBillNo, "
                                           "PurchaseDate, OtherExpenses, ExhibitionCode FROM PurchaseMain "
                                           "WHERE Code = ? AND IsInUse <> 0 LIMIT 1"),
                            {code});
    if (!r) {
        if (failure) *failure = sqlFailure(r.error, QStringLiteral("getDetail"));
        return false;
    }
    found = r.query.next();
    if (!found) return true;
    const QSqlQuery& q = r.query;
    h.code = readValueText(q.value(0));
    h.name = readValueText(q.value(1));
    h.partyCode = readValueText(q.value(2));
    h.totalAmount = q.value(3).toDouble();
    h.date = parseDate(q.value(4).toString());
    h.concessionAmount = q.value(5).toDouble();
    h.concessionPercent = q.value(6).toDouble();
    h.netAmount = q.value(7).toDouble();
    h.isCash = q.value(8).toDouble() != 0;
    h.isCashFromParty = q.value(9).toDouble() != 0;
    h.isFromOtherState = q.value(10).toDouble() != 0;
    h.refferenceNo = readValueText(q.value(11));
    h.partyName = readValueText(q.value(12));
    h.address1 = readValueText(q.value(13));
    h.address2 = readValueText(q.value(14));
    h.address3 = readValueText(q.value(15));
    h.purchaseBillNo = readValueText(q.value(16));
    h.purchaseDate = parseDate(q.value(17).toString());
    h.otherExpenses = q.value(18).toDouble();
    h.exhibitionCode = readValueText(q.value(19));
    return true;
}

bool readLines(const QSqlDatabase& db, const QString& code, QVector<PurchaseLine>& lines, Failure* failure)
{
    // Brand and category come from the keys the line was saved with; item code, name and
    // unit from the item as it is now.
    db::Result r = db::exec(
        db,
        QStringLiteral(
            "SELECT i.ItemCode, b.Name, c.Name, i.Name, s.Qty, m.Name, s.ModelNo, s.ItemSerialNo, s.MRP, s.Rate, "
            "s.SellingPrice, s.Amount, s.FreeQty, s.TotalQty, s.DiscountPercent, s.DiscountAmount, s.NetTotal, "
            "s.BrandCode, s.CategoryCode, s.ItemCode, s.VATPercent, s.VATAmount, s.NetAmountAfterVAT, s.SoldQty, "
            "s.BalanceQty, s.SlNo, s.CGSTPercent, s.CGSTAmount, s.SGSTPercent, s.SGSTAmount, s.IGSTPercent, "
            "s.IGSTAmount, s.CessPercent, s.CessAmount FROM PurchaseSub s "
            "LEFT JOIN MItemMaster i ON i.Code = s.ItemCode "
            "LEFT JOIN MBrand b ON b.Code = s.BrandCode "
            "LEFT JOIN MCategory c ON c.Code = s.CategoryCode "
            "LEFT JOIN MMeasurement m ON m.Code = i.MeasurementCode "
            "WHERE s.Code = ? AND s.IsInUse <> 0 ORDER BY CAST(s.OrderBy AS REAL), s.rowid"),
        {code});
    if (!r) {
        if (failure) *failure = sqlFailure(r.error, QStringLiteral("getDetail"));
        return false;
    }
    while (r.query.next()) {
        const QSqlQuery& q = r.query;
        PurchaseLine l;
        l.itemCodeText = readValueText(q.value(0));
        l.brand = readValueText(q.value(1));
        l.category = readValueText(q.value(2));
        l.description = readValueText(q.value(3));
        l.qty = storedNumber(q.value(4));
        l.unit = readValueText(q.value(5));
        l.modelNo = readValueText(q.value(6));
        l.serialNo = readValueText(q.value(7));
        CellNumber* numbers[] = {&l.mrp,        &l.cp,          &l.sp,          &l.amount,      &l.freeQty,
                                 &l.totalQty,   &l.discPercent, &l.discAmount,  &l.netAmount,   &l.brandCode,
                                 &l.categoryCode, &l.itemCode,  &l.taxPercent,  &l.taxAmount,   &l.netTotal,
                                 &l.soldQty,    &l.balanceQty,  &l.slNo,        &l.cgstPercent, &l.cgstAmount,
                                 &l.sgstPercent, &l.sgstAmount, &l.igstPercent, &l.igstAmount,  &l.cessPercent,
                                 &l.cessAmount};
        int column = 8;
        for (CellNumber* n : numbers) *n = storedNumber(q.value(column++));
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
    if (!readHeader(db, key, bill.header, found, &failure) || !found)
        return fetchFailed<std::optional<PurchaseBill>>(failure, std::nullopt);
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
    if (bill.header.isFromOtherState) return true;
    for (const PurchaseLine& l : bill.lines)
        if (l.cgstPercent.value != 0 || l.sgstPercent.value != 0 || l.igstPercent.value != 0 ||
            l.cessPercent.value != 0)
            return true;
    return false;
}

QString modifyRefusal(const PurchaseBill& bill, PurchaseKind kind, const QString& period)
{
    if (Val(bill.header.exhibitionCode) != Val(period))
        return QStringLiteral("Cannot modify - this bill belongs to another working period");
    if (kind == PurchaseKind::Plain && savedWithGst(bill))
        return QStringLiteral("Cannot modify - this bill was saved with GST");
    return {};
}

}  // namespace purchases
