// Master menu: the item master, the deletion of items, the sub-items and the item import.
#include "app/ui/commands/command.h"
#include "masters/ui/importitemswindow.h"
#include "masters/ui/itemexclusionwindow.h"
#include "masters/ui/itemwindow.h"
#include "masters/ui/subitemwindow.h"

#include <QCheckBox>

namespace app::commands {

void itemcommands(CommandTable& table)
{
    table.add({.menuName = QStringLiteral("mnuMasterItem"), .open = windowOf<frmItem>(), .show = ShowAs::Child});
    // The item list in its delete use: ticked items are deleted, unless stored rows use them.
    table.add({.menuName = QStringLiteral("mnuMasterDeleteItem"),
               .open = windowOf<frmItemExcludeInSearch>({.members = [](frmItemExcludeInSearch* w) {
                   w->chkDeleteItems->setChecked(true);
                   w->c_strFormCaption = QStringLiteral("Delete Items");
                   w->resetForm();
               }}),
               .show = ShowAs::Child});
    // Asked under its own name: without the rights nobody could change a sub-item list.
    table.add({.menuName = QStringLiteral("mnuMasterSubItem"), .open = windowOf<frmSubItem>(), .show = ShowAs::Child});
    // Open to every user, as it always was.
    table.add({.menuName = QStringLiteral("mnuMasterImportItem"),
               .open = windowOf<frmImportItems>(),
               .access = Access::open(),
               .show = ShowAs::Child});
}

}  // namespace app::commands
