#pragma once
// The one file with the SQL of the loan documents (LoanAmountGiven, LoanShareCapital,
// LoanInsurance, LoanInterestRate, LoanMemberFee): loading a version, walking the
// documents of a working period, Go to, the holder blocks the windows show, the checks
// and the versioned saves.
#include "core/documentstore.h"
#include "core/saveresult.h"
#include "loans/loandocument.h"

#include <QSqlDatabase>
#include <optional>

namespace loans {

// The version with that Code (compared as a number), in use or not, of any working
// period; nothing when there is none. A failure carries the database's words.
Fetched<std::optional<LoanVoucher>> loadLoanVoucher(const QSqlDatabase& db, LoanDocTable table, const QString& code);
Fetched<std::optional<LoanRateChange>> loadLoanRateChange(const QSqlDatabase& db, const QString& code);
Fetched<std::optional<MemberFee>> loadMemberFee(const QSqlDatabase& db, const QString& code);

// The Code of the document First, Last, Next or Previous finds among the in-use
// documents of the period, ordered by number; "" when there is none, and for Next and
// Previous when nothing is shown (the receipts read no number as 0). `shown` is the
// number shown; the member fees compare Next and Previous with the Code shown instead.
Fetched<QString> walkLoanDocuments(const QSqlDatabase& db, LoanDocTable table, const QString& period, Walk move,
                                   const QString& shown);

// The Code of the in-use document of the period whose number is the typed text ("05"
// does not find 5); "" for none and for an empty entry.
Fetched<QString> loanDocCodeByNumber(const QSqlDatabase& db, LoanDocTable table, const QString& period,
                                     const QString& typed);

// A loan or member as its window shows it: the name box and the address box.
struct Holder {
    QString name;
    QString address;
};

// The loan's Name, and its ContactPerson followed by FHName (when `withFHName`), Add1,
// Add2, Add3, City and State, each on a line of its own (CR LF) and left out when it is
// blank; values keep their own blanks. An unknown loan gives empty texts.
Fetched<Holder> loanHolder(const QSqlDatabase& db, const QString& loanCode, bool withFHName);
// The member's Name, and ContactPerson, Add1, Add2, Add3, City and State on one line
// (joinedAddress).
Fetched<Holder> memberHolder(const QSqlDatabase& db, const QString& memberCode);
// The Name of the party with that Code; "" for none.
Fetched<QString> partyName(const QSqlDatabase& db, const QString& partyCode);

// True when the loan is repaid in full (IsLoanCleared); an unknown loan is not.
Fetched<bool> isLoanCleared(const QSqlDatabase& db, const QString& loanCode);

// The reasons a save is refused, in the windows' order, each naming its field.
// Voucher: "Customer Name cannot be blank" or "Loan Cleared. Cannot save.", then
// "Cash/Bank cannot be blank", then the amount's reason.
Fetched<Reasons> validateLoanVoucher(const QSqlDatabase& db, const LoanVoucher& doc);
// Rate: "Customer Name cannot be blank", then the rate's reason.
Reasons validateLoanRateChange(const LoanRateChange& doc);
// Fee: "Customer Name cannot be blank"; an amount that is no number or is negative.
Reasons validateMemberFee(const MemberFee& doc);

// Checks and writes one version, all or nothing. A document with a Code is a
// modification: that version must still be in use (else the reason "This voucher has
// been saved again in another window"), is retired, and the new version keeps its
// number; a new document takes the table's largest number + 1. Every version takes a
// new Code. The result's `code` is the new Code and `number` the document's number.
SaveResult saveLoanVoucher(const QSqlDatabase& db, LoanDocTable table, const LoanVoucher& doc,
                           const LoanDocContext& ctx);
SaveResult saveLoanRateChange(const QSqlDatabase& db, const LoanRateChange& doc, const LoanDocContext& ctx);
SaveResult saveMemberFee(const QSqlDatabase& db, const MemberFee& doc, const LoanDocContext& ctx);

// Notices, orders and warrants (`table` one of the three): the version with that Code;
// the one check, "Loan No. cannot be blank" (an empty loan code; blanks count); and the
// versioned save.
Fetched<std::optional<RecoveryDocument>> loadRecoveryDocument(const QSqlDatabase& db, LoanDocTable table,
                                                              const QString& code);
Reasons validateRecoveryDocument(const RecoveryDocument& doc);
SaveResult saveRecoveryDocument(const QSqlDatabase& db, LoanDocTable table, const RecoveryDocument& doc,
                                const LoanDocContext& ctx);

}  // namespace loans
