#pragma once
// The party ledger window's three lists: one party's ledger (the balance brought forward,
// then its credit bills, receipts, payments, incomes and expenses in a date range), the
// due list (every party's balance over all documents, or those of one party group) and
// every party's sale total in a date range. Each list is built into the window's own rows
// of crptPartyLedger and shown from them.
//
// A credit sale counts at its NetAmount (what the party was billed after concession and
// rounding) in all three, so a party's ledger closes on the balance its due-list row shows.
#include "core/failure.h"
#include "masters/partystore.h"
#include "reports/partyledgerstore.h"
#include "registers/itemledger.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace registers {

// The list a Show builds, and the list the grid presents.
enum class PartyList { GroupDueList, PartyLedger, SaleTotals, DueList };

// The window's choice: its mode, the two code boxes and their name boxes, the dates.
struct PartyLedgerChoice {
    bool dueListMode = false;  // the party box is hidden
    QString partyCode, partyName;
    QString groupCode, groupName;
    QDate from, to;
};

// What Show builds, decided by the code boxes: a group's balances, a party's ledger,
// else sale totals (ledger mode) or every party's balance (due-list mode).
PartyList listToBuild(const PartyLedgerChoice& choice);
// How the grid presents the rows, decided by the name boxes and the mode.
PartyList listToShow(const PartyLedgerChoice& choice);

// The party's balance over the documents dated before `from`: positive when the firm
// owes the party. The failure "getOpeningBalance".
Fetched<double> getOpeningBalance(const QSqlDatabase& db, const QString& partyCode, const QDate& from);

// The party's ledger rows: "Closing Bal." dated the day before `from` with the opening
// balance, then credit sales, credit purchases, receipts, payments, expenses and incomes,
// each kind by date, both days included. `petrolPump` adds a sale's reference number.
Fetched<QVector<reports::PartyLedgerRow>> partyLedgerRows(const QSqlDatabase& db, const QString& partyCode,
                                                          const QDate& from, const QDate& to, bool petrolPump);

// One balance row per ordinary party in scope, by name, dated `today`: a credit balance
// under AmountDeposit, a debit balance without its sign under AmountWithdrawal; the
// party's group name and " - " before its name. With `all` false a settled party has no
// row. The sums are read for every party at once.
Fetched<QVector<reports::PartyLedgerRow>> partyBalanceRows(const QSqlDatabase& db, const masters::PartyScope& scope,
                                                           bool all, const QDate& today);

// One row per ordinary party, by name, with its sale bills (cash and credit) from `from`
// to `to` under AmountWithdrawal, 0 for none; Type "Party" and Code the party's code.
Fetched<QVector<reports::PartyLedgerRow>> partySaleTotalRows(const QSqlDatabase& db, const QDate& from,
                                                             const QDate& to);

// Show's build: the list of the choice replaces `owner`'s rows.
Failure buildPartyList(const QSqlDatabase& db, const QString& owner, const PartyLedgerChoice& choice,
                       bool petrolPump, const QDate& today);

// The owner's rows as the grid of the list: read in the list's order; a running balance
// in a ledger and in sale totals, each row's own in a list of balances; column 6 the
// party's code in the due lists.
registers::LedgerGrid showPartyLedger(const QSqlDatabase& db, const QString& owner, PartyList list);

// The print's sub-heading: party name, group name, and the two dates in brackets.
QString ledgerPrintSubHeading(const PartyLedgerChoice& choice);

}  // namespace registers
