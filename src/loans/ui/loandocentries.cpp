/*
 * Opens a loan document window from an entry: the entry's table picks the window class, its texts
 * fill the members, and the rights are set before the window may show.
 */
#include "loans/ui/loandocentries.h"

#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/childwindow.h"
#include "core/ui/rights.h"
#include "loans/ui/loanratewindow.h"
#include "loans/ui/loanvoucherwindow.h"

#include <cstring>

namespace {

template <typename W>
LoanDocFrame* openWith(const LoanDocEntry& entry, QWidget* near)
{
    auto* w = new W;
    setLoanDocMembers(w, entry);
    setRights(w, QLatin1String(entry.menuName));
    if (!w->m_blnView) {
        refuseForRights();
        delete w;
        return nullptr;
    }
    showChildWindow(w, near);
    return w;
}

}  // namespace

LoanDocFrame* openLoanDocEntry(const LoanDocEntry& entry, QWidget* near)
{
    // strcmp compares the table names themselves; == on the two pointers would compare addresses.
    if (std::strcmp(entry.table, kChangeRateEntry.table) == 0) return openWith<frmLoanChangeInterestRate>(entry, near);
    return openWith<frmLoanReceiptPayment>(entry, near);
}
