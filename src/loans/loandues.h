#pragma once
// A loan's dues at a date: the rows of the interest grid (balances the last receipt left
// unpaid, then demand and extra interest and the overdue charges of each instalment in
// demand), and the dues service that every window needing a borrower's dues calls: it
// rebuilds the schedule at the date, works the rows out and sums them into the seven
// figures of a receipt.
#include "core/failure.h"
#include "loans/textgridmodel.h"

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>
#include <optional>

namespace loans {

// The interest grid's columns, with the numbers its rows are written under.
enum InterestGridColumn {
    IgSN,
    IgPrincipal,
    IgDateFrom,
    IgDateTo,
    IgDays,
    IgInterest,
    IgParticular,
    IgIntType,
    IgPrincipalToAdd,
    IgDueStatus,
    IgDemPrin,
    IgInstNo,
    kInterestGridColumns
};
const QStringList& interestGridHeadings();
const QVector<int>& interestGridWidths();  // twips
// The column's alignment; none (0) for the columns that keep the grid's default.
Qt::Alignment interestGridAlignment(int column);

// Interest type codes and due statuses of a dues row.
enum InterestType : qint32 {
    kTypeInterest = 1,
    kTypePenalInterest = 2,
    kTypeRecoveryOnPrincipal = 3,
    kTypeRecoveryOnInterest = 4,
    kTypeCarriedAndExtra = 5
};
inline const QString kStatusOver = QStringLiteral("Over");
inline const QString kStatusCurrent = QStringLiteral("Current");

// One dues row as numbers.
struct DuesRow {
    double principal = 0;
    QDate from, to;
    double days = 0;
    double interest = 0;
    QString particular;
    qint32 type = 0;
    double principalToAdd = 0;
    QString status;
    double demandPrincipal = 0;
    qint32 instalmentNo = 0;
};

// The 12 texts of a dues row numbered `rowNo`: amounts of columns 1 and 5 "0.00", dates
// dd/MM/yyyy, the other numbers as their ordinary text.
QStringList duesRowTexts(const DuesRow& row, qint32 rowNo);

// A dues row as a receipt keeps it: the interest grid's cells as numbers, read once where
// the grid hands them over. An empty cell is none (stored as NULL); the days are not kept,
// they follow from the dates.
struct ReceiptDuesRow {
    std::optional<double> slNo;
    std::optional<double> principal;  // an empty cell is 0
    QDate from, to;
    std::optional<double> interest;
    QString particular;  // as the cell holds it: a null text stays NULL
    std::optional<double> type;
    std::optional<double> principalToAdd;
    QString status;
    std::optional<double> demandPrincipal;
    std::optional<double> instalmentNo;
};

// The grid's rows as a receipt keeps them: numbers read by their leading number, dates as
// typed (dd/MM/yyyy).
QVector<ReceiptDuesRow> receiptDuesRows(const QVector<QStringList>& gridRows);

// The 12 texts of a kept dues row numbered `rowNo`, as the grid shows it again: numbers in
// their plain form (the interest "0.00"), none as an empty cell, the days worked out from
// the dates.
QStringList receiptDuesRowTexts(const ReceiptDuesRow& row, qint32 rowNo);

// The interest grid's rows: every cell text, under the 12 headings.
class InterestGridModel : public TextGridModel {
    Q_OBJECT
public:
    explicit InterestGridModel(QObject* parent = nullptr);
};

struct DuesOutcome {
    QVector<DuesRow> rows;
    bool cleared = false;      // a cleared loan: nothing is due
    bool invalidData = false;  // an instalment had no schedule row (not charged)
    Failure failure;           // a read failed; the rows are those worked out before it
};

// The loan's dues at `duesDate` from its stored schedule, its last receipt and the
// dues rows receipts stored. Reads only.
DuesOutcome calculateLoanDues(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode,
                              const QDate& duesDate);

// One of the seven figures: `set` false where nothing was added to it (its box stays
// empty).
struct DueFigure {
    double value = 0;
    bool set = false;
    QString text() const;
    void add(double amount);
};

struct LoanDues {
    bool ok = false;      // the dues were worked out
    QString refusal;      // the schedule refused the loan; no figures
    bool invalidData = false;
    Failure failure;
    QString name;         // MLoanAccount.Name
    QString address;      // contact person, then the address lines that are not blank
    DueFigure totalPrincipal, penalInterest, recoveryCharges, demandInterest, currentInterest, demandPrincipal,
        currentDemandPrincipal;
    QString total;            // the six dues without the principal, whole rupees
    double shareCapital = 0;
    QString shareCapitalText;  // "SC " and the amount
    QVector<QStringList> rows;
};

// Sums dues rows (as the grid's texts) into the figures, caps the demand principal at
// the principal and writes the total.
void sumDues(LoanDues& dues, const QVector<QStringList>& rows);

// The loan's dues at `date`: its schedule is rebuilt (and stored) at that date first.
// A blank loan code gives nothing.
LoanDues duesAt(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode, const QDate& date);

}  // namespace loans
