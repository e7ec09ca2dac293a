// Transaction menu: the purchase bill, with GST or plain as the firm's setting says, and
// the purchase return.
#include "app/ui/commands/command.h"
#include "core/globals.h"
#include "purchases/ui/purchasereturngstwindow.h"
#include "core/ui/childwindow.h"
#include "core/ui/documentwindows.h"
#include "purchases/ui/purchasewindow.h"

namespace app::commands {

void purchasescommands(CommandTable& table)
{
    table.add({.menuName = QStringLiteral("mnuTransactionPurchase"),
               .open =
                   [](QWidget* parent) {
                       if (g_blnUseGST) return commandWindow<PurchaseWindow>(new frmPurchaseGST(parent));
                       return commandWindow<PurchaseWindow>(new frmPurchase(parent));
                   },
               .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuTransactionPurchaseReturn"),
               .open =
                   [](QWidget* parent) {
                       if (g_blnUseGST) return commandWindow<PurchaseReturnWindow>(new frmPurchaseReturnGST(parent));
                       return commandWindow<PurchaseReturnWindow>(new frmPurchaseReturn(parent));
                   },
               .show = ShowAs::Child});
    // Ledgers and lists open a stored purchase read-only; it loads once shown.
    registerDocumentWindow(documentkind::kPurchase, [](QWidget* near, const QString& code) {
        auto* w = new frmPurchase();
        showChildWindow(w, near);
        w->getDetail(code);
    });
    // A purchase return saved in either window opens in the plain one.
    registerDocumentWindow(documentkind::kPurchaseReturn, [](QWidget* near, const QString& code) {
        auto* w = new frmPurchaseReturn();
        showChildWindow(w, near);
        w->getDetail(code);
    });
}

}  // namespace app::commands
