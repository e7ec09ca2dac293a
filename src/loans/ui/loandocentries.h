#pragma once
// The loan document entries of the Loan menu, which the loan account window's
// buttons open too: the rights entry, the caption stem and the table of each. The stems
// keep their trailing blank: the window appends its mode to them.
#include <QString>

class LoanDocFrame;
class QWidget;

struct LoanDocEntry {
    const char* menuName;
    const char* stem;
    const char* table;
    bool shareCapital = false;
};

inline constexpr LoanDocEntry kShareCapitalEntry{"mnuLoanShareCapital", "Share Capital ", "LoanShareCapital", true};
inline constexpr LoanDocEntry kDisbursementEntry{"mnuLoanDisbursement", "Loan Disbursement ", "LoanAmountGiven"};
inline constexpr LoanDocEntry kInsuranceEntry{"mnuLoanInsurance", "Loan Holder Insurance ", "LoanInsurance"};
inline constexpr LoanDocEntry kChangeRateEntry{"mnuLoanChangeInterestRate", "Change Interest Rate", "LoanInterestRate"};
inline constexpr LoanDocEntry kRepaymentEntry{"mnuLoanRepayment", "Loan Repayment ", "LoanRepayment"};

// Opens a new window of the entry with the user's rights on it, as the menu does:
// without the view right the user is told "To use this option contact Administrator"
// and no window opens. The window shows as a child of `near`'s work area; it is
// returned, nullptr when refused.
LoanDocFrame* openLoanDocEntry(const LoanDocEntry& entry, QWidget* near);

// Sets the opening members of a window of the entry.
template <typename W>
void setLoanDocMembers(W* w, const LoanDocEntry& entry)
{
    w->m_strFormCaption = QLatin1String(entry.stem);
    w->m_strTableName = QLatin1String(entry.table);
    if constexpr (requires { w->m_blnIsShareCapital = true; }) w->m_blnIsShareCapital = entry.shareCapital;
}
