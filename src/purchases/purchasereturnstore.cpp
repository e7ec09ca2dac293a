/*
 * Reads, finds and saves purchase returns, and fills return lines from stored purchase lines. A
 * save prepares a copy, recomputes it and checks it, then saveOnce does the writing in one
 * transaction. On an edit, the stored version first gives back its stock and batch quantities and
 * has its lines retired; the new lines are then checked against the restored balances and written
 * under a new version. Two tallies move with each line: the item's stock by the total quantity and
 * the purchase batch by the returned quantity, so taking and giving back must use the same
 * figures.
 */
#include "purchases/purchasereturnstore.h"

#include "core/db.h"
#include "core/text.h"
#include "masters/itemstore.h"
#include "purchases/boundcolumns.h"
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

// True means the caller must stop. `failure` may be null, in which case the error is only
// signalled and its text is dropped.
bool failed(const db::Result& r, Failure* failure, const QString& procedure)
{
    if (r) return false;
    if (failure) *failure = sqlFailure(r.error, procedure);
    return true;
}

// ---- Purchase lines as return rows

// A purchase line (PurchaseSub) as the return row it fills, but for the GST split; only
// ever read. Its balance is what the row may return.
constexpr BoundColumn<ReturnLine> kPurchaseLineAsReturn[] = {
    bindCell::number<&ReturnLine::purchaseQty>("Qty"),
    bindCell::number<&ReturnLine::qtyInHand>("BalanceQty"),
    bind::valueText<&ReturnLine::modelNo>("ModelNo"),
    bind::valueText<&ReturnLine::serialNo>("ItemSerialNo"),
    bindCell::number<&ReturnLine::rate>("Rate"),
    bindCell::number<&ReturnLine::sp>("SellingPrice"),
    bindCell::number<&ReturnLine::freeQty>("FreeQty"),
    bindCell::number<&ReturnLine::discPercent>("DiscountPercent"),
    bindCell::key<&ReturnLine::brandCode>("BrandCode"),
    bindCell::key<&ReturnLine::categoryCode>("CategoryCode"),
    bindCell::key<&ReturnLine::itemCode>("ItemCode"),
    bindCell::number<&ReturnLine::taxPercent>("VATPercent"),
    bindCell::number<&ReturnLine::soldQty>("SoldQty"),
    bindCell::key<&ReturnLine::slNo>("SlNo"),
    bindCell::number<&ReturnLine::purchaseMainName>("Name"),
    bindCell::number<&ReturnLine::purchaseMainCode>("Code"),
    bind::valueText<&ReturnLine::batchPeriod>("ExhibitionCode"),
};

// The purchase line's columns a return row is filled from, with the names beside them.
const QString kPurchaseLineSelect = QStringLiteral("SELECT %1 FROM PurchaseSub s %2")
                                        .arg(lineSelectList<ReturnLine>(kPurchaseLineAsReturn), kShownNamesJoin);

ReturnLine purchaseLineRow(const QSqlQuery& q)
{
    ReturnLine l;
    readLine(kPurchaseLineAsReturn, q, l, 0);
    // The bound columns read BalanceQty into qtyInHand only, so the hidden balance column gets the
    // same figure here.
    l.balanceQty = l.qtyInHand;
    // Nothing is returned until a quantity is typed, so nothing leaves stock either.
    l.retQty = CellNumber::fixed(0);
    // Free Qty already holds the purchase's free goods at this point, so the total is set to 0
    // directly, in line with returnTotalQty, which gives 0 while Ret. Qty is 0.
    l.totalQty = CellNumber::plain(0);
    // The purchase's own amounts are not carried over; they start as a written 0.00 and are worked
    // out once a quantity is typed.
    for (CellNumber* n : {&l.amount, &l.discAmount, &l.netAmount, &l.taxAmount, &l.netTotal})
        *n = CellNumber::fixed(0);
    return l;
}

// ---- The stored return

// PurchaseReturnMain but for the party and the amounts. Code and Name are the
// version's; the save writes PurchaseMainName (none for a GST return taken against no
// single purchase).
constexpr BoundColumn<ReturnHeader> kReturnHeaderColumns[] = {
    bind::readOnly(bind::valueText<&ReturnHeader::code>("Code")),
    bind::readOnly(bind::valueText<&ReturnHeader::name>("Name")),
    bind::typedDate<&ReturnHeader::date>("Date"),
    bind::readOnly(bind::valueText<&ReturnHeader::purchaseMainName>("PurchaseMainName")),
};

// The party and the amounts, as a return header and a purchase header both hold them.
constexpr BoundColumn<ReturnHeader> kPartyAndAmounts[] = {
    bind::valueText<&ReturnHeader::partyCode>("Partycode"),
    bind::number<&ReturnHeader::totalAmount>("TotalAmount"),
    bind::number<&ReturnHeader::concessionAmount>("ConcessionAmount"),
    bind::number<&ReturnHeader::concessionPercent>("ConcessionPercent"),
    bind::number<&ReturnHeader::netAmount>("NetAmount"),
    bind::flag<&ReturnHeader::isCash>("IsCash"),
    bind::flag<&ReturnHeader::isCashFromParty>("IsCashFromParty"),
    bind::valueText<&ReturnHeader::partyName>("PartyName"),
    bind::valueText<&ReturnHeader::address1>("Address1"),
    bind::valueText<&ReturnHeader::address2>("Address2"),
    bind::valueText<&ReturnHeader::address3>("Address3"),
    bind::valueText<&ReturnHeader::purchaseBillNo>("PurchaseBillNo"),
    bind::typedDate<&ReturnHeader::purchaseDate>("PurchaseDate"),
    bind::number<&ReturnHeader::otherExpenses>("OtherExpenses"),
};

// Has three outcomes: false with `failure` filled when the query fails, true with `found` false
// when no version in use has this code, and true with `found` true when `h` is filled. Callers
// must test `found` apart from the result.
bool readReturnHeader(const QSqlDatabase& db, const QString& code, ReturnHeader& h, bool& found, Failure* failure)
{
    static const QString select =
        QStringLiteral("SELECT %1, %2 FROM PurchaseReturnMain WHERE Code = ? AND IsInUse <> 0 LIMIT 1")
            .arg(selectList(kReturnHeaderColumns), selectList(kPartyAndAmounts));
    db::Result r = db::exec(db, select, {Val(code)});
    if (failed(r, failure, QStringLiteral("getDetail"))) return false;
    found = r.query.next();
    if (!found) return true;
    readColumns(kReturnHeaderColumns, r.query, h);
    // The second group of columns follows the first in the same row, so reading starts after as
    // many columns as the first group selected. The order of the two lists in the select must
    // match the order of these two reads.
    readColumns(kPartyAndAmounts, r.query, h, selectedCount(kReturnHeaderColumns));
    return true;
}

// A stored line's batch period: that of its purchase line, or the return's own for a
// line saved before the period was kept.
const QString kBatchPeriod = QStringLiteral("COALESCE(s.PurchaseSubExhibitionCode, s.ExhibitionCode)");
// A line's purchase number: its own (GST), or the header's for a plain return, whose
// lines all draw on the one purchase it was taken against.
const QString kLinePurchaseName = QStringLiteral("COALESCE(s.PurchaseMainName, h.PurchaseMainName)");

// PurchaseReturnSub but for the GST split (kGstSplitColumns) and the purchase named.
// The save writes PurchaseMainCode (and PurchaseMainName) only for a GST return.
constexpr BoundColumn<ReturnLine> kReturnLineColumns[] = {
    bindCell::key<&ReturnLine::slNo>("SlNo"),
    bindCell::key<&ReturnLine::itemCode>("ItemCode"),
    bindCell::key<&ReturnLine::brandCode>("BrandCode"),
    bindCell::key<&ReturnLine::categoryCode>("CategoryCode"),
    bind::valueText<&ReturnLine::modelNo>("ModelNo"),
    bind::valueText<&ReturnLine::serialNo>("ItemSerialNo"),
    bindCell::number<&ReturnLine::purchaseQty>("PurchaseQty"),
    bindCell::number<&ReturnLine::retQty>("PurchaseReturnQty"),
    bindCell::number<&ReturnLine::freeQty>("FreeQty"),
    bindCell::number<&ReturnLine::totalQty>("TotalQty"),
    bindCell::number<&ReturnLine::rate>("Rate"),
    bindCell::number<&ReturnLine::sp>("SellingPrice"),
    bindCell::number<&ReturnLine::amount>("Amount"),
    bindCell::number<&ReturnLine::discPercent>("DiscountPercent"),
    bindCell::number<&ReturnLine::discAmount>("DiscountAmount"),
    bindCell::number<&ReturnLine::netAmount>("NetTotal"),
    bindCell::number<&ReturnLine::taxPercent>("VATPercent"),
    bindCell::number<&ReturnLine::taxAmount>("VATAmount"),
    bindCell::number<&ReturnLine::netTotal>("NetAmountAfterVAT"),
    bindCell::number<&ReturnLine::soldQty>("SoldQty"),
    bindCell::number<&ReturnLine::balanceQty>("BalanceQty"),
    bind::readOnly(bindCell::key<&ReturnLine::purchaseMainCode>("PurchaseMainCode")),
};

// Reads the lines in two passes. The first fills them from the stored rows; the second sets Qty In
// Hand, which needs the complete list because lines of one batch count each other's quantities.
bool readReturnLines(const QSqlDatabase& db, const QString& code, QVector<ReturnLine>& lines, Failure* failure)
{
    // The first four result columns are the purchase number, the batch period, the item code text
    // and the batch's present balance; the bound columns start at 4. The balance subquery finds
    // the batch by number, serial number, item and period together.
    static const QString select =
        QStringLiteral(
            "SELECT %2, %1, i.ItemCode, "
            "(SELECT p.BalanceQty FROM PurchaseSub p WHERE p.Name = %2 AND p.SlNo = s.SlNo "
            " AND p.ItemCode = s.ItemCode AND p.ExhibitionCode = %1 AND p.IsInUse <> 0 LIMIT 1), %3 "
            "FROM PurchaseReturnSub s JOIN PurchaseReturnMain h ON h.Code = s.Code %4"
            "WHERE s.Code = ? AND s.IsInUse <> 0 ORDER BY CAST(s.SlNo AS REAL), s.rowid")
            .arg(kBatchPeriod, kLinePurchaseName, lineSelectList<ReturnLine>(kReturnLineColumns), kShownNamesJoin);
    db::Result r = db::exec(db, select, {Val(code)});
    if (failed(r, failure, QStringLiteral("getDetail"))) return false;
    // Runs parallel to `lines`: entry i is the balance belonging to line i, so both must be
    // appended in the same turn of the loop.
    QVector<double> balances;
    while (r.query.next()) {
        const QSqlQuery& q = r.query;
        ReturnLine l;
        l.purchaseMainName = storedCell(q.value(0));
        l.batchPeriod = readValueText(q.value(1));
        l.itemCodeText = readValueText(q.value(2));
        balances.append(q.value(3).toDouble());
        readLine(kReturnLineColumns, q, l, 4);
        lines.append(l);
    }
    // The most a line may return on modification: what its batch holds now plus what
    // this return's lines of that batch took from it.
    for (int i = 0; i < lines.size(); ++i) {
        // If the batch holds 4 now and two lines here returned 3 and 2 from it, both show 4 + 3 +
        // 2 = 9. boundReturnQty takes the other row off again, so the first line may go up to 9 -
        // 2 = 7.
        double inHand = balances.at(i) + lines.at(i).retQty.value;
        // With no batch there is no balance to add, so the line may keep the quantity it was
        // stored with but not raise it.
        if (!lines.at(i).hasBatch()) inHand = lines.at(i).retQty.value;
        else inHand += takenByOtherRows(lines, i);
        lines[i].qtyInHand = CellNumber::plain(inHand);
    }
    return true;
}

// `where` goes into the SQL as text and must hold exactly one placeholder, which `key` fills.
// Values belong in `key`, not in `where`.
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
    // A failed query fills `failure`; a query without a row leaves it empty. The caller gets no
    // item in both cases and tells them apart by the failure.
    if (failed(r, &failure, QStringLiteral("searchInConnection")) || !r.query.next()) return {failure, std::nullopt};
    const QSqlQuery& q = r.query;
    ReturnItem item;
    // The pointers stand in the order of the first nine selected columns, and IsService is read
    // after them at index 9. A column added to the select must be added in the same place here.
    QString* texts[] = {&item.code, &item.name, &item.itemCode, &item.brandCode, &item.brand,
                        &item.categoryCode, &item.category, &item.modelNo, &item.unit};
    int column = 0;
    for (QString* t : texts) *t = readValueText(q.value(column++));
    item.isService = q.value(9).toDouble() != 0;
    // A row whose code is blank is reported as no item rather than as an item without a key.
    if (item.code.trimmed().isEmpty()) return std::optional<ReturnItem>();
    return std::optional(item);
}

// ---- Saving

// The save refused on a line's Ret. Qty.
SaveResult refusedRetQty(const QString& text, int line)
{
    // `line` is the index into the return's lines, counted from 0; with the column it points the
    // reason at one grid cell.
    return SaveResult{.reasons = {Reason{-1, text, line, col(ReturnCol::RetQty)}}};
}

// All four parts are needed to name a batch. The period is that of the purchase and not of the
// return, because a return may draw on a purchase of an earlier period.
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
            return refusedRetQty(QStringLiteral("Ret. Qty cannot be less than 0"), i);
        // A line returning nothing needs no batch, so it passes even when none was chosen.
        if (l.retQty.value == 0) continue;
        // Stays 0 when the line has no batch or its purchase line is not found, so a quantity
        // there is refused below.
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
        // Only earlier rows are counted, so the refusal lands on the row that first exceeds the
        // balance. With 5 in the batch and rows of 3 and 4, the first passes; the second makes 7
        // and is refused with "Qty In Hand is 2".
        double before = 0;
        for (int j = 0; j < i; ++j)
            if (lines.at(j).isReturnLine() && lines.at(j).sameBatch(l)) before += lines.at(j).retQty.value;
        // The small margin absorbs binary rounding: 0.1 + 0.2 comes out slightly above 0.3 in a
        // double and would otherwise be refused against a balance of 0.3.
        if (before + l.retQty.value > balance + 1e-9)
            return refusedRetQty(QStringLiteral("Qty In Hand is ") + numberText(std::max(0.0, balance - before)), i);
    }
    return {};
}

// The header's own column (the purchase returned against), then the bound ones.
const QStringList kHeaderColumns =
    QStringList{"PurchaseMainName"} + columnNames(kReturnHeaderColumns) + columnNames(kPartyAndAmounts);

// The values must follow the order of kHeaderColumns: the purchase number first, then the two
// bound groups.
QVariantList headerValues(const ReturnHeader& h, const SaveContext& ctx)
{
    const bool noPurchase = ctx.kind == ReturnKind::GST && ctx.withoutPurchaseNo;
    // NULL stands for no purchase, both for a GST return saved without a purchase number and for a
    // blank one. Writing 0 instead would look like a purchase numbered 0 to the COALESCE that
    // reads a line's purchase.
    const QVariant purchaseName =
        noPurchase || h.purchaseMainName.trimmed().isEmpty() ? QVariant() : QVariant(Val(h.purchaseMainName));
    return QVariantList{purchaseName} + columnValues(kReturnHeaderColumns, h) + columnValues(kPartyAndAmounts, h);
}

// A line's own columns (its version, period, batch period and the purchase it names) and
// its GST split, before the bound ones.
const QStringList kLineLead = QStringList{"Code", "Name", "IsInUse", "ExhibitionCode", "PurchaseSubExhibitionCode",
                                          "PurchaseMainCode", "PurchaseMainName"} +
                              columnNames(kGstSplitColumns<ReturnLine>);
// A plain return has no GST split: its columns hold NULL.
const QVariantList kNoGstSplit(std::size(kGstSplitColumns<ReturnLine>), QVariant());

// The values follow kLineLead one for one, the GST split last. Changing one list without the other
// would put values under the wrong column names.
QVariantList lineLead(const ReturnLine& l, const VersionSlot& slot, const SaveContext& ctx)
{
    const bool gst = ctx.kind == ReturnKind::GST;
    // An empty batch period is stored as NULL so that kBatchPeriod falls back to the return's own
    // period. A plain return leaves the purchase code and number NULL in the same way, and
    // kLinePurchaseName then takes the number from the header.
    QVariantList values{slot.code,
                        slot.number,
                        1,
                        ctx.period,
                        l.batchPeriod.isEmpty() ? QVariant() : QVariant(Val(l.batchPeriod)),
                        gst ? QVariant(qint64(l.purchaseMainCode.value)) : QVariant(),
                        gst ? QVariant(qint64(l.purchaseMainName.value)) : QVariant()};
    // Both branches add the same number of values, so plain and GST lines fit one column list.
    if (gst) appendColumnValues(values, kGstSplitColumns<ReturnLine>, l);
    else values += kNoGstSplit;
    return values;
}

// The stock of every line of the stored version `code` put back through the save's poster.
Failure reverseStock(const QSqlDatabase& db, stock::StockPoster& poster, qint64 period, const QString& code)
{
    // Takes the caller's poster, so that within a save the reversal and the new postings go
    // through the same object.
    return stock::reverseStock(db, poster, stock::LineTable::PurchaseReturns, Val(code), period,
                               QStringLiteral("reverseStock"));
}

// The header, then each line and at once its posting.
SaveResult writeVersion(const QSqlDatabase& db, stock::StockPoster& poster, const PurchaseReturn& ret,
                        const VersionSlot& slot, const SaveContext& ctx)
{
    // The header is written before the lines, and a refusal or failure here ends the save before a
    // line or a stock posting is made.
    if (SaveResult r =
            writeVersionHeader(db, kMain, slot, {ctx.period, ctx.userCode}, kHeaderColumns, headerValues(ret.header, ctx));
        stopped(r))
        return r;
    // A grid row that is not a return line gives no values, which marks it as one to leave out.
    const auto lead = [&](const ReturnLine& l, qsizetype) -> std::optional<QVariantList> {
        if (!l.isReturnLine()) return std::nullopt;
        return lineLead(l, slot, ctx);
    };
    const auto post = [&](const ReturnLine& l, qsizetype) -> SaveResult {
        // Stock falls by the returned and free goods together, the batch by the returned quantity
        // alone: with Ret. Qty 5 and Free Qty 1, stock moves by 6 and the batch by 5. checkBatches
        // and reversePurchaseQty count Ret. Qty too, so the batch balance comes back exactly when
        // the return is edited.
        if (l.totalQty.value != 0) {
            const Failure f = poster.post(stockPeriod(ctx), qint64(l.itemCode.value), l.totalQty.value, true);
            if (f.failed()) return saveFailure(f);
        }
        if (l.retQty.value != 0) {
            const Failure f = stock::takeFromBatch(db, batchOf(l), l.retQty.value);
            if (f.failed()) return saveFailure(f);
        }
        return {};
    };
    return writeVersionLines(db, QStringLiteral("PurchaseReturnSub"), kLineLead, kReturnLineColumns, ret.lines, lead,
                             post);
}

// Makes one complete attempt at the save. It takes the return by value and opens its own
// transaction, so a repeated attempt starts from the same prepared data. The steps depend on their
// order: give back, retire, check, take a version, write, commit.
SaveResult saveOnce(const QSqlDatabase& db, PurchaseReturn ret, const SaveContext& ctx)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    stock::StockPoster poster(db);
    if (ctx.editing) {
        // Read inside the transaction: a version saved again meanwhile is not reversed twice.
        bool found = false;
        // What is read into `stored` is not used further; the read only settles whether the
        // version being edited is still in use.
        ReturnHeader stored;
        Failure failure;
        if (!readReturnHeader(db, ret.header.code, stored, found, &failure)) return saveFailure(failure);
        // The version shown on screen was replaced or retired in the meantime, so the save is
        // refused before a quantity is given back.
        if (!found) return staleVersionRefusal(db, kMain, Val(ret.header.code), DocumentKind::Return);
        // Its stock and batches given back and its lines retired; takeVersion retires its header.
        if (const Failure f = reverseStock(db, poster, stockPeriod(ctx), ret.header.code); f.failed())
            return saveFailure(f);
        // Must run before the lines are retired, because its query reads only lines still in use;
        // after retireLines it would find none and the batches would stay reduced.
        if (const Failure f = reversePurchaseQty(db, ret.header.code); f.failed()) return saveFailure(f);
        if (const db::Result sub = retireLines(db, QStringLiteral("PurchaseReturnSub"), Val(ret.header.code)); !sub)
            return saveFailure(sub.error.text());
    }
    // Balances are compared only now, when the old version's quantities are back. With 0 left in a
    // batch and 5 returned by the stored version, saving 5 again is accepted; checked earlier, it
    // would be refused.
    if (SaveResult r = checkBatches(db, ret.lines); stopped(r)) return r;
    // An edit hands over the code it replaces; a new return hands over an empty one.
    const VersionSlot slot = takeVersion(db, VersionToSave{.table = kMain,
                                                           .shownCode = ctx.editing ? ret.header.code : QString(),
                                                           .keptNumber = std::nullopt,
                                                           .numberPeriod = stockPeriod(ctx),
                                                           .kind = DocumentKind::Return});
    if (!slot.ok) return slot.refusal;
    if (SaveResult r = writeVersion(db, poster, ret, slot, ctx); stopped(r)) return r;
    // Only this last step commits; each return above leaves the function before it.
    return commitVersion(tx, slot);
}

}  // namespace

Fetched<qint64> getNextCode(const QSqlDatabase& db) { return nextCode(db, kMain); }

// Numbers are looked up within one period, unlike getNextCode, which takes no period.
Fetched<qint64> getNextName(const QSqlDatabase& db, const QString& period)
{
    return nextDocumentNumber(db, kMain, qint64(Val(period)));
}

// Gives an empty result without a failure for a blank code and for a code not in use; a failure is
// set only when a query fails.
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

// Builds a new, unsaved return from a purchase number: party and amounts in the header, and each
// purchase line as a row returning nothing yet. The purchase's totals stand in the header only
// until applyReturnTotals replaces them from the lines.
Fetched<std::optional<PurchaseReturn>> readPurchaseForReturn(const QSqlDatabase& db, const QString& period,
                                                             const QString& number)
{
    // Text that is not a number gives no purchase and no failure, and the database is not asked.
    const std::optional<double> purchaseNumber = typedNumber(number);
    if (!purchaseNumber) return std::optional<PurchaseReturn>();
    Failure failure;
    // The same number can occur in several periods, so the latest one not after the return's
    // period wins. If number 12 exists in periods 3 and 5, a return in period 4 gets the one of
    // period 3.
    static const QString select =
        QStringLiteral("SELECT Code, %1 FROM PurchaseMain WHERE Name = ? AND IsInUse <> 0 "
                       "AND ExhibitionCode <= ? ORDER BY ExhibitionCode DESC LIMIT 1")
            .arg(selectList(kPartyAndAmounts));
    db::Result r = db::exec(db, select, {*purchaseNumber, Val(period)});
    if (failed(r, &failure, QStringLiteral("fillFromPurchase")) || !r.query.next()) return {failure, std::nullopt};
    PurchaseReturn ret;
    ReturnHeader& h = ret.header;
    const QVariant purchaseCode = r.query.value(0);
    // Column 0 is the purchase's code, so the bound columns start at 1.
    readColumns(kPartyAndAmounts, r.query, h, 1);
    h.purchaseMainName = number;
    // Lines are fetched by the code of the purchase found above and not by its number, which keeps
    // lines of other periods with the same number out.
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
    // The picker shows each column as stored; nothing is written from it.
    static constexpr BoundColumn<OpenPurchaseLine> kColumns[] = {
        bind::readOnly(bind::valueText<&OpenPurchaseLine::code>("Code")),
        bind::readOnly(bind::valueText<&OpenPurchaseLine::name>("Name")),
        bind::readOnly(bind::valueText<&OpenPurchaseLine::slNo>("SlNo")),
        bind::readOnly(bind::valueText<&OpenPurchaseLine::itemCode>("ItemCode")),
        bind::readOnly(bind::valueText<&OpenPurchaseLine::balanceQty>("BalanceQty")),
        bind::readOnly(bind::valueText<&OpenPurchaseLine::rate>("Rate")),
        bind::readOnly(bind::valueText<&OpenPurchaseLine::sellingPrice>("SellingPrice")),
    };
    // Only lines with something left to return are offered, and lines from all periods are listed
    // together, by serial number and then by row order.
    static const QString select =
        QStringLiteral("SELECT %1 FROM PurchaseSub WHERE ItemCode = ? AND IsInUse <> 0 AND BalanceQty > 0 "
                       "ORDER BY CAST(SlNo AS REAL), rowid")
            .arg(selectList(kColumns));
    Failure failure;
    QVector<OpenPurchaseLine> out;
    // A blank item code ends here with an empty list; it would otherwise be turned into a number
    // and searched for.
    if (itemCode.trimmed().isEmpty()) return out;
    db::Result r = db::exec(db, select, {Val(itemCode)});
    if (failed(r, &failure, QStringLiteral("fillPurchaseList"))) return {failure, out};
    while (r.query.next()) readColumns(kColumns, r.query, out.emplace_back());
    return out;
}

// Fills one row from a picked purchase line. Unlike readPurchaseForReturn it keeps the purchase's
// code in purchaseMainCode, which a GST save then stores with the line.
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

// Gives "0" both when the line is not found and when the query fails, so the result always is a
// number that can be shown, but it does not tell the two cases apart.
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

// Searches by the item code text and binds it as typed, while readItem below searches by the
// master record's key and turns its argument into a number first.
Fetched<std::optional<ReturnItem>> readItemByOwnCode(const QSqlDatabase& db, const QString& ownCode)
{
    return readItemWhere(db, QStringLiteral("i.ItemCode = ?"), ownCode);
}

Fetched<std::optional<ReturnItem>> readItem(const QSqlDatabase& db, const QString& code)
{
    return readItemWhere(db, QStringLiteral("i.Code = ?"), Val(code));
}

// Sets only the key, the description and the unit; brand, category and model number stay as the
// row has them. The amounts are not recomputed here.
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
    // A brand already on the row is kept and one is filled in only where none is set; the category
    // follows the same rule. Code and name are set together so that they cannot come to name
    // different brands. The model number and unit further down are overwritten regardless.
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


// A credit return needs a party code, a cash return only a name. The two tests exclude each other
// through isCash, so at most one reason comes back, and both point at the same box.
Reasons returnReasons(const ReturnHeader& h)
{
    Reasons reasons;
    const QString blankName = QStringLiteral("Customer Name cannot be blank");
    if (h.partyCode.isEmpty() && !h.isCash) reasons.append({RetBoxPartyName, blankName});
    if (h.partyName.isEmpty() && h.isCash) reasons.append({RetBoxPartyName, blankName});
    return reasons;
}

// Uses a poster of its own and opens no transaction, so a caller that combines it with other
// writes must provide one. The added poster argument selects the file's inner overload.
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
    QVector<stock::TakenBatch> taken;
    // The rows are copied out before the batches are updated, so the select is read to its end
    // before PurchaseSub changes.
    while (r.query.next()) {
        const QSqlQuery& q = r.query;
        // The values follow the select: period, purchase number, serial number, item, quantity.
        // The first four are the same key that batchOf builds when the quantity is taken.
        taken.push_back({q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(),
                         q.value(3).toLongLong(), q.value(4).toDouble()});
    }
    return stock::giveBackAllocations(db, taken);
}

namespace {

// A line drawn from a purchase from another state is inter-state: its item must not lack
// IGST. Each purchase is read once.
Fetched<Reasons> interStateReasons(const QSqlDatabase& db, const QVector<ReturnLine>& lines)
{
    // The key holds the period as well as the number, since a number alone can belong to purchases
    // of different periods.
    QHash<QPair<QString, double>, bool> fromOtherState;
    // Has the same size as `lines`, and a line is copied to its own index, so a reason raised for
    // entry i points at row i of the grid. Entries not filled below stay default lines.
    QVector<ReturnLine> interState(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const ReturnLine& l = lines.at(i);
        if (!l.isReturnLine() || !l.hasBatch()) continue;
        const QPair<QString, double> purchase{l.batchPeriod, l.purchaseMainName.value};
        if (!fromOtherState.contains(purchase)) {
            db::Result r = db::exec(db,
                                    QStringLiteral("SELECT IsFromOtherState FROM PurchaseMain WHERE Name = ? AND "
                                                   "ExhibitionCode = ? AND IsInUse <> 0 LIMIT 1"),
                                    {purchase.second, Val(purchase.first)});
            if (!r) return fetchFailed<Reasons>(sqlFailure(r.error, QStringLiteral("cmdSave_Click")));
            // A purchase that is not found is remembered as not being from another state, so its
            // lines raise no reason.
            fromOtherState.insert(purchase, r.query.next() && r.query.value(0).toBool());
        }
        if (fromOtherState.value(purchase)) interState[i] = l;
    }
    return items::missingIgstReasons(db, items::interStateLines(interState, col(ReturnCol::ItemCodeText),
                                                                [](const ReturnLine& l) { return l.itemCode.value; }));
}

}  // namespace

// Works on a copy, so the caller's return stays as it was even after a successful save. Lines are
// recomputed before the header totals, and both before the checks, so what is stored does not
// depend on amounts shown earlier.
SaveResult savePurchaseReturn(const QSqlDatabase& db, const PurchaseReturn& ret, const SaveContext& ctx)
{
    PurchaseReturn prepared = ret;
    // A plain return's lines name their purchase through the header, and charge their one
    // VAT rate: the split a line took from a GST purchase is not stored with it.
    if (ctx.kind == ReturnKind::Plain)
        for (ReturnLine& l : prepared.lines) {
            // checkBatches and takeFromBatch find the batch through the line's own purchase
            // number, so it has to be set from the header before saveOnce runs.
            l.purchaseMainName = CellNumber::plain(Val(prepared.header.purchaseMainName));
            l.cgstPercent = l.sgstPercent = l.igstPercent = l.cessPercent = {};
        }
    // Runs after the split percentages are cleared, so the split amounts are worked out afresh and
    // do not keep the values of the GST purchase.
    recomputeReturnLines(prepared.lines);
    applyReturnTotals(prepared.header, prepared.lines);
    Reasons reasons = returnReasons(prepared.header);
    // The database is asked about IGST only when the header has passed; a failed lookup ends the
    // save as a failure instead of counting as no reason.
    if (reasons.isEmpty() && ctx.kind == ReturnKind::GST) {
        const Fetched<Reasons> igst = interStateReasons(db, prepared.lines);
        if (!igst.ok()) return saveFailure(igst.failure);
        reasons += igst.value();
    }
    // Each call hands saveOnce a fresh copy of `prepared`, so nothing carries over from one
    // attempt to the next.
    return refusedOr(reasons, [&] { return rerunWhileBusy([&] { return saveOnce(db, prepared, ctx); }); });
}

}  // namespace purchasereturns
