// Master menu: margin ranges, changeable rates, sale schemes and sale rates; View menu:
// stock in hand, sale analysis, item ledger and item profit.
#include "app/ui/commands/command.h"
#include "core/globals.h"
#include "stock/ui/categoryitemratewindow.h"
#include "stock/ui/changeableratewindow.h"
#include "registers/ui/itemledgerwindow.h"
#include "stock/ui/marginrangewindow.h"
#include "stock/ui/saleschemewindow.h"
#include "registers/ui/viewstockwindow.h"

#include <QLabel>
#include <QPushButton>

namespace app::commands {

// Fills the table only; no window is made here. The lambdas run later, when an entry is picked, so
// the globals they read are taken at that moment. The Master menu entries open as dialogs, the
// View entries as child windows. frmViewStock and frmViewItemLedger each serve two entries, and
// what the members step sets tells the two uses apart.
void stockcommands(CommandTable& table)
{
    // Margin ranges open, add, change and delete under the user's rights on the entry.
    table.add({.menuName = QStringLiteral("mnuMasterMarginRange"),
               .open = windowOf<frmMarginRange>({.members = [](frmMarginRange* w) {
                   // The table name is a plain string, so a misspelling still compiles and shows
                   // only at run time.
                   w->c_strTableName = QStringLiteral("MMarginRange");
                   w->c_strFormCaption = QStringLiteral("Margin Range");
               }}),
               .show = ShowAs::Dialog});
    table.add({.menuName = QStringLiteral("mnuMasterSetChangeableRate"),
               .open = windowOf<frmChangeableRate>({.members = [](frmChangeableRate* w) {
                   w->strFormCaption = QStringLiteral("Set Changeable Rate");
                   // Here the item table goes in as the category table and no subcategory table is
                   // given, unlike the sale scheme and sale rate entries below, where MItemMaster
                   // is the subcategory.
                   w->strTableCategoryName = QStringLiteral("MItemMaster");
               }}),
               .show = ShowAs::Dialog});
    table.add({.menuName = QStringLiteral("mnuViewStock"),
               .open = windowOf<frmViewStock>({.members = [](frmViewStock* w) {
                   w->setWindowTitle(QStringLiteral("Stock in Hand"));
               }}),
               .show = ShowAs::Child});
    // The same window class as mnuViewStock, switched to analysis. The access names
    // mnuViewSaleAnalysis while the entry itself is mnuViewItemSaleAnalysis, so renaming the entry
    // must not carry over into the access string.
    table.add({.menuName = QStringLiteral("mnuViewItemSaleAnalysis"),
               .open = windowOf<frmViewStock>({.members = [](frmViewStock* w) {
                   // Set before showAnalysisControls, so that the flag already holds when the
                   // controls are brought up.
                   w->m_blnViewSaleAnalysis = true;
                   w->setWindowTitle(QStringLiteral("Sale Analysis"));
                   w->showAnalysisControls();
               }}),
               .access = Access::asked(QStringLiteral("mnuViewSaleAnalysis")),
               .show = ShowAs::Child});
    // Print shows for every user who may view; hostel mode asks for a student.
    table.add({.menuName = QStringLiteral("mnuViewItemLeadger"),
               .open = windowOf<frmViewItemLedger>({.members = [](frmViewItemLedger* w) {
                                                        w->setWindowTitle(QStringLiteral("View Item Ledger"));
                                                    },
                                                    .afterRights = [](frmViewItemLedger* w) {
                                                        // Belongs in afterRights, not in members: set
                                                        // earlier, the button's state could be overridden
                                                        // when the rights are applied.
                                                        w->cmdPrint->setVisible(true);
                                                        // Read at each opening, so with the flag off the
                                                        // label keeps the window's own text.
                                                        if (g_blnUseAsHostelSoftware)
                                                            w->lblPartyName->setText(QStringLiteral("Student Name"));
                                                        return true;
                                                    }}),
               .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuViewItemProfit"),
               .open = windowOf<frmViewItemLedger>({.members = [](frmViewItemLedger* w) {
                                                        // This flag and the title are all that members sets
                                                        // differently from the item ledger entry, which
                                                        // leaves the flag untouched.
                                                        w->m_blnItemProfit = true;
                                                        w->setWindowTitle(QStringLiteral("View Item Profit"));
                                                    },
                                                    .afterRights = [](frmViewItemLedger* w) {
                                                        // Print is shown here as for the ledger, but the
                                                        // party label is left alone even in hostel mode.
                                                        w->cmdPrint->setVisible(true);
                                                        return true;
                                                    }}),
               .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuMasterSaleScheme"),
               .open = windowOf<frmSaleScheme>({.members = [](frmSaleScheme* w) {
                   w->strFormCaption = QStringLiteral("Set Sale Scheme");
                   // Brand is the category and item the subcategory; the sale rate entry below
                   // passes the same pair, so a renamed table has to be changed in both.
                   w->strTableCategoryName = QStringLiteral("MBrand");
                   w->strTableSubcategoryName = QStringLiteral("MItemMaster");
               }}),
               .show = ShowAs::Dialog});
    table.add({.menuName = QStringLiteral("mnuMasterSetSaleRate"),
               .open = windowOf<frmCategoryItemRate>({.members = [](frmCategoryItemRate* w) {
                   w->strFormCaption = QStringLiteral("Set Sale Rate");
                   w->strTableCategoryName = QStringLiteral("MBrand");
                   w->strTableSubcategoryName = QStringLiteral("MItemMaster");
               }}),
               .show = ShowAs::Dialog});
}

}  // namespace app::commands
