#include "loans/loandocumentstore.h"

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
constexpr TableName kTables[] = {
    {LoanDocTable::AmountGiven, "LoanAmountGiven"}, {LoanDocTable::ShareCapital, "LoanShareCapital"},
    {LoanDocTable::Insurance, "LoanInsurance"},     {LoanDocTable::InterestRate, "LoanInterestRate"},
    {LoanDocTable::MemberFee, "LoanMemberFee"},     {LoanDocTable::Repayment, "LoanRepayment"},
    {LoanDocTable::Notice, "LoanNotice"},           {LoanDocTable::Order, "LoanOrder"},
    {LoanDocTable::Warrant, "LoanWarrant"},
};

// A look-up's failure as the loan windows show it: the database's words.
Failure readFailure(const QSqlError& e) { return plainFailure(e.text()); }


// The row with that Code, any version and period; `columns` is a code constant.
Fetched<std::optional<QSqlQuery>> readVersion(const QSqlDatabase& db, LoanDocTable table, const char* columns,
                                              const QString& code)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT %1 FROM %2 WHERE Code = ?")
                                .arg(QLatin1String(columns), loanDocTableName(table)),
                            {Val(code)});
    if (!r) return Fetched<std::optional<QSqlQuery>>(readFailure(r.error));
    if (!r.query.next()) return Fetched<std::optional<QSqlQuery>>(std::nullopt);
    return Fetched<std::optional<QSqlQuery>>(std::optional<QSqlQuery>(std::move(r.query)));
}

// A version read into the document `read` makes of its row; nothing when there is none.
template <typename T, typename Read>
Fetched<std::optional<T>> versionOf(Fetched<std::optional<QSqlQuery>> q, Read read)
{
    if (!q.ok() || !q.value()) return Fetched<std::optional<T>>(q.failure);
    return Fetched<std::optional<T>>(std::optional<T>(read(*q.value())));
}

// One value of the row with that Code (compared as a number); "" when there is none.
Fetched<QStringList> rowTexts(const QSqlDatabase& db, const char* table, const char* columns, int count,
                              const QString& code)
{
    QStringList texts;
    for (int i = 0; i < count; ++i) texts << QString();
    if (code.trimmed().isEmpty()) return texts;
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
    int i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ++i;
    if (i < t.size() && t[i] == u'.') ++i;
    return i < t.size() && t[i].isDigit();
}

// The number a checked amount or rate text stores: empty and letters alone read as 0.
double storedAmount(const QString& text)
{
    bool plain = false;
    return plainNumber(text.trimmed(), &plain);
}

// Inside the caller's transaction: the version written under a new Code; `columns`
// (code constants) follow the frame's own five.
SaveResult writeVersion(const QSqlDatabase& db, db::Transaction& tx, LoanDocTable table, const QString& code,
                        const QString& name, const char* columns, const QVariantList& values, const LoanDocContext& ctx,
                        int reasonField)
{
    return writeVersion(db, tx, loanDocTableName(table), code, name, columns, values,
                                  {ctx.exhibitionCode, ctx.userCode}, reasonField);
}

template <typename Validate, typename Write>
SaveResult saveInTransactionOnce(const QSqlDatabase& db, Validate validate, Write write)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    // Checked inside the transaction: a loan cleared meanwhile is seen.
    Fetched<Reasons> reasons = validate();
    if (!reasons.ok()) return saveFailure(reasons.failure);
    if (!reasons.value().isEmpty()) {
        SaveResult refused;
        refused.reasons = reasons.value();
        return refused;
    }
    return write(tx);
}

template <typename Validate, typename Write>
SaveResult saveInTransaction(const QSqlDatabase& db, Validate validate, Write write)
{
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
    for (const TableName& t : kTables)
        if (name.trimmed().compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0) return t.table;
    return std::nullopt;
}

LoanVoucher newLoanVoucher(const QDate& today)
{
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
    return versionOf<LoanVoucher>(
        readVersion(db, table, "Code, Name, LoanCode, Amount, Date, Remark, ToPartyCode, ChequeNo, ChequeDate", code),
        [](const QSqlQuery& row) {
            LoanVoucher v;
            v.code = readNumberText(row.value(0));
            v.name = readNumberText(row.value(1));
            v.loanCode = readNumberText(row.value(2));
            v.amount = readNumberText(row.value(3));
            v.date = readDate(row.value(4));
            v.remark = readText(row.value(5));
            v.toPartyCode = readNumberText(row.value(6));
            v.chequeNo = readText(row.value(7));
            v.chequeDate = readDate(row.value(8));
            return v;
        });
}

Fetched<std::optional<LoanRateChange>> loadLoanRateChange(const QSqlDatabase& db, const QString& code)
{
    return versionOf<LoanRateChange>(
        readVersion(db, LoanDocTable::InterestRate, "Code, Name, LoanCode, RateOfInterest, DateFrom", code),
        [](const QSqlQuery& row) {
            LoanRateChange r;
            r.code = readNumberText(row.value(0));
            r.name = readNumberText(row.value(1));
            r.loanCode = readNumberText(row.value(2));
            r.rate = readNumberText(row.value(3));
            r.dateFrom = readDate(row.value(4));
            return r;
        });
}

Fetched<std::optional<MemberFee>> loadMemberFee(const QSqlDatabase& db, const QString& code)
{
    return versionOf<MemberFee>(
        readVersion(db, LoanDocTable::MemberFee,
                    "Code, Name, MemberCode, Amount, Date, Remark, AccountCode, ChequeNo, ChequeDate", code),
        [](const QSqlQuery& row) {
            MemberFee f;
            f.code = readNumberText(row.value(0));
            f.name = readNumberText(row.value(1));
            f.memberCode = readNumberText(row.value(2));
            f.amount = readNumberText(row.value(3));
            f.date = readDate(row.value(4));
            f.remark = readText(row.value(5));
            f.accountCode = readNumberText(row.value(6));
            f.chequeNo = readText(row.value(7));
            f.chequeDate = readDate(row.value(8));
            return f;
        });
}

Fetched<QString> walkLoanDocuments(const QSqlDatabase& db, LoanDocTable table, const QString& period, Walk move,
                                   const QString& shown)
{
    const WalkBy by = table == LoanDocTable::MemberFee ? WalkBy::Code : WalkBy::Number;
    // The receipts read an empty number as 0, so Next then finds the first receipt.
    const BlankShown blank =
        table == LoanDocTable::Repayment ? BlankShown::ReadsAsZero : BlankShown::FindsNothing;
    return walkVersions(db, loanDocTableName(table), qint64(Val(period)), move, walkFrom(shown, blank), by);
}

Fetched<QString> loanDocCodeByNumber(const QSqlDatabase& db, LoanDocTable table, const QString& period,
                                     const QString& typed)
{
    if (typed.trimmed().isEmpty()) return QString();
    return versionOfNumber(db, loanDocTableName(table), qint64(Val(period)), typed, NumberMatch::Text);
}

Fetched<Holder> loanHolder(const QSqlDatabase& db, const QString& loanCode, bool withFHName)
{
    const Fetched<QStringList> read =
        rowTexts(db, "MLoanAccount", "Name, ContactPerson, FHName, Add1, Add2, Add3, City, State", 8, loanCode);
    const QStringList& t = read.value();
    Holder h{t[0], t[1]};
    for (int i = withFHName ? 2 : 3; i < t.size(); ++i)
        if (!t[i].trimmed().isEmpty()) h.address += QStringLiteral("\r\n") + t[i];
    return Fetched<Holder>(read.failure, h);
}

Fetched<Holder> memberHolder(const QSqlDatabase& db, const QString& memberCode)
{
    const Fetched<QStringList> read =
        rowTexts(db, "MLoanMembers", "Name, ContactPerson, Add1, Add2, Add3, City, State", 7, memberCode);
    return Fetched<Holder>(read.failure, Holder{read.value()[0], joinedAddress(read.value().mid(1))});
}

Fetched<QString> partyName(const QSqlDatabase& db, const QString& partyCode)
{
    const Fetched<QStringList> read = rowTexts(db, "MParty", "Name", 1, partyCode);
    return Fetched<QString>(read.failure, read.value().first());
}

Fetched<bool> isLoanCleared(const QSqlDatabase& db, const QString& loanCode)
{
    db::Result r = db::exec(db, QStringLiteral("SELECT IsLoanCleared FROM MLoanAccount WHERE Code = ?"), {Val(loanCode)});
    if (!r) return fetchFailed(sqlFailure(r.error, QStringLiteral("blnSave")), false);
    return fetched(r.query.next() && r.query.value(0).toInt() != 0);
}

Fetched<Reasons> validateLoanVoucher(const QSqlDatabase& db, const LoanVoucher& doc)
{
    Reasons reasons;
    if (doc.loanCode.isEmpty()) {
        reasons.append({DocField::LoanCode, QStringLiteral("Customer Name cannot be blank")});
    } else {
        const Fetched<bool> cleared = isLoanCleared(db, doc.loanCode);
        if (!cleared.ok()) return fetchFailed(cleared.failure, Reasons{});
        if (cleared.value()) reasons.append({DocField::LoanCode, QStringLiteral("Loan Cleared. Cannot save.")});
    }
    if (doc.toPartyCode.trimmed().isEmpty()) reasons.append({DocField::Party, QStringLiteral("Cash/Bank cannot be blank")});
    const QString amount = amountReason(doc.amount, QStringLiteral("Amount"));
    if (!amount.isEmpty()) reasons.append({DocField::Amount, amount});
    return fetched(reasons);
}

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
    const QString amount = amountReason(doc.amount, QStringLiteral("Amount"), true);
    if (!amount.isEmpty()) reasons.append({DocField::Amount, amount});
    return reasons;
}

SaveResult saveLoanVoucher(const QSqlDatabase& db, LoanDocTable table, const LoanVoucher& doc, const LoanDocContext& ctx)
{
    return saveInTransaction(
        db, [&] { return validateLoanVoucher(db, doc); },
        [&](db::Transaction& tx) {
            return writeVersion(db, tx, table, doc.code, doc.name,
                                "LoanCode, Amount, Date, Remark, ChequeDate, ChequeNo, ToPartyCode",
                                {qint64(Val(doc.loanCode)), storedAmount(doc.amount), dateOrNull(doc.date),
                                 doc.remark.left(kLoanRemarkLength), dateOrNull(doc.chequeDate), doc.chequeNo,
                                 qint64(Val(doc.toPartyCode))},
                                ctx, DocField::LoanCode);
        });
}

SaveResult saveLoanRateChange(const QSqlDatabase& db, const LoanRateChange& doc, const LoanDocContext& ctx)
{
    return saveInTransaction(
        db, [&] { return fetched(validateLoanRateChange(doc)); },
        [&](db::Transaction& tx) {
            return writeVersion(db, tx, LoanDocTable::InterestRate, doc.code, doc.name,
                                "LoanCode, RateOfInterest, DateFrom",
                                {qint64(Val(doc.loanCode)), storedAmount(doc.rate), dateOrNull(doc.dateFrom)}, ctx,
                                DocField::LoanCode);
        });
}

SaveResult saveMemberFee(const QSqlDatabase& db, const MemberFee& doc, const LoanDocContext& ctx)
{
    return saveInTransaction(
        db, [&] { return fetched(validateMemberFee(doc)); },
        [&](db::Transaction& tx) {
            const QVariant account = doc.accountCode.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::LongLong))
                                                                         : QVariant(qint64(Val(doc.accountCode)));
            return writeVersion(db, tx, LoanDocTable::MemberFee, doc.code, doc.name,
                                "MemberCode, Amount, Date, Remark, ChequeNo, AccountCode, ChequeDate",
                                {qint64(Val(doc.memberCode)), storedAmount(doc.amount), dateOrNull(doc.date),
                                 doc.remark.left(kLoanRemarkLength), doc.chequeNo, account, dateOrNull(doc.chequeDate)},
                                ctx, DocField::LoanCode);
        });
}

Fetched<std::optional<RecoveryDocument>> loadRecoveryDocument(const QSqlDatabase& db, LoanDocTable table,
                                                              const QString& code)
{
    return versionOf<RecoveryDocument>(
        readVersion(db, table, "Code, Name, LoanCode, Principal, Interest, Penalty, RC, Date, CalDate, Remark", code),
        [](const QSqlQuery& row) {
            RecoveryDocument d;
            d.code = readNumberText(row.value(0));
            d.name = readNumberText(row.value(1));
            d.loanCode = readNumberText(row.value(2));
            d.principal = readNumberText(row.value(3));
            d.interest = readNumberText(row.value(4));
            d.penalty = readNumberText(row.value(5));
            d.rc = readNumberText(row.value(6));
            d.date = readDate(row.value(7));
            d.calDate = readDate(row.value(8));
            d.remark = readText(row.value(9));
            return d;
        });
}

Reasons validateRecoveryDocument(const RecoveryDocument& doc)
{
    Reasons reasons;
    if (doc.loanCode.isEmpty()) reasons.append({RecoveryField::LoanCode, QStringLiteral("Loan No. cannot be blank")});
    return reasons;
}

SaveResult saveRecoveryDocument(const QSqlDatabase& db, LoanDocTable table, const RecoveryDocument& doc,
                                const LoanDocContext& ctx)
{
    return saveInTransaction(
        db, [&] { return fetched(validateRecoveryDocument(doc)); },
        [&](db::Transaction& tx) {
            return writeVersion(db, tx, table, doc.code, doc.name,
                                "LoanCode, Principal, Interest, Penalty, RC, Date, CalDate, Remark",
                                {qint64(Val(doc.loanCode)), Val(doc.principal), Val(doc.interest), Val(doc.penalty),
                                 Val(doc.rc), dateOrNull(doc.date), dateOrNull(doc.calDate),
                                 doc.remark.left(kLoanRemarkLength)},
                                ctx, RecoveryField::LoanCode);
        });
}

}  // namespace loans
