#pragma once
// The society's registers over a period: bonds issued, the vouchers (money given, share
// capital, insurance and expenses), instalments collected, recovery notices, orders and
// warrants, and the loans falling due with their dues worked out as at the counter.
// Each builder hands back its rows as the list shows them (every cell a text, loan
// columns 1-12 alike in every list) and a totals row whose filled cells show in bold.
#include "core/failure.h"
#include "loans/loandocument.h"

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

namespace loans {

struct LoanListInput {
    QString exhibitionCode;  // the working period
    QDate from, to;          // both days included
    QString categoryCode;    // an MLoanCategory code; blank: every category
};

struct LoanList {
    QVector<QStringList> rows;  // the data rows, serial number in column 0
    QStringList totals;         // the totals row
    QVector<int> totalColumns;  // the totals row's filled cells, shown bold
    // A read or a schedule rebuild failed: the list stopped there; `rows` and `totals`
    // cover the rows read before it.
    Failure failure;
};

// Columns of each list.
constexpr int kBondListColumns = 13;
constexpr int kVoucherListColumns = 17;
constexpr int kRepaymentListColumns = 25;
constexpr int kDueListColumns = 25;
constexpr int kNoticeListColumns = 19;

// Vouchers in use of the period dated in the range, by date and number, with their
// loans' particulars; the total of the amounts. Only the amount-given list follows the
// category; a voucher whose loan account is gone is left out.
LoanList fillLoanAmountGivenList(const QSqlDatabase& db, const LoanListInput& in);
LoanList fillShareCapitalList(const QSqlDatabase& db, const LoanListInput& in);
LoanList fillInsuranceList(const QSqlDatabase& db, const LoanListInput& in);

// Receipts in use of the period dated in the range, with their split; the total of the
// amounts received.
LoanList fillRepaymentCollectedList(const QSqlDatabase& db, const LoanListInput& in);

// Documents of one kind (`kind` Notice, Order or Warrant) in use of the period dated in the range; a document whose loan
// account was deleted keeps its row with empty loan cells. The total of the loans'
// sanctioned amounts.
LoanList fillNoticeOrderWarrantList(const QSqlDatabase& db, const LoanListInput& in, LoanDocTable kind);

// Loans bonded in the range, cleared ones too, whatever the period; the total of the
// sanctioned amounts.
LoanList fillBondList(const QSqlDatabase& db, const LoanListInput& in);

// Uncleared loans by bond date whose highest instalment ending in the range is not yet
// paid, with their dues at To. Each examined loan's schedule is rebuilt (and stored) up
// to To once, in its own transaction; the dues are those the dues service gives at To.
// Nine totals of the due columns, whole rupees.
LoanList fillDueList(const QSqlDatabase& db, const LoanListInput& in);

// The loan search: name rows whose name, father's or husband's name and first address
// line hold the texts given (blank ones ask nothing; the texts match literally), by name.
// For each, the loan line (numbered) and then every name line of that loan.
struct LoanSearch {
    QString name, fhName, address;
};
constexpr int kLoanSearchColumns = 13;
struct LoanSearchResult {
    QVector<QStringList> rows;
    Failure failure;  // a read failed; the rows are those before it
};
LoanSearchResult searchLoans(const QSqlDatabase& db, const LoanSearch& search);

}  // namespace loans
