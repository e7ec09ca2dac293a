/*
 * Loads, finds and saves member fee vouchers, which are a single row without lines. The shared
 * document helpers do the walking, the number lookup and the versioning; this code gives them the
 * table, the column bindings and the choices in which member fees differ. A save takes a version
 * slot, writes the header and commits in one transaction, rerun as a whole while the database is
 * busy.
 */
#include "accounts/memberfeestore.h"

#include "core/columnbinding.h"
#include "core/db.h"
#include "core/text.h"

namespace accounts {

namespace {

// loadMemberFee spells the same table name in its own query, so a rename has to reach both.
const QString kTable = QStringLiteral("ReceiptsMembers");

// What a member fee reads and writes; the version's Code and number, IsInUse, the
// working period and the user are the save's own.
constexpr BoundColumn<MemberFeeVoucher> kColumns[] = {
    bind::readOnly(bind::numberText<&MemberFeeVoucher::code>("Code")),
    bind::readOnly(bind::numberText<&MemberFeeVoucher::name>("Name")),
    bind::typedDate<&MemberFeeVoucher::date>("Date"),
    bind::cutText<&MemberFeeVoucher::remark, kMemberFeeRemarkLength>("Remark"),
};

}  // namespace

Fetched<std::optional<MemberFeeVoucher>> loadMemberFee(const QSqlDatabase& db, const QString& code)
{
    using Found = std::optional<MemberFeeVoucher>;
    // There is no condition on IsInUse, so a replaced version can still be loaded by its Code.
    db::Result r = db::exec(db, QStringLiteral("SELECT %1 FROM ReceiptsMembers WHERE Code = ?").arg(selectList(kColumns)),
                            {qint64(Val(code))});
    if (!r) return fetchFailed<Found>(sqlFailure(r.error, QString()));
    if (!r.query.next()) return Found();
    MemberFeeVoucher v;
    readColumns(kColumns, r.query, v);
    return Found(std::move(v));
}

Fetched<QString> walkMemberFees(const QSqlDatabase& db, const QString& period, Walk move, const QString& shownCode)
{
    // With no Code shown, Next and Previous have no place to start from and find nothing.
    return walkDocuments(db, kTable, period, move, shownCode, WalkBy::Code, BlankShown::FindsNothing);
}

Fetched<QString> memberFeeCodeByNumber(const QSqlDatabase& db, const QString& period, const QString& typed)
{
    return versionOfNumber(db, kTable, qint64(Val(period)), typed, NumberMatch::Text);
}

namespace {

SaveResult saveMemberFeeOnce(const QSqlDatabase& db, const MemberFeeVoucher& doc, const QString& exhibitionCode,
                             const QString& userCode)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    // Passing no period makes a new number follow the largest of the whole table, although the
    // stamp below still records the working period.
    const VersionSlot slot = takeVersion(db, kTable, doc.code, doc.name, std::nullopt, 0);
    if (!slot.ok) return slot.refusal;
    // The member fees keep the user code exactly as the login gave it.
    const VersionStamp stamp{Val(exhibitionCode), userCode, UserStamp::AsGiven};
    // The slot supplies the Code and the number, which is why both are bound as read-only above.
    if (SaveResult r = writeVersionHeader(db, kTable, slot, stamp, columnNames(kColumns), columnValues(kColumns, doc));
        stopped(r))
        return r;
    return commitVersion(tx, slot);
}

}  // namespace

SaveResult saveMemberFee(const QSqlDatabase& db, const MemberFeeVoucher& doc, const QString& exhibitionCode,
                         const QString& userCode)
{
    // Every run opens its own transaction and takes its version slot afresh, so a number from an
    // abandoned run is not reused blindly.
    return rerunWhileBusy([&] { return saveMemberFeeOnce(db, doc, exhibitionCode, userCode); });
}

}  // namespace accounts
