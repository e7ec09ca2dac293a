#include "reports/partyledgerstore.h"

#include "core/db.h"
#include "core/text.h"

#include <QSqlQuery>
#include <QUuid>

namespace reports {

QString newLedgerOwner() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

bool replacePartyLedger(const QSqlDatabase& db, const QString& owner, const QVector<PartyLedgerRow>& rows,
                        QSqlError* error)
{
    QSqlError ignored;
    QSqlError& err = error ? *error : ignored;
    db::Transaction guard(db);
    if (!guard.isActive()) return err = guard.lastError(), false;
    db::Result del = db::exec(db, QStringLiteral("DELETE FROM crptPartyLedger WHERE Owner = ?"), {owner});
    if (!del) return err = del.error, false;
    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral("INSERT INTO crptPartyLedger (Owner, Seq, PartyCode, Date, Particulars, "
                                       "AmountWithdrawal, AmountDeposit, Code, Type, PartyGroup) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return err = insert.lastError(), false;
    int seq = 0;
    for (const PartyLedgerRow& r : rows) {
        insert.addBindValue(owner);
        insert.addBindValue(++seq);
        insert.addBindValue(r.partyCode);
        insert.addBindValue(isoDate(r.date));
        insert.addBindValue(r.particulars);
        insert.addBindValue(r.withdrawal);
        insert.addBindValue(r.deposit);
        insert.addBindValue(r.code);
        insert.addBindValue(r.type);
        insert.addBindValue(r.partyGroup);
        if (!insert.exec()) return err = insert.lastError(), false;
    }
    if (!guard.commit()) return err = guard.lastError(), false;
    return true;
}

bool readPartyLedger(const QSqlDatabase& db, const QString& owner, QVector<PartyLedgerRow>* out, QSqlError* error)
{
    out->clear();
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT PartyCode, Date, Particulars, AmountWithdrawal, AmountDeposit, "
                                           "Code, Type, PartyGroup FROM crptPartyLedger WHERE Owner = ? "
                                           "ORDER BY Date, Seq"),
                            {owner});
    if (!r) {
        if (error) *error = r.error;
        return false;
    }
    while (r.query.next()) {
        PartyLedgerRow row;
        row.partyCode = r.query.value(0).toString();
        row.date = parseDate(r.query.value(1).toString());
        row.particulars = r.query.value(2).toString();
        row.withdrawal = r.query.value(3).toDouble();
        row.deposit = r.query.value(4).toDouble();
        row.code = r.query.value(5).toLongLong();
        row.type = r.query.value(6).toString();
        row.partyGroup = r.query.value(7).toString();
        out->push_back(row);
    }
    return true;
}

bool clearPartyLedger(const QSqlDatabase& db, const QString& owner, QSqlError* error)
{
    db::Result del = db::exec(db, QStringLiteral("DELETE FROM crptPartyLedger WHERE Owner = ?"), {owner});
    if (!del && error) *error = del.error;
    return bool(del);
}

}  // namespace reports
