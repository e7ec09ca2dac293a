// Master menu: the working periods and their places.
#include "admin/ui/exhibitionplacewindow.h"
#include "admin/ui/exhibitionwindow.h"
#include "app/ui/commands/command.h"

namespace app::commands {

// Adds two dialogs. The period window needs no set-up, while the place window is given its caption
// and its two table names each time it is opened.
void periodcommands(CommandTable& table)
{
    table.add({.menuName = QStringLiteral("mnuMasterExhibition"),
               .open = windowOf<frmExhibition>(),
               .show = ShowAs::Dialog});
    table.add({.menuName = QStringLiteral("mnuMasterExhibitionPlace"),
               .open = windowOf<frmExhibitionPlace>({.members = [](frmExhibitionPlace* w) {
                   // The category table is MExhibition and the subcategory table MExhibitionSub;
                   // they are set as a pair, so change them together.
                   w->strFormCaption = QStringLiteral("Exhibition - Place ");
                   w->strTableCategoryName = QStringLiteral("MExhibition");
                   w->strTableSubcategoryName = QStringLiteral("MExhibitionSub");
               }}),
               .show = ShowAs::Dialog});
}

}  // namespace app::commands
