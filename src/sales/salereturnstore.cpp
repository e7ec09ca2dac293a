#include "sales/salereturnstore.h"

#include "core/db.h"
#include "core/documentstore.h"
#include "core/money.h"
#include "core/text.h"
#include "masters/itemstore.h"
#include "sales/salerows.h"
#include "sales/versionwriting.h"
#include "stock/batchmoves.h"
#include "stock/fifo.h"
#include "stock/stockposting.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>

namespace sales {

namespace {

const QString kMain = QStringLiteral("SaleReturnMain");

double q6(double v) { return roundHalfAway(v, 6); }

SaveResult failed(const QSqlError& error) { return saveFailure(error.text()); }

// The sold bill a typed number names: its leading number; 0 names none.
qint64 billNumber(const QString& text) { return qint64(Val(text)); }

// The returns of a bill: in use, matched by the number their SaleMainName starts with
// (an expression index answers it).
const QString kReturnsOfBill = QStringLiteral("m.IsInUse <> 0 AND CAST(m.SaleMainName AS REAL) = ?");

// A stored return line: the item's columns and the GST split, then its names (a GST
// window's return; the plain window's leaves the split at the table's defaults).
constexpr SaleLineColumns kLineColumns = itemLineColumns(true);

// A return line (or a sold one) as stored, from result column `first` on, with its names.
SaleReturnLine storedLine(const QSqlQuery& q, int first = 0)
{
    static const int names = selectedCount(kLineColumns);
    SaleReturnLine l;
    readColumns(kLineColumns, q, l, first);
    l.description = readLineNames(q, first + names, l);
    l.fromBill = true;
    return l;
}

// A sold line taken over for its return: its item, names and rates, and each percent only
// where the bill charged an amount for it; nothing returned yet.
SaleReturnLine soldLine(const SaleReturnLine& sold)
{
    SaleReturnLine l;
    l.itemKey = sold.itemKey;
    l.brandKey = sold.brandKey;
    l.categoryKey = sold.categoryKey;
    l.itemCode = sold.itemCode;
    l.brand = sold.brand;
    l.category = sold.category;
    l.description = sold.description;
    l.unit = sold.unit;
    l.modelNo = sold.modelNo;
    l.serialNo = sold.serialNo;
    l.rate = sold.rate;
    l.amount = sold.amount;
    l.fromBill = true;
    const auto charged = [](double percent, double amount) { return amount > 0 ? roundHalfAway(percent, 2) : 0.0; };
    const auto chargedGst = [](double percent, double amount) { return amount > 0 ? gstPercent(percent) : 0.0; };
    l.discountPercent = charged(sold.discountPercent, sold.discountAmount);
    l.taxPercent = charged(sold.taxPercent, sold.taxAmount);
    l.cgstPercent = chargedGst(sold.cgstPercent, sold.cgstAmount);
    l.sgstPercent = chargedGst(sold.sgstPercent, sold.sgstAmount);
    l.igstPercent = chargedGst(sold.igstPercent, sold.igstAmount);
    l.cessPercent = chargedGst(sold.cessPercent, sold.cessAmount);
    return l;
}

// What in-use returns of bill `number` took back, per item.
QHash<qint64, double> returnedByItem(const QSqlDatabase& db, qint64 number, Failure* failure)
{
    QHash<qint64, double> out;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT l.ItemCode, SUM(l.Qty) FROM SaleReturnSub l "
                                           "JOIN SaleReturnMain m ON m.Code = l.Code WHERE l.IsInUse <> 0 AND ") +
                                kReturnsOfBill + QStringLiteral(" GROUP BY l.ItemCode"),
                            {number});
    if (!r) {
        *failure = sqlFailure(r.error, QStringLiteral("getReturnableQty"));
        return out;
    }
    while (r.query.next()) out.insert(r.query.value(0).toLongLong(), r.query.value(1).toDouble());
    return out;
}

// One item's sold lines on a bill: SlNo and Qty, in SlNo order.
struct SoldQty {
    qint64 slNo = 0;
    double qty = 0;
};
using SoldByItem = QHash<qint64, QVector<SoldQty>>;

SoldByItem soldByItem(const QSqlDatabase& db, qint64 number, Failure* failure)
{
    SoldByItem out;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT ItemCode, SlNo, Qty FROM SalesSub WHERE Name = ? AND IsInUse <> 0 "
                                           "ORDER BY SlNo"),
                            {number});
    if (!r) {
        *failure = sqlFailure(r.error, QStringLiteral("getReturnableQty"));
        return out;
    }
    while (r.query.next())
        out[r.query.value(0).toLongLong()].push_back({r.query.value(1).toLongLong(), r.query.value(2).toDouble()});
    return out;
}

// What each sold line of every item on the bill still allows, in the item's SlNo order.
QHash<qint64, QVector<SoldQty>> returnableByItem(const QSqlDatabase& db, qint64 number, Failure* failure)
{
    SoldByItem sold = soldByItem(db, number, failure);
    const QHash<qint64, double> returned = returnedByItem(db, number, failure);
    for (auto it = sold.begin(); it != sold.end(); ++it) {
        QVector<double> qtys;
        for (const SoldQty& s : *it) qtys.push_back(s.qty);
        const QVector<double> left = handOutReturned(qtys, returned.value(it.key()));
        for (int i = 0; i < it->size(); ++i) (*it)[i].qty = left[i];
    }
    return sold;
}

// What the save writes itself (the version's Code and number, the sold bill's number
// trimmed, a blank concession percent as 0, the user, IsInUse, the working period) is
// read only here; the date is read by the store, as any date text a box takes.
constexpr BoundColumn<SaleReturn> kHeaderColumns[] = {
    bind::readOnly(bind::number<&SaleReturn::code>("Code")),
    bind::readOnly(bind::number<&SaleReturn::name>("Name")),
    bind::text<&SaleReturn::partyCode>("Partycode"),
    bind::text<&SaleReturn::partyName>("PartyName"),
    bind::text<&SaleReturn::address1>("Address1"),
    bind::text<&SaleReturn::address2>("Address2"),
    bind::text<&SaleReturn::address3>("Address3"),
    bind::writeOnly(bind::date<&SaleReturn::date>("Date")),
    bind::readOnly(bind::text<&SaleReturn::saleMainName>("SaleMainName")),
    bind::number<&SaleReturn::totalAmount>("TotalAmount"),
    bind::readOnly(bind::number<&SaleReturn::concessionPercent>("ConcessionPercent")),
    bind::number<&SaleReturn::concessionAmount>("ConcessionAmount"),
    bind::number<&SaleReturn::otherExpenses>("OtherExpenses"),
    bind::number<&SaleReturn::netAmount>("NetAmount"),
    bind::flag<&SaleReturn::isCash>("IsCash"),
    bind::flag<&SaleReturn::isCashToParty>("IsCashToParty"),
    bind::text<&SaleReturn::memberCode>("MemberCode"),
};

SaleReturn readHeader(const QSqlQuery& q)
{
    static const int date = selectedCount(kHeaderColumns);
    SaleReturn r;
    readColumns(kHeaderColumns, q, r);
    r.date = parseDate(readText(q.value(date)).left(10));
    return r;
}

}  // namespace

LoadedReturn loadSaleReturn(const QSqlDatabase& db, const QString& key)
{
    LoadedReturn out;
    bool whole = false;
    const qint64 code = key.trimmed().toLongLong(&whole);
    if (!whole) return out;
    static const QString headerSql = QStringLiteral("SELECT %1, Date FROM SaleReturnMain WHERE Code = ? AND IsInUse <> 0")
                                         .arg(selectList(kHeaderColumns));
    static const QString linesSql = namedLinesSql(
        QStringLiteral("SaleReturnSub s WHERE s.Code = ? AND s.IsInUse <> 0 ORDER BY s.SlNo"), QStringLiteral("MBrand"),
        selectList(kLineColumns));
    const QString procedure = QStringLiteral("getDetail");
    QSqlQuery head = loadedRows(db::exec(db, headerSql, {code}), procedure).take(&out.failure);
    if (out.failure.failed() || !head.next()) return out;
    SaleReturn r = readHeader(head);
    QSqlQuery lines = loadedRows(db::exec(db, linesSql, {code}), procedure).take(&out.failure);
    if (out.failure.failed()) return out;
    while (lines.next()) r.lines.push_back(storedLine(lines));

    const qint64 bill = billNumber(r.saleMainName);
    QHash<qint64, QVector<SoldQty>> left;
    if (bill > 0) left = returnableByItem(db, bill, &out.failure);
    if (out.failure.failed()) return out;
    QHash<qint64, int> seen;  // the n-th line of an item stands for its n-th sold line
    for (SaleReturnLine& l : r.lines) {
        const int n = seen[l.itemKey]++;
        const QVector<SoldQty>& item = left[l.itemKey];
        l.saleQty = q6(l.qty + (n < item.size() ? item[n].qty : 0));
    }
    out.sale = std::move(r);
    return out;
}

SoldBill readSoldBill(const QSqlDatabase& db, const QString& number)
{
    SoldBill out;
    const qint64 bill = billNumber(number);
    if (bill <= 0) return out;
    static const QString headerSql = QStringLiteral("SELECT %1 FROM SalesMain WHERE Name = ? AND IsInUse <> 0 LIMIT 1")
                                         .arg(selectList(kSaleHeaderColumns));
    static const QString linesSql = namedLinesSql(
        QStringLiteral("SalesSub s WHERE s.Name = ? AND s.IsInUse <> 0 ORDER BY s.SlNo"), QStringLiteral("MBrand"),
        QStringLiteral("SlNo, ") + selectList(kLineColumns));
    const QString procedure = QStringLiteral("fillFromSale");
    QSqlQuery head = loadedRows(db::exec(db, headerSql, {bill}), procedure).take(&out.failure);
    if (out.failure.failed() || !head.next()) return out;
    SaleBill sold;
    readColumns(kSaleHeaderColumns, head, sold);
    SaleReturn r;
    r.partyCode = sold.partyCode;
    r.partyName = sold.partyName;
    r.address1 = sold.address1;
    r.address2 = sold.address2;
    r.address3 = sold.address3;
    r.saleMainName = QString::number(sold.name);
    if (sold.concessionPercent > 0) r.concessionPercent = sold.concessionPercent;
    r.isCash = sold.isCash;
    r.isCashToParty = sold.isCashToParty;
    r.memberCode = sold.memberCode;

    QSqlQuery lines = loadedRows(db::exec(db, linesSql, {bill}), procedure).take(&out.failure);
    if (out.failure.failed()) return out;
    const QHash<qint64, QVector<SoldQty>> left = returnableByItem(db, bill, &out.failure);
    if (out.failure.failed()) return out;
    while (lines.next()) {
        SaleReturnLine l = soldLine(storedLine(lines, 1));
        const qint64 slNo = lines.value(0).toLongLong();
        double returnable = 0;
        for (const SoldQty& s : left.value(l.itemKey))
            if (s.slNo == slNo) returnable = s.qty;
        l.saleQty = returnable;
        r.lines.push_back(l);
    }
    out.bill = std::move(r);
    return out;
}

Failure fillFromSale(const QSqlDatabase& db, SaleReturn& r, const QString& number, const QDate& today,
                     bool withConcession)
{
    r.lines.clear();
    if (number.trimmed().isEmpty()) {
        calculateTotal(r);
        return {};
    }
    const SoldBill sold = readSoldBill(db, number);
    if (sold.failure.failed()) return sold.failure;
    SaleReturn filled = sold.bill.value_or(SaleReturn{});
    filled.code = r.code;
    filled.name = r.name;
    filled.date = today;
    if (!withConcession) filled.concessionPercent.reset();
    if (sold.bill) filled.lines.resize(filled.lines.size() + 5);  // blank rows for further items
    r = filled;
    calculateTotal(r);
    return {};
}

Fetched<QString> getReturnableQty(const QSqlDatabase& db, const QString& number, qint64 slNo, qint64 itemKey)
{
    Failure f;
    const QHash<qint64, QVector<SoldQty>> left = returnableByItem(db, billNumber(number), &f);
    QString qty = QStringLiteral("0");
    for (const SoldQty& s : left.value(itemKey))
        if (s.slNo == slNo) {
            qty = numberText(s.qty);
            break;
        }
    return fetchFailed(f, qty);
}

FoundCode walkSaleReturns(const QSqlDatabase& db, qint64 period, Walk walk, double shownNumber)
{
    return foundCode(walkVersions(db, kMain, period, walk, shownNumber));
}

FoundCode saleReturnOfNumber(const QSqlDatabase& db, qint64 period, const QString& typed)
{
    // Compared as text: "05" is not return 5.
    return foundCode(versionOfNumber(db, kMain, period, typed, NumberMatch::Text));
}

Reasons saleReturnReasons(const SaleReturn& r)
{
    Reasons reasons;
    const QString blankName = QStringLiteral("Customer Name cannot be blank");
    if (r.partyCode.isEmpty() && !r.isCash) reasons.append({int(SaleReturnField::PartyName), blankName});
    if (r.partyName.isEmpty() && r.isCash) reasons.append({int(SaleReturnField::PartyName), blankName});
    // The sold bill is found by its number: a text read by its leading digits would put
    // the return on a bill the user never named.
    const QString bill = r.saleMainName.trimmed();
    const bool digits = std::all_of(bill.cbegin(), bill.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digits) reasons.append({int(SaleReturnField::SoldBill), QStringLiteral("Bill No. should be a number")});
    return reasons;
}

namespace {

QString itemName(const SaleReturnLine& l)
{
    return l.description.isEmpty() ? (l.itemCode.isEmpty() ? QString::number(l.itemKey) : l.itemCode) : l.description;
}

Reason lineReason(int index, const QString& text)
{
    return Reason{int(SaleReturnField::SoldBill), text, index, int(SaleReturnCol::ReturnQty)};
}

// A returned quantity below 0 would take goods out of stock through a return.
Reasons negativeQuantities(const QVector<SaleReturnLine>& lines)
{
    Reasons reasons;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].itemKey > 0 && (lines[i].qty < 0 || lines[i].freeQty < 0))
            reasons.append(lineReason(i, QStringLiteral("Sale Ret. Qty of %1 cannot be negative").arg(itemName(lines[i]))));
    return reasons;
}

// Every item may come back up to what the bill sold of it less what the other returns
// in use took back; read inside the saving transaction, so two returns saved at once
// cannot both take the same quantity.
SaveResult checkReturnable(const QSqlDatabase& db, const SaleReturn& r)
{
    const qint64 bill = billNumber(r.saleMainName);
    if (bill <= 0) return {};
    Failure f;
    const SoldByItem sold = soldByItem(db, bill, &f);
    const QHash<qint64, double> returned = returnedByItem(db, bill, &f);
    if (f.failed()) return saveFailure(f);
    QHash<qint64, double> wanted;
    QHash<qint64, int> first;
    for (int i = 0; i < r.lines.size(); ++i) {
        const SaleReturnLine& l = r.lines[i];
        if (l.itemKey <= 0) continue;
        wanted[l.itemKey] += l.qty;
        if (!first.contains(l.itemKey)) first.insert(l.itemKey, i);
    }
    SaveResult refused;
    for (int i = 0; i < r.lines.size(); ++i) {
        const qint64 key = r.lines[i].itemKey;
        if (key <= 0 || first.value(key) != i) continue;
        double soldQty = 0;
        for (const SoldQty& s : sold.value(key)) soldQty += s.qty;
        if (q6(wanted.value(key)) > q6(soldQty - returned.value(key)))
            refused.reasons.append(lineReason(
                i, QStringLiteral("Sale Ret. Qty of %1 is more than its Sale Qty").arg(itemName(r.lines[i]))));
    }
    return refused;
}

// reverseBatchQty: what the stored version gave each batch goes out of it again.
SaveResult reverseBatchQty(const QSqlDatabase& db, qint64 code, qint64 name, qint64 period)
{
    db::Result links = db::exec(db,
                                QStringLiteral("SELECT PurchaseSubName, PurchaseSubSlNo, ItemCode, Qty, "
                                               "PurchaseSubExhibitionCode FROM SaleReturnSubPurchase "
                                               "WHERE Code = ? AND Name = ? AND IsInUse <> 0 "
                                               "ORDER BY SlNo, PurchaseSubName, PurchaseSubSlNo"),
                                {code, name});
    if (!links) return failed(links.error);
    while (links.query.next()) {
        const QSqlQuery& q = links.query;
        const QVariant batchPeriod = q.value(4).isNull() ? QVariant(period) : q.value(4);
        const Failure f = stock::takeFromBatch(db, {batchPeriod, q.value(0), q.value(1), q.value(2)},
                                               q.value(3).toDouble());
        if (f.failed()) return saveFailure(f);
    }
    for (const char* table : {"SaleReturnSubPurchase", "SaleReturnSub"}) {
        const db::Result r = retireLines(db, QLatin1String(table), code);
        if (!r) return failed(r.error);
    }
    return {};
}

// The header's own columns, before the bound ones.
const QStringList kHeaderWritten = QStringList{"SaleMainName", "ConcessionPercent"} + columnNames(kHeaderColumns);
QVariantList headerValues(const SaleReturn& r)
{
    return QVariantList{typedText(r.saleMainName.trimmed()), r.concessionPercent.value_or(0)} +
           columnValues(kHeaderColumns, r);
}

const QStringList kLinkColumns{"Code", "Name", "SlNo", "ItemCode", "PurchaseSubName", "PurchaseSubSlNo", "Qty",
                               "IsInUse", "PurchaseSubExhibitionCode"};

// Gives a returned line's T. Qty back to the batches the sold bill's in-use links of
// the item name, in the order of the sold lines. Each batch gets at most what the sale
// took from it less what in-use returns of the bill (this one's earlier lines
// included) gave it back already; the rest goes to no batch.
SaveResult giveBack(const QSqlDatabase& db, RowWriter& link, const SaleReturn& r, const SaleReturnLine& l,
                    const VersionSlot& slot, int slNo, qint64 period)
{
    const qint64 bill = billNumber(r.saleMainName);
    if (l.totalQty <= 0 || bill <= 0) return {};
    // A link's batch is in its sale line's period, else its bill's, else this return's;
    // each joined once (a version has one line per SlNo and item).
    db::Result links = db::exec(
        db,
        QStringLiteral("SELECT a.PurchaseSubName, a.PurchaseSubSlNo, a.Qty, COALESCE(s.Period, h.ExhibitionCode, ?) "
                       "FROM SalesSubPurchase a "
                       "LEFT JOIN (SELECT Code, SlNo, ItemCode, MIN(ExhibitionCode) AS Period FROM SalesSub "
                       "WHERE Name = ? AND ItemCode = ? GROUP BY Code, SlNo, ItemCode) s "
                       "ON s.Code = a.Code AND s.SlNo = a.SlNo AND s.ItemCode = a.ItemCode "
                       "LEFT JOIN SalesMain h ON h.Code = a.Code "
                       "WHERE a.Name = ? AND a.ItemCode = ? AND a.IsInUse <> 0 "
                       "ORDER BY a.SlNo, a.rowid"),
        {period, bill, l.itemKey, bill, l.itemKey});
    if (!links) return failed(links.error);
    QVector<stock::fifo::Batch> taken;
    while (links.query.next()) {
        const QSqlQuery& q = links.query;
        taken.push_back({q.value(3).toLongLong(), q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toDouble()});
    }
    if (taken.isEmpty()) return {};
    db::Result given = db::exec(db,
                                QStringLiteral("SELECT p.PurchaseSubName, p.PurchaseSubSlNo, p.PurchaseSubExhibitionCode, "
                                               "SUM(p.Qty) FROM SaleReturnSubPurchase p "
                                               "JOIN SaleReturnMain m ON m.Code = p.Code "
                                               "WHERE p.IsInUse <> 0 AND p.ItemCode = ? AND ") +
                                    kReturnsOfBill + QStringLiteral(" GROUP BY 1, 2, 3"),
                                {l.itemKey, bill});
    if (!given) return failed(given.error);
    QVector<stock::fifo::Batch> givenBefore;
    while (given.query.next()) {
        const QSqlQuery& q = given.query;
        givenBefore.push_back({q.value(2).toLongLong(), q.value(0).toLongLong(), q.value(1).toLongLong(),
                               q.value(3).toDouble()});
    }
    for (const stock::fifo::Pick& p : stock::fifo::giveBack(taken, givenBefore, l.totalQty).picks) {
        const stock::fifo::Batch& b = taken.at(p.index);
        const Failure f = stock::giveBackToBatch(db, {b.period, b.name, b.slNo, l.itemKey}, p.qty);
        if (f.failed()) return saveFailure(f);
        if (!link.write({slot.code, slot.number, slNo, l.itemKey, b.name, b.slNo, p.qty, 1, b.period}))
            return failed(link.error());
    }
    return {};
}

SaveResult writeVersion(const QSqlDatabase& db, stock::StockPoster& poster, const SaleReturn& r,
                        const VersionSlot& slot, const SaleReturnSaveContext& ctx)
{
    if (SaveResult s = writeVersionHeader(db, kMain, slot, VersionStamp{ctx.period, ctx.userCode}, kHeaderWritten,
                                          headerValues(r));
        stopped(s))
        return s;
    RowWriter link(db, QStringLiteral("SaleReturnSubPurchase"), kLinkColumns);
    if (!link.ready()) return failed(link.error());
    // The plain window leaves the GST columns at their defaults.
    return writeStockLines(db, QStringLiteral("SaleReturnSub"), itemLineColumns(ctx.gst), r.lines, slot, poster,
                           ctx.period, false, [&](const SaleReturnLine& l, int slNo) {
                               return giveBack(db, link, r, l, slot, slNo, ctx.period);
                           });
}

SaveResult saveOnce(const QSqlDatabase& db, const SaleReturn& r, const SaleReturnSaveContext& ctx)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    // Return numbers start again in every working period.
    const VersionSlot slot = takeSaleVersion(db, kMain, ctx.editing, r.code, ctx.period, DocumentKind::Return);
    if (!slot.ok) return slot.refusal;
    stock::StockPoster poster(db);
    if (ctx.editing) {
        // reverseStock: the stored version's lines, in use or not, off the stock again.
        if (const Failure f =
                stock::reverseStock(db, poster, stock::LineTable::SaleReturns, r.code, ctx.period, QString());
            f.failed())
            return saveFailure(f);
        if (SaveResult s = reverseBatchQty(db, r.code, slot.number, ctx.period); stopped(s)) return s;
    }
    if (SaveResult s = checkReturnable(db, r); stopped(s)) return s;
    if (SaveResult s = writeVersion(db, poster, r, slot, ctx); stopped(s)) return s;
    return commitVersion(tx, slot);
}

}  // namespace

namespace {

// A return of a bill sold outside the state is inter-state too: its lines must not be of
// items that lack IGST.
Fetched<Reasons> interStateReasons(const QSqlDatabase& db, const SaleReturn& r)
{
    const qint64 bill = billNumber(r.saleMainName);
    if (bill <= 0) return Reasons();
    db::Result sold = db::exec(
        db, QStringLiteral("SELECT IsSaleOutsideState FROM SalesMain WHERE Name = ? AND IsInUse <> 0 LIMIT 1"), {bill});
    if (!sold) return fetchFailed<Reasons>(sqlFailure(sold.error, QStringLiteral("cmdSave_Click")));
    if (!sold.query.next() || !sold.query.value(0).toBool()) return Reasons();
    return items::missingIgstReasons(db, items::interStateLines(r.lines, int(SaleReturnCol::ItemCode),
                                                                [](const SaleReturnLine& l) { return l.itemKey; }));
}

}  // namespace

SaveResult saveSaleReturn(const QSqlDatabase& db, const SaleReturn& r, const SaleReturnSaveContext& ctx)
{
    SaveResult refused;
    refused.reasons = saleReturnReasons(r);
    refused.reasons += negativeQuantities(r.lines);
    if (refused.reasons.isEmpty() && ctx.gst) {
        const Fetched<Reasons> igst = interStateReasons(db, r);
        if (!igst.ok()) return saveFailure(igst.failure);
        refused.reasons += igst.value();
    }
    if (!refused.reasons.isEmpty()) return refused;
    SaleReturn prepared = r;
    for (SaleReturnLine& l : prepared.lines) {
        // A plain return charges its one VAT rate and stores no split.
        if (!ctx.gst) l.cgstPercent = l.sgstPercent = l.igstPercent = l.cessPercent = 0;
        if (l.itemKey > 0) calculateLine(l);
    }
    calculateTotal(prepared);
    return rerunWhileBusy([&] { return saveOnce(db, prepared, ctx); });
}

}  // namespace sales
