#pragma once
// The transaction list of the View menu: the documents of the ticked kinds between two
// dates, of one party or of every party, one row per document, optionally its item
// lines beneath it, and a closing Total row. Read-only.
#include "core/failure.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

namespace registers {

// The kinds in the order the list takes them.
enum class ListKind {
    Sale, Purchase, Receipt, Payment, Expense, Income, SaleReturn, PurchaseReturn, WineEntry, StudentOutPass
};

// Columns of a transaction-list row.
enum ListColumn { ListSN = 0, ListDate = 1, ListParticulars = 2, ListAmount = 3, ListCode = 4, ListType = 5 };
constexpr int kListColumns = 6;

// Columns of an out-pass row (the out-pass layout: eleven columns).
enum OutPassColumn {
    OutPassSN = 0, OutPassDate, OutPassNumber, OutPassStudent, OutPassRemark, OutPassClass, OutPassGuardian,
    OutPassRelation, OutPassTime, OutPassCode, OutPassType
};
constexpr int kOutPassListColumns = 11;

struct ListFilter {
    QString partyCode;  // blank: every party; compared by its numeric value, never matching a member's bill
    QDate from;
    QDate to;  // both days included, whatever the time of day a document carries
    QList<ListKind> kinds;
    bool showDetail = false;  // item lines under sales, sale returns and purchase returns
    QString brandCode;        // blank: every brand; narrows the item lines only
    QString classYear;        // the working year whose class an out-pass's student shows
};

struct TransactionList {
    QVector<QStringList> rows;  // below the heading row, kListColumns cells each (out-passes kOutPassListColumns)
    bool hasTotal = false;      // the last row is the Total row
    Failure failure;            // the rows read before it stand
};

// The list's rows. The Total adds the document rows (never the item lines, which would
// count each document twice) and is left out when it is not above zero.
TransactionList buildTransactionList(const QSqlDatabase& db, const ListFilter& filter);

// The type word a kind's rows carry, which opening a row reads back.
QString listTypeWord(ListKind kind);

}  // namespace registers
