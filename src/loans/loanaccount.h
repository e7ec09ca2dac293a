#pragma once
// A loan account as the loan account window edits it: the boxes' texts as typed (the
// store reads the number at the start of a number box), the dates of the pickers, and
// the co-borrowers with their Hindi texts.
#include <QDate>
#include <QString>
#include <QVector>

namespace loans {

// The record boxes of the window (txtFields(i)); a Reason's field names one of them.
enum LoanField {
    CodeField = 0,
    NameField = 1,
    Add1Field = 2,
    Add2Field = 3,  // "P. Samiti :"
    Add3Field = 4,  // "Tehsil :"
    CityField = 5,  // "Distt. :"
    PinField = 6,
    PhoneField = 7,
    FaxField = 8,
    EMailField = 9,
    MobileField = 10,
    SessionCodeField = 11,
    CompanyCodeField = 12,
    ContactPersonField = 14,
    CategoryCodeField = 15,
    StateField = 16,
    PeriodField = 17,
    RemarkField = 18,
    RateField = 19,
    MethodCodeField = 20,
    InstalmentField = 21,
    ApplicationNoField = 22,
    TarvelLoanNoField = 23,
    SanctionOrderNoField = 24,
    CaseNoField = 25,
    LandMortgagedField = 26,
    LVOValuationField = 27,
    DirectorValuationField = 28,
    DischargedVoucherFolioNoField = 29,
    FolioOfRegisterOfMortgageField = 30,
    AmountSanctionedField = 31,
    FHNameField = 35,
    CasteCodeField = 36,
};

struct LoanAccount {
    QString code;  // empty for a new account: the save gives it one
    QString name;  // the loan number
    QString add1, add2, add3, city, state, pin, phone, fax, email, mobile;
    QString sessionCode, companyCode;
    QString contactPerson, fhName;
    QString amountSanctioned, periodOfRepayment, rateOfInterest, amountOfInstalment;
    QString methodOfRepayment;  // the method's code, stored as written
    QString loanCategoryCode, casteCode;
    QString loanApplicationNo, tarvelLoanNo, loanSanctionOrderNo, loanCaseNo;
    QString landMortgaged, lvoValuation, directorValuation, dischargedVoucherFolioNo, folioOfRegisterOfMortgage;
    QString remark, sex;
    bool minority = false;
    QDate dateOfBond, dateOfDisbursement, dueDate;
    QDate sanctionedDate;  // invalid: no date (stored as none)

    // Kept by the repayments; read for the display, never written by the account's save.
    bool loanCleared = false;
    QDate loanClearedDate;
};

// One co-borrower: the first row of its pair in the grid, then the Hindi row.
struct CoBorrower {
    QString slNo;
    QString name, fhName, add1, add2, add3, sex, casteName, casteCode;
    QString hindiName, hindiFHName, hindiAdd1, hindiAdd2, hindiAdd3;
};

}  // namespace loans
