#pragma once
// The one file with the SQL of ReceiptsMembers: the member fee vouchers, a header
// alone (number, date, remark). Numbers run over the whole table; Next and Previous
// select by Code; the save checks nothing.
#include "core/documentstore.h"
#include "core/saveresult.h"

#include <QDate>
#include <QSqlDatabase>
#include <optional>

namespace accounts {

inline constexpr int kMemberFeeRemarkLength = 100;

struct MemberFeeVoucher {
    QString code;  // the version shown; "" for a new voucher
    QString name;  // the voucher number; "" until a new voucher is saved
    QDate date;
    QString remark;
};

// The version with that Code, in use or not, of any period; nothing when there is none,
// or the failure.
Fetched<std::optional<MemberFeeVoucher>> loadMemberFee(const QSqlDatabase& db, const QString& code);

// First and Last by number; Next and Previous by the Code shown, among the in-use
// vouchers of the period ordered by number; "" when there is none.
Fetched<QString> walkMemberFees(const QSqlDatabase& db, const QString& period, Walk move, const QString& shownCode);

// The Code of the in-use voucher of the period whose number is exactly the typed text.
Fetched<QString> memberFeeCodeByNumber(const QSqlDatabase& db, const QString& period, const QString& typed);

// Writes one version, all or nothing: a voucher with a Code retires that version
// (which must still be in use) and keeps its number; a new voucher takes the largest
// number of the whole table + 1. The result's `code` and `number` are those written.
SaveResult saveMemberFee(const QSqlDatabase& db, const MemberFeeVoucher& doc, const QString& exhibitionCode,
                         const QString& userCode);

}  // namespace accounts
