// Master menu and Loan menu: parties, party groups, society members, clients and the
// address book; View menu: the client search.
#include "app/ui/commands/command.h"
#include "masters/ui/addresswindow.h"
#include "masters/ui/clientwindows.h"
#include "masters/ui/partywindow.h"
#include "masters/ui/searchclientwindow.h"

namespace app::commands {

namespace {

// The party window on one of its tables. It shows the fields its table stores by
// itself (no group or account type for groups, "F/H Name" and no account type for
// members), so a pick list that opens it gets the same window.
WindowFactory partyWindow(const QString& table, const QString& caption)
{
    return windowOf<frmParty>({.members = [table, caption](frmParty* w) {
        w->c_strTableName = table;
        w->c_strFormCaption = caption;
    }});
}

}  // namespace

void partycommands(CommandTable& table)
{
    // Made once, with the main window: from then on the party and member pick lists can
    // add and modify through the party window.
    registerPartyPickListMasters();
    table.add({.menuName = QStringLiteral("mnuMasterPartyGroup"),
               .open = partyWindow(QStringLiteral("MPartyGroup"), QStringLiteral("Party Group")),
               .show = ShowAs::Dialog});
    table.add({.menuName = QStringLiteral("mnuMasterParty"),
               .open = partyWindow(QStringLiteral("MParty"), QStringLiteral("Party ")),
               .show = ShowAs::Dialog});
    table.add({.menuName = QStringLiteral("mnuMasterLoanMembers"),
               .open = partyWindow(QStringLiteral("MLoanMembers"), QStringLiteral("Members ")),
               .show = ShowAs::Dialog});
    table.add({.menuName = QStringLiteral("mnuMasterClient"), .open = windowOf<frmClient>(), .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuViewSearchClient"),
               .open = windowOf<frmSearchClient>(),
               .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuMasterAddressBook"), .open = windowOf<frmAddress>(), .show = ShowAs::Child});
}

}  // namespace app::commands
