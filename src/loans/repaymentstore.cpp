#include "loans/repaymentstore.h"

#include "core/columnbinding.h"
#include "core/documentstore.h"
#include "core/db.h"
#include "core/money.h"
#include "core/text.h"
#include "loans/loandocumentstore.h"
#include "loans/loandues.h"
#include "loans/loaninterest.h"

#include <QSqlQuery>
#include <array>
#include <utility>


namespace loans {

namespace {

const QString kTable = QStringLiteral("LoanRepayment");

// The due and paid columns of each head, in DueHead order.
struct HeadColumns {
    const char* due;
    const char* paid;
};
constexpr HeadColumns kHeadColumns[kDueHeads] = {
    {"PenaltyDueTillDate", "PenaltyPaid"},
    {"RecoveryChargesDueTillDate", "RecoveryChargesPaid"},
    {"InterestDueTillDate", "InterestPaid"},
    {"CurrentInterestDueTillDate", "CurrentInterestPaid"},
    {"PrincipalDueTillDate", "PrincipalPaid"},
    {"DemandPrincipalDueTillDate", "DemandPrincipalPaid"},
    {"CurrentDemandPrincipalDueTillDate", "CurrentDemandPrincipalPaid"},
};

// A head's dues as the receipt was taken against them: shown as the number stored,
// stored as the number typed.
template <int Head>
constexpr BoundColumn<LoanReceipt> dueColumn()
{
    return {kHeadColumns[Head].due,
            [](LoanReceipt& t, const QVariant& v) { t.dues[size_t(Head)] = readNumberText(v); },
            [](const LoanReceipt& t) { return QVariant(Val(t.dues[size_t(Head)])); }};
}

template <int... Heads>
constexpr std::array<BoundColumn<LoanReceipt>, kDueHeads> dueColumns(std::integer_sequence<int, Heads...>)
{
    return {dueColumn<Heads>()...};
}

constexpr auto kDues = dueColumns(std::make_integer_sequence<int, kDueHeads>());

// What a receipt writes of its voucher's fields; the loan documents read it back. The
// amount is stored as the number its text starts with.
constexpr BoundColumn<LoanVoucher> kReceipt[] = {
    bind::numberText<&LoanVoucher::loanCode>("LoanCode"),
    bind::amountText<&LoanVoucher::amount>("Amount"),
    bind::date<&LoanVoucher::date>("Date"),
    bind::cutText<&LoanVoucher::remark, kLoanRemarkLength>("Remark"),
    bind::date<&LoanVoucher::chequeDate>("ChequeDate"),
    bind::textOrNull<&LoanVoucher::chequeNo>("ChequeNo"),
    bind::numberText<&LoanVoucher::toPartyCode>("ToPartyCode"),
};

// The receipt's row: the version's frame, the amount paid under each head, its voucher's
// fields and its dues.
const QString& receiptInsert()
{
    static const QString statement = [] {
        QStringList columns{"Code", "Name", "IsInUse", "ExhibitionCode", "UserCode"};
        for (const HeadColumns& h : kHeadColumns) columns << QLatin1String(h.paid);
        return insertStatement(kTable, columns + columnNames(kReceipt) + columnNames(kDues));
    }();
    return statement;
}

// A grid cell as a stored number: its numeric value, or null for an empty cell.
QVariant cellNumber(const QString& cell)
{
    return cell.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::Double)) : QVariant(Val(cell));
}

// A grid date (dd/MM/yyyy) as the tables store dates.
QVariant cellDate(const QString& cell)
{
    return dateOrNull(QDate::fromString(cell.trimmed(), QStringLiteral("dd/MM/yyyy")));
}

QDate isoStored(const QVariant& v)
{
    return v.isNull() ? QDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
}

ReceiptSaveResult failed(const QSqlError& e)
{
    ReceiptSaveResult r;
    r.failure = plainFailure(e.text());
    return r;
}

ReceiptSaveResult refused(const Reasons& reasons)
{
    ReceiptSaveResult r;
    r.reasons = reasons;
    return r;
}

// Drops the principal and dues rows of a receipt number and un-clears its loan: what a
// replaced or deleted receipt leaves behind. The first failure, else none.
QSqlError dropReceiptRows(const QSqlDatabase& db, const QVariant& name, const QVariant& loan)
{
    for (const auto& [statement, binds] : std::initializer_list<std::pair<QString, QVariantList>>{
             {QStringLiteral("DELETE FROM LoanPrincipalAmount WHERE LoanRepaymentName = ?"), {name}},
             {QStringLiteral("DELETE FROM LoanInterestAmount WHERE LoanRepaymentName = ?"), {name}},
             {QStringLiteral("UPDATE MLoanAccount SET IsLoanCleared = 0 WHERE Code = ?"), {loan}}}) {
        db::Result r = db::exec(db, statement, binds);
        if (!r) return r.error;
    }
    return {};
}

// Inside the save: retires the version `code`, drops the rows of its number and
// un-clears its loan. The version's number, or none (the refusal set) when it is no
// longer in use.
std::optional<QString> retireVersion(const QSqlDatabase& db, const QString& code, ReceiptSaveResult& out)
{
    db::Result stored =
        db::exec(db, QStringLiteral("SELECT Name, LoanCode FROM LoanRepayment WHERE Code = ? AND IsInUse <> 0"),
                 {Val(code)});
    if (!stored) {
        out = failed(stored.error);
        return std::nullopt;
    }
    if (!stored.query.next()) {
        out = refused({{DocField::LoanCode, kReceiptSavedElsewhereText}});
        return std::nullopt;
    }
    const QVariant name = stored.query.value(0), loan = stored.query.value(1);
    stored.query.finish();
    const SaveResult retired = retireStoredHeader(db, kTable, Val(code), DocumentKind::Receipt, DocField::LoanCode);
    if (stopped(retired)) {
        out.failure = retired.failure;
        out.reasons = retired.reasons;
        return std::nullopt;
    }
    if (const QSqlError error = dropReceiptRows(db, name, loan); error.isValid()) {
        out = failed(error);
        return std::nullopt;
    }
    return readNumberText(name);
}

bool writeDuesRows(const QSqlDatabase& db, const QVector<QStringList>& rows, const QVariant& loan,
                   const QVariant& period, qint64 number, QSqlError* error)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT INTO LoanInterestAmount (LoanCode, PrincipalAmount, DateFrom, DateTo, "
                                  "Interest, SlNo, ExhibitionCode, LoanRepaymentName, InterestType, Particular, "
                                  "PrincipalToAdd, DueStatus, DemandPrincipalToAdd, InstalmentNo) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))) {
        *error = q.lastError();
        return false;
    }
    for (const QStringList& row : rows) {
        const auto cell = [&row](int c) { return row.value(c); };
        for (const QVariant& v : {loan, QVariant(Val(cell(IgPrincipal))), cellDate(cell(IgDateFrom)),
                                  cellDate(cell(IgDateTo)), cellNumber(cell(IgInterest)), cellNumber(cell(IgSN)), period,
                                  QVariant(number), cellNumber(cell(IgIntType)), QVariant(cell(IgParticular)),
                                  cellNumber(cell(IgPrincipalToAdd)), QVariant(cell(IgDueStatus)),
                                  cellNumber(cell(IgDemPrin)), cellNumber(cell(IgInstNo))})
            q.addBindValue(v);
        if (!q.exec()) {
            *error = q.lastError();
            return false;
        }
    }
    return true;
}

// The clearing test after the rows are written: sets the loan cleared as of the
// receipt date when it passes.
bool clearWhenPaidOff(const QSqlDatabase& db, const LoanReceipt& receipt, const QVector<QStringList>& rows,
                      double balance, const LoanDocContext& ctx, ReceiptSaveResult& out)
{
    if (balance != 0) return true;
    const Fetched<std::optional<qint32>> last = getLastInstalmentNo(db, ctx.exhibitionCode, receipt.loanCode);
    if (!last.ok()) {
        out.failure = last.failure;
        return false;
    }
    out.invalidData = !last.value().has_value();
    // Rows of headings alone carry no instalment: read as 0.
    const std::optional<qint32> rowsLast =
        rows.isEmpty() ? std::nullopt : std::optional<qint32>(qint32(Val(rows.last().value(IgInstNo))));
    if (!receiptClearsLoan(balance, rowsLast, last.value().value_or(0))) return true;
    db::Result r = db::exec(db, QStringLiteral("UPDATE MLoanAccount SET IsLoanCleared = 1, LoanClearedDate = ? "
                                               "WHERE Code = ?"),
                            {dateOrNull(receipt.date), Val(receipt.loanCode)});
    if (!r) {
        out.failure = plainFailure(r.error.text());
        return false;
    }
    out.loanCleared = true;
    return true;
}

}  // namespace

Fetched<std::optional<LoanReceipt>> loadLoanReceipt(const QSqlDatabase& db, const QString& code)
{
    using Loaded = Fetched<std::optional<LoanReceipt>>;
    const Fetched<std::optional<LoanVoucher>> voucher = loadLoanVoucher(db, LoanDocTable::Repayment, code);
    if (!voucher.ok() || !voucher.value()) return Loaded(voucher.failure);
    db::Result r = db::exec(db, QStringLiteral("SELECT %1 FROM LoanRepayment WHERE Code = ?").arg(selectList(kDues)),
                            {Val(code)});
    if (!r) return Loaded(plainFailure(r.error.text()));
    if (!r.query.next()) return Loaded(std::nullopt);
    LoanReceipt t;
    static_cast<LoanVoucher&>(t) = *voucher.value();
    readColumns(kDues, r.query, t);
    return Loaded(std::optional<LoanReceipt>(t));
}

Fetched<QVector<QStringList>> storedDuesRows(const QSqlDatabase& db, const QString& receiptName)
{
    QVector<QStringList> rows;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT PrincipalAmount, DateFrom, DateTo, Interest, Particular, "
                                           "InterestType, PrincipalToAdd, DueStatus, DemandPrincipalToAdd, "
                                           "InstalmentNo FROM LoanInterestAmount WHERE LoanRepaymentName = ? "
                                           "ORDER BY SlNo, rowid"),
                            {Val(receiptName)});
    if (!r) return fetchFailed(plainFailure(r.error.text()), rows);
    while (r.query.next()) {
        const auto v = [&r](int c) { return r.query.value(c); };
        QStringList t(kInterestGridColumns);
        const QDate from = isoStored(v(1)), to = isoStored(v(2));
        t[IgSN] = QString::number(rows.size() + 1);
        t[IgPrincipal] = readNumberText(v(0));
        t[IgDateFrom] = dateText(from);
        t[IgDateTo] = dateText(to);
        t[IgDays] = from.isValid() && to.isValid() ? QString::number(from.daysTo(to)) : QString();
        t[IgInterest] = v(3).isNull() ? QString() : money(v(3).toDouble());
        t[IgParticular] = readText(v(4));
        t[IgIntType] = readNumberText(v(5));
        t[IgPrincipalToAdd] = readNumberText(v(6));
        t[IgDueStatus] = readText(v(7));
        t[IgDemPrin] = readNumberText(v(8));
        t[IgInstNo] = readNumberText(v(9));
        rows.append(t);
    }
    return rows;
}

Fetched<Reasons> validateLoanReceipt(const QSqlDatabase& db, const LoanReceipt& receipt)
{
    // A receipt is checked as a loan voucher is: the loan, the account, the amount.
    return validateLoanVoucher(db, receipt);
}

namespace {

ReceiptSaveResult saveLoanReceiptOnce(const QSqlDatabase& db, const LoanReceipt& receipt, const QVector<QStringList>& rows,
                                      const LoanDocContext& ctx)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return failed(tx.lastError());
    // Checked inside the transaction: a loan cleared meanwhile is seen.
    const Fetched<Reasons> reasons = validateLoanReceipt(db, receipt);
    ReceiptSaveResult out;
    if (!reasons.ok()) {
        out.failure = reasons.failure;
        return out;
    }
    if (!reasons.value().isEmpty()) return refused(reasons.value());

    QString number = receipt.name;
    const bool adding = receipt.code.trimmed().isEmpty();
    if (!adding) {
        const std::optional<QString> kept = retireVersion(db, receipt.code, out);
        if (!kept) return out;
        number = *kept;
    }
    QSqlError error;
    const Fetched<qint64> nextKey = nextCode(db, kTable);
    // Receipt numbers run on over the working periods.
    const Fetched<qint64> nextName = adding ? nextDocumentNumber(db, kTable, std::nullopt) : qint64(Val(number));
    if (!nextKey.ok() || !nextName.ok()) {
        out.failure = plainFailure((nextKey.ok() ? nextName : nextKey).failure.description);
        return out;
    }
    const qint64 code = nextKey.value(), name = nextName.value();
    if (code <= 0 || name <= 0) {
        // A stored version without a number cannot be kept under one.
        out.failure = plainFailure(QStringLiteral("This receipt has no number to keep"));
        return out;
    }

    const RepaymentAllocation a = allocateRepayment(Val(receipt.amount), receipt.dues);
    const QVariant loan = qint64(Val(receipt.loanCode));
    const QVariant period = Val(ctx.exhibitionCode);
    QVariantList binds{code, name, true, period, ctx.userCode};
    for (int h = 0; h < kDueHeads; ++h) binds << a.paid[size_t(h)];
    binds << columnValues(kReceipt, receipt) << columnValues(kDues, receipt);
    db::Result written = db::exec(db, receiptInsert(), binds);
    if (!written) return failed(written.error);
    db::Result principal = db::exec(db,
                                    QStringLiteral("INSERT INTO LoanPrincipalAmount (LoanCode, PrincipalAmount, DateFrom, "
                                                   "ExhibitionCode, LoanRepaymentName) VALUES (?, ?, ?, ?, ?)"),
                                    {loan, a.principalBalance, dateOrNull(receipt.date), period, name});
    if (!principal) return failed(principal.error);
    if (!writeDuesRows(db, rows, loan, period, name, &error)) return failed(error);
    if (!clearWhenPaidOff(db, receipt, rows, a.principalBalance, ctx, out)) return out;
    if (!tx.commit()) return failed(tx.lastError());
    out.ok = true;
    out.code = QString::number(code);
    out.number = QString::number(name);
    return out;
}

}  // namespace

ReceiptSaveResult saveLoanReceipt(const QSqlDatabase& db, const LoanReceipt& receipt, const QVector<QStringList>& rows,
                                  const LoanDocContext& ctx)
{
    return rerunWhileBusy([&] { return saveLoanReceiptOnce(db, receipt, rows, ctx); });
}

namespace {

SaveResult deleteLoanReceiptOnce(const QSqlDatabase& db, const QString& receiptName)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    db::Result shown = db::exec(db,
                                QStringLiteral("SELECT LoanCode, ExhibitionCode FROM LoanRepayment WHERE Name = ? AND "
                                               "IsInUse <> 0 ORDER BY Code LIMIT 1"),
                                {Val(receiptName)});
    if (!shown) return saveFailure(shown.error.text());
    if (!shown.query.next()) return saveFailure(QStringLiteral("This receipt no longer exists"));
    const QVariant loan = shown.query.value(0), period = shown.query.value(1);
    shown.query.finish();
    db::Result later = db::exec(db,
                                QStringLiteral("SELECT 1 FROM LoanRepayment WHERE LoanCode = ? AND ExhibitionCode = ? "
                                               "AND IsInUse <> 0 AND Name > ? LIMIT 1"),
                                {loan, period, Val(receiptName)});
    if (!later) return saveFailure(later.error.text());
    if (later.query.next()) {
        SaveResult r;
        r.reasons.append({DocField::Name, kLaterReceiptText});
        return r;
    }
    later.query.finish();
    db::Result removed = db::exec(db, QStringLiteral("DELETE FROM LoanRepayment WHERE Name = ?"), {Val(receiptName)});
    const QSqlError error = removed ? dropReceiptRows(db, Val(receiptName), loan) : removed.error;
    if (error.isValid()) return saveFailure(error.text());
    if (!tx.commit()) return saveFailure(tx.lastError().text());
    SaveResult done;
    done.ok = true;
    done.number = receiptName;
    return done;
}

}  // namespace

SaveResult deleteLoanReceipt(const QSqlDatabase& db, const QString& receiptName)
{
    return rerunWhileBusy([&] { return deleteLoanReceiptOnce(db, receiptName); });
}

}  // namespace loans
