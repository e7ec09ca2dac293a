#pragma once
// The one store of crptPartyLedger: ledger rows carried from the step that builds a
// ledger to the grid that shows it. Every writer names itself (an owner made once per
// window) and clears and reads only its own rows, so two ledgers open at once, in one
// program or in two on the same data file, never see each other's rows.
#include "core/failure.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVector>

namespace reports {

// The report number of the ledger prints in crptFields (item ledger, party ledger).
constexpr int kReportLedgerPrint = 5;

struct PartyLedgerRow {
    QString partyCode;
    QDate date;
    QString particulars;
    double withdrawal = 0;  // AmountWithdrawal
    double deposit = 0;     // AmountDeposit
    qint64 code = 0;        // the movement's document row key; 0 for an opening row
    QString type;
    QString partyGroup;
};

// A new owner name, unique to the window that asks (and to this run of the program).
QString newLedgerOwner();

// Replaces the owner's rows by `rows`, kept in the order given, in one transaction:
// on a failure the owner keeps what it had. The failure names no procedure: the caller does.
Failure replacePartyLedger(const QSqlDatabase& db, const QString& owner, const QVector<PartyLedgerRow>& rows);

// The orders a ledger list reads its rows in; ties keep the order the rows were written.
enum class LedgerOrder {
    ByDate,            // a ledger
    ByPartyThenDate,   // balances of one party group
    ByDateSaleAmount,  // sale totals: by date, the largest amount first, then particulars
    ByParticulars,     // balances of every party
};

// The owner's rows in the order asked.
Fetched<QVector<PartyLedgerRow>> readPartyLedger(const QSqlDatabase& db, const QString& owner,
                                                 LedgerOrder order = LedgerOrder::ByDate);

// Removes the owner's rows (a ledger window closing).
Failure clearPartyLedger(const QSqlDatabase& db, const QString& owner);

}  // namespace reports
