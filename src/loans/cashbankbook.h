#pragma once
// The society's cash and bank book: every movement of money into and out of one cash or
// bank account over a period, after an opening balance. The builder gives the book's rows
// (date key, kind, date text, particulars, withdrawal, deposit); the window's grid shows
// them with a running balance, and its print writes them as the user's report-4 rows of
// crptFields for the listing. Showing writes nothing: a book of a busy year is tens of
// thousands of rows, which the file need only hold for a print.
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

// One row of the book: the date key, the kind, the date text, particulars and the two
// sides.
struct CashBookRow {
    QString group;  // the date key "YYYYMMDD"; null for a record whose date is no date
    QString subGroup;
    QString date;  // "DD/MM/YY"
    QString particulars;
    double withdrawal = 0, deposit = 0;
};

}  // namespace loans

// Moved in memory as a whole when a book of many rows grows.
Q_DECLARE_TYPEINFO(loans::CashBookRow, Q_RELOCATABLE_TYPE);

namespace loans {

// The book in the order it is written: the opening row when asked, then the movements
// kind by kind, each kind's records by date and number.
Fetched<QVector<CashBookRow>> cashBankBookRows(const QSqlDatabase& db, const CashBankBookInput& in);

// Replaces the user's rows of `reportType` by `rows` in one transaction; on a failure
// the rows there stay. Returns the number of rows written.
Fetched<int> writeCashBankBook(const QSqlDatabase& db, const QVector<CashBookRow>& rows, const QString& userCode,
                               int reportType = kReportCashBankBook);

// The book built and written as the user's report rows, for the listing.
Fetched<int> crptLoanCashBankBook(const QSqlDatabase& db, const CashBankBookInput& in,
                                  int reportType = kReportCashBankBook);

// The positions of the rows in the grid's order: by date key, then kind, as the database
// orders those texts (letter case aside, a missing key first); rows of one date and kind
// as written.
QVector<int> bookOrder(const QVector<CashBookRow>& rows);

constexpr int kCashBookColumns = 8;

// The grid's book rows, the rows taken in the book's order (bookOrder): serial, the date
// on the first row of each date, particulars, withdrawal, deposit, running balance (the
// two hidden columns after them left out); and the Total row; none at all without rows.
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
