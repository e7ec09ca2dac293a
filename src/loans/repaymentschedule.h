#pragma once
// A loan's repayment schedule in a working period: the run of monthly or yearly
// periods from its first disbursement, each with the interest every amount lent earns
// in it, the demand principal falling due at its end and the principal left. A build
// works the rows out and replaces the loan's LoanRepaymentSchedule rows of the period
// with them in one transaction; the dues, the schedule report and the small schedule
// questions read those rows.
#include "core/failure.h"
#include "loans/textgridmodel.h"

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

namespace loans {

// The columns of the schedule, with the numbers the rows are written under.
enum ScheduleColumn {
    SchSN,
    SchDate,
    SchParticular,
    SchPrincipalBalance,
    SchDemandPrincipal,
    SchDemandInterest,
    SchInstalmentNo,
    SchDateFrom,
    SchDateTo,
    SchPrincipal,
    SchRate,
    SchUsePrincipalOfThisRow,
    SchAddInPrincipal,
    kScheduleColumns
};
const QStringList& scheduleHeadings();  // column 11 has none
const QVector<int>& scheduleWidths();   // twips

// The schedule's rows as the grid shows them: every cell text.
class RepaymentScheduleModel : public TextGridModel {
    Q_OBJECT
public:
    explicit RepaymentScheduleModel(QObject* parent = nullptr);
};

// Refusals of a loan that cannot be scheduled; nothing is written.
inline const QString kScheduleTooShortText =
    QStringLiteral("Cannot make the repayment schedule - \rPeriod of Repayment is too short\r");
inline const QString kScheduleMethodText =
    QStringLiteral("Cannot make the repayment schedule - \rMethod of Repayment should be Yearly or Monthly\r");

struct ScheduleOutcome {
    bool ok = false;            // built and stored
    QString refusal;            // the loan cannot be scheduled (the window shows it)
    Failure failure;            // a read or the rewrite failed; the stored rows are unchanged
    QVector<QStringList> rows;  // the rows built (empty unless ok), 13 texts each
};

// Builds the schedule of the loan with that code in the working period and stores it.
// An as-of date on or before 1 January 1900 (or none) asks for the plain schedule; a
// later one adds periods until the last one ends after it. A blank loan code does
// nothing (not ok, no refusal, no failure).
ScheduleOutcome buildRepaymentSchedule(const QSqlDatabase& db, const QString& exhibitionCode, const QString& loanCode,
                                       const QDate& asOf = QDate());

}  // namespace loans
