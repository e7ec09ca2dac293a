#pragma once
// The one store of loan accounts: the list, validation, save (the account with its
// co-borrowers), delete (the account with every movement), and what the display reads.
#include "core/saveresult.h"
#include "loans/loanaccount.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace loans {

inline const QString kLoanAccountTable = QStringLiteral("MLoanAccount");

// The condition (on the list's alias tb) and values of the account list: the accounts
// of a session and company, of one loan category when a category code is given.
struct ListFilter {
    QString condition;
    QVariantList binds;
};
ListFilter loanAccountFilter(const QString& sessionCode, const QString& companyCode,
                             const QString& categoryCode = QString());

// True when another account of the account's session and company has its loan number
// (the account itself, by its code, does not count).
Fetched<bool> chkDuplicateName(const QSqlDatabase& db, const LoanAccount& account);

// "Code cannot be blank" (a changed account only: a new one is numbered by its save),
// "Name cannot be blank", "This Name already exists", each with its box.
Fetched<Reasons> validateLoanAccount(const QSqlDatabase& db, const LoanAccount& account, bool adding);

// Writes the account (a new one takes the next Code inside the transaction) and
// replaces its co-borrowers by the named ones of the list, all or nothing. The result
// carries the account's Code. IsLoanCleared, LoanClearedDate and Tag are never written.
SaveResult saveLoanAccount(const QSqlDatabase& db, const LoanAccount& account, const QVector<CoBorrower>& coBorrowers,
                           bool adding);

// Removes the account with its co-borrowers and every movement row (all versions), all
// or nothing; its recovery documents stay. `ok` false with the failure otherwise.
SaveResult deleteLoanAccount(const QSqlDatabase& db, const QString& code);

// The account with that Code (compared as a number); none when there is no such row
// (a failed read carries the database's words).
Fetched<std::optional<LoanAccount>> loadLoanAccount(const QSqlDatabase& db, const QString& code);

// The account's co-borrowers in the order they were written, each with the name of
// its caste (from MCasteSubCaste).
Fetched<QVector<CoBorrower>> loadCoBorrowers(const QSqlDatabase& db, const QString& code);

// The four movement grids of the display.
enum class Movement { ShareCapital, Disbursement, InterestRate, Insurance };
// Rows of the account's vouchers in use, by voucher number: running number, date,
// amount as stored, and (not for rate changes) the detail "7 - 512 Cash".
Fetched<QVector<QStringList>> movementRows(const QSqlDatabase& db, Movement movement, const QString& code);

// "Loan Cleared on 05/01/2024" for a cleared account ("Loan Cleared on " alone without
// its date); "" for one that is not cleared.
QString clearedText(const LoanAccount& account);

// "Total Loan : " and the number of accounts with a loan number, of every company.
QString loanCountText(const QSqlDatabase& db);

// The Name of a code table's row by its numeric Code; "" for a blank code, no row or a
// Null name.
QString codeName(const QSqlDatabase& db, const QString& table, const QString& code);

// Boxes a new account starts with, by the company: "Tehsil :" (companies 17 and 18),
// "P. Samiti :" (company 19), and the district and state every company shares. Each is
// a setting of the data file (MSettings StringValue), empty until set.
struct AddressDefaults {
    QString add2, add3, city, state;
};
inline const QString kDefaultTehsilSetting = QStringLiteral("LoanDefaultTehsil");
inline const QString kDefaultSamitiSetting = QStringLiteral("LoanDefaultPSamiti");
inline const QString kDefaultDistrictSetting = QStringLiteral("LoanDefaultDistrict");
inline const QString kDefaultStateSetting = QStringLiteral("LoanDefaultState");
AddressDefaults addressDefaults(const QSqlDatabase& db, const QString& companyCode);

// The repayment methods, castes and loan categories a new data file starts with.
Failure seedLoanCodeTables(const QSqlDatabase& db);

// Gives a file without any loan category the categories a new file starts with; a
// file that has one is left as it is.
Failure prepareLoanCategories(const QSqlDatabase& db);

}  // namespace loans
