/*
 * Loads, checks and saves the versioned loan documents: vouchers, rate changes, member fees and
 * recovery documents. Each kind has a column table that ties its struct to the stored columns, and
 * its load and save both go through that table. A save passes a check and a write to
 * saveInTransaction, which runs both in one transaction and starts over when the database is busy;
 * the write ends in writeVersion, which stores a new version. Around this stand the start values
 * of new documents, the walk from one document to the next, and the look-ups of names and
 * addresses.
 */
#include "loans/loandocumentstore.h"

#include "core/columnbinding.h"
#include "core/documentstore.h"
#include "core/db.h"
#include "core/text.h"

#include <QSqlQuery>
#include <cmath>


namespace loans {

namespace {

struct TableName {
    LoanDocTable table;
    const char* name;
};
// Read in both directions, from value to name and from name to value. The names go into SQL as
// they stand, so they must be the real table names, and a new LoanDocTable value needs its line
// here: without one its name is "" and no statement on it can work.
constexpr TableName kTables[] = {
    {LoanDocTable::AmountGiven, "LoanAmountGiven"}, {LoanDocTable::ShareCapital, "LoanShareCapital"},
    {LoanDocTable::Insurance, "LoanInsurance"},     {LoanDocTable::InterestRate, "LoanInterestRate"},
    {LoanDocTable::MemberFee, "LoanMemberFee"},     {LoanDocTable::Repayment, "LoanRepayment"},
    {LoanDocTable::Notice, "LoanNotice"},           {LoanDocTable::Order, "LoanOrder"},
    {LoanDocTable::Warrant, "LoanWarrant"},
};

// A look-up's failure as the loan windows show it: the database's words.
Failure readFailure(const QSqlError& e) { return plainFailure(e.text()); }


// One value of the row with that Code (compared as a number); "" when there is none.
Fetched<QStringList> rowTexts(const QSqlDatabase& db, const char* table, const char* columns, int count,
                              const QString& code)
{
    // The list gets its full length before anything is read, so callers may index it after a blank
    // code, a missing row or a failed read; they then find empty texts.
    QStringList texts;
    for (int i = 0; i < count; ++i) texts << QString();
    if (code.trimmed().isEmpty()) return texts;
    // Columns and table are put into the text because placeholders only hold values; callers pass
    // them as literals. `count` has to equal the number of columns named.
    db::Result r = db::exec(db, QStringLiteral("SELECT %1 FROM %2 WHERE Code = ?").arg(QLatin1String(columns), QLatin1String(table)),
                            {Val(code)});
    if (!r) return fetchFailed(readFailure(r.error), texts);
    if (r.query.next())
        for (int i = 0; i < count; ++i) texts[i] = readText(r.query.value(i));
    return texts;
}

// The text as a number when it is one and nothing else (no "inf" or "nan").
double plainNumber(const QString& trimmed, bool* plain)
{
    const double v = trimmed.toDouble(plain);
    if (*plain && !std::isfinite(v)) *plain = false;
    return *plain ? v : 0;
}

bool startsWithNumber(const QString& t)
{
    // Skips one sign and one point, then wants a digit: "-.5x" starts with a number, "-abc" and
    // "." do not. amountReason asks this only after plainNumber has refused the text, so true
    // means that there is a number with something wrong about it.
    int i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ++i;
    if (i < t.size() && t[i] == u'.') ++i;
    return i < t.size() && t[i].isDigit();
}

// Inside the caller's transaction: the document written as a version under a new Code;
// its written columns follow the frame's own five.
template <typename T, std::size_t N>
SaveResult writeVersion(const QSqlDatabase& db, db::Transaction& tx, LoanDocTable table, const T& doc,
                        const BoundColumn<T> (&columns)[N], const LoanDocContext& ctx, int reasonField)
{
    // Kept once for each document type and column count. Every type now has a single column table;
    // a second one of the same type and length would be given the names of whichever was used
    // first.
    static const QStringList names = columnNames(columns);
    // Calls the general writeVersion, not this one again. doc.code tells which version was shown
    // and is empty for a new document. Names and values both come from `columns`, so they agree in
    // order.
    return writeVersion(db, tx, loanDocTableName(table), doc.code, doc.name, names, columnValues(columns, doc),
                        {ctx.exhibitionCode, ctx.userCode}, reasonField);
}

// An amount or rate as typed, stored as the number it spells; empty, letters alone (and
// what the checks refuse) as 0.
template <auto M>
constexpr BoundColumn<bind::RowOf<M>> checkedAmount(const char* name)
{
    // Of the kinds that use this column, only a member fee can arrive here empty or as letters:
    // its check lets zero pass, while vouchers and rate changes are refused before they are
    // written. A fee typed as "abc" is stored as 0.
    return {name, [](bind::RowOf<M>& r, const QVariant& v) { r.*M = readNumberText(v); },
            [](const bind::RowOf<M>& r) { return QVariant(typedNumber(r.*M).value_or(0)); }};
}

// The version's Code and number, read back; the frame writes them.
template <typename T>
constexpr BoundColumn<T> kCode = bind::readOnly(bind::numberText<&T::code>("Code"));
template <typename T>
constexpr BoundColumn<T> kName = bind::readOnly(bind::numberText<&T::name>("Name"));

// Serves disbursements, share capital and insurance, whose tables share these columns. Code and
// Name are only read through it; a save hands them to writeVersion separately. A remark is cut to
// kLoanRemarkLength, 100 characters, when it is written.
constexpr BoundColumn<LoanVoucher> kVoucher[] = {
    kCode<LoanVoucher>,
    kName<LoanVoucher>,
    bind::numberText<&LoanVoucher::loanCode>("LoanCode"),
    checkedAmount<&LoanVoucher::amount>("Amount"),
    bind::date<&LoanVoucher::date>("Date"),
    bind::cutText<&LoanVoucher::remark, kLoanRemarkLength>("Remark"),
    bind::numberText<&LoanVoucher::toPartyCode>("ToPartyCode"),
    bind::textOrNull<&LoanVoucher::chequeNo>("ChequeNo"),
    bind::date<&LoanVoucher::chequeDate>("ChequeDate"),
};

constexpr BoundColumn<LoanRateChange> kRateChange[] = {
    kCode<LoanRateChange>,
    kName<LoanRateChange>,
    bind::numberText<&LoanRateChange::loanCode>("LoanCode"),
    checkedAmount<&LoanRateChange::rate>("RateOfInterest"),
    bind::date<&LoanRateChange::dateFrom>("DateFrom"),
};

// A fee's cash or bank account: none is stored as NULL, not 0.
constexpr BoundColumn<MemberFee> feeAccount(const char* name)
{
    return {name, [](MemberFee& f, const QVariant& v) { f.accountCode = readNumberText(v); },
            [](const MemberFee& f) {
                // The check of a fee does not ask for an account, so a blank one does get this
                // far. It becomes a Null of integer type, while "14" is written as the number 14.
                return f.accountCode.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::LongLong))
                                                         : QVariant(qint64(Val(f.accountCode)));
            }};
}

constexpr BoundColumn<MemberFee> kMemberFee[] = {
    kCode<MemberFee>,
    kName<MemberFee>,
    bind::numberText<&MemberFee::memberCode>("MemberCode"),
    checkedAmount<&MemberFee::amount>("Amount"),
    bind::date<&MemberFee::date>("Date"),
    bind::cutText<&MemberFee::remark, kLoanRemarkLength>("Remark"),
    feeAccount("AccountCode"),
    bind::textOrNull<&MemberFee::chequeNo>("ChequeNo"),
    bind::date<&MemberFee::chequeDate>("ChequeDate"),
};

// The four amounts are bound with amountText and not checkedAmount: they come from the dues, not
// from typing, and validateRecoveryDocument does not look at them.
constexpr BoundColumn<RecoveryDocument> kRecovery[] = {
    kCode<RecoveryDocument>,
    kName<RecoveryDocument>,
    bind::numberText<&RecoveryDocument::loanCode>("LoanCode"),
    bind::amountText<&RecoveryDocument::principal>("Principal"),
    bind::amountText<&RecoveryDocument::interest>("Interest"),
    bind::amountText<&RecoveryDocument::penalty>("Penalty"),
    bind::amountText<&RecoveryDocument::rc>("RC"),
    bind::date<&RecoveryDocument::date>("Date"),
    bind::date<&RecoveryDocument::calDate>("CalDate"),
    bind::cutText<&RecoveryDocument::remark, kLoanRemarkLength>("Remark"),
};

template <typename Validate, typename Write>
SaveResult saveInTransactionOnce(const QSqlDatabase& db, Validate validate, Write write)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    // Checked inside the transaction: a loan cleared meanwhile is seen.
    Fetched<Reasons> reasons = validate();
    // A check that could not be made is a failure, not a refusal: a loan whose clearing cannot be
    // read must not pass as one that is open.
    if (!reasons.ok()) return saveFailure(reasons.failure);
    // The write is handed over as a function, so that it runs only when there are no reasons. It
    // is given tx because nothing in this function commits.
    return refusedOr(reasons.value(), [&] { return write(tx); });
}

template <typename Validate, typename Write>
SaveResult saveInTransaction(const QSqlDatabase& db, Validate validate, Write write)
{
    // Each rerun has a new transaction and calls both functions again, so neither may rely on
    // something left from an earlier attempt. They hold references to the caller's document, which
    // last because the reruns end before this returns.
    return rerunWhileBusy([&] { return saveInTransactionOnce(db, validate, write); });
}

}  // namespace

QString loanDocTableName(LoanDocTable table)
{
    for (const TableName& t : kTables)
        if (t.table == table) return QLatin1String(t.name);
    return QString();
}

std::optional<LoanDocTable> loanDocTableFromName(const QString& name)
{
    // Blanks around the name and letter case do not matter: " loannotice " finds Notice.
    for (const TableName& t : kTables)
        if (name.trimmed().compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0) return t.table;
    return std::nullopt;
}

LoanVoucher newLoanVoucher(const QDate& today)
{
    // Code and number stay empty, which marks the voucher as new until a save gives it both. The
    // "0.00" is only a start: amountReason refuses it as zero, so an amount has to be typed before
    // the voucher can be saved.
    LoanVoucher v;
    v.amount = QStringLiteral("0.00");
    v.date = v.chequeDate = today;
    return v;
}

LoanRateChange newLoanRateChange(const QDate& today)
{
    LoanRateChange r;
    r.rate = QStringLiteral("0.00");
    r.dateFrom = today;
    return r;
}

MemberFee newMemberFee(const QDate& today)
{
    // Unlike a voucher, a fee may be saved with this "0.00" unchanged, since its check allows
    // zero.
    MemberFee f;
    f.amount = QStringLiteral("0.00");
    f.date = f.chequeDate = today;
    return f;
}

RecoveryDocument newRecoveryDocument(const QDate& today)
{
    RecoveryDocument d;
    d.principal = d.interest = d.penalty = d.rc = QStringLiteral("0.00");
    d.date = d.calDate = today;
    return d;
}

QString amountReason(const QString& text, const QString& caption, bool zeroAllowed)
{
    const QString t = text.trimmed();
    bool plain = false;
    const double value = plainNumber(t, &plain);
    if (plain) {
        // Zero is tested before the sign, so "-0" is reported as zero and not as negative.
        // `zeroAllowed` lifts only the zero reason; "-5" is refused in either case.
        if (value == 0) return zeroAllowed ? QString() : caption + QStringLiteral(" cannot be Zero");
        if (value < 0) return caption + QStringLiteral(" cannot be Negative");
        return QString();
    }
    // Empty and letters alone read as zero; a number with more after it ("12abc",
    // "1.2.3") would be stored as something else than was typed.
    if (!startsWithNumber(t)) return zeroAllowed ? QString() : caption + QStringLiteral(" cannot be Zero");
    return caption + QStringLiteral(" should be a number");
}

Fetched<std::optional<LoanVoucher>> loadLoanVoucher(const QSqlDatabase& db, LoanDocTable table, const QString& code)
{
    // The caller chooses the table; it has to be one of the three that have the columns of
    // kVoucher.
    return readVersionByCode(db, loanDocTableName(table), kVoucher, code);
}

Fetched<std::optional<LoanRateChange>> loadLoanRateChange(const QSqlDatabase& db, const QString& code)
{
    return readVersionByCode(db, loanDocTableName(LoanDocTable::InterestRate), kRateChange, code);
}

Fetched<std::optional<MemberFee>> loadMemberFee(const QSqlDatabase& db, const QString& code)
{
    return readVersionByCode(db, loanDocTableName(LoanDocTable::MemberFee), kMemberFee, code);
}

Fetched<QString> walkLoanDocuments(const QSqlDatabase& db, LoanDocTable table, const QString& period, Walk move,
                                   const QString& shown)
{
    // Member fees are walked in the order of their Code, all other documents by their number.
    const WalkBy by = table == LoanDocTable::MemberFee ? WalkBy::Code : WalkBy::Number;
    // The receipts read an empty number as 0, so Next then finds the first receipt.
    const BlankShown blank =
        table == LoanDocTable::Repayment ? BlankShown::ReadsAsZero : BlankShown::FindsNothing;
    return walkVersions(db, loanDocTableName(table), qint64(Val(period)), move, walkFrom(shown, blank), by);
}

Fetched<QString> loanDocCodeByNumber(const QSqlDatabase& db, LoanDocTable table, const QString& period,
                                     const QString& typed)
{
    // An empty box is no search: the answer is an empty code without a failure, the same text a
    // window holds when no document is shown.
    if (typed.trimmed().isEmpty()) return QString();
    return versionOfNumber(db, loanDocTableName(table), qint64(Val(period)), typed, NumberMatch::Text);
}

Fetched<Holder> loanHolder(const QSqlDatabase& db, const QString& loanCode, bool withFHName)
{
    const Fetched<QStringList> read =
        rowTexts(db, "MLoanAccount", "Name, ContactPerson, FHName, Add1, Add2, Add3, City, State", 8, loanCode);
    const QStringList& t = read.value();
    Holder h{t[0], t[1]};
    // The texts from index 3 on are the address lines; index 2 is FHName, taken only when asked
    // for. Blank ones are skipped, and each other one brings its own line break in front: "Ward
    // 4", a blank and "Kota" add "\r\nWard 4\r\nKota".
    for (int i = withFHName ? 2 : 3; i < t.size(); ++i)
        if (!t[i].trimmed().isEmpty()) h.address += QStringLiteral("\r\n") + t[i];
    // After a failed read the texts are all empty, so the holder is blank and the failure goes
    // along with it.
    return Fetched<Holder>(read.failure, h);
}

Fetched<Holder> memberHolder(const QSqlDatabase& db, const QString& memberCode)
{
    const Fetched<QStringList> read =
        rowTexts(db, "MLoanMembers", "Name, ContactPerson, Add1, Add2, Add3, City, State", 7, memberCode);
    // mid(1) drops the Name, which has its own place, and leaves the contact person and the
    // address lines to be joined.
    return Fetched<Holder>(read.failure, Holder{read.value()[0], joinedAddress(read.value().mid(1))});
}

Fetched<QString> partyName(const QSqlDatabase& db, const QString& partyCode)
{
    const Fetched<QStringList> read = rowTexts(db, "MParty", "Name", 1, partyCode);
    // first() has an element even when no party is found, as rowTexts returns one text for each
    // column asked for.
    return Fetched<QString>(read.failure, read.value().first());
}

Fetched<bool> isLoanCleared(const QSqlDatabase& db, const QString& loanCode)
{
    db::Result r = db::exec(db, QStringLiteral("SELECT IsLoanCleared FROM MLoanAccount WHERE Code = ?"), {Val(loanCode)});
    if (!r) return fetchFailed(sqlFailure(r.error, QStringLiteral("blnSave")), false);
    // No row and a Null both count as not cleared; only a stored value other than 0 closes the
    // loan.
    return fetched(r.query.next() && r.query.value(0).toInt() != 0);
}

Fetched<Reasons> validateLoanVoucher(const QSqlDatabase& db, const LoanVoucher& doc)
{
    Reasons reasons;
    if (doc.loanCode.isEmpty()) {
        reasons.append({DocField::LoanCode, QStringLiteral("Customer Name cannot be blank")});
    } else {
        // Asked only when a loan is chosen. The answer holds for the save because saveLoanVoucher
        // calls this inside its transaction; asked earlier, it could miss a clearing made from
        // another window.
        const Fetched<bool> cleared = isLoanCleared(db, doc.loanCode);
        // Returns the failure with no reasons, so that the save reports the database's trouble and
        // not a refused box.
        if (!cleared.ok()) return fetchFailed(cleared.failure, Reasons{});
        if (cleared.value()) reasons.append({DocField::LoanCode, QStringLiteral("Loan Cleared. Cannot save.")});
    }
    if (doc.toPartyCode.trimmed().isEmpty()) reasons.append({DocField::Party, QStringLiteral("Cash/Bank cannot be blank")});
    const QString amount = amountReason(doc.amount, QStringLiteral("Amount"));
    if (!amount.isEmpty()) reasons.append({DocField::Amount, amount});
    return fetched(reasons);
}

// Looks at the typed fields alone and needs no database, so it cannot fail; its save wraps the
// result in fetched() to fit saveInTransaction.
Reasons validateLoanRateChange(const LoanRateChange& doc)
{
    Reasons reasons;
    if (doc.loanCode.isEmpty()) reasons.append({DocField::LoanCode, QStringLiteral("Customer Name cannot be blank")});
    const QString rate = amountReason(doc.rate, QStringLiteral("Rate Of Interest"));
    if (!rate.isEmpty()) reasons.append({DocField::Rate, rate});
    return reasons;
}

Reasons validateMemberFee(const MemberFee& doc)
{
    Reasons reasons;
    if (doc.memberCode.isEmpty()) reasons.append({DocField::LoanCode, QStringLiteral("Customer Name cannot be blank")});
    // The last argument allows zero, so an empty fee passes; a negative amount or "12abc" is still
    // refused. The cash or bank account is not asked for either, and a blank one is stored as Null
    // by feeAccount.
    const QString amount = amountReason(doc.amount, QStringLiteral("Amount"), true);
    if (!amount.isEmpty()) reasons.append({DocField::Amount, amount});
    return reasons;
}

SaveResult saveLoanVoucher(const QSqlDatabase& db, LoanDocTable table, const LoanVoucher& doc, const LoanDocContext& ctx)
{
    // The check runs again on every attempt, within the transaction that writes the version, so a
    // window need not have called validateLoanVoucher before.
    return saveInTransaction(
        db, [&] { return validateLoanVoucher(db, doc); },
        [&](db::Transaction& tx) {
            return writeVersion(db, tx, table, doc, kVoucher, ctx, DocField::LoanCode);
        });
}

SaveResult saveLoanRateChange(const QSqlDatabase& db, const LoanRateChange& doc, const LoanDocContext& ctx)
{
    return saveInTransaction(
        db, [&] { return fetched(validateLoanRateChange(doc)); },
        [&](db::Transaction& tx) {
            return writeVersion(db, tx, LoanDocTable::InterestRate, doc, kRateChange, ctx, DocField::LoanCode);
        });
}

SaveResult saveMemberFee(const QSqlDatabase& db, const MemberFee& doc, const LoanDocContext& ctx)
{
    return saveInTransaction(
        db, [&] { return fetched(validateMemberFee(doc)); },
        [&](db::Transaction& tx) {
            return writeVersion(db, tx, LoanDocTable::MemberFee, doc, kMemberFee, ctx, DocField::LoanCode);
        });
}

Fetched<std::optional<RecoveryDocument>> loadRecoveryDocument(const QSqlDatabase& db, LoanDocTable table,
                                                              const QString& code)
{
    return readVersionByCode(db, loanDocTableName(table), kRecovery, code);
}

Reasons validateRecoveryDocument(const RecoveryDocument& doc)
{
    // The loan is all that is asked for; a document whose amounts are all "0.00" can be saved.
    Reasons reasons;
    if (doc.loanCode.isEmpty()) reasons.append({RecoveryField::LoanCode, QStringLiteral("Loan No. cannot be blank")});
    return reasons;
}

SaveResult saveRecoveryDocument(const QSqlDatabase& db, LoanDocTable table, const RecoveryDocument& doc,
                                const LoanDocContext& ctx)
{
    // Notices, orders and warrants share the columns of kRecovery and differ only in their table.
    // Numbers run within a table, so a notice 5 and a warrant 5 can exist side by side.
    return saveInTransaction(
        db, [&] { return fetched(validateRecoveryDocument(doc)); },
        [&](db::Transaction& tx) {
            return writeVersion(db, tx, table, doc, kRecovery, ctx, RecoveryField::LoanCode);
        });
}

}  // namespace loans
