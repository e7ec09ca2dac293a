#pragma once
// The society's cash and bank book: every movement of money into and out of one cash or
// bank account over a period, after an opening balance. The builder writes the book as
// the user's report-4 rows of crptFields (date key, kind, date text, particulars,
// withdrawal, deposit); the window's grid reads them back with a running balance, and its
// print hands the same rows to the listing.
#include "core/failure.h"

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

namespace loans {

constexpr int kReportCashBankBook = 4;

struct CashBankBookInput {
    QString accountCode;  // the MParty code of the cash or bank account
    QDate from, to;
    bool showOpeningBalance = true;
    QString exhibitionCode;  // the working period: loan movements are its own
    QString userCode;        // the report rows' partition
    QString companyCode;     // for the company option on general receipts
};

// The account's balance before From (deposits less withdrawals), counting the kinds the
// book lists with the same scopes; each kind's sum taken to two decimals.
Fetched<double> getCashBankOpeningBalance(const QSqlDatabase& db, const CashBankBookInput& in);

// Replaces the user's rows of `reportType` by the book (the opening row when asked, then
// the movements kind by kind) in one transaction. Returns the number of rows written.
Fetched<int> crptLoanCashBankBook(const QSqlDatabase& db, const CashBankBookInput& in,
                                  int reportType = kReportCashBankBook);

// One row of the book as the grid reads it.
struct CashBookRow {
    QString group;  // the date key "YYYYMMDD"
    QString subGroup;
    QString date;  // "DD/MM/YY"
    QString particulars;
    double withdrawal = 0, deposit = 0;
};

// The user's book rows by date key, then kind (rows of one date and kind as written).
Fetched<QVector<CashBookRow>> readCashBankBook(const QSqlDatabase& db, const QString& userCode,
                                               int reportType = kReportCashBankBook);

constexpr int kCashBookColumns = 8;

// The grid's book rows (serial, the date on the first row of each date, particulars,
// withdrawal, deposit, running balance) and the Total row; none at all without rows.
struct CashBookGrid {
    QVector<QStringList> rows;
    QStringList total;  // empty when there are no rows
};
CashBookGrid cashBankBookGrid(const QVector<CashBookRow>& rows);

// The grid's title texts and headings.
QStringList cashBankBookTitles(const QString& companyName, const QString& accountName, const QDate& from,
                               const QDate& to);
QStringList cashBankBookHeadings();
QVector<int> cashBankBookWidths();  // twips

// Readies the user's rows for the listing: each row's date key moves to Col30 and its
// Group and SubGroup are emptied, so the listing runs the rows in date order as one
// group. One transaction.
Failure prepareCashBankBookPrint(const QSqlDatabase& db, const QString& userCode,
                                 int reportType = kReportCashBankBook);

// "<account> Book (dd/MM/yyyy - dd/MM/yyyy)"
QString cashBankBookSubHeading(const QString& accountName, const QDate& from, const QDate& to);

}  // namespace loans
