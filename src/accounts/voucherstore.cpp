/*
 * Loads, finds, checks and saves the rows of Receipts and Payments, two tables served by one
 * column list that drives both the SELECTs and the writes. A save validates, opens a transaction,
 * takes a Code and number through takeVersion, writes the row and commits; a return before
 * commitVersion leaves the attempt uncommitted. Changing a voucher thus adds a row under a new
 * Code and retires the old one, which is why printing and the look-up by sale bill filter on
 * IsInUse while loadVoucher does not.
 */
#include "accounts/voucherstore.h"

#include "core/columnbinding.h"
#include "core/db.h"
#include "core/text.h"
#include "masters/billparty.h"

namespace accounts {

namespace {

// What a receipt or payment reads and writes; the version's Code and number, IsInUse,
// the working period and the user are the save's own (the columns before these).
constexpr BoundColumn<Voucher> kColumns[] = {
    bind::readOnly(bind::numberText<&Voucher::code>("Code")),
    bind::readOnly(bind::numberText<&Voucher::name>("Name")),
    bind::textOrNull<&Voucher::partyCode>("Partycode"),
    bind::number<&Voucher::amount>("Amount"),
    bind::typedDate<&Voucher::date>("Date"),
    bind::textOrNull<&Voucher::remark>("Remark"),
    bind::readOnly(bind::flag<&Voucher::isInUse>("IsInUse")),
    bind::readOnly(bind::numberText<&Voucher::exhibitionCode>("ExhibitionCode")),
    bind::readOnly(bind::text<&Voucher::userCode>("UserCode")),
    bind::textOrNull<&Voucher::chequeNo>("ChequeNo"),
    bind::numberText<&Voucher::accountCode>("AccountCode"),
    bind::typedDate<&Voucher::chequeDate>("ChequeDate"),
    bind::textOrNull<&Voucher::chequeBank>("ChequeBank"),
    bind::textOrNull<&Voucher::chequeCity>("ChequeCity"),
    bind::textOrNull<&Voucher::saleName>("SaleName"),
    bind::textOrNull<&Voucher::salePartyName>("SalePartyName"),
    bind::textOrNull<&Voucher::saleAddress1>("SaleAddress1"),
    bind::textOrNull<&Voucher::saleAddress2>("SaleAddress2"),
    bind::textOrNull<&Voucher::saleAddress3>("SaleAddress3"),
};

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const QString& selectedColumns()
{
    static const QString list = selectList(kColumns);
    return list;
}

Voucher readVoucher(const QSqlQuery& q)
{
    Voucher v;
    readColumns(kColumns, q, v);
    return v;
}

}  // namespace

// A table name cannot be bound as a parameter, so it goes into the SQL text; it is one of two
// literals, while codes and periods are bound.
QString voucherTableName(VoucherTable table)
{
    return table == VoucherTable::Payments ? QStringLiteral("Payments") : QStringLiteral("Receipts");
}

// Whatever is not "Payments" in some mix of case gives Receipts, an empty name included.
VoucherTable voucherTableFromName(const QString& name)
{
    return name.compare(QLatin1String("Payments"), Qt::CaseInsensitive) == 0 ? VoucherTable::Payments
                                                                               : VoucherTable::Receipts;
}

// With partyRequired off, validateVoucher lets the receipt through without a party, but still asks
// for an account and an amount.
VoucherContext saleReceiptContext(const QString& exhibitionCode, const QString& userCode)
{
    VoucherContext ctx;
    ctx.table = VoucherTable::Receipts;
    ctx.exhibitionCode = exhibitionCode;
    ctx.userCode = userCode;
    ctx.numbering = Numbering::WholeTable;
    ctx.partyRequired = false;
    return ctx;
}

// Gives nothing, not 0, for empty or unreadable text: " 12.5 " gives 12.5, "12x" gives nothing.
// The decimal sign is the point whatever the system's locale, so "1,5" gives nothing too.
std::optional<double> typedAmount(const QString& text)
{
    bool ok = false;
    const double amount = text.trimmed().toDouble(&ok);
    return ok ? std::optional(amount) : std::nullopt;
}

Voucher newVoucher(const QDate& today)
{
    Voucher v;
    v.amount = 0;
    v.date = today;
    v.chequeDate = today;
    return v;
}

Fetched<std::optional<Voucher>> loadVoucher(const QSqlDatabase& db, VoucherTable table, const QString& code)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT %1 FROM %2 WHERE Code = ?")
                                .arg(selectedColumns(), voucherTableName(table)),
                            {qint64(Val(code))});
    if (!r) return fetchFailed<std::optional<Voucher>>(sqlFailure(r.error, QString()));
    // A missing row is a successful read that holds nothing, so a caller tests ok() first and the
    // optional second.
    if (!r.query.next()) return std::optional<Voucher>();
    return std::optional<Voucher>(readVoucher(r.query));
}

Fetched<std::optional<Voucher>> loadPrintableReceipt(const QSqlDatabase& db, const QString& code,
                                                     const QString& period)
{
    // The last column: whether the receipt is a party's at all.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT %1, %2 FROM Receipts WHERE Code = ? AND IsInUse <> 0 "
                                           "AND ExhibitionCode = ? ORDER BY Name")
                                .arg(selectedColumns(), masters::namesPartySql(QStringLiteral("Receipts"))),
                            {qint64(Val(code)), Val(period)});
    if (!r) return fetchFailed<std::optional<Voucher>>(sqlFailure(r.error, QString()));
    if (!r.query.next()) return std::optional<Voucher>();
    // The party test is selected after the 19 columns of kColumns (0 to 18), so it is read at
    // index 19. Clearing partyCode changes this copy alone, and makes storedParty fall back to the
    // sale names.
    Voucher v = readVoucher(r.query);
    // A receipt taken for a member's bill prints the names the bill handed it, not a party's.
    if (!r.query.value(selectedCount(kColumns)).toBool()) v.partyCode.clear();
    return std::optional<Voucher>(v);
}

Fetched<QString> walkVouchers(const QSqlDatabase& db, VoucherTable table, const QString& period, Walk move,
                              const QString& shown, WalkBy by)
{
    return walkDocuments(db, voucherTableName(table), period, move, shown, by, BlankShown::FindsNothing);
}

Fetched<QString> voucherCodeByNumber(const QSqlDatabase& db, VoucherTable table, const QString& period,
                                     const QString& typed)
{
    return versionOfNumber(db, voucherTableName(table), qint64(Val(period)), typed, NumberMatch::Text);
}

Fetched<QStringList> receiptsOfSale(const QSqlDatabase& db, const QString& saleName)
{
    QStringList codes;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code FROM Receipts WHERE SaleName = ? AND IsInUse <> 0 ORDER BY Code"),
                            {saleName});
    // The list goes back empty with the failure, so a caller that skips ok() would take a failed
    // read for a bill without receipts.
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), codes);
    while (r.query.next()) codes << readNumberText(r.query.value(0));
    return codes;
}

Reasons validateVoucher(const Voucher& doc, const VoucherContext& ctx)
{
    Reasons reasons;
    // A typed name can stand in for the party code on a receipt only; a payment that requires a
    // party needs the code even when typedParty is set.
    const bool typed = ctx.typedParty && ctx.table == VoucherTable::Receipts;
    if (ctx.partyRequired && (typed ? doc.partyName.trimmed().isEmpty() : doc.partyCode.isEmpty()))
        reasons.append({PartyCodeField, QStringLiteral("Customer Name cannot be blank")});
    if (doc.accountCode.isEmpty()) reasons.append({AccountCodeField, QStringLiteral("Account Name cannot be blank")});
    if (!doc.amount) reasons.append({AmountField, QStringLiteral("Amount should be a number")});
    return reasons;
}

namespace {

// The document as its row holds it: a payment keeps no sale link (NULL), and a receipt
// whose party is typed keeps the typed name in SalePartyName.
Voucher storedVoucher(const Voucher& doc, const VoucherContext& ctx)
{
    Voucher stored = doc;
    if (ctx.table != VoucherTable::Receipts) {
        for (QString* link : {&stored.saleName, &stored.salePartyName, &stored.saleAddress1, &stored.saleAddress2,
                              &stored.saleAddress3})
            *link = QString();
    } else if (ctx.typedParty && doc.partyCode.isEmpty()) {
        // partyName has no column in kColumns, so without this line the typed name would be lost
        // on saving; storedParty reads it back from salePartyName.
        stored.salePartyName = doc.partyName;
    }
    return stored;
}

}  // namespace

namespace {

SaveResult saveVoucherOnce(const QSqlDatabase& db, const Voucher& doc, const VoucherContext& ctx)
{
    SaveResult result;
    result.reasons = validateVoucher(doc, ctx);
    if (!result.reasons.isEmpty()) return result;

    // Opened before takeVersion because the largest Code + 1 and the row that uses it must fall in
    // one transaction.
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    const QString table = voucherTableName(ctx.table);
    // With Codes up to 40 and numbers up to 12, a new voucher gets Code 41 and number 13; changing
    // number 7 held under Code 30 retires 30 and writes number 7 under Code 41.
    const VersionSlot slot =
        takeVersion(db, table, doc.code, doc.name,
                    ctx.numbering == Numbering::WithinPeriod ? std::optional<QString>(ctx.exhibitionCode) : std::nullopt,
                    PartyCodeField);
    if (!slot.ok) return slot.refusal;
    // Receipts and payments keep the user code exactly as the login gave it.
    const VersionStamp stamp{Val(ctx.exhibitionCode), ctx.userCode, UserStamp::AsGiven};
    // Names and values are both drawn from kColumns, which keeps them in step.
    if (SaveResult r = writeVersionHeader(db, table, slot, stamp, columnNames(kColumns),
                                          columnValues(kColumns, storedVoucher(doc, ctx)));
        stopped(r))
        return r;
    return commitVersion(tx, slot);
}

}  // namespace

// Each rerun repeats the whole attempt, so the Code and number are worked out afresh from the
// table and not carried over from a busy try.
SaveResult saveVoucher(const QSqlDatabase& db, const Voucher& doc, const VoucherContext& ctx)
{
    return rerunWhileBusy([&] { return saveVoucherOnce(db, doc, ctx); });
}

}  // namespace accounts
