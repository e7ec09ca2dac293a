/*
 * Checks a sale bill and writes it as a new version in one transaction. saveSale works on a copy:
 * it gathers the reasons to refuse, recomputes the amounts and hands over to writeSaleVersion,
 * which runs saveOnce again while the data file is busy. saveOnce takes the Code and number, in
 * Edit gives back what the stored version posted and took, then writes header, lines, stock
 * postings, allocations and receipt before it commits. The give-back has to come before the new
 * lines, so that quantities returned to the batches are open again when the new lines are
 * allocated. One StockPoster serves both steps.
 */
#include "sales/salesave.h"

#include "accounts/voucherstore.h"
#include "core/db.h"
#include "core/documentstore.h"
#include "core/gstsplit.h"
#include "core/money.h"
#include "core/quantitycheck.h"
#include "core/text.h"
#include "masters/itemstore.h"
#include "sales/salerows.h"
#include "sales/salestore.h"
#include "sales/versionwriting.h"
#include "stock/batchmoves.h"
#include "stock/documentreads.h"
#include "stock/fifo.h"
#include "stock/stockposting.h"

#include <QSqlQuery>

namespace sales {

namespace {

const QString kMain = QStringLiteral("SalesMain");

SaveResult failed(const QSqlError& error) { return saveFailure(error.text()); }

// Each allocation of the stored version `code` goes back to exactly the batch it took
// from: the batch of its sale line's period.
SaveResult giveBackBatches(const QSqlDatabase& db, qint64 code, qint64 period)
{
    // The allocation row carries no period: its batch is in its sale line's, joined once
    // (a version has one line per SlNo and item).
    db::Result taken = db::exec(db,
                                QStringLiteral("SELECT a.PurchaseSubName, a.PurchaseSubSlNo, a.ItemCode, a.Qty, s.Period "
                                               "FROM SalesSubPurchase a LEFT JOIN "
                                               "(SELECT SlNo, ItemCode, MIN(ExhibitionCode) AS Period FROM SalesSub "
                                               "WHERE Code = ? GROUP BY SlNo, ItemCode) s "
                                               "ON s.SlNo = a.SlNo AND s.ItemCode = a.ItemCode "
                                               "WHERE a.Code = ? AND a.IsInUse <> 0 "
                                               "ORDER BY a.SlNo, a.PurchaseSubName, a.PurchaseSubSlNo"),
                                {code, code});
    if (!taken) return failed(taken.error);
    QVector<stock::TakenBatch> allocations;
    while (taken.query.next()) {
        const QSqlQuery& q = taken.query;
        // The LEFT JOIN keeps an allocation even when no sale line matches its SlNo and item.
        // Period is then null and the caller's period stands in; read directly, the null would
        // become period 0 and name no real batch.
        allocations.push_back({q.value(4).isNull() ? period : q.value(4).toLongLong(), q.value(0).toLongLong(),
                               q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toDouble()});
    }
    if (const Failure f = stock::giveBackAllocations(db, allocations); f.failed()) return saveFailure(f);
    return {};
}

// Takes back what the stored version `code` posted and took, and retires its lines and
// allocations.
SaveResult giveBackStoredVersion(const QSqlDatabase& db, stock::StockPoster& poster, qint64 code, qint64 period)
{
    // reverseStock: every line of the stored version, in use or not, back to the period of its line.
    if (const Failure f = stock::reverseStock(db, poster, stock::LineTable::Sales, code, period, QString()); f.failed())
        return saveFailure(f);
    // giveBackBatches reads only allocations still in use, so it has to run before the loop below
    // retires them; the other way round it would find none and the batches would stay short.
    if (SaveResult r = giveBackBatches(db, code, period); stopped(r)) return r;
    for (const char* table : {"SalesSubPurchase", "SalesSub"}) {
        const db::Result r = retireLines(db, QLatin1String(table), code);
        if (!r) return failed(r.error);
    }
    return {};
}

// The header's own columns, before the bound ones: the member tag, stored only where the
// firm sells to members.
const QStringList kHeaderColumns = QStringList{"MemberCode"} + columnNames(kSaleHeaderColumns);
// The values stand in the order of kHeaderColumns: the member tag first, then the bound columns. A
// column added by hand to one list needs its place in the other. Without member mode an empty
// string is stored, not null.
QVariantList headerValues(const SaleBill& b, const SaleSaveContext& ctx)
{
    return QVariantList{ctx.useMembersInSale ? typedText(b.memberCode) : QVariant(QStringLiteral(""))} +
           columnValues(kSaleHeaderColumns, b);
}

// allocate writes its values by position in this order. SlNo and ItemCode are what giveBackBatches
// later uses to find the sale line, and with it the batch's period.
const QStringList kAllocationColumns{"Code", "Name", "SlNo", "ItemCode", "PurchaseSubName", "PurchaseSubSlNo", "Qty",
                                     "IsInUse"};

// Gives the line's total quantity to the period's open batches of its item, oldest
// first; what no batch covers stays unallocated (the stock posting took it all).
SaveResult allocate(const QSqlDatabase& db, RowWriter& allocation, const SaleLine& l, const VersionSlot& slot,
                    int slNo, qint64 period)
{
    // A line with no quantity takes from no batch and gets no allocation row; that counts as
    // success.
    if (l.totalQty <= 0) return {};
    const Fetched<QVector<stock::OpenBatch>> batches = stock::openBatches(db, period, l.itemKey);
    if (!batches.ok()) return saveFailure(batches.failure.description);
    QVector<stock::fifo::Batch> open;
    // The order of openBatches is kept, because each pick names its batch by index into this list.
    for (const stock::OpenBatch& b : batches.value())
        open.push_back({period, b.name.toLongLong(), b.slNo.toLongLong(), b.balanceQty});
    // With open balances 3 and 10 and a total of 5, the picks are 3 from the first batch and 2
    // from the second, giving two rows. With balances 3 and 1 the last 1 gets no row and no
    // failure.
    for (const stock::fifo::Pick& p : stock::fifo::allocate(open, l.totalQty).picks) {
        const stock::fifo::Batch& b = open.at(p.index);
        // The batch is lowered by the same p.qty that the allocation row records, so a later
        // modification can give back exactly this amount from the row alone.
        const Failure f = stock::takeFromBatch(db, {period, b.name, b.slNo, l.itemKey}, p.qty);
        if (f.failed()) return saveFailure(f);
        if (!allocation.write({slot.code, slot.number, slNo, l.itemKey, b.name, b.slNo, p.qty, 1}))
            return failed(allocation.error());
    }
    return {};
}

SaveResult writeVersion(const QSqlDatabase& db, stock::StockPoster& poster, const SaleBill& bill,
                        const VersionSlot& slot, const SaleSaveContext& ctx)
{
    if (SaveResult r = writeVersionHeader(db, kMain, slot, VersionStamp{ctx.period, ctx.userCode}, kHeaderColumns,
                                          headerValues(bill, ctx));
        stopped(r))
        return r;
    RowWriter allocation(db, QStringLiteral("SalesSubPurchase"), kAllocationColumns);
    if (!allocation.ready()) return failed(allocation.error());
    // The callback receives the SlNo of the line being written and passes it to allocate, so a
    // line and its allocation rows share Code, SlNo and item.
    return writeStockLines(db, QStringLiteral("SalesSub"), kSaleLineColumns, bill.lines, slot, poster, ctx.period,
                           true, [&](const SaleLine& l, int slNo) {
                               return allocate(db, allocation, l, slot, slNo, ctx.period);
                           });
}

// One attempt at the save. Each early return leaves tx uncommitted, so nothing from a stopped
// attempt is kept, including the give-back of the old version.
SaveResult saveOnce(const QSqlDatabase& db, const SaleBill& bill, const SaleSaveContext& ctx,
                    const std::optional<accounts::Voucher>& receipt)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    // Bill numbers run on over the working periods.
    const VersionSlot slot = takeSaleVersion(db, kMain, ctx.editing, bill.code, std::nullopt, DocumentKind::Bill);
    if (!slot.ok) return slot.refusal;
    stock::StockPoster poster(db);
    if (ctx.editing)
        if (SaveResult r = giveBackStoredVersion(db, poster, bill.code, ctx.period); stopped(r)) return r;
    if (SaveResult r = writeVersion(db, poster, bill, slot, ctx); stopped(r)) return r;
    if (receipt) {
        // The receipt is copied because its saleName is this attempt's bill number; the caller's
        // voucher stays as it was, and a rerun that takes another number fills in its own.
        accounts::Voucher v = *receipt;
        v.saleName = QString::number(slot.number);
        const SaveResult r = accounts::saveVoucher(db, v, accounts::saleReceiptContext(QString::number(ctx.period),
                                                                                         ctx.userCode));
        // A receipt save that stops without saying why must still stop the bill.
        if (!r.ok) return stopped(r) ? r : saveFailure(QStringLiteral("The receipt could not be saved"));
    }
    return commitVersion(tx, slot);
}

}  // namespace

Reasons saleReasons(SaleBill& bill)
{
    // This has to come before the two tests: a cash-to-party bill without a party code then passes
    // on its name alone. A bank transfer that is not cash needs neither code nor name. The tests
    // exclude each other through isCash, so at most one reason is added.
    if (bill.isCashToParty) bill.isCash = true;
    Reasons reasons;
    const QString blankName = QStringLiteral("Customer Name cannot be blank");
    const bool noParty = bill.partyCode.isEmpty() && !bill.isBankTransaction && !bill.isCash;
    const bool noName = bill.partyName.isEmpty() && bill.isCash;
    if (noParty || noName) reasons.append({int(SaleField::PartyName), blankName});
    return reasons;
}

Reasons saleQuantityReasons(const QVector<SaleLine>& lines)
{
    QVector<LineQuantity> quantities;
    for (int i = 0; i < lines.size(); ++i) {
        const SaleLine& l = lines.at(i);
        // Rows without an item are skipped, but i still counts them, so each reason points to the
        // row as it stands in the bill.
        if (l.itemKey <= 0) continue;
        quantities.push_back({i, int(SaleCol::Qty), QStringLiteral("Qty"), l.qty});
        quantities.push_back({i, int(SaleCol::FreeQty), QStringLiteral("Free Qty"), l.freeQty});
    }
    return lineQuantityReasons(quantities);
}

Reasons saleSplitReasons(const SaleBill& bill)
{
    QVector<GstSplitLine> split;
    for (int i = 0; i < bill.lines.size(); ++i) {
        const SaleLine& l = bill.lines.at(i);
        if (l.itemKey <= 0) continue;
        // The reason names the item by its description, else its item code, else its key, so a
        // line with blank texts can still be told apart.
        const QString item = !l.description.trimmed().isEmpty() ? l.description
                             : !l.itemCode.trimmed().isEmpty()   ? l.itemCode
                                                                 : QString::number(l.itemKey);
        split.append({i, int(SaleCol::ItemCode), item, l.cgstPercent, l.sgstPercent, l.igstPercent});
    }
    return gstSplitReasons(split, bill.isSaleOutsideState,
                           {QStringLiteral("a sale outside the state"), QStringLiteral("a sale within the state")});
}

void recomputeForSave(SaleBill& bill, bool compositeScheme, RoundOff roundOff)
{
    // The line amounts come first because getGridTotal adds them up. Rows without an item are not
    // recomputed.
    for (SaleLine& l : bill.lines)
        if (l.itemKey > 0) calculateLineAmounts(l, compositeScheme);
    const SaleTotals t = calculateTotal(getGridTotal(bill.lines), numberText(bill.concessionPercent),
                                        numberText(bill.concessionAmount), numberText(bill.otherExpenses), roundOff);
    bill.totalAmount = t.totalAmount;
    bill.concessionAmount = t.concessionAmount;
    // otherExpenses goes into calculateTotal as an input and comes back as its roundOff. The
    // concession amount is replaced too, while the concession percent stays as entered.
    bill.otherExpenses = t.roundOff;
    bill.netAmount = t.netAmount;
}

SaveResult saveSale(const QSqlDatabase& db, const SaleBill& bill, const SaleSaveContext& ctx,
                    const std::optional<accounts::Voucher>& receipt)
{
    // A copy, since saleReasons may tick Cash and recomputeForSave overwrites amounts; the
    // caller's bill keeps its values even when the save is refused.
    SaleBill prepared = bill;
    SaveResult refused;
    // The three checks are joined, not stopped at the first, so the user gets their reasons
    // together.
    refused.reasons = saleReasons(prepared) + saleQuantityReasons(prepared.lines) + saleSplitReasons(prepared);
    if (prepared.isSaleOutsideState) {
        const Fetched<Reasons> igst = items::missingIgstReasons(
            db, items::interStateLines(prepared.lines, int(SaleCol::ItemCode), [](const SaleLine& l) { return l.itemKey; }));
        // A failed read of the IGST data ends the save with that failure alone; the reasons
        // gathered so far are dropped, as the check is incomplete.
        if (!igst.ok()) return saveFailure(igst.failure);
        refused.reasons += igst.value();
    }
    if (!refused.reasons.isEmpty()) return refused;
    // Recomputing waits until the quantities have passed their check, so a negative or non-finite
    // Qty does not reach the totals.
    recomputeForSave(prepared, ctx.compositeScheme, ctx.roundOff);
    return writeSaleVersion(db, prepared, ctx, receipt);
}

SaveResult writeSaleVersion(const QSqlDatabase& db, const SaleBill& bill, const SaleSaveContext& ctx,
                            const std::optional<accounts::Voucher>& receipt)
{
    // Each run starts a new transaction and takes the Code and number afresh from the same
    // unchanged bill, so nothing carries over from a busy attempt.
    return rerunWhileBusy([&] { return saveOnce(db, bill, ctx, receipt); });
}

Fetched<QString> receiptBillNumber(const QSqlDatabase& db, bool editing, const QString& storedNumber)
{
    // Edit returns the stored number without touching the database, so only Add can fail here.
    if (editing) return storedNumber;
    const Fetched<qint64> next = nextSaleBillNumber(db);
    if (!next.ok()) return fetchFailed(next.failure, QString());
    return QString::number(next.value());
}

}  // namespace sales
