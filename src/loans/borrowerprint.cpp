/*
 * Reads a loan's borrower from the database and puts the texts into a report in a matching font.
 * Each field is settled separately between Hindi and English, and the choice travels with the text
 * as a flag, by which setInItsFont keeps the object's own font or changes its family.
 */
#include "loans/borrowerprint.h"

#include "core/db.h"
#include "reports/engine/pagemodel.h"

namespace loans {

namespace {

// The family the layouts give their Hindi style.
const QString kLayoutHindiFamily = QStringLiteral("Noto Sans Devanagari");

QString textAt(const QSqlQuery& q, int column)
{
    const QVariant v = q.value(column);
    return v.isNull() ? QString() : v.toString();
}

// The Hindi text when one is typed, else the English one.
BorrowerText either(const QString& hindi, const QString& english)
{
    // Blanks alone count as nothing typed: a Hindi text of two spaces beside the English "Delhi"
    // gives "Delhi", not marked as Hindi.
    if (!hindi.trimmed().isEmpty()) return {hindi, true};
    return {english, false};
}

}  // namespace

// A loan that does not exist is no failure: found stays false and the texts are empty. Only a
// query that fails returns one.
Fetched<PrintedBorrower> readPrintedBorrower(const QSqlDatabase& db, double loanCode)
{
    PrintedBorrower b;
    db::Result loan = db::exec(
        db, QStringLiteral("SELECT Name, ContactPerson, FHName, Add1, Add2, Add3 FROM MLoanAccount WHERE Code = ?"),
        {loanCode});
    if (!loan) return fetchFailed(plainFailure(loan.error.text()), b);
    QString english[5];
    if (loan.query.next()) {
        b.found = true;
        b.loanNo = textAt(loan.query, 0);
        // The account's Name is the loan number, so ContactPerson fills slot 0, the borrower's
        // name; slot 1 is FHName and slots 2 to 4 the address.
        for (int i = 0; i < 5; ++i) english[i] = textAt(loan.query, i + 1);
    }
    // SlNo is text, so it is ordered by its number: row 10 never comes before row 2.
    db::Result names = db::exec(db,
                                QStringLiteral("SELECT Name, FHName, Add1, Add2, Add3, HindiName, HindiFHName, "
                                               "HindiAdd1, HindiAdd2, HindiAdd3, "
                                               "(SELECT NameHindi FROM MCasteSubCaste WHERE Code = n.CasteCode) "
                                               "FROM MLoanAccountMultipleName n WHERE LoanCode = ? "
                                               "ORDER BY Val(SlNo), SlNo, rowid LIMIT 1"),
                                {loanCode});
    if (!names) return fetchFailed(plainFailure(names.error.text()), b);
    QString hindi[5];
    if (names.query.next()) {
        b.found = b.hasNameRow = true;
        // The name row's own English texts stand for it, never the account holder's.
        for (int i = 0; i < 5; ++i) {
            // English texts are columns 0 to 4 and Hindi ones 5 to 9 in the same order: for i = 2,
            // Add1 is column 2 and HindiAdd1 column 7.
            english[i] = textAt(names.query, i);
            hindi[i] = textAt(names.query, i + 5);
        }
        b.casteInHindi = textAt(names.query, 10);
    }
    b.name = either(hindi[0].trimmed(), english[0].trimmed());
    b.fhName = either(hindi[1].trimmed(), english[1].trimmed());
    b.add1 = either(hindi[2], english[2]);
    b.add2 = either(hindi[3], english[3]);
    b.add3 = either(hindi[4], english[4]);
    return b;
}

BorrowerText joinedNames(const PrintedBorrower& b)
{
    return {b.name.text + QStringLiteral("  @  ") + b.fhName.text, b.name.hindi || b.fhName.hindi};
}

void setInItsFont(reports::Report* report, const QString& object, const BorrowerText& text)
{
    report->setText(object, text.text);
    if (text.hindi) return;
    const reports::ReportObject* o = report->layout().object(object);
    if (!o) return;
    // Changing a copy of the font keeps its other settings, such as size, and replaces the family
    // alone.
    reports::TextFont font = o->font;
    font.family = report->layout().font.family;
    report->setFont(object, font);
}

bool hindiFontUsable(const QString& family) { return reports::fontInstalled(family.trimmed()); }

void useHindiFont(reports::Report* report, const QString& family)
{
    if (!hindiFontUsable(family)) return;
    // Objects are found by the layout's Hindi family, so once another family has replaced it, a
    // second call finds nothing to change.
    for (reports::Section& s : report->layout().body.sections)
        for (reports::ReportObject& o : s.objects)
            if (o.font.family == kLayoutHindiFamily) o.font.family = family.trimmed();
}

}  // namespace loans
