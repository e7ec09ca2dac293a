// Transaction menu: the sale bill.
#include "app/ui/commands/command.h"
#include "core/globals.h"
#include "core/ui/childwindow.h"
#include "core/ui/documentwindows.h"
#include "sales/ui/salegstwindow.h"
#include "sales/ui/salewindow.h"
#include "sales/ui/slipsheetwindow.h"
#include "sales/ui/salereturnwindow.h"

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
    // Ledgers and lists open a stored bill read-only in a window of its own.
    registerDocumentWindow(documentkind::kSaleGST, [](QWidget* near, const QString& code) {
        auto* w = new frmSaleGST();
        w->Form_Load();
        w->getDetail(code);
        showChildWindow(w, near);
    });
    registerDocumentWindow(documentkind::kSale, [](QWidget* near, const QString& code) {
        auto* w = new frmSale();
        w->Form_Load();
        w->getDetail(code);
        showChildWindow(w, near);
    });
    // Lists open a stored sale return in the plain window, whichever window saved it.
    registerDocumentWindow(documentkind::kSaleReturn, [](QWidget* near, const QString& code) {
        auto* w = new frmSaleReturn(nullptr);
        w->ensureLoaded();
        w->getDetail(code);
        showChildWindow(w, near);
    });
    // One entry for both returns: the GST window, or the plain one with GST off.
    table.add({.menuName = QStringLiteral("mnuTransactionSaleReturn"),
               .open =
                   [](QWidget* parent) {
                       SaleReturnWindow* w = g_blnUseGST ? static_cast<SaleReturnWindow*>(new frmSaleReturnGST(parent))
                                                         : new frmSaleReturn(parent);
                       return commandWindow(w, WindowSteps<SaleReturnWindow>{.afterRights = [](SaleReturnWindow* w) {
                                                w->ensureLoaded();
                                                return true;
                                            }});
                   },
               .show = ShowAs::Child});
}

}  // namespace app::commands
