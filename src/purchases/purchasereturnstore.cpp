#include "purchases/purchasereturnstore.h"

#include "core/db.h"
#include "core/text.h"
#include "purchases/purchasereturncalc.h"
#include "purchases/storedvalues.h"
#include "stock/batchmoves.h"
#include "stock/fifo.h"
#include "stock/stockposting.h"

#include <QSqlQuery>

namespace purchasereturns {

using namespace purchases;

namespace {

const QString kMain = QStringLiteral("PurchaseReturnMain");

// The working period as the stock rows hold it: read from its text once per save.
qint64 stockPeriod(const SaveContext& ctx) { return qint64(Val(ctx.period)); }

// A number typed as a whole text ("05", "5.0"); nothing for other text.
std::optional<double> strictNumber(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

bool failed(const db::Result& r, Failure* failure, const QString& procedure)
{
    if (r) return false;
    if (failure) *failure = sqlFailure(r.error, procedure);
    return true;
}

// ---- Purchase lines as return rows

// The purchase line's columns a return row is filled from, with the names beside them.
const QString kPurchaseLineSelect = QStringLiteral(
    "SELECT b.Name, c.Name, i.Name, s.Qty, s.BalanceQty, m.Name, s.ModelNo, s.ItemSerialNo, s.Rate, "
    "s.SellingPrice, s.FreeQty, s.DiscountPercent, s.BrandCode, s.CategoryCode, s.ItemCode, s.VATPercent, "
    "s.SoldQty, s.SlNo, s.CGSTPercent, s.CGSTAmount, s.SGSTPercent, s.SGSTAmount, s.IGSTPercent, s.IGSTAmount, "
    "s.CessPercent, s.CessAmount, s.Name, s.Code, s.ExhibitionCode FROM PurchaseSub s "
    "LEFT JOIN MItemMaster i ON i.Code = s.ItemCode "
    "LEFT JOIN MBrand b ON b.Code = s.BrandCode "
    "LEFT JOIN MCategory c ON c.Code = s.CategoryCode "
    "LEFT JOIN MMeasurement m ON m.Code = i.MeasurementCode ");

ReturnLine purchaseLineRow(const QSqlQuery& q)
{
    ReturnLine l;
    l.brand = readValueText(q.value(0));
    l.category = readValueText(q.value(1));
    l.description = readValueText(q.value(2));
    l.purchaseQty = storedNumber(q.value(3));
    l.qtyInHand = storedNumber(q.value(4));
    l.unit = readValueText(q.value(5));
    l.modelNo = readValueText(q.value(6));
    l.serialNo = readValueText(q.value(7));
    l.rate = storedNumber(q.value(8));
    l.sp = storedNumber(q.value(9));
    l.freeQty = storedNumber(q.value(10));
    l.discPercent = storedNumber(q.value(11));
    l.brandCode = storedNumber(q.value(12));
    l.categoryCode = storedNumber(q.value(13));
    l.itemCode = storedNumber(q.value(14));
    l.taxPercent = storedNumber(q.value(15));
    l.soldQty = storedNumber(q.value(16));
    l.balanceQty = storedNumber(q.value(4));
    l.slNo = storedNumber(q.value(17));
    CellNumber* gst[] = {&l.cgstPercent, &l.cgstAmount, &l.sgstPercent, &l.sgstAmount,
                         &l.igstPercent, &l.igstAmount, &l.cessPercent, &l.cessAmount};
    int column = 18;
    for (CellNumber* n : gst) *n = storedNumber(q.value(column++));
    l.purchaseMainName = storedNumber(q.value(26));
    l.purchaseMainCode = storedNumber(q.value(27));
    l.batchPeriod = readValueText(q.value(28));
    // Nothing is returned until a quantity is typed, so nothing leaves stock either.
    l.retQty = CellNumber::fixed(0);
    l.totalQty = CellNumber::plain(0);
    for (CellNumber* n : {&l.amount, &l.discAmount, &l.netAmount, &l.taxAmount, &l.netTotal})
        *n = CellNumber::fixed(0);
    return l;
}

// ---- The stored return

// The party and the amounts, as a return header and a purchase header both hold them.
const QString kPartyAndAmounts = QStringLiteral(
    "Partycode, TotalAmount, ConcessionAmount, ConcessionPercent, NetAmount, IsCash, IsCashFromParty, PartyName, "
    "Address1, Address2, Address3, PurchaseBillNo, PurchaseDate, OtherExpenses");

void readPartyAndAmounts(const QSqlQuery& q, int first, ReturnHeader& h)
{
    int column = first;
    h.partyCode = readValueText(q.value(column++));
    for (double* n : {&h.totalAmount, &h.concessionAmount, &h.concessionPercent, &h.netAmount})
        *n = q.value(column++).toDouble();
    h.isCash = q.value(column++).toDouble() != 0;
    h.isCashFromParty = q.value(column++).toDouble() != 0;
    for (QString* t : {&h.partyName, &h.address1, &h.address2, &h.address3, &h.purchaseBillNo})
        *t = readValueText(q.value(column++));
    h.purchaseDate = parseDate(q.value(column++).toString());
    h.otherExpenses = q.value(column).toDouble();
}

bool readReturnHeader(const QSqlDatabase& db, const QString& code, ReturnHeader& h, bool& found, Failure* failure)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code, Name, Date, PurchaseMainName, %1 FROM PurchaseReturnMain "
                                           "WHERE Code = ? AND IsInUse <> 0 LIMIT 1")
                                .arg(kPartyAndAmounts),
                            {Val(code)});
    if (failed(r, failure, QStringLiteral("getDetail"))) return false;
    found = r.query.next();
    if (!found) return true;
    const QSqlQuery& q = r.query;
    h.code = readValueText(q.value(0));
    h.name = readValueText(q.value(1));
    h.date = parseDate(q.value(2).toString());
    h.purchaseMainName = readValueText(q.value(3));
    readPartyAndAmounts(q, 4, h);
    return true;
}

// A stored line's batch period: that of its purchase line, or the return's own for a
// line saved before the period was kept.
const QString kBatchPeriod = QStringLiteral("COALESCE(s.PurchaseSubExhibitionCode, s.ExhibitionCode)");
// A line's purchase number: its own (GST), or the header's for a plain return, whose
// lines all draw on the one purchase it was taken against.
const QString kLinePurchaseName = QStringLiteral("COALESCE(s.PurchaseMainName, h.PurchaseMainName)");

bool readReturnLines(const QSqlDatabase& db, const QString& code, QVector<ReturnLine>& lines, Failure* failure)
{
    db::Result r = db::exec(
        db,
        QStringLiteral(
            "SELECT s.SlNo, s.ModelNo, s.PurchaseReturnQty, s.PurchaseQty, s.FreeQty, s.TotalQty, s.Rate, "
            "s.SellingPrice, s.Amount, s.DiscountPercent, s.DiscountAmount, s.NetTotal, s.VATPercent, s.VATAmount, "
            "s.NetAmountAfterVAT, s.ItemSerialNo, s.BrandCode, s.CategoryCode, s.ItemCode, s.SoldQty, s.BalanceQty, "
            "s.CGSTPercent, s.CGSTAmount, s.SGSTPercent, s.SGSTAmount, s.IGSTPercent, s.IGSTAmount, s.CessPercent, "
            "s.CessAmount, s.PurchaseMainCode, %2, %1, b.Name, c.Name, i.ItemCode, i.Name, m.Name, "
            "(SELECT p.BalanceQty FROM PurchaseSub p WHERE p.Name = %2 AND p.SlNo = s.SlNo "
            " AND p.ItemCode = s.ItemCode AND p.ExhibitionCode = %1 AND p.IsInUse <> 0 LIMIT 1) "
            "FROM PurchaseReturnSub s JOIN PurchaseReturnMain h ON h.Code = s.Code "
            "LEFT JOIN MItemMaster i ON i.Code = s.ItemCode "
            "LEFT JOIN MBrand b ON b.Code = s.BrandCode "
            "LEFT JOIN MCategory c ON c.Code = s.CategoryCode "
            "LEFT JOIN MMeasurement m ON m.Code = i.MeasurementCode "
            "WHERE s.Code = ? AND s.IsInUse <> 0 ORDER BY CAST(s.SlNo AS REAL), s.rowid")
            .arg(kBatchPeriod, kLinePurchaseName),
        {Val(code)});
    if (failed(r, failure, QStringLiteral("getDetail"))) return false;
    QVector<double> balances;
    while (r.query.next()) {
        const QSqlQuery& q = r.query;
        ReturnLine l;
        CellNumber* numbers[] = {&l.slNo, nullptr, &l.retQty, &l.purchaseQty, &l.freeQty, &l.totalQty, &l.rate,
                                 &l.sp, &l.amount, &l.discPercent, &l.discAmount, &l.netAmount, &l.taxPercent,
                                 &l.taxAmount, &l.netTotal, nullptr, &l.brandCode, &l.categoryCode, &l.itemCode,
                                 &l.soldQty, &l.balanceQty, &l.cgstPercent, &l.cgstAmount, &l.sgstPercent,
                                 &l.sgstAmount, &l.igstPercent, &l.igstAmount, &l.cessPercent, &l.cessAmount,
                                 &l.purchaseMainCode, &l.purchaseMainName};
        int column = 0;
        for (CellNumber* n : numbers) {
            if (n) *n = storedNumber(q.value(column));
            ++column;
        }
        l.modelNo = readValueText(q.value(1));
        l.serialNo = readValueText(q.value(15));
        l.batchPeriod = readValueText(q.value(31));
        l.brand = readValueText(q.value(32));
        l.category = readValueText(q.value(33));
        l.itemCodeText = readValueText(q.value(34));
        l.description = readValueText(q.value(35));
        l.unit = readValueText(q.value(36));
        balances.append(q.value(37).toDouble());
        lines.append(l);
    }
    // The most a line may return on modification: what its batch holds now plus what
    // this return's lines of that batch took from it.
    for (int i = 0; i < lines.size(); ++i) {
        double inHand = balances.at(i) + lines.at(i).retQty.value;
        if (!lines.at(i).hasBatch()) inHand = lines.at(i).retQty.value;
        else inHand += takenByOtherRows(lines, i);
        lines[i].qtyInHand = CellNumber::plain(inHand);
    }
    return true;
}

Fetched<std::optional<ReturnItem>> readItemWhere(const QSqlDatabase& db, const QString& where, const QVariant& key)
{
    Failure failure;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT i.Code, i.Name, i.ItemCode, i.BrandCode, b.Name, i.CategoryCode, "
                                           "c.Name, i.ModelNo, m.Name, i.IsService FROM MItemMaster i "
                                           "LEFT JOIN MBrand b ON b.Code = i.BrandCode "
                                           "LEFT JOIN MCategory c ON c.Code = i.CategoryCode "
                                           "LEFT JOIN MMeasurement m ON m.Code = i.MeasurementCode WHERE %1 LIMIT 1")
                                .arg(where),
                            {key});
    if (failed(r, &failure, QStringLiteral("searchInConnection")) || !r.query.next()) return {failure, std::nullopt};
    const QSqlQuery& q = r.query;
    ReturnItem item;
    QString* texts[] = {&item.code, &item.name, &item.itemCode, &item.brandCode, &item.brand,
                        &item.categoryCode, &item.category, &item.modelNo, &item.unit};
    int column = 0;
    for (QString* t : texts) *t = readValueText(q.value(column++));
    item.isService = q.value(9).toDouble() != 0;
    if (item.code.trimmed().isEmpty()) return std::optional<ReturnItem>();
    return std::optional(item);
}

// ---- Saving

Reason lineReason(const QString& text, int line, ReturnCol column)
{
    Reason r;
    r.field = -1;
    r.text = text;
    r.line = line;
    r.column = col(column);
    return r;
}

SaveResult refused(const Reason& reason)
{
    SaveResult r;
    r.reasons.append(reason);
    return r;
}

stock::BatchKey batchOf(const ReturnLine& l)
{
    return {Val(l.batchPeriod), l.purchaseMainName.value, l.slNo.value, l.itemCode.value};
}

// Refuses a negative quantity, a quantity with no batch to take it from, and rows of one
// batch that together return more than it holds (read after the stored version gave
// its quantities back).
SaveResult checkBatches(const QSqlDatabase& db, const QVector<ReturnLine>& lines)
{
    QVector<double> taken(lines.size(), 0);
    for (int i = 0; i < lines.size(); ++i) {
        const ReturnLine& l = lines.at(i);
        if (!l.isReturnLine()) continue;
        if (l.retQty.value < 0)
            return refused(lineReason(QStringLiteral("Ret. Qty cannot be less than 0"), i, ReturnCol::RetQty));
        if (l.retQty.value == 0) continue;
        double balance = 0;
        if (l.hasBatch()) {
            const stock::BatchKey b = batchOf(l);
            db::Result r = db::exec(db,
                                    QStringLiteral("SELECT BalanceQty FROM PurchaseSub WHERE Name = ? AND SlNo = ? "
                                                   "AND ItemCode = ? AND ExhibitionCode = ? AND IsInUse <> 0 LIMIT 1"),
                                    {b.name, b.slNo, b.itemCode, b.period});
            if (!r) return saveFailure(sqlFailure(r.error, QStringLiteral("cmdSave_Click")));
            if (r.query.next()) balance = r.query.value(0).toDouble();
        }
        double before = 0;
        for (int j = 0; j < i; ++j)
            if (lines.at(j).isReturnLine() && lines.at(j).sameBatch(l)) before += lines.at(j).retQty.value;
        if (before + l.retQty.value > balance + 1e-9)
            return refused(lineReason(QStringLiteral("Qty In Hand is ") + numberText(std::max(0.0, balance - before)),
                                      i, ReturnCol::RetQty));
    }
    return {};
}

const QStringList kHeaderColumns{
    "Code", "Name", "Partycode", "TotalAmount", "ConcessionPercent", "ConcessionAmount", "NetAmount", "Date",
    "PartyName", "Address1", "Address2", "Address3", "PurchaseMainName", "IsCash", "IsCashFromParty", "UserCode",
    "IsInUse", "ExhibitionCode", "PurchaseBillNo", "PurchaseDate", "OtherExpenses"};

QVariantList headerValues(const ReturnHeader& h, qint64 code, const QVariant& name, const SaveContext& ctx)
{
    const QString user = savingUser(ctx.userCode);
    const bool noPurchase = ctx.kind == ReturnKind::GST && ctx.withoutPurchaseNo;
    return {code,
            name,
            typedText(h.partyCode),
            h.totalAmount,
            h.concessionPercent,
            h.concessionAmount,
            h.netAmount,
            isoDate(h.date),
            typedText(h.partyName),
            typedText(h.address1),
            typedText(h.address2),
            typedText(h.address3),
            noPurchase || h.purchaseMainName.trimmed().isEmpty() ? QVariant() : QVariant(Val(h.purchaseMainName)),
            h.isCash ? 1 : 0,
            h.isCashFromParty ? 1 : 0,
            user,
            1,
            ctx.period,
            typedText(h.purchaseBillNo),
            isoDate(h.purchaseDate),
            h.otherExpenses};
}

const QString kInsertLine = QStringLiteral(
    "INSERT INTO PurchaseReturnSub (Code, Name, SlNo, ItemCode, BrandCode, CategoryCode, ModelNo, ItemSerialNo, "
    "PurchaseQty, PurchaseReturnQty, FreeQty, TotalQty, Rate, SellingPrice, Amount, DiscountPercent, DiscountAmount, "
    "NetTotal, VATPercent, VATAmount, NetAmountAfterVAT, CGSTPercent, CGSTAmount, SGSTPercent, SGSTAmount, "
    "IGSTPercent, IGSTAmount, CessPercent, CessAmount, SoldQty, BalanceQty, PurchaseMainCode, PurchaseMainName, "
    "IsInUse, ExhibitionCode, PurchaseSubExhibitionCode) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, "
    "?)");

void bindLine(QSqlQuery& q, const ReturnLine& l, qint64 code, const QVariant& name, const SaveContext& ctx)
{
    const bool gst = ctx.kind == ReturnKind::GST;
    const auto gstOnly = [gst](const CellNumber& n) { return gst ? QVariant(n.value) : QVariant(); };
    const QVariantList values{code,
                              name,
                              qint64(l.slNo.value),
                              qint64(l.itemCode.value),
                              qint64(l.brandCode.value),
                              qint64(l.categoryCode.value),
                              typedText(l.modelNo),
                              typedText(l.serialNo),
                              l.purchaseQty.value,
                              l.retQty.value,
                              l.freeQty.value,
                              l.totalQty.value,
                              l.rate.value,
                              l.sp.value,
                              l.amount.value,
                              l.discPercent.value,
                              l.discAmount.value,
                              l.netAmount.value,
                              l.taxPercent.value,
                              l.taxAmount.value,
                              l.netTotal.value,
                              gstOnly(l.cgstPercent),
                              gstOnly(l.cgstAmount),
                              gstOnly(l.sgstPercent),
                              gstOnly(l.sgstAmount),
                              gstOnly(l.igstPercent),
                              gstOnly(l.igstAmount),
                              gstOnly(l.cessPercent),
                              gstOnly(l.cessAmount),
                              l.soldQty.value,
                              l.balanceQty.value,
                              gst ? QVariant(qint64(l.purchaseMainCode.value)) : QVariant(),
                              gst ? QVariant(qint64(l.purchaseMainName.value)) : QVariant(),
                              ctx.period,
                              l.batchPeriod.isEmpty() ? QVariant() : QVariant(Val(l.batchPeriod))};
    for (int i = 0; i < values.size(); ++i) q.bindValue(i, values.at(i));
}

// The stock of every line of the stored version `code` put back through the save's poster.
Failure reverseStock(const QSqlDatabase& db, stock::StockPoster& poster, qint64 period, const QString& code)
{
    db::Result r =
        db::exec(db, QStringLiteral("SELECT ItemCode, TotalQty FROM PurchaseReturnSub WHERE Code = ?"), {Val(code)});
    if (!r) return sqlFailure(r.error, QStringLiteral("reverseStock"));
    while (r.query.next()) {
        const double qty = r.query.value(1).toDouble();
        if (qty == 0) continue;
        const Failure f = poster.post(period, qint64(r.query.value(0).toDouble()), qty, false);
        if (f.failed()) return f;
    }
    return {};
}

// The header, then each line and at once its posting.
SaveResult writeVersion(const QSqlDatabase& db, stock::StockPoster& poster, const PurchaseReturn& ret, qint64 code,
                        const QVariant& name, const SaveContext& ctx)
{
    db::Result h = writeRow(db, kMain, kHeaderColumns, headerValues(ret.header, code, name, ctx));
    if (!h) return saveFailure(h.error.text());
    QSqlQuery q(db);
    if (!q.prepare(kInsertLine)) return saveFailure(q.lastError().text());
    for (const ReturnLine& l : ret.lines) {
        if (!l.isReturnLine()) continue;
        bindLine(q, l, code, name, ctx);
        if (!q.exec()) return saveFailure(q.lastError().text());
        if (l.totalQty.value != 0) {
            const Failure f = poster.post(stockPeriod(ctx), qint64(l.itemCode.value), l.totalQty.value, true);
            if (f.failed()) return saveFailure(f);
        }
        if (l.retQty.value != 0) {
            const Failure f = stock::takeFromBatch(db, batchOf(l), l.retQty.value);
            if (f.failed()) return saveFailure(f);
        }
    }
    return {};
}

SaveResult retireStoredVersion(const QSqlDatabase& db, stock::StockPoster& poster, const QString& code,
                               const SaveContext& ctx)
{
    if (const Failure f = reverseStock(db, poster, stockPeriod(ctx), code); f.failed()) return saveFailure(f);
    if (const Failure f = reversePurchaseQty(db, code); f.failed()) return saveFailure(f);
    const db::Result sub = retireLines(db, QStringLiteral("PurchaseReturnSub"), Val(code));
    if (!sub) return saveFailure(sub.error.text());
    return retireStoredHeader(db, kMain, Val(code), DocumentKind::Return, -1);
}

SaveResult saveOnce(const QSqlDatabase& db, PurchaseReturn ret, const SaveContext& ctx)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    QVariant name = Val(ret.header.name);
    stock::StockPoster poster(db);
    if (ctx.editing) {
        // Read inside the transaction: a version saved again meanwhile is not reversed twice.
        bool found = false;
        ReturnHeader stored;
        Failure failure;
        if (!readReturnHeader(db, ret.header.code, stored, found, &failure)) return saveFailure(failure);
        if (!found) return staleVersionRefusal(db, kMain, Val(ret.header.code), "return");
        name = Val(stored.name);
        if (SaveResult r = retireStoredVersion(db, poster, ret.header.code, ctx); stopped(r)) return r;
    }
    if (SaveResult r = checkBatches(db, ret.lines); stopped(r)) return r;
    const Fetched<qint64> next = getNextCode(db);
    if (!next.ok()) return saveFailure(next.failure.description);
    const qint64 code = next.value();
    if (!ctx.editing) {
        const Fetched<qint64> number = getNextName(db, ctx.period);
        if (!number.ok()) return saveFailure(number.failure.description);
        name = number.value();
    }
    if (SaveResult r = writeVersion(db, poster, ret, code, name, ctx); stopped(r)) return r;
    if (!tx.commit()) return saveFailure(tx.lastError().text());
    SaveResult result;
    result.ok = true;
    result.code = QString::number(code);
    result.number = QString::number(name.toLongLong());
    return result;
}

}  // namespace

Fetched<qint64> getNextCode(const QSqlDatabase& db) { return nextCode(db, kMain); }

Fetched<qint64> getNextName(const QSqlDatabase& db, const QString& period)
{
    return nextDocumentNumber(db, kMain, qint64(Val(period)));
}

Fetched<std::optional<PurchaseReturn>> loadPurchaseReturn(const QSqlDatabase& db, const QString& code)
{
    const QString key = code.trimmed();
    if (key.isEmpty()) return std::optional<PurchaseReturn>();
    PurchaseReturn ret;
    bool found = false;
    Failure failure;
    if (!readReturnHeader(db, key, ret.header, found, &failure) || !found) return {failure, std::nullopt};
    if (!readReturnLines(db, key, ret.lines, &failure)) return {failure, std::nullopt};
    return {failure, std::move(ret)};
}

Fetched<QString> walkPurchaseReturn(const QSqlDatabase& db, const QString& period, Walk step,
                                    const QString& shownName)
{
    return walkDocuments(db, kMain, period, step, shownName);
}

Fetched<QString> findPurchaseReturnByNumber(const QSqlDatabase& db, const QString& period, const QString& typed)
{
    return findDocumentByNumber(db, kMain, period, typed);
}

Fetched<QString> findPurchaseReturnByText(const QSqlDatabase& db, const QString& period, const QString& typed)
{
    return findDocumentByText(db, kMain, period, typed);
}

Fetched<std::optional<PurchaseReturn>> readPurchaseForReturn(const QSqlDatabase& db, const QString& period,
                                                             const QString& number)
{
    const auto typedNumber = strictNumber(number);
    if (!typedNumber) return std::optional<PurchaseReturn>();
    Failure failure;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code, %1 FROM PurchaseMain WHERE Name = ? AND IsInUse <> 0 "
                                           "AND ExhibitionCode <= ? ORDER BY ExhibitionCode DESC LIMIT 1")
                                .arg(kPartyAndAmounts),
                            {*typedNumber, Val(period)});
    if (failed(r, &failure, QStringLiteral("fillFromPurchase")) || !r.query.next()) return {failure, std::nullopt};
    PurchaseReturn ret;
    ReturnHeader& h = ret.header;
    const QVariant purchaseCode = r.query.value(0);
    readPartyAndAmounts(r.query, 1, h);
    h.purchaseMainName = number;
    db::Result lines = db::exec(
        db, kPurchaseLineSelect + QStringLiteral("WHERE s.Code = ? AND s.IsInUse <> 0 ORDER BY CAST(s.SlNo AS REAL), s.rowid"),
        {purchaseCode});
    if (failed(lines, &failure, QStringLiteral("fillFromPurchase"))) return {failure, std::nullopt};
    while (lines.query.next()) {
        ReturnLine l = purchaseLineRow(lines.query);
        // Filled by number, not picked: the purchase's version is not kept.
        l.purchaseMainCode = {};
        ret.lines.append(l);
    }
    return {failure, std::move(ret)};
}

Fetched<QVector<OpenPurchaseLine>> openPurchaseLines(const QSqlDatabase& db, const QString& itemCode)
{
    Failure failure;
    QVector<OpenPurchaseLine> out;
    if (itemCode.trimmed().isEmpty()) return out;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code, Name, SlNo, ItemCode, BalanceQty, Rate, SellingPrice "
                                           "FROM PurchaseSub WHERE ItemCode = ? AND IsInUse <> 0 AND BalanceQty > 0 "
                                           "ORDER BY CAST(SlNo AS REAL), rowid"),
                            {Val(itemCode)});
    if (failed(r, &failure, QStringLiteral("fillPurchaseList"))) return {failure, out};
    while (r.query.next()) {
        const QSqlQuery& q = r.query;
        out.append({readValueText(q.value(0)), readValueText(q.value(1)), readValueText(q.value(2)), readValueText(q.value(3)),
                    readValueText(q.value(4)), readValueText(q.value(5)), readValueText(q.value(6))});
    }
    return out;
}

Fetched<std::optional<ReturnLine>> readPurchaseLine(const QSqlDatabase& db, const QString& code, const QString& slNo,
                                                    const QString& itemCode)
{
    Failure failure;
    db::Result r = db::exec(db,
                            kPurchaseLineSelect + QStringLiteral("WHERE s.Code = ? AND s.SlNo = ? AND s.ItemCode = ? "
                                                                 "AND s.IsInUse <> 0 LIMIT 1"),
                            {Val(code), Val(slNo), Val(itemCode)});
    if (failed(r, &failure, QStringLiteral("msgPurchaseDetail_DblClick")) || !r.query.next())
        return {failure, std::nullopt};
    return std::optional(purchaseLineRow(r.query));
}

QString getPurchaseBalanceQty(const QSqlDatabase& db, const QString& period, const QString& name,
                              const QString& slNo, const QString& itemCode)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT BalanceQty FROM PurchaseSub WHERE Name = ? AND SlNo = ? "
                                           "AND ItemCode = ? AND ExhibitionCode = ? AND IsInUse <> 0 LIMIT 1"),
                            {Val(name), Val(slNo), Val(itemCode), Val(period)});
    if (!r || !r.query.next()) return QStringLiteral("0");
    return numberText(r.query.value(0).toDouble());
}

Fetched<std::optional<ReturnItem>> readItemByOwnCode(const QSqlDatabase& db, const QString& ownCode)
{
    return readItemWhere(db, QStringLiteral("i.ItemCode = ?"), ownCode);
}

Fetched<std::optional<ReturnItem>> readItem(const QSqlDatabase& db, const QString& code)
{
    return readItemWhere(db, QStringLiteral("i.Code = ?"), Val(code));
}

void applyTypedItem(ReturnLine& l, const ReturnItem& item)
{
    l.itemCode = CellNumber::fromText(item.code);
    l.description = item.name;
    l.unit = item.unit;
}

void applyListedItem(ReturnLine& l, const ReturnItem& item)
{
    l.itemCode = CellNumber::fromText(item.code);
    l.description = item.name;
    l.itemCodeText = item.itemCode;
    if (l.brandCode.isEmpty()) {
        l.brandCode = CellNumber::fromText(item.brandCode);
        l.brand = item.brand;
    }
    if (l.categoryCode.isEmpty()) {
        l.categoryCode = CellNumber::fromText(item.categoryCode);
        l.category = item.category;
    }
    l.modelNo = item.modelNo;
    l.unit = item.unit;
}

QString savedElsewhereText() { return ::savedElsewhereText(DocumentKind::Return); }

Reasons returnReasons(const ReturnHeader& h)
{
    Reasons reasons;
    const QString blankName = QStringLiteral("Customer Name cannot be blank");
    if (h.partyCode.isEmpty() && !h.isCash) reasons.append({RetBoxPartyName, blankName});
    if (h.partyName.isEmpty() && h.isCash) reasons.append({RetBoxPartyName, blankName});
    return reasons;
}

Failure reverseStock(const QSqlDatabase& db, const QString& period, const QString& code)
{
    stock::StockPoster poster(db);
    return reverseStock(db, poster, qint64(Val(period)), code);
}

Failure reversePurchaseQty(const QSqlDatabase& db, const QString& code)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT %1, %2, s.SlNo, s.ItemCode, s.PurchaseReturnQty "
                                           "FROM PurchaseReturnSub s JOIN PurchaseReturnMain h ON h.Code = s.Code "
                                           "WHERE s.Code = ? AND s.IsInUse <> 0 ORDER BY CAST(s.SlNo AS REAL), s.rowid")
                                .arg(kBatchPeriod, kLinePurchaseName),
                            {Val(code)});
    if (!r) return sqlFailure(r.error, QStringLiteral("reversePurchaseQty"));
    // Each line's Ret. Qty goes back to exactly the batch it took from.
    QVector<stock::fifo::Batch> taken;
    QVector<qint64> items;
    while (r.query.next()) {
        const QSqlQuery& q = r.query;
        taken.push_back({q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(),
                         q.value(4).toDouble()});
        items.push_back(q.value(3).toLongLong());
    }
    for (const stock::fifo::Pick& p : stock::fifo::giveBackAll(taken).picks) {
        const stock::fifo::Batch& b = taken.at(p.index);
        const Failure f = stock::giveBackToBatch(db, {b.period, b.name, b.slNo, items.at(p.index)}, p.qty);
        if (f.failed()) return f;
    }
    return {};
}

SaveResult savePurchaseReturn(const QSqlDatabase& db, const PurchaseReturn& ret, const SaveContext& ctx)
{
    PurchaseReturn prepared = ret;
    // A plain return's lines name their purchase through the header.
    if (ctx.kind == ReturnKind::Plain)
        for (ReturnLine& l : prepared.lines) l.purchaseMainName = CellNumber::plain(Val(prepared.header.purchaseMainName));
    recomputeReturnLines(prepared.lines);
    applyReturnTotals(prepared.header, prepared.lines);
    const Reasons reasons = returnReasons(prepared.header);
    if (!reasons.isEmpty()) {
        SaveResult r;
        r.reasons = reasons;
        return r;
    }
    return rerunWhileBusy([&] { return saveOnce(db, prepared, ctx); });
}

}  // namespace purchasereturns
