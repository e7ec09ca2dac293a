#include "accounts/voucherstore.h"

#include "core/db.h"
#include "core/text.h"
#include "masters/billparty.h"

namespace accounts {

namespace {

constexpr const char* kColumns =
    "Code, Name, Partycode, Amount, Date, Remark, IsInUse, ExhibitionCode, UserCode, ChequeNo, AccountCode, "
    "ChequeDate, ChequeBank, ChequeCity, SaleName, SalePartyName, SaleAddress1, SaleAddress2, SaleAddress3";

QVariant textOrNull(const QString& s) { return s.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }

Voucher readVoucher(const QSqlQuery& q)
{
    Voucher v;
    v.code = readNumberText(q.value(0));
    v.name = readNumberText(q.value(1));
    v.partyCode = readText(q.value(2));
    v.amount = q.value(3).isNull() ? std::nullopt : std::optional(q.value(3).toDouble());
    v.date = parseDate(readText(q.value(4)));
    v.remark = readText(q.value(5));
    v.isInUse = q.value(6).toDouble() != 0;
    v.exhibitionCode = readNumberText(q.value(7));
    v.userCode = readText(q.value(8));
    v.chequeNo = readText(q.value(9));
    v.accountCode = readNumberText(q.value(10));
    v.chequeDate = parseDate(readText(q.value(11)));
    v.chequeBank = readText(q.value(12));
    v.chequeCity = readText(q.value(13));
    v.saleName = readText(q.value(14));
    v.salePartyName = readText(q.value(15));
    v.saleAddress1 = readText(q.value(16));
    v.saleAddress2 = readText(q.value(17));
    v.saleAddress3 = readText(q.value(18));
    return v;
}

}  // namespace

QString voucherTableName(VoucherTable table)
{
    return table == VoucherTable::Payments ? QStringLiteral("Payments") : QStringLiteral("Receipts");
}

VoucherTable voucherTableFromName(const QString& name)
{
    return name.compare(QLatin1String("Payments"), Qt::CaseInsensitive) == 0 ? VoucherTable::Payments
                                                                               : VoucherTable::Receipts;
}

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
                                .arg(QLatin1String(kColumns), voucherTableName(table)),
                            {qint64(Val(code))});
    if (!r) return fetchFailed<std::optional<Voucher>>(sqlFailure(r.error, QString()));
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
                                .arg(QLatin1String(kColumns), masters::namesPartySql(QStringLiteral("Receipts"))),
                            {qint64(Val(code)), Val(period)});
    if (!r) return fetchFailed<std::optional<Voucher>>(sqlFailure(r.error, QString()));
    if (!r.query.next()) return std::optional<Voucher>();
    Voucher v = readVoucher(r.query);
    // A receipt taken for a member's bill prints the names the bill handed it, not a party's.
    if (!r.query.value(int(QString::fromLatin1(kColumns).count(u',')) + 1).toBool()) v.partyCode.clear();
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
    if (!r) return fetchFailed(sqlFailure(r.error, QString()), codes);
    while (r.query.next()) codes << readNumberText(r.query.value(0));
    return codes;
}

Reasons validateVoucher(const Voucher& doc, const VoucherContext& ctx)
{
    Reasons reasons;
    const bool typed = ctx.typedParty && ctx.table == VoucherTable::Receipts;
    if (ctx.partyRequired && (typed ? doc.partyName.trimmed().isEmpty() : doc.partyCode.isEmpty()))
        reasons.append({PartyCodeField, QStringLiteral("Customer Name cannot be blank")});
    if (doc.accountCode.isEmpty()) reasons.append({AccountCodeField, QStringLiteral("Account Name cannot be blank")});
    if (!doc.amount) reasons.append({AmountField, QStringLiteral("Amount should be a number")});
    return reasons;
}

namespace {

QVariantList storedValues(const Voucher& doc, const VoucherContext& ctx, qint64 code, qint64 number)
{
    const bool receipt = ctx.table == VoucherTable::Receipts;
    const bool typed = ctx.typedParty && receipt && doc.partyCode.isEmpty();
    const QString partyName = typed ? doc.partyName : doc.salePartyName;
    return {code,
            number,
            doc.partyCode,
            doc.amount.value_or(0),
            dateOrNull(doc.date),
            doc.remark,
            true,
            Val(ctx.exhibitionCode),
            ctx.userCode,
            doc.chequeNo,
            qint64(Val(doc.accountCode)),
            dateOrNull(doc.chequeDate),
            doc.chequeBank,
            doc.chequeCity,
            receipt ? textOrNull(doc.saleName) : QVariant(QMetaType(QMetaType::QString)),
            receipt ? textOrNull(partyName) : QVariant(QMetaType(QMetaType::QString)),
            receipt ? textOrNull(doc.saleAddress1) : QVariant(QMetaType(QMetaType::QString)),
            receipt ? textOrNull(doc.saleAddress2) : QVariant(QMetaType(QMetaType::QString)),
            receipt ? textOrNull(doc.saleAddress3) : QVariant(QMetaType(QMetaType::QString))};
}

}  // namespace

namespace {

SaveResult saveVoucherOnce(const QSqlDatabase& db, const Voucher& doc, const VoucherContext& ctx)
{
    SaveResult result;
    result.reasons = validateVoucher(doc, ctx);
    if (!result.reasons.isEmpty()) return result;

    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    const QString table = voucherTableName(ctx.table);
    const VersionSlot slot =
        takeVersion(db, table, doc.code, doc.name,
                    ctx.numbering == Numbering::WithinPeriod ? std::optional<QString>(ctx.exhibitionCode) : std::nullopt,
                    PartyCodeField);
    if (!slot.ok) return slot.refusal;
    const qint64 code = slot.code, name = slot.number;
    db::Result w = writeRow(db, table, columnsOf(kColumns), storedValues(doc, ctx, code, name));
    result = finishRowSave(w, false, tx, QString::number(code), QString());
    if (result.ok) result.number = QString::number(name);
    return result;
}

}  // namespace

SaveResult saveVoucher(const QSqlDatabase& db, const Voucher& doc, const VoucherContext& ctx)
{
    return rerunWhileBusy([&] { return saveVoucherOnce(db, doc, ctx); });
}

}  // namespace accounts
