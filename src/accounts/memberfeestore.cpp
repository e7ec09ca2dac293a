#include "accounts/memberfeestore.h"

#include "core/db.h"
#include "core/text.h"

namespace accounts {

namespace {

const QString kTable = QStringLiteral("ReceiptsMembers");

}  // namespace

std::optional<MemberFeeVoucher> loadMemberFee(const QSqlDatabase& db, const QString& code, QString* error)
{
    db::Result r = db::exec(db, QStringLiteral("SELECT Code, Name, Date, Remark FROM ReceiptsMembers WHERE Code = ?"),
                            {qint64(Val(code))});
    if (!r) {
        if (error) *error = r.error.text();
        return std::nullopt;
    }
    if (!r.query.next()) return std::nullopt;
    MemberFeeVoucher v;
    v.code = storedNumber(r.query.value(0));
    v.name = storedNumber(r.query.value(1));
    v.date = parseDate(r.query.value(2).toString());
    v.remark = r.query.value(3).toString();
    return v;
}

QString walkMemberFees(const QSqlDatabase& db, const QString& period, Walk move, const QString& shownCode,
                       QString* error)
{
    return walkDocuments(db, kTable, period, move, shownCode, WalkBy::Code, BlankShown::FindsNothing, error);
}

QString memberFeeCodeByNumber(const QSqlDatabase& db, const QString& period, const QString& typed, QString* error)
{
    const Fetched<QString> found = versionOfNumber(db, kTable, qint64(Val(period)), typed, NumberMatch::Text);
    if (!found.ok() && error) *error = found.failure.description;
    return found.value;
}

SaveResult saveMemberFee(const QSqlDatabase& db, const MemberFeeVoucher& doc, const QString& exhibitionCode,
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

}  // namespace accounts
