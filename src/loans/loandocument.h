#pragma once
// The loan documents kept in versions: the vouchers of a loan (disbursements, share
// capital, insurance and expenses), the changes of a loan's interest rate and the fees
// of society members. A stored version is never changed: a modification retires the
// version shown and writes a new one under a new Code with the same number (Name).
// Code and Name run over the whole table, so numbers go on from one working period to
// the next; the windows walk only the current period's documents.
#include <QDate>
#include <QString>
#include <optional>

namespace loans {

// The tables of the loan documents; their names reach SQL only from here.
enum class LoanDocTable { AmountGiven, ShareCapital, Insurance, InterestRate, MemberFee, Repayment, Notice, Order, Warrant };

// "LoanAmountGiven", "LoanShareCapital", "LoanInsurance", "LoanInterestRate",
// "LoanMemberFee", "LoanRepayment", "LoanNotice", "LoanOrder", "LoanWarrant".
QString loanDocTableName(LoanDocTable table);
// The table a window was opened on, by its name (letter case ignored); nothing for a
// name of no loan document table.
std::optional<LoanDocTable> loanDocTableFromName(const QString& name);

// The windows' fields, numbered as their txtFields boxes and date pickers (validation
// reasons name them). The rate window's rate box is field 3, like the amount.
struct DocField {
    enum : int {
        Code = 0,
        Name = 1,
        LoanCode = 2,  // the member's code in the member fee window
        Amount = 3,
        Rate = 3,
        Date = 4,
        Remark = 5,
        Party = 6,  // the cash or bank account
        ChequeNo = 7,
        ChequeDate = 8,
    };
};

// A voucher of LoanAmountGiven, LoanShareCapital or LoanInsurance as the window edits it.
struct LoanVoucher {
    QString code;  // the version shown; "" for a new voucher
    QString name;  // the voucher number; "" until a new voucher is saved
    QString loanCode;
    QString amount;  // as typed; stored as the number it reads
    QDate date;
    QString remark;
    QString toPartyCode;  // the cash or bank account (MParty)
    QString chequeNo;
    QDate chequeDate;
};

// A change of a loan's interest rate from DateFrom on.
struct LoanRateChange {
    QString code;
    QString name;
    QString loanCode;
    QString rate;  // percent a year, as typed
    QDate dateFrom;
};

// A fee a society member paid.
struct MemberFee {
    QString code;
    QString name;
    QString memberCode;  // MLoanMembers
    QString amount;
    QDate date;
    QString remark;
    QString accountCode;  // the cash or bank account (MParty)
    QString chequeNo;
    QDate chequeDate;
};

inline constexpr int kLoanRemarkLength = 100;

// A recovery notice, order or warrant: the loan's dues at CalDate. The amounts come only
// from the dues (or "0.00" in a new document) and are stored as the numbers they read.
struct RecoveryDocument {
    QString code;
    QString name;
    QString loanCode;
    QString principal, interest, penalty, rc;
    QDate date;
    QDate calDate;  // the date the dues were worked out at
    QString remark;
};

// The recovery window's fields, numbered as its boxes (dates: Date 4, CalDate 5).
struct RecoveryField {
    enum : int { Code = 0, Name = 1, LoanCode = 2, Principal = 3, Interest = 4, Penalty = 5, RC = 6, Remark = 7,
                 Date = 4, CalDate = 5 };
};

// Who saves: the working period and the user stored with every version.
struct LoanDocContext {
    QString exhibitionCode;
    QString userCode;
};

// The fields Add starts from: everything empty, the amount (or rate) "0.00", the dates
// `today`.
LoanVoucher newLoanVoucher(const QDate& today);
LoanRateChange newLoanRateChange(const QDate& today);
MemberFee newMemberFee(const QDate& today);
RecoveryDocument newRecoveryDocument(const QDate& today);

// The reason an amount or rate text is refused, "" when it is a number above zero:
// "<caption> cannot be Zero" (it reads as 0: empty, letters), "<caption> should be a
// number" (a number followed by anything else), "<caption> cannot be Negative".
// `zeroAllowed` lets a zero, an empty text or letters alone pass.
QString amountReason(const QString& text, const QString& caption, bool zeroAllowed = false);

}  // namespace loans
