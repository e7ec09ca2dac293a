#include "accounts/voucherstore.h"

#include "core/db.h"
#include "core/text.h"

namespace accounts {

namespace {

constexpr const char* kColumns =
    "Code, Name, Partycode, Amount, Date, Remark, IsInUse, ExhibitionCode, UserCode, ChequeNo, AccountCode, "
    "ChequeDate, ChequeBank, ChequeCity, SaleName, SalePartyName, SaleAddress1, SaleAddress2, SaleAddress3";

QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

QVariant textOrNull(const QString& s) { return s.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }

QVariant dateOrNull(const QDate& d) { return d.isValid() ? QVariant(isoDate(d)) : QVariant(QMetaType(QMetaType::QString)); }

void setError(QString* error, const QSqlError& e)
{
    if (error) *error = e.text();
}

// A number read from the table as the window shows it: whole numbers without a point.
QString numberOf(const QVariant& v) { return v.isNull() ? QString() : numberText(v.toDouble()); }

Voucher readVoucher(const QSqlQuery& q)
{
    Voucher v;
    v.code = numberOf(q.value(0));
    v.name = numberOf(q.value(1));
    v.partyCode = text(q.value(2));
    v.amount = numberOf(q.value(3));
    v.date = parseDate(text(q.value(4)));
    v.remark = text(q.value(5));
    v.isInUse = q.value(6).toDouble() != 0;
    v.exhibitionCode = numberOf(q.value(7));
    v.userCode = text(q.value(8));
    v.chequeNo = text(q.value(9));
    v.accountCode = numberOf(q.value(10));
    v.chequeDate = parseDate(text(q.value(11)));
    v.chequeBank = text(q.value(12));
    v.chequeCity = text(q.value(13));
    v.saleName = text(q.value(14));
    v.salePartyName = text(q.value(15));
    v.saleAddress1 = text(q.value(16));
    v.saleAddress2 = text(q.value(17));
    v.saleAddress3 = text(q.value(18));
    return v;
}

bool isNumber(const QString& amount)
{
    bool ok = false;
    amount.trimmed().toDouble(&ok);
    return ok;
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

Voucher newVoucher(const QDate& today)
{
    Voucher v;
    v.amount = QStringLiteral("0.00");
    v.date = today;
    v.chequeDate = today;
    return v;
}

std::optional<Voucher> loadVoucher(const QSqlDatabase& db, VoucherTable table, const QString& code, QString* error)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT %1 FROM %2 WHERE Code = ?")
                                .arg(QLatin1String(kColumns), voucherTableName(table)),
                            {qint64(Val(code))});
    if (!r) {
        setError(error, r.error);
        return std::nullopt;
    }
    if (!r.query.next()) return std::nullopt;
    return readVoucher(r.query);
}

std::optional<Voucher> loadPrintableReceipt(const QSqlDatabase& db, const QString& code, const QString& period,
                                            QString* error)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT %1 FROM Receipts WHERE Code = ? AND IsInUse <> 0 AND ExhibitionCode = ? "
                                           "ORDER BY Name")
                                .arg(QLatin1String(kColumns)),
                            {qint64(Val(code)), Val(period)});
    if (!r) {
        setError(error, r.error);
        return std::nullopt;
    }
    if (!r.query.next()) return std::nullopt;
    return readVoucher(r.query);
}

QString walkVouchers(const QSqlDatabase& db, VoucherTable table, const QString& period, Navigate move,
                     const QString& shown, WalkBy by, QString* error)
{
    const QString key = by == WalkBy::Number ? QStringLiteral("Name") : QStringLiteral("Code");
    QString condition = QStringLiteral("IsInUse <> 0 AND ExhibitionCode = ?");
    QVariantList binds{Val(period)};
    bool last = move == Navigate::Last;
    if (move == Navigate::Next || move == Navigate::Previous) {
        if (shown.trimmed().isEmpty()) return QString();
        condition += QStringLiteral(" AND %1 %2 ?").arg(key, move == Navigate::Next ? QStringLiteral(">") : QStringLiteral("<"));
        binds << Val(shown);
        last = move == Navigate::Previous;
    }
    // Of two in-use documents with one number the walk keeps to the lower Code.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code FROM %1 WHERE %2 ORDER BY Name %3, Code %3 LIMIT 1")
                                .arg(voucherTableName(table), condition,
                                     last ? QStringLiteral("DESC") : QStringLiteral("ASC")),
                            binds);
    if (!r) {
        setError(error, r.error);
        return QString();
    }
    return r.query.next() ? numberOf(r.query.value(0)) : QString();
}

QString voucherCodeByNumber(const QSqlDatabase& db, VoucherTable table, const QString& period, const QString& typed,
                            QString* error)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code FROM %1 WHERE CAST(Name AS TEXT) = ? AND IsInUse <> 0 "
                                           "AND ExhibitionCode = ? ORDER BY Code LIMIT 1")
                                .arg(voucherTableName(table)),
                            {typed, Val(period)});
    if (!r) {
        setError(error, r.error);
        return QString();
    }
    return r.query.next() ? numberOf(r.query.value(0)) : QString();
}

QStringList receiptsOfSale(const QSqlDatabase& db, const QString& saleName, QString* error)
{
    QStringList codes;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code FROM Receipts WHERE SaleName = ? AND IsInUse <> 0 ORDER BY Code"),
                            {saleName});
    if (!r) {
        setError(error, r.error);
        return codes;
    }
    while (r.query.next()) codes << numberOf(r.query.value(0));
    return codes;
}

Reasons validateVoucher(const Voucher& doc, const VoucherContext& ctx)
{
    Reasons reasons;
    const bool typed = ctx.typedParty && ctx.table == VoucherTable::Receipts;
    if (ctx.partyRequired && (typed ? doc.partyName.trimmed().isEmpty() : doc.partyCode.isEmpty()))
        reasons.append({PartyCodeField, QStringLiteral("Customer Name cannot be blank")});
    if (doc.accountCode.isEmpty()) reasons.append({AccountCodeField, QStringLiteral("Account Name cannot be blank")});
    if (!isNumber(doc.amount)) reasons.append({AmountField, QStringLiteral("Amount should be a number")});
    return reasons;
}

namespace {

// Retires the version being replaced; false when it is no longer the one in use.
bool retireVersion(const QSqlDatabase& db, const QString& table, const QString& code, db::Result* out)
{
    *out = db::exec(db, QStringLiteral("UPDATE %1 SET IsInUse = 0 WHERE Code = ? AND IsInUse <> 0").arg(table),
                    {qint64(Val(code))});
    return out->ok && out->query.numRowsAffected() == 1;
}

QVariantList storedValues(const Voucher& doc, const VoucherContext& ctx, qint64 code, qint64 number)
{
    const bool receipt = ctx.table == VoucherTable::Receipts;
    const bool typed = ctx.typedParty && receipt && doc.partyCode.isEmpty();
    const QString partyName = typed ? doc.partyName : doc.salePartyName;
    return {code,
            number,
            doc.partyCode,
            doc.amount.trimmed().toDouble(),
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

SaveResult saveVoucher(const QSqlDatabase& db, const Voucher& doc, const VoucherContext& ctx)
{
    SaveResult result;
    result.reasons = validateVoucher(doc, ctx);
    if (!result.reasons.isEmpty()) return result;

    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    const QString table = voucherTableName(ctx.table);
    const bool adding = doc.code.trimmed().isEmpty();
    if (!adding) {
        db::Result retired;
        if (!retireVersion(db, table, doc.code, &retired)) {
            if (!retired) return saveFailure(retired.error.text());
            result.reasons.append(
                {PartyCodeField, QStringLiteral("This voucher has been saved again in another window")});
            return result;
        }
    }
    QSqlError error;
    const qint64 code = db::nextNumber(db, table, QStringLiteral("Code"), QString(), {}, &error);
    if (code <= 0) return saveFailure(error.text());
    qint64 name = qint64(Val(doc.name));
    if (adding) {
        name = ctx.numbering == Numbering::WithinPeriod
                   ? db::nextNumber(db, table, QStringLiteral("Name"), QStringLiteral("ExhibitionCode = ?"),
                                    {Val(ctx.exhibitionCode)}, &error)
                   : db::nextNumber(db, table, QStringLiteral("Name"), QString(), {}, &error);
        if (name <= 0) return saveFailure(error.text());
    }
    db::Result w = db::exec(db,
                            QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                           "?, ?, ?, ?)")
                                .arg(table, QLatin1String(kColumns)),
                            storedValues(doc, ctx, code, name));
    result = finishRowSave(w, false, tx, QString::number(code), QString());
    if (result.ok) result.number = QString::number(name);
    return result;
}

}  // namespace accounts
