#include "sales/salestore.h"

#include "core/db.h"
#include "masters/billparty.h"

#include <QSqlRecord>

namespace sales {
namespace {

const QString kMain = QStringLiteral("SalesMain");

// A key typed or held as text, as the whole number it stands for.
std::optional<qint64> exactWholeNumber(const QString& text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (ok) return n;
    const double d = text.trimmed().toDouble(&ok);
    if (ok && d == double(qint64(d))) return qint64(d);
    return std::nullopt;
}

QString textOf(const QSqlQuery& q, const char* field)
{
    const QVariant v = q.value(QString::fromLatin1(field));
    return v.isNull() ? QString() : v.toString();
}

SaleBill readHeader(const QSqlQuery& q)
{
    SaleBill b;
    b.code = q.value("Code").toLongLong();
    b.name = q.value("Name").toLongLong();
    b.partyCode = textOf(q, "PartyCode");
    b.totalAmount = q.value("TotalAmount").toDouble();
    b.concessionAmount = q.value("ConcessionAmount").toDouble();
    b.concessionPercent = q.value("ConcessionPercent").toDouble();
    b.netAmount = q.value("NetAmount").toDouble();
    b.date = QDate::fromString(textOf(q, "Date").left(10), Qt::ISODate);
    b.isCash = q.value("IsCash").toInt() != 0;
    b.isCashToParty = q.value("IsCashToParty").toInt() != 0;
    b.refferenceNo = textOf(q, "RefferenceNo");
    b.partyName = textOf(q, "PartyName");
    b.address1 = textOf(q, "Address1");
    b.address2 = textOf(q, "Address2");
    b.address3 = textOf(q, "Address3");
    b.mobileNo = textOf(q, "MobileNo");
    b.gstNo = textOf(q, "GSTNo");
    b.otherExpenses = q.value("OtherExpenses").toDouble();
    b.isBankTransaction = q.value("IsBankTransaction").toInt() != 0;
    b.isSaleToMember = q.value("IsSaleToMember").toInt() != 0;
    b.isSaleOutsideState = q.value("IsSaleOutsideState").toInt() != 0;
    b.memberCode = textOf(q, "MemberCode");
    b.userCode = textOf(q, "UserCode");
    b.exhibitionCode = q.value("ExhibitionCode").toLongLong();
    return b;
}

SaleLine readLine(const QSqlQuery& q)
{
    SaleLine l;
    l.modelNo = textOf(q, "ModelNo");
    l.qty = q.value("Qty").toDouble();
    l.freeQty = q.value("FreeQty").toDouble();
    l.totalQty = q.value("TotalQty").toDouble();
    l.rate = q.value("Rate").toDouble();
    l.amount = q.value("Amount").toDouble();
    l.discountPercent = q.value("DiscountPercent").toDouble();
    l.discountAmount = q.value("DiscountAmount").toDouble();
    l.netAmount = q.value("NetTotal").toDouble();
    l.taxPercent = q.value("VATPercent").toDouble();
    l.taxAmount = q.value("VATAmount").toDouble();
    l.netTotal = q.value("NetAmountAfterVAT").toDouble();
    l.serialNo = textOf(q, "ItemSerialNo");
    l.brandKey = q.value("BrandCode").toLongLong();
    l.categoryKey = q.value("CategoryCode").toLongLong();
    l.itemKey = q.value("ItemCode").toLongLong();
    l.brand = textOf(q, "BrandName");
    l.category = textOf(q, "CategoryName");
    l.itemCode = textOf(q, "ItemCodeText");
    l.unit = textOf(q, "UnitName");
    l.takenDescription = textOf(q, "TakeDescription");
    l.takenWidth = textOf(q, "TakeWidth");
    l.takenHeight = textOf(q, "TakeHeight");
    l.description = describeLine(textOf(q, "ItemName"), l.takenDescription, l.takenWidth, l.takenHeight);
    l.cgstPercent = q.value("CGSTPercent").toDouble();
    l.cgstAmount = q.value("CGSTAmount").toDouble();
    l.sgstPercent = q.value("SGSTPercent").toDouble();
    l.sgstAmount = q.value("SGSTAmount").toDouble();
    l.igstPercent = q.value("IGSTPercent").toDouble();
    l.igstAmount = q.value("IGSTAmount").toDouble();
    l.cessPercent = q.value("CessPercent").toDouble();
    l.cessAmount = q.value("CessAmount").toDouble();
    return l;
}

}  // namespace

QString namedLinesSql(const QString& from, const QString& brandTable)
{
    return QStringLiteral(
               "SELECT s.*,"
               " (SELECT b.Name FROM %1 b WHERE b.Code = s.BrandCode LIMIT 1) AS BrandName,"
               " (SELECT c.Name FROM MCategory c WHERE c.Code = s.CategoryCode LIMIT 1) AS CategoryName,"
               " (SELECT i.Name FROM MItemMaster i WHERE i.Code = s.ItemCode LIMIT 1) AS ItemName,"
               " (SELECT i.ItemCode FROM MItemMaster i WHERE i.Code = s.ItemCode LIMIT 1) AS ItemCodeText,"
               " (SELECT i.HSNCode FROM MItemMaster i WHERE i.Code = s.ItemCode LIMIT 1) AS ItemHSNCode,"
               " (SELECT i.MRP FROM MItemMaster i WHERE i.Code = s.ItemCode LIMIT 1) AS ItemMRP,"
               " (SELECT m.Name FROM MMeasurement m WHERE m.Code ="
               "   (SELECT i.MeasurementCode FROM MItemMaster i WHERE i.Code = s.ItemCode LIMIT 1) LIMIT 1)"
               "   AS UnitName FROM %2")
        .arg(brandTable, from);
}

db::Result readSaleHeaderRow(const QSqlDatabase& db, const QVariant& code)
{
    return db::exec(db, QStringLiteral("SELECT * FROM SalesMain WHERE Code = ? AND IsInUse <> 0 LIMIT 1"), {code});
}

db::Result readSaleLineRows(const QSqlDatabase& db, const QVariant& code, bool petrolPump)
{
    return db::exec(db,
                    namedLinesSql(QStringLiteral("SalesSub s WHERE s.Code = ? AND s.IsInUse <> 0 "
                                                 "ORDER BY CAST(s.SlNo AS REAL)"),
                                  petrolPump ? QStringLiteral("MNozzle") : QStringLiteral("MBrand")),
                    {code});
}

db::Result readSaleBillPartyRow(const QSqlDatabase& db, const QVariant& code)
{
    return db::exec(db,
                    QStringLiteral("SELECT p.Name, p.Add1, p.Add2, p.Add3, p.GSTNo FROM SalesMain h "
                                   "JOIN MParty p ON p.Code = Val(h.PartyCode) WHERE h.Code = ? AND h.IsInUse <> 0 AND ") +
                        masters::namesPartySql(kMain, QStringLiteral("h")) + QStringLiteral(" LIMIT 1"),
                    {code});
}

Fetched<qint64> nextSaleCode(const QSqlDatabase& db) { return nextCode(db, kMain, QStringLiteral("getNextCode")); }

// Bill numbers run on over the working periods.
Fetched<qint64> nextSaleBillNumber(const QSqlDatabase& db)
{
    return nextDocumentNumber(db, kMain, std::nullopt, QStringLiteral("getNextName"));
}

LoadedBill loadSaleBill(const QSqlDatabase& db, const QString& key, bool petrolPump)
{
    LoadedBill out;
    const std::optional<qint64> code = exactWholeNumber(key);
    if (!code) return out;
    db::Result head = readSaleHeaderRow(db, *code);
    if (!head) {
        out.failure = sqlFailure(head.error, QStringLiteral("getDetail"));
        return out;
    }
    if (!head.query.next()) return out;
    SaleBill bill = readHeader(head.query);

    db::Result lines = readSaleLineRows(db, *code, petrolPump);
    if (!lines) {
        out.failure = sqlFailure(lines.error, QStringLiteral("getDetail"));
        return out;
    }
    while (lines.query.next()) bill.lines.push_back(readLine(lines.query));
    out.bill = std::move(bill);
    return out;
}

StoredAllocations storedAllocations(const QSqlDatabase& db, qint64 code, qint64 name, qint64 itemKey)
{
    StoredAllocations out;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT PurchaseSubName, PurchaseSubSlNo, Qty FROM SalesSubPurchase "
                                           "WHERE Code = ? AND Name = ? AND ItemCode = ? AND IsInUse <> 0 "
                                           "ORDER BY SlNo, PurchaseSubName, PurchaseSubSlNo"),
                            {code, name, itemKey});
    if (!r) {
        out.failure = sqlFailure(r.error, QStringLiteral("allocateBatches"));
        return out;
    }
    while (r.query.next())
        out.rows.push_back({r.query.value(0).toLongLong(), r.query.value(1).toLongLong(), r.query.value(2).toDouble()});
    return out;
}

FoundCode foundCode(const Fetched<QString>& found) { return {found.value(), found.failure}; }

FoundCode walkSaleBills(const QSqlDatabase& db, qint64 period, Walk walk, double shownNumber)
{
    return foundCode(walkVersions(db, kMain, period, walk, shownNumber));
}

FoundCode saleBillOfNumber(const QSqlDatabase& db, qint64 period, const QString& typed)
{
    return foundCode(versionOfNumber(db, kMain, period, typed, NumberMatch::Value));
}

}  // namespace sales
