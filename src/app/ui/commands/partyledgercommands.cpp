// View menu: the party ledger and the party due list, one window in two modes.
#include "registers/ui/partyledgerwindow.h"
#include "app/ui/commands/command.h"
#include "core/globals.h"

#include <QLabel>
#include <QPushButton>

namespace app::commands {

void partyledgercommands(CommandTable& table)
{
    // Print shows for every user who may view; hostel mode asks for a student.
    table.add({.menuName = QStringLiteral("mnuViewPartyLeadger"),
               .open = windowOf<frmViewPartyLedger>({.members = [](frmViewPartyLedger* w) {
                                                         w->setWindowTitle(QStringLiteral("View Party Ledger"));
                                                     },
                                                     .afterRights = [](frmViewPartyLedger* w) {
                                                         w->cmdPrint->setVisible(true);
                                                         if (g_blnUseAsHostelSoftware)
                                                             w->lblPartyName->setText(QStringLiteral("Student Name"));
                                                         return true;
                                                     }}),
               .show = ShowAs::Child});
    // Without party grouping the list of every party is built before the window shows.
    table.add({.menuName = QStringLiteral("mnuViewPartyDueList"),
               .open = windowOf<frmViewPartyLedger>({.members = [](frmViewPartyLedger* w) {
                                                         w->setWindowTitle(QStringLiteral("View Party Due List"));
                                                     },
                                                     .afterRights = [](frmViewPartyLedger* w) {
                                                         w->setDueListMode(g_blnUsePartyGrouping);
                                                         return true;
                                                     }}),
               .show = ShowAs::Child});
}

}  // namespace app::commands
