// Transaction menu: the sale bill.
#include "app/ui/commands/command.h"
#include "core/globals.h"
#include "sales/ui/salegstwindow.h"
#include "sales/ui/salewindow.h"
#include "sales/ui/slipsheetwindow.h"

namespace app::commands {

void salescommands(CommandTable& table)
{
    // Each pick opens a further bill window: the GST bill, or with GST off the plain bill.
    table.add({.menuName = QStringLiteral("mnuTransactionSale"),
               .open =
                   [](QWidget* parent) {
                       if (!g_blnUseGST)
                           return commandWindow(new frmSale(parent),
                                                WindowSteps<frmSale>{.afterRights = [](frmSale* w) {
                                                    w->Form_Load();
                                                    return true;
                                                }});
                       // The window loads once its rights are set: its buttons follow them.
                       return commandWindow(new frmSaleGST(parent),
                                            WindowSteps<frmSaleGST>{.afterRights = [](frmSaleGST* w) {
                                                w->Form_Load();
                                                return true;
                                            }});
                   },
               .show = ShowAs::Child});
    // Each pick opens a further slip sheet.
    table.add({.menuName = QStringLiteral("mnuTransactionSaleShortcutMethod"),
               .open =
                   [](QWidget* parent) {
                       return commandWindow(new frmSaleShortcutMethod(parent),
                                            WindowSteps<frmSaleShortcutMethod>{.afterRights = [](frmSaleShortcutMethod* w) {
                                                w->Form_Load();
                                                return true;
                                            }});
                   },
               .show = ShowAs::Child});
}

}  // namespace app::commands
