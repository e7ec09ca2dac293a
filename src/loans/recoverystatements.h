#pragma once
// The society's statements to its bank and registrar: what each uncleared loan was
// demanded, what was collected and what is still due, for the year (demand, collection
// and balance) and for the month (monthly recovery). Dues come from the dues service at
// the statement's date; the builders hand back the rows as the grid shows them (every
// cell a text, amounts as plain number text) and a Total row whose filled cells are bold.
#include "core/failure.h"
#include "loans/loanlists.h"

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

namespace loans {

// ---- Dues at a date ------------------------------------------------------------------

// The six dues figures a statement takes from the dues service.
struct DuesFigures {
    double overduePrincipal = 0;
    double overdueInterest = 0;
    double currentPrincipal = 0;
    double currentInterest = 0;
    double penalInterest = 0;
    double recoveryCharges = 0;
};

// A negative current interest means the receipts paid ahead: the statement then shows
// the overdue principal as current and nothing else due.
void correctNegativeCurrentInterest(DuesFigures& dues);

struct StatementDues {
    DuesFigures figures;  // after the correction; zeros where nothing is due
    Failure failure;      // a read or the schedule rebuild failed
};

// The loan's dues at `date` from the dues service (its schedule is rebuilt and stored at
// that date; no receipt is written). A loan the schedule refuses has nothing due.
StatementDues getLoanDuesAtDate(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode,
                                const QDate& date);

// ---- The statement windows' periods ---------------------------------------------------

enum class StatementKind { MonthlyProgress, MonthlyRecovery, CashBankBook, DemandCollectionBalance };

struct StatementPeriod {
    QDate from, to;
};

// The period a statement window opens with, from today and the working period's first
// and last days.
StatementPeriod defaultStatementPeriod(StatementKind kind, const QDate& today, const QDate& periodFrom,
                                       const QDate& periodTo);

// ---- Layout ------------------------------------------------------------------------------

constexpr int kStatementTitleRows = 3;
constexpr int kStatementFixedRows = 5;  // three titles, an empty row, the headings
constexpr int kDCBColumns = 30;
constexpr int kMRSColumns = 38;

// The grid's fixed part: the three title texts (company, statement and category,
// period), each across columns 1 to the last, and the headings with their widths.
struct StatementLayout {
    QStringList titles;
    QStringList headings;
    QVector<int> widths;  // twips
};

struct StatementInput {
    QString exhibitionCode;  // the working period
    QDate from, to;
    QString categoryCode;  // an MLoanCategory code; blank: every category
    QString categoryName;  // for the title; blank: "All"
    QString companyName;
};

StatementLayout layoutDCBGrid(const StatementInput& in);
StatementLayout layoutMRSGrid(const StatementInput& in);

// ---- Builders ----------------------------------------------------------------------------

// The extra interest on principal (type 5, "Current") recorded with the loan's receipt
// `receiptName` of the working period; 0 without any.
Fetched<double> getReceiptExtraInterest(const QSqlDatabase& db, const QString& exhibitionCode,
                                        const QVariant& loanCode, const QVariant& receiptName);

// The uncleared loans by bond date with their balance at 30 April of the To year and
// their collection from 1 July of the From year to 30 June of the To year. A failure
// stops the statement: the rows so far stay and `totals` is left empty.
LoanList fillDCBStatement(const QSqlDatabase& db, const StatementInput& in);

// The To date moved back one calendar month (the last day of a shorter month).
QDate recoveryBoundaryDay(const QDate& to);

// The uncleared loans by bond date with their balance at To, their collection from From
// to To and its split at the boundary day. A failure stops it as above.
LoanList fillMRSStatement(const QSqlDatabase& db, const StatementInput& in);

}  // namespace loans
