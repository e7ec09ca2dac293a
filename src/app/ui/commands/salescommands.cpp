// Transaction menu: the sale bill.
#include "app/ui/commands/command.h"
#include "core/globals.h"
#include "sales/ui/salegstwindow.h"
#include "sales/ui/salereturnwindow.h"

namespace app::commands {

void salescommands(CommandTable& table)
{
    // Each pick opens a further bill window. With GST off the plain sale bill belongs
    // here; until that window exists the entry opens nothing then.
    table.add({.menuName = QStringLiteral("mnuTransactionSale"),
               .open =
                   [](QWidget* parent) {
                       if (!g_blnUseGST) return CommandWindow{};
                       // The window loads once its rights are set: its buttons follow them.
                       return commandWindow(new frmSaleGST(parent),
                                            WindowSteps<frmSaleGST>{.afterRights = [](frmSaleGST* w) {
                                                w->Form_Load();
                                                return true;
                                            }});
                   },
               .show = ShowAs::Child});
    // One entry for both returns: the GST window, or the plain one with GST off.
    table.add({.menuName = QStringLiteral("mnuTransactionSaleReturn"),
               .open =
                   [](QWidget* parent) {
                       SaleReturnWindow* w = g_blnUseGST ? static_cast<SaleReturnWindow*>(new frmSaleReturnGST(parent))
                                                         : new frmSaleReturn(parent);
                       return commandWindow(w, WindowSteps<SaleReturnWindow>{.afterRights = [](SaleReturnWindow* w) {
                                                w->Form_Load();
                                                return true;
                                            }});
                   },
               .show = ShowAs::Child});
}

}  // namespace app::commands
