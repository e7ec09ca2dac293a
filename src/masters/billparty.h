#pragma once
// Whose code a document's party column holds. A sale bill made out to a member
// (IsSaleToMember) keeps the member's Client code in PartyCode; a return of that bill and
// the receipt taken for it carry the same code. Client and MParty codes both count from
// 1, so such a code names no party: the document is never a party's, and its name,
// address and GST number are the ones stored with it (or the Client row's), never an
// MParty row's. Every reader that takes a document's party code to MParty (balances,
// ledgers, due lists, registers, lists, report rows, cash books, printed bills and
// receipts) asks this one rule.
#include <QString>

namespace masters {

// SQL that is true when the row of `table` (aliased `alias`, or unaliased when empty)
// is a document of the MParty row its party code names. For tables without members it
// is "1". `table` is the document's header table: "SalesMain", "SaleReturnMain",
// "Receipts", ...
QString namesPartySql(const QString& table, const QString& alias = QString());

// SQL for the row's party column as an MParty code: the column itself where the rule
// holds, NULL where the code is a member's.
QString partyCodeSql(const QString& table, const QString& alias, const QString& column);

}  // namespace masters
