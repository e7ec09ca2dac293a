#pragma once
// The party documents the due lists and the party ledger read: every party's totals at
// once, the sale totals of a date range and one party's documents. The documents that
// count are the ones a party's balance counts (stock/documentreads.h, one rule with
// stock::getPartyBalance); a failed read comes back without a procedure (the caller
// names its own, inProcedure).
#include "core/failure.h"
#include "masters/partystore.h"
#include "stock/documentreads.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace registers {

// The total of every party in scope at once, keyed by the numeric value of its code,
// each rounded to two decimals as stock::partyTotal gives it; a party without documents
// is absent. One grouped statement, not one per party.
Fetched<QHash<double, double>> partyTotals(const QSqlDatabase& db, stock::PartyTotal total,
                                           const masters::PartyScope& scope);

// NetAmount of the in-use sale bills, cash and credit, dated from `from` to `to` (both
// days included), per party as above.
Fetched<QHash<double, double>> partySaleTotals(const QSqlDatabase& db, const QDate& from, const QDate& to);

// One document of a party's account.
struct PartyDocument {
    qint64 code = 0;
    QDate date;
    double amount = 0;  // the amount stock::partyTotal sums
    QString name;       // the document number (sales and purchases)
    QString text;       // sale: RefferenceNo; purchase: PurchaseBillNo; receipt, payment: Remark
    QDate billDate;     // purchase: PurchaseDate
};

// The in-use documents of the kind whose party column, read as a number, equals
// `party`, dated from `from` to `to` (both days included), by date.
Fetched<QVector<PartyDocument>> partyDocuments(const QSqlDatabase& db, stock::PartyTotal kind, double party,
                                               const QDate& from, const QDate& to);

}  // namespace registers
