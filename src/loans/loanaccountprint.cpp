/*
 * Turns one loaded report layout into either the repayment schedule or the loan statement, then
 * fills it. prepareLoanAccountReport picks the form from the report type, and the column tables
 * drive where headings, fields and sums are placed. The user's rows are read next, then the header
 * is filled from the loan, its look-ups and its borrower, and the rows are bound last. A failure
 * that is reported ends the work before any rows are bound, though the layout has been changed by
 * then.
 */
#include "loans/loanaccountprint.h"

#include "core/db.h"
#include "core/text.h"
#include "loans/borrowerprint.h"
#include "loans/loaninterest.h"
#include "loans/loanreports.h"
#include "reports/crptfieldsstore.h"

namespace loans {

// Column names double as the endings of object names in the layout: "Col11" places hdrCol11 and
// fldCol11. Each column starts 100 twips after the one before it ends, as DP at 3800 with width
// 1000 ends at 4800 and DI starts at 4900. A changed width therefore means moving every column to
// its right.
const QVector<LoanPrintColumn>& scheduleColumns()
{
    static const QVector<LoanPrintColumn> c = {
        {"Inst. No", "Col1", 600, 1000}, {"Due Date", "Col2", 1700, 2000}, {"DP", "Col11", 3800, 1000},
        {"DI", "Col12", 4900, 1200},     {"Total", "Col13", 6200, 1200},
    };
    return c;
}

// The gap here is 90 twips: Due Dt. ends at 600 + 800 = 1400 and Int. starts at 1490. Two columns
// share the heading "P I", so it is the column name, Col4 or Col8, that tells them apart.
const QVector<LoanPrintColumn>& statementColumns()
{
    static const QVector<LoanPrintColumn> c = {
        {"Due Dt.", "Col1", 600, 800},     {"Int.", "Col2", 1490, 700},       {"DP", "Col3", 2280, 700},
        {"P I", "Col4", 3070, 700},        {"R C", "Col5", 3860, 700},        {"Pay. Dt.", "Col6", 4650, 800},
        {"Pay. Amt.", "Col7", 5540, 1000}, {"P I", "Col8", 6630, 700},        {"RC Paid", "Col9", 7420, 700},
        {"Int. Paid", "Col10", 8210, 900}, {"DP Paid", "Col21", 9200, 1000},  {"A P Paid", "Col22", 10290, 1000},
        {"DP Bal.", "Col23", 11380, 1000}, {"DI Bal.", "Col24", 12470, 1000}, {"Out. Bal.", "Col25", 13560, 1000},
        {"Rpt. No.", "Col26", 14650, 1000},
    };
    return c;
}

namespace {

// Placing an object also shows it, so a column that is suppressed in the loaded layout appears
// once a table names it.
void place(reports::Report* r, const QString& object, int left, int width)
{
    r->setLeft(object, left);
    r->setWidth(object, width);
    r->setSuppressed(object, false);
}

void layoutColumns(reports::Report* r, const QVector<LoanPrintColumn>& columns, bool totals)
{
    for (const LoanPrintColumn& c : columns) {
        const QString col = QLatin1String(c.column);
        r->setText(QStringLiteral("hdr") + col, QLatin1String(c.heading));
        place(r, QStringLiteral("hdr") + col, c.left, c.width);
        place(r, QStringLiteral("fld") + col, c.left, c.width);
        // Not every column needs a sum in the layout, so the object is looked for first. Finding
        // fldSum is taken to mean that fldSum2 is there too, so the two must be added or dropped
        // together.
        if (totals && r->layout().object(QStringLiteral("fldSum") + col)) {
            place(r, QStringLiteral("fldSum") + col, c.left, c.width);
            place(r, QStringLiteral("fldSum2") + col, c.left, c.width);
        }
    }
}

void widenForStatement(reports::Report* r)
{
    r->setWidth(QStringLiteral("txtHeading"), kStatementWidth);
    r->setWidth(QStringLiteral("txtSubHeading"), kStatementWidth);
    for (const char* rule : {"linRule1", "linRule2", "linRule3", "linTotals"})
        r->setRightEnd(QLatin1String(rule), kStatementWidth);
    // Puts the field's right edge on the page width: a field 2500 wide would start at 13000. Its
    // own width is left as it was.
    r->setLeft(QStringLiteral("fldRightAligned"), kStatementWidth - r->width(QStringLiteral("fldRightAligned")));
}

QString text(const QSqlQuery& q, const char* column)
{
    const QVariant v = q.value(QLatin1String(column));
    return v.isNull() ? QString() : v.toString();
}

// Returns false only with `error` set. Every text is written to an object that the layout must
// hold under the same name.
bool fillLoanHeader(const QSqlDatabase& db, const LoanAccountPrint& p, int shift, reports::Report* r, QString* error)
{
    db::Result loan = db::exec(db, QStringLiteral("SELECT * FROM MLoanAccount WHERE Code = ?"), {Val(p.loanCode)});
    if (!loan) {
        *error = loan.error.text();
        return false;
    }
    // A loan code with no record is no failure: the header texts stay as loaded and the report
    // goes on with its rows.
    if (!loan.query.next()) return true;
    const QSqlQuery& l = loan.query;
    const auto lookUp = [&](const char* sql, const QString& key) {
        bool ok = true;
        const QVariant v = db::scalar(db, QLatin1String(sql), {Val(key)}, &ok);
        return v.isNull() ? QString() : v.toString();
    };
    // The amount comes from this call, for the given exhibition code, and not from the loan's own
    // record.
    const Fetched<double> given = getLoanAmountGiven(db, p.exhibitionCode, p.loanCode);
    if (!given.ok()) {
        *error = given.failure.description;
        return false;
    }
    const QString rate = l.value(QStringLiteral("RateOfInterest")).isNull()
                             ? QString()
                             : numberText(l.value(QStringLiteral("RateOfInterest")).toDouble());
    const QString period = l.value(QStringLiteral("PeriodOfRepayment")).isNull()
                               ? QString()
                               : numberText(l.value(QStringLiteral("PeriodOfRepayment")).toDouble());
    const QVariant sanctioned = l.value(QStringLiteral("LoanSanctionedDate"));
    r->setText(QStringLiteral("txtLoanNo"), u' ' + text(l, "Name").trimmed());
    r->setText(QStringLiteral("txtPhones"), u' ' + text(l, "Phone").trimmed() + QStringLiteral("  ") + text(l, "Mobile").trimmed());
    r->setText(QStringLiteral("txtCategoryName"),
               u' ' + lookUp("SELECT Name FROM MLoanCategory WHERE Code = ?", text(l, "LoanCategoryCode")));
    r->setText(QStringLiteral("txtAmountAndRate"), u' ' + numberText(given.value) + QStringLiteral(" @ ") + rate);
    r->setText(QStringLiteral("txtRepaymentPeriod"), u' ' + period);
    r->setText(QStringLiteral("txtRepaymentMethod"),
               u' ' + lookUp("SELECT Name FROM MRepaymentMethod WHERE Code = ?", text(l, "MethodOfRepayment")));
    r->setText(QStringLiteral("txtDueDate"), u' ' + dateText(parseDate(text(l, "DueDate"))));
    r->setText(QStringLiteral("txtSanctionDate"), sanctioned.isNull() ? QString() : dateText(parseDate(sanctioned.toString())));

    const Fetched<PrintedBorrower> borrower = readPrintedBorrower(db, Val(p.loanCode));
    if (!borrower.ok()) {
        *error = borrower.failure.description;
        return false;
    }
    const PrintedBorrower& b = borrower.value;
    // Adds the leading space but carries the hindi flag along, so the font choice still fits the
    // text.
    const auto lead = [](const BorrowerText& t) { return BorrowerText{u' ' + t.text, t.hindi}; };
    setInItsFont(r, QStringLiteral("txtHindiNames"), lead(joinedNames(b)));
    setInItsFont(r, QStringLiteral("txtHindiAddress1"), lead(b.add1));
    setInItsFont(r, QStringLiteral("txtHindiAddress2"), lead(b.add2));
    setInItsFont(r, QStringLiteral("txtHindiAddress3"), lead(b.add3));
    // The move is relative to where each object stands now, so a second run on the same report
    // would shift the group twice, by 6000 instead of 3000. Start from a freshly loaded layout.
    if (shift > 0) {
        for (const char* o : {"txtRightCaption1", "txtRightCaption2", "txtRightCaption3", "txtRightCaption4",
                              "txtHindiAddress1", "txtHindiAddress2", "txtHindiAddress3", "txtDueDate",
                              "txtRepaymentMethod"})
            r->setLeft(QLatin1String(o), r->left(QLatin1String(o)) + shift);
    }
    return true;
}

}  // namespace

Failure prepareLoanAccountReport(const QSqlDatabase& db, const LoanAccountPrint& p, reports::Report* r)
{
    QString e;
    // Any type other than the statement's gets the schedule's layout, while the rows are still
    // read under the type that was passed.
    const bool statement = p.reportType == kReportLoanStatement;
    if (statement) {
        r->setOrientation(reports::Orientation::Landscape);
        widenForStatement(r);
        layoutColumns(r, statementColumns(), false);
        r->setSuppressed(QStringLiteral("fldStatementOnly"), false);
    } else {
        r->setOrientation(reports::Orientation::Portrait);
        layoutColumns(r, scheduleColumns(), true);
        // The schedule has no use for the statement's own sections, so they are hidden here.
        r->setSuppressed(QStringLiteral("secStatementOnly1"), true);
        r->setSuppressed(QStringLiteral("secStatementOnly2"), true);
    }
    // The writers store the rows in reading order: instalments by number, the
    // statement by its sequence.
    Fetched<reports::ReportTable> rows = reports::readCrptFields(db, p.reportType, p.userCode);
    if (!rows.ok()) return numberedFailure(db::kErrGeneral, rows.failure.description, QString());
    if (!fillLoanHeader(db, p, statement ? kStatementHeaderShift : 0, r, &e))
        return numberedFailure(db::kErrGeneral, e, QString());
    // The rows are moved into the report, so `rows` must not be read after this.
    r->setData(std::move(rows.value));
    r->setText(QStringLiteral("txtHeading"), p.heading);
    r->setText(QStringLiteral("txtSubHeading"), p.subHeading);
    r->setTitle(p.subHeading);
    return {};
}

}  // namespace loans
