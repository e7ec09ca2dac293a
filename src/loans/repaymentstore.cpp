/*
 * Loads, checks, saves and deletes loan receipts, together with the principal and dues rows that
 * hang on a receipt's number. The column tables at the top tie struct fields to database columns
 * and serve both the reads and the writes, so a column is added in one place. A save runs in one
 * transaction: check, take a version, drop the replaced version's rows, split the amount over the
 * dues, write header and rows, then test whether the loan is paid off. A delete undoes the same
 * rows and is refused while a later receipt of the loan stands in that working period. Both public
 * writes go through rerunWhileBusy, and each attempt opens a transaction of its own.
 */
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
#include <optional>
#include <utility>

namespace loans {

namespace {

const QString kTable = QStringLiteral("LoanRepayment");

// The due and paid columns of each head, in DueHead order.
struct HeadColumns {
    const char* due;
    const char* paid;
};
// Position is meaning here: dueColumn indexes this table by head, and the save writes the split's
// paid amounts in the same order. Swapping two entries would store amounts under the wrong head
// without any error.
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
    // The head is a template argument, so the lambdas capture nothing and can be kept as plain
    // functions in a constexpr table.
    return {kHeadColumns[Head].due,
            [](LoanReceipt& t, const QVariant& v) { t.dues[size_t(Head)] = readNumberText(v); },
            [](const LoanReceipt& t) { return QVariant(Val(t.dues[size_t(Head)])); }};
}

constexpr BoundColumn<LoanReceipt> kDues[] = {
    dueColumn<DuePenalInterest>(),   dueColumn<DueRecoveryCharges>(), dueColumn<DueDemandInterest>(),
    dueColumn<DueCurrentInterest>(), dueColumn<DueTotalPrincipal>(),  dueColumn<DueDemandPrincipal>(),
    dueColumn<DueCurrentDemandPrincipal>(),
};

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

// The amount paid under each head: what the save's split gives, never read back.
QStringList paidColumns()
{
    // Follows the order of kHeadColumns, because the save appends the values of the split by
    // position and not by name.
    QStringList columns;
    for (const HeadColumns& h : kHeadColumns) columns << QLatin1String(h.paid);
    return columns;
}

// A dues row's columns; the loan, the working period and the receipt number lead them.
constexpr BoundColumn<ReceiptDuesRow> kDuesRow[] = {
    bind::number<&ReceiptDuesRow::principal>("PrincipalAmount"),
    bind::date<&ReceiptDuesRow::from>("DateFrom"),
    bind::date<&ReceiptDuesRow::to>("DateTo"),
    bind::number<&ReceiptDuesRow::interest>("Interest"),
    bind::number<&ReceiptDuesRow::slNo>("SlNo"),
    bind::number<&ReceiptDuesRow::type>("InterestType"),
    bind::textOrNull<&ReceiptDuesRow::particular>("Particular"),
    bind::number<&ReceiptDuesRow::principalToAdd>("PrincipalToAdd"),
    bind::textOrNull<&ReceiptDuesRow::status>("DueStatus"),
    bind::number<&ReceiptDuesRow::demandPrincipal>("DemandPrincipalToAdd"),
    bind::number<&ReceiptDuesRow::instalmentNo>("InstalmentNo"),
};

// Drops the principal and dues rows of a receipt number and un-clears its loan: what a
// replaced or deleted receipt leaves behind.
SaveResult dropReceiptRows(const QSqlDatabase& db, const QVariant& name, const QVariant& loan)
{
    // Runs the three statements in turn and stops at the first that fails. It opens no transaction
    // itself: the callers hold one and return without committing on a failure, so a half-done
    // removal is not kept. A null loan matches no account, since Code = NULL is never true in SQL.
    for (const auto& [statement, binds] : std::initializer_list<std::pair<QString, QVariantList>>{
             {QStringLiteral("DELETE FROM LoanPrincipalAmount WHERE LoanRepaymentName = ?"), {name}},
             {QStringLiteral("DELETE FROM LoanInterestAmount WHERE LoanRepaymentName = ?"), {name}},
             {QStringLiteral("UPDATE MLoanAccount SET IsLoanCleared = 0 WHERE Code = ?"), {loan}}}) {
        db::Result r = db::exec(db, statement, binds);
        if (!r) return saveFailure(r.error.text());
    }
    return {};
}

// Inside the save, after the version `code` was retired: the rows of its number go and its
// loan is no longer cleared.
SaveResult dropRetiredRows(const QSqlDatabase& db, const QString& code, qint64 number)
{
    // The loan is read from the stored version, not from the receipt being saved, because a
    // modification may name another loan and it is the old one that must lose its cleared mark.
    // The query does not ask for IsInUse, as the version has just been retired.
    db::Result stored = db::exec(db, QStringLiteral("SELECT LoanCode FROM LoanRepayment WHERE Code = ?"), {Val(code)});
    if (!stored) return saveFailure(stored.error.text());
    const QVariant loan = stored.query.next() ? stored.query.value(0) : QVariant();
    stored.query.finish();
    return dropReceiptRows(db, number, loan);
}

// What the clearing test found after the rows are written.
struct Clearing {
    Failure failure;
    bool cleared = false;
    // Set when the balance is zero but the loan has no last instalment number to compare with. It
    // is a finding to report, not a failure: the save goes on.
    bool invalidData = false;
};

// Sets the loan cleared as of the receipt date when the receipt leaves no principal on
// the schedule's last instalment.
Clearing clearWhenPaidOff(const QSqlDatabase& db, const LoanReceipt& receipt, const QVector<ReceiptDuesRow>& rows,
                          double balance, const LoanDocContext& ctx)
{
    Clearing out;
    // With principal still owing the schedule is not read at all, so invalidData stays false for
    // such a receipt whatever state the schedule is in.
    if (balance != 0) return out;
    const Fetched<std::optional<qint32>> last = getLastInstalmentNo(db, ctx.exhibitionCode, receipt.loanCode);
    if (!last.ok()) {
        out.failure = last.failure;
        return out;
    }
    out.invalidData = !last.value().has_value();
    // Rows of headings alone carry no instalment: read as 0.
    const std::optional<qint32> rowsLast =
        rows.isEmpty() ? std::nullopt : std::optional<qint32>(qint32(rows.last().instalmentNo.value_or(0)));
    // No dues rows at all is passed on as an empty optional, distinct from the 0 of a last row
    // without an instalment. A schedule without a last number also counts as 0 here, so the test
    // still runs after invalidData is set.
    if (!receiptClearsLoan(balance, rowsLast, last.value().value_or(0))) return out;
    db::Result r = db::exec(db, QStringLiteral("UPDATE MLoanAccount SET IsLoanCleared = 1, LoanClearedDate = ? "
                                               "WHERE Code = ?"),
                            {dateOrNull(receipt.date), Val(receipt.loanCode)});
    if (!r) {
        out.failure = plainFailure(r.error.text());
        return out;
    }
    out.cleared = true;
    return out;
}

}  // namespace

Fetched<std::optional<LoanReceipt>> loadLoanReceipt(const QSqlDatabase& db, const QString& code)
{
    using Loaded = Fetched<std::optional<LoanReceipt>>;
    // The receipt is put together from two reads of the same code: the voucher fields first, then
    // the dues columns. A failed read and a voucher that isn't there leave by the same return,
    // with the voucher's own failure passed on.
    const Fetched<std::optional<LoanVoucher>> voucher = loadLoanVoucher(db, LoanDocTable::Repayment, code);
    if (!voucher.ok() || !voucher.value()) return Loaded(voucher.failure);
    Loaded receipt = readVersionByCode(db, kTable, kDues, code);
    if (receipt.ok() && receipt.value()) {
        LoanReceipt t = *receipt.value();
        // Assigns the voucher part alone, so the dues just read into t are kept.
        static_cast<LoanVoucher&>(t) = *voucher.value();
        return Loaded(std::optional<LoanReceipt>(t));
    }
    return receipt;
}

Fetched<QVector<QStringList>> storedDuesRows(const QSqlDatabase& db, const QString& receiptName)
{
    QVector<QStringList> rows;
    // The rowid settles the order of rows that share a SlNo, so the list comes out the same on
    // each read.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT %1 FROM LoanInterestAmount WHERE LoanRepaymentName = ? "
                                           "ORDER BY SlNo, rowid")
                                .arg(selectList(kDuesRow)),
                            {Val(receiptName)});
    if (!r) return fetchFailed(plainFailure(r.error.text()), rows);
    while (r.query.next()) {
        ReceiptDuesRow row;
        readColumns(kDuesRow, r.query, row);
        // The number handed over is the row's place in the list, not its stored SlNo: stored
        // numbers 1, 2, 2 are passed as 1, 2, 3.
        rows.append(receiptDuesRowTexts(row, qint32(rows.size() + 1)));
    }
    return rows;
}

Fetched<Reasons> validateLoanReceipt(const QSqlDatabase& db, const LoanReceipt& receipt)
{
    // A receipt is checked as a loan voucher is: the loan, the account, the amount.
    return validateLoanVoucher(db, receipt);
}

namespace {

// One attempt at the save. Each early return leaves before commitVersion, so the header, the
// principal row, the dues rows and the cleared mark are stored together or not at all.
ReceiptSaveResult saveLoanReceiptOnce(const QSqlDatabase& db, const LoanReceipt& receipt,
                                      const QVector<ReceiptDuesRow>& rows, const LoanDocContext& ctx)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return {saveFailure(tx.lastError().text())};
    // Checked inside the transaction: a loan cleared meanwhile is seen.
    const Fetched<Reasons> reasons = validateLoanReceipt(db, receipt);
    if (!reasons.ok()) return {saveFailure(reasons.failure)};
    if (!reasons.value().isEmpty()) {
        ReceiptSaveResult refused;
        refused.reasons = reasons.value();
        return refused;
    }

    // Receipt numbers run on over the working periods; a modification keeps the number
    // its stored version holds.
    const VersionSlot slot = takeVersion(db, VersionToSave{.table = kTable,
                                                           .shownCode = receipt.code,
                                                           .keptNumber = std::nullopt,
                                                           .numberPeriod = std::nullopt,
                                                           .kind = DocumentKind::Receipt,
                                                           .reasonField = DocField::LoanCode});
    if (!slot.ok) return {slot.refusal};
    // A blank code is a new receipt with nothing to drop. For a modification this must come before
    // the writes below: the new rows carry the same receipt number and would be deleted with the
    // old ones, and a cleared mark set later would be taken off again.
    if (!receipt.code.trimmed().isEmpty())
        if (SaveResult r = dropRetiredRows(db, receipt.code, slot.number); stopped(r)) return {r};

    // The split works on the dues held in the receipt, as it was taken against them; they are not
    // worked out afresh here.
    const RepaymentAllocation a = allocateRepayment(Val(receipt.amount), receipt.dues);
    const QVariant loan = qint64(Val(receipt.loanCode));
    const QVariant period = Val(ctx.exhibitionCode);
    // The receipts store the user as the window gives it.
    const VersionStamp stamp{period, ctx.userCode, UserStamp::AsGiven};
    // Names and values are matched by position, so the three groups must be appended in the same
    // order in both lists: 7 paid, 7 voucher and 7 due columns, 21 in all.
    static const QStringList columns = paidColumns() + columnNames(kReceipt) + columnNames(kDues);
    QVariantList values;
    for (double paid : a.paid) values << paid;
    values << columnValues(kReceipt, receipt) << columnValues(kDues, receipt);
    if (SaveResult r = writeVersionHeader(db, kTable, slot, stamp, columns, values); stopped(r)) return {r};
    // Records the principal left after this receipt, running from the receipt's date. The receipt
    // number in the last column is what dropReceiptRows finds the row by.
    const db::Result principal =
        writeRow(db, QStringLiteral("LoanPrincipalAmount"),
                 columnsOf("LoanCode, PrincipalAmount, DateFrom, ExhibitionCode, LoanRepaymentName"),
                 {loan, a.principalBalance, dateOrNull(receipt.date), period, slot.number});
    if (!principal) return {saveFailure(principal.error.text())};
    static const QStringList lead = columnsOf("LoanCode, ExhibitionCode, LoanRepaymentName");
    // Same order as the names in lead; each dues row gets these three values in front of its own.
    const QVariantList leading{loan, period, slot.number};
    if (SaveResult r = writeVersionLines(db, QStringLiteral("LoanInterestAmount"), lead, kDuesRow, rows,
                                         [&](const ReceiptDuesRow&, qsizetype) { return std::optional(leading); });
        stopped(r))
        return {r};
    // Done before the commit, so that a loan is not marked cleared by a receipt that was not
    // stored.
    const Clearing clearing = clearWhenPaidOff(db, receipt, rows, a.principalBalance, ctx);
    if (clearing.failure) return {saveFailure(clearing.failure), false, clearing.invalidData};
    const SaveResult committed = commitVersion(tx, slot);
    // When the commit fails the cleared flag is not reported, since the mark went with the rest of
    // the transaction.
    if (stopped(committed)) return {committed};
    return {committed, clearing.cleared, clearing.invalidData};
}

}  // namespace

ReceiptSaveResult saveLoanReceipt(const QSqlDatabase& db, const LoanReceipt& receipt,
                                  const QVector<ReceiptDuesRow>& rows, const LoanDocContext& ctx)
{
    // The whole attempt is repeated, checks and version number included, so nothing read in an
    // abandoned attempt is used again.
    return rerunWhileBusy([&] { return saveLoanReceiptOnce(db, receipt, rows, ctx); });
}

namespace {

SaveResult deleteLoanReceiptOnce(const QSqlDatabase& db, const QString& receiptName)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    // Name holds the receipt number. Loan and working period are taken from the version in use, so
    // the caller needs to know the number alone.
    db::Result shown = db::exec(db,
                                QStringLiteral("SELECT LoanCode, ExhibitionCode FROM LoanRepayment WHERE Name = ? AND "
                                               "IsInUse <> 0 ORDER BY Code LIMIT 1"),
                                {Val(receiptName)});
    if (!shown) return saveFailure(shown.error.text());
    if (!shown.query.next()) return saveFailure(QStringLiteral("This receipt no longer exists"));
    const QVariant loan = shown.query.value(0), period = shown.query.value(1);
    shown.query.finish();
    // Receipts can only be taken back from the latest: with numbers 5 and 8 in use for a loan in
    // one period, 5 is refused until 8 is gone. Retired versions and receipts of other periods do
    // not count.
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
    // There is no IsInUse condition here, so the retired versions under this number are deleted
    // along with the current one.
    db::Result removed = db::exec(db, QStringLiteral("DELETE FROM LoanRepayment WHERE Name = ?"), {Val(receiptName)});
    if (!removed) return saveFailure(removed.error.text());
    if (SaveResult r = dropReceiptRows(db, Val(receiptName), loan); stopped(r)) return r;
    if (!tx.commit()) return saveFailure(tx.lastError().text());
    return savedAs(QString(), receiptName);
}

}  // namespace

SaveResult deleteLoanReceipt(const QSqlDatabase& db, const QString& receiptName)
{
    return rerunWhileBusy([&] { return deleteLoanReceiptOnce(db, receiptName); });
}

}  // namespace loans
