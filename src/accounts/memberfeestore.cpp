#include "accounts/memberfeestore.h"

#include "core/db.h"
#include "core/text.h"

namespace accounts {

namespace {

const QString kTable = QStringLiteral("ReceiptsMembers");

}  // namespace

Fetched<std::optional<MemberFeeVoucher>> loadMemberFee(const QSqlDatabase& db, const QString& code)
{
    using Found = std::optional<MemberFeeVoucher>;
    db::Result r = db::exec(db, QStringLiteral("SELECT Code, Name, Date, Remark FROM ReceiptsMembers WHERE Code = ?"),
                            {qint64(Val(code))});
    if (!r) return fetchFailed<Found>(sqlFailure(r.error, QString()));
    if (!r.query.next()) return Found();
    MemberFeeVoucher v;
    v.code = readNumberText(r.query.value(0));
    v.name = readNumberText(r.query.value(1));
    v.date = parseDate(r.query.value(2).toString());
    v.remark = r.query.value(3).toString();
    return Found(std::move(v));
}

Fetched<QString> walkMemberFees(const QSqlDatabase& db, const QString& period, Walk move, const QString& shownCode)
{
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
    const VersionSlot slot = takeVersion(db, kTable, doc.code, doc.name, std::nullopt, 0);
    if (!slot.ok) return slot.refusal;
    const qint64 code = slot.code, number = slot.number;
    db::Result w = writeRow(db, kTable, {"Code", "Name", "Date", "Remark", "IsInUse", "ExhibitionCode", "UserCode"},
                            {code, number, dateOrNull(doc.date), doc.remark.left(kMemberFeeRemarkLength), 1,
                             Val(exhibitionCode), userCode});
    SaveResult result = finishRowSave(w, false, tx, QString::number(code), QString());
    if (result.ok) result.number = QString::number(number);
    return result;
}

}  // namespace

SaveResult saveMemberFee(const QSqlDatabase& db, const MemberFeeVoucher& doc, const QString& exhibitionCode,
                         const QString& userCode)
{
    return rerunWhileBusy([&] { return saveMemberFeeOnce(db, doc, exhibitionCode, userCode); });
}

}  // namespace accounts
