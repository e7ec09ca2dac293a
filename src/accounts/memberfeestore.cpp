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

QString walkMemberFees(const QSqlDatabase& db, const QString& period, Navigate move, const QString& shownCode,
                       QString* error)
{
    return walkDocuments(db, kTable, period, move, shownCode, WalkBy::Code, BlankShown::FindsNothing, error);
}

QString memberFeeCodeByNumber(const QSqlDatabase& db, const QString& period, const QString& typed, QString* error)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code FROM ReceiptsMembers WHERE CAST(Name AS TEXT) = ? AND IsInUse <> 0 "
                                           "AND ExhibitionCode = ? ORDER BY Code LIMIT 1"),
                            {typed, Val(period)});
    if (!r) {
        if (error) *error = r.error.text();
        return QString();
    }
    return r.query.next() ? storedNumber(r.query.value(0)) : QString();
}

SaveResult saveMemberFee(const QSqlDatabase& db, const MemberFeeVoucher& doc, const QString& exhibitionCode,
                         const QString& userCode)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    const VersionSlot slot = takeVersion(db, kTable, doc.code, doc.name, std::nullopt, 0);
    if (!slot.ok) return slot.refusal;
    const qint64 code = slot.code, number = slot.number;
    db::Result w = db::exec(db,
                            QStringLiteral("INSERT INTO ReceiptsMembers (Code, Name, Date, Remark, IsInUse, "
                                           "ExhibitionCode, UserCode) VALUES (?, ?, ?, ?, 1, ?, ?)"),
                            {code, number, dateOrNull(doc.date),
                             doc.remark.left(kMemberFeeRemarkLength), Val(exhibitionCode), userCode});
    SaveResult result = finishRowSave(w, false, tx, QString::number(code), QString());
    if (result.ok) result.number = QString::number(number);
    return result;
}

}  // namespace accounts
