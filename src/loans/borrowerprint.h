#pragma once
// The borrower as the loan prints name him: the loan number, and the name, father's or
// husband's name and address of the loan's first name row (lowest SlNo) in Hindi. A
// Hindi text left empty, or a loan without name rows, prints the same field's English
// text instead (the name row's, else the account's holder), in the layout's ordinary
// font, since the Hindi font would garble it.
#include "core/failure.h"
#include "reports/engine/report.h"

#include <QSqlDatabase>
#include <QString>

namespace loans {

struct BorrowerText {
    QString text;
    bool hindi = false;  // written for the Hindi font
};

struct PrintedBorrower {
    bool found = false;  // the loan or one of its name rows exists
    bool hasNameRow = false;
    QString loanNo;       // MLoanAccount.Name as stored
    BorrowerText name, fhName;  // trimmed
    BorrowerText add1, add2, add3;  // as stored
    QString casteInHindi;  // MCasteSubCaste.NameHindi of the name row's caste
};

Fetched<PrintedBorrower> readPrintedBorrower(const QSqlDatabase& db, double loanCode);

// The name and the father's or husband's name joined with "  @  "; in the Hindi font
// when either is Hindi.
BorrowerText joinedNames(const PrintedBorrower& b);

// Sets the object's text; an English text takes the layout's ordinary font family.
void setInItsFont(reports::Report* report, const QString& object, const BorrowerText& text);

// Whether a Hindi font is usable: set, and one the machine has.
bool hindiFontUsable(const QString& family);

// Objects drawn in the layout's Hindi font take the user's Hindi font instead, when it
// is usable; texts stored for that font then print as they were typed.
void useHindiFont(reports::Report* report, const QString& family);

}  // namespace loans
