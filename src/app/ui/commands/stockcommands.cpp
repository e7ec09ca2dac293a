// Master menu: margin ranges and changeable rates.
#include "app/ui/commands/command.h"
#include "stock/ui/changeableratewindow.h"
#include "stock/ui/marginrangewindow.h"

namespace app::commands {

void stockcommands(CommandTable& table)
{
    // Every user may keep margin ranges; none may delete one.
    table.add({.menuName = QStringLiteral("mnuMasterMarginRange"),
               .open = windowOf<frmMarginRange>({.members = [](frmMarginRange* w) {
                   w->c_strTableName = QStringLiteral("MMarginRange");
                   w->c_strFormCaption = QStringLiteral("Margin Range");
               }}),
               .access = Access::fixedRights(true, true, true, false),
               .show = ShowAs::Dialog});
    table.add({.menuName = QStringLiteral("mnuMasterSetChangeableRate"),
               .open = windowOf<frmChangeableRate>({.members = [](frmChangeableRate* w) {
                   w->strFormCaption = QStringLiteral("Set Changeable Rate");
                   w->strTableCategoryName = QStringLiteral("MItemMaster");
               }}),
               .show = ShowAs::Dialog});
}

}  // namespace app::commands
