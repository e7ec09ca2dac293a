/*
 * Stores a purchase bill as a new version. The checks that need no stored version run first; a
 * recomputed copy of the bill then goes through one transaction, which is run again while the data
 * file is busy. For an edit that transaction reads the stored lines, checks the header, carries
 * the sold quantities over, takes the old stock back and retires the old rows before the new ones
 * are written. The order matters: the sold quantities decide both whether the edit is allowed and
 * which balance each new line gets. One stock poster serves the reversal and the new postings.
 */
#include "purchases/purchasesave.h"

#include "core/db.h"
#include "core/gstsplit.h"
#include "core/money.h"
#include "core/quantitycheck.h"
#include "core/text.h"
#include "masters/itemstore.h"
#include "purchases/boundcolumns.h"
#include "purchases/purchasecalc.h"
#include "purchases/storedvalues.h"
#include "stock/stockposting.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

namespace purchases {

namespace {

const QString kMain = QStringLiteral("PurchaseMain");

// The working period as the stock rows hold it: read from its text once per save.
qint64 stockPeriod(const SaveContext& ctx) { return qint64(Val(ctx.period)); }

// A line of the stored version, as the transaction reads it again.
struct StoredLine {
    // Compared with the edited row's item, to tell whether a serial still stands for the same
    // goods.
    qint64 itemCode = 0;
    double totalQty = 0;
    double soldQty = 0;
};

// The save refused on a line's cell, or (no line) on none.
SaveResult refused(const QString& text, int line = -1, PurchaseCol column = PurchaseCol::SN)
{
    // The leading -1 stands where a header check puts its box, so this reason points at a grid
    // cell or at nothing.
    return SaveResult{.reasons = {Reason{-1, text, line, line < 0 ? -1 : col(column)}}};
}

// The stored version's lines by serial. False with `error` when the read fails; `found`
// false when the version is not in use any more.
bool readStoredVersion(const QSqlDatabase& db, const QString& code, QHash<qint64, StoredLine>& lines, bool& found,
                       QSqlError& error)
{
    // The header is asked for separately, so that an in-use version without lines (found, empty
    // hash) is told apart from one that is no longer in use.
    db::Result h = db::exec(db, QStringLiteral("SELECT 1 FROM PurchaseMain WHERE Code = ? AND IsInUse <> 0"),
                            {Val(code)});
    if (!h) {
        error = h.error;
        return false;
    }
    found = h.query.next();
    // Still a successful read: the caller answers it with the stale version refusal, not with an
    // error.
    if (!found) return true;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT SlNo, ItemCode, TotalQty, SoldQty FROM PurchaseSub "
                                           "WHERE Code = ? AND IsInUse <> 0"),
                            {Val(code)});
    if (!r) {
        error = r.error;
        return false;
    }
    // The item code is narrowed to a whole number here as the edited row's is later, so the two
    // compare exactly. If a serial came twice, the row read last would stand.
    while (r.query.next())
        lines.insert(r.query.value(0).toLongLong(),
                     {qint64(r.query.value(1).toDouble()), r.query.value(2).toDouble(), r.query.value(3).toDouble()});
    return true;
}

// Carries each stored line's sold quantity, read now, into its successor; refuses a
// quantity below it, and a sold line that is gone or carries another item.
SaveResult carrySoldQuantities(QVector<PurchaseLine>& lines, const QHash<qint64, StoredLine>& stored)
{
    // Serials whose stored line lives on in the edited bill with the same item.
    QSet<qint64> kept;
    for (int i = 0; i < lines.size(); ++i) {
        PurchaseLine& l = lines[i];
        if (!l.isBillLine()) continue;
        const qint64 slNo = qint64(l.slNo.value);
        // A row without a serial is new and matches no stored line, so it starts with nothing
        // sold.
        const auto it = slNo > 0 ? stored.constFind(slNo) : stored.constEnd();
        double sold = 0;
        // A changed item counts as removing the old line. If serial 3 held item 12 with 4 sold and
        // the row now has item 15, the row gets sold 0, serial 3 stays out of the kept set, and
        // the loop below refuses the save.
        if (it != stored.constEnd() && it->itemCode == qint64(l.itemCode.value)) {
            sold = it->soldQty;
            kept.insert(slNo);
        }
        l.soldQty = CellNumber::plain(sold);
        // Measured against Qty alone; free quantity does not help. With 4 sold, a Qty of 4 passes
        // and 3 is refused on that row's cell.
        if (l.qty.value < sold)
            return refused(QStringLiteral("Sold Qty is ") + numberText(sold), i, PurchaseCol::Qty);
    }
    // Stored lines with nothing sold may disappear freely. A removed line has no row to point at,
    // so this refusal names none.
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
        if (it->soldQty != 0 && !kept.contains(it.key()))
            return refused(QStringLiteral("Cannot remove this item, Item sold"));
    return {};
}

// A line's own columns (its serial, balance and position) and its GST split, before the
// bound ones.
const QStringList kLineLead = QStringList{"Code", "Name", "SlNo", "IsInUse", "ExhibitionCode", "BalanceQty",
                                          "OrderBy"} +
                              columnNames(kGstSplitColumns<PurchaseLine>);
// Every column a line writes, so its values are gathered in one list grown once.
const qsizetype kLineWidth = kLineLead.size() + columnNames(kPurchaseLineColumns).size();
// A plain bill has no GST split: its columns hold 0.
const QVariantList kNoGstSplit(std::size(kGstSplitColumns<PurchaseLine>), 0.0);

// The stock of every line of the stored version `code` taken back through the save's poster.
Failure reverseStock(const QSqlDatabase& db, stock::StockPoster& poster, qint64 period, const QString& code)
{
    return stock::reverseStock(db, poster, stock::LineTable::Purchases, Val(code), period,
                               QStringLiteral("reverseStock"));
}

// Writes the header and every bill line and posts each line's total quantity.
SaveResult writeVersion(const QSqlDatabase& db, stock::StockPoster& poster, const PurchaseBill& bill,
                        const VersionSlot& slot, const SaveContext& ctx)
{
    const bool gst = ctx.kind == PurchaseKind::GST;
    // The flag comes first here and in the value list below; both must keep the same order. A
    // plain bill stores 0 for it, whatever its header says.
    static const QStringList headerColumns = QStringList{"IsFromOtherState"} + columnNames(kPurchaseHeaderColumns);
    if (SaveResult r = writeVersionHeader(db, kMain, slot, {ctx.period, ctx.userCode}, headerColumns,
                                          QVariantList{gst && bill.header.isFromOtherState ? 1 : 0} +
                                              columnValues(kPurchaseHeaderColumns, bill.header));
        stopped(r))
        return r;
    // Numbering goes on from the largest serial in the grid: rows with 1, 4, none, none are stored
    // as 1, 4, 5, 6. Rows that have a serial keep it, because the next edit finds their sold
    // quantity by it.
    qint64 serial = getMaxSlNo(bill.lines);
    const auto lead = [&](const PurchaseLine& l, qsizetype i) -> std::optional<QVariantList> {
        if (!l.isBillLine()) return std::nullopt;
        const qint64 slNo = l.slNo.value > 0 ? qint64(l.slNo.value) : ++serial;
        QVariantList values;
        values.reserve(kLineWidth);
        // The values follow the column order of kLineLead. The balance is what is left after
        // sales: total 10 with 4 sold gives 6. The position is the grid row, so skipped rows leave
        // gaps in it.
        values << slot.code << slot.number << slNo << 1 << ctx.period << l.totalQty.value - l.soldQty.value << i + 1;
        // Both branches add the same number of values, which keeps the bound columns that follow
        // aligned.
        if (gst) appendColumnValues(values, kGstSplitColumns<PurchaseLine>, l);
        else values += kNoGstSplit;
        return values;
    };
    const auto post = [&](const PurchaseLine& l, qsizetype) -> SaveResult {
        // The full total is posted, not the balance, since an edit has already taken the stored
        // lines' stock back.
        const Failure posted = poster.post(stockPeriod(ctx), qint64(l.itemCode.value), l.totalQty.value, false);
        return posted.failed() ? saveFailure(posted) : SaveResult{};
    };
    // Kept on the connection: a bill may hold thousands of lines.
    return writeVersionLines(db, QStringLiteral("PurchaseSub"), kLineLead, kPurchaseLineColumns, bill.lines, lead,
                             post, RowStatement::Kept);
}

// One attempt at the save. The bill is taken by value because the sold quantities are written into
// its lines; a rerun thus starts again from the untouched prepared bill. Every return before
// commitVersion leaves the transaction uncommitted.
SaveResult saveOnce(const QSqlDatabase& db, PurchaseBill bill, const SaveContext& ctx)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    // A version saved again meanwhile is refused before the checks, which would take its
    // successor for another bill with the same supplier's number.
    QHash<qint64, StoredLine> stored;
    stock::StockPoster poster(db);
    if (ctx.editing) {
        bool found = false;
        QSqlError error;
        if (!readStoredVersion(db, bill.header.code, stored, found, error)) return saveFailure(error.text());
        if (!found) return staleVersionRefusal(db, kMain, Val(bill.header.code));
    }
    // Run inside the transaction, so the search for a duplicate supplier's number and the write
    // that follows belong together.
    const Fetched<Reasons> checked = purchaseReasons(db, bill.header);
    if (!checked.ok()) return saveFailure(checked.failure);
    if (!checked.value().isEmpty()) return SaveResult{.reasons = checked.value()};
    if (ctx.editing) {
        // Comes before the reversal, so a refused edit has posted nothing, and before
        // writeVersion, which works out the balances from these quantities.
        if (SaveResult r = carrySoldQuantities(bill.lines, stored); stopped(r)) return r;
        // The stored version's stock is taken back and its lines retired; takeVersion
        // retires its header.
        if (const Failure f = reverseStock(db, poster, stockPeriod(ctx), bill.header.code); f.failed())
            return saveFailure(f);
        if (const db::Result sub = retireLines(db, QStringLiteral("PurchaseSub"), Val(bill.header.code)); !sub)
            return saveFailure(sub.error.text());
    } else {
        // A new bill has sold nothing, whatever its rows held on arrival; each balance then equals
        // the line's total quantity.
        for (PurchaseLine& l : bill.lines) l.soldQty = CellNumber::plain(0);
    }
    const VersionSlot slot = takeVersion(db, VersionToSave{.table = kMain,
                                                           .shownCode = ctx.editing ? bill.header.code : QString(),
                                                           .keptNumber = std::nullopt,
                                                           .numberPeriod = stockPeriod(ctx)});
    if (!slot.ok) return slot.refusal;
    if (SaveResult r = writeVersion(db, poster, bill, slot, ctx); stopped(r)) return r;
    return commitVersion(tx, slot);
}

}  // namespace

// Returns true only when it changed the header; a second call on the same header returns false.
bool tickCashFromParty(PurchaseHeader& header)
{
    if (!header.isCashFromParty || header.isCash) return false;
    header.isCash = true;
    return true;
}

// Tells whether another in-use bill of the party carries this supplier's number. Without a party
// there is nothing to compare, so the answer is no. A failed read carries true along with the
// failure.
Fetched<bool> chkDupPartyBillNo(const QSqlDatabase& db, const QString& billNo, const QString& partyCode,
                                const QString& code)
{
    if (partyCode.trimmed().isEmpty()) return false;
    // Two rows are enough to decide: at most one of them can be the bill being edited, so the
    // other is a duplicate.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code FROM PurchaseMain WHERE PurchaseBillNo = ? AND PartyCode = ? "
                                           "AND IsInUse <> 0 LIMIT 2"),
                            {typedText(billNo), typedText(partyCode)});
    if (!r) return fetchFailed(sqlFailure(r.error, QStringLiteral("chkDupPartyBillNo")), true);
    QVector<double> codes;
    while (r.query.next()) codes.append(r.query.value(0).toDouble());
    if (codes.isEmpty()) return false;
    if (codes.size() > 1) return true;
    // A blank code means a bill not stored yet, so a single match already belongs to another one.
    // With a code, a match on 7 is harmless for bill 7 and a duplicate for bill 9.
    if (code.trimmed().isEmpty()) return true;
    return codes.first() != Val(code);
}

Fetched<Reasons> purchaseReasons(const QSqlDatabase& db, const PurchaseHeader& header)
{
    Reasons reasons;
    const QString blankName = QStringLiteral("Customer Name cannot be blank");
    // A credit bill needs a chosen party, a cash bill only a name. The two conditions exclude each
    // other, so the message appears at most once.
    if (header.partyCode.isEmpty() && !header.isCash) reasons.append({BoxPartyName, blankName});
    if (header.partyName.isEmpty() && header.isCash) reasons.append({BoxPartyName, blankName});
    const Fetched<bool> dup = chkDupPartyBillNo(db, header.purchaseBillNo, header.partyCode, header.code);
    if (!dup.ok()) return fetchFailed<Reasons>(dup.failure);
    if (dup.value()) reasons.append({BoxPurchaseBillNo, QStringLiteral("Party's Bill No already exists")});
    return fetched(reasons);
}

// Rows that are no bill lines are left out, but the index stays that of the grid, so a reason
// lands on the right cell.
Reasons purchaseQuantityReasons(const QVector<PurchaseLine>& lines)
{
    QVector<LineQuantity> quantities;
    for (int i = 0; i < lines.size(); ++i) {
        const PurchaseLine& l = lines.at(i);
        if (!l.isBillLine()) continue;
        quantities.push_back({i, col(PurchaseCol::Qty), QStringLiteral("Qty"), l.qty.value});
        quantities.push_back({i, col(PurchaseCol::FreeQty), QStringLiteral("Free Qty"), l.freeQty.value});
    }
    return lineQuantityReasons(quantities);
}

qint64 getMaxSlNo(const QVector<PurchaseLine>& lines)
{
    // Starting at 0 makes an empty grid, or one without serials, give 0, and the first new line
    // then gets serial 1.
    double largest = 0;
    for (const PurchaseLine& l : lines) largest = std::max(largest, l.slNo.value);
    return qint64(roundHalfAway(largest, 0));
}

void recomputeForSave(PurchaseBill& bill, PurchaseKind kind)
{
    // The lines go first, since the grid total below is summed from them. The header's concession
    // and other expenses are inputs to the calculation and are then replaced by its results.
    recomputeBillLines(bill.lines, kind, bill.header.isFromOtherState);
    PurchaseHeader& h = bill.header;
    const BillTotals t = calculateTotal(gridTotal(bill.lines), h.concessionPercent, h.concessionAmount, h.otherExpenses);
    h.totalAmount = t.totalAmount;
    h.concessionAmount = t.concessionAmount;
    h.otherExpenses = t.otherExpenses;
    h.netAmount = t.netAmount;
}

// For callers without a poster of their own. It opens no transaction, so grouping it with other
// writes is up to the caller.
Failure reverseStock(const QSqlDatabase& db, const QString& period, const QString& code)
{
    stock::StockPoster poster(db);
    return reverseStock(db, poster, qint64(Val(period)), code);
}


Reasons purchaseSplitReasons(const PurchaseBill& bill)
{
    QVector<GstSplitLine> split;
    for (int i = 0; i < bill.lines.size(); ++i) {
        const PurchaseLine& l = bill.lines.at(i);
        if (!l.isBillLine()) continue;
        // The item is named by its description, else by its typed code, else by its numeric key,
        // so a reason can still identify a row whose text cells are blank.
        const QString item = !l.description.trimmed().isEmpty() ? l.description
                             : !l.itemCodeText.trimmed().isEmpty() ? l.itemCodeText
                                                                   : numberText(l.itemCode.value);
        split.append({i, col(PurchaseCol::Code), item, l.cgstPercent.value, l.sgstPercent.value, l.igstPercent.value});
    }
    return gstSplitReasons(split, bill.header.isFromOtherState,
                           {QStringLiteral("a purchase from another state"), QStringLiteral("a purchase within the state")});
}

SaveResult savePurchase(const QSqlDatabase& db, const PurchaseBill& bill, const SaveContext& ctx)
{
    // Reasons from the separate checks are gathered first, so the user sees them together instead
    // of one per attempt.
    Reasons reasons = purchaseQuantityReasons(bill.lines);
    if (ctx.kind == PurchaseKind::GST) reasons += purchaseSplitReasons(bill);
    if (ctx.kind == PurchaseKind::GST && bill.header.isFromOtherState) {
        const Fetched<Reasons> igst = items::missingIgstReasons(
            db, items::interStateLines(bill.lines, col(PurchaseCol::Code),
                                       [](const PurchaseLine& l) { return l.itemCode.value; }));
        // A failed item read ends the save as a failure; the reasons found so far are not
        // returned.
        if (!igst.ok()) return saveFailure(igst.failure);
        reasons += igst.value();
    }
    return refusedOr(reasons, [&] {
        // The caller's bill stays as it was. The amounts are recomputed once, before the
        // transaction, and every rerun uses the same figures.
        PurchaseBill prepared = bill;
        recomputeForSave(prepared, ctx.kind);
        return rerunWhileBusy([&] { return saveOnce(db, prepared, ctx); });
    });
}

}  // namespace purchases
