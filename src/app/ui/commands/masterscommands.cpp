// Master menu: the lookup masters (brands, categories, areas, measurements, task kinds,
// address categories, natures of work and of architectural service, income and expense
// heads, shifts, terms and conditions, digit codes) and the petrol pump's nozzles.
#include "app/ui/commands/command.h"
#include "masters/ui/brandwindow.h"
#include "masters/ui/categorywindow.h"
#include "masters/ui/incomeexpensewindow.h"
#include "masters/ui/nozzlewindow.h"
#include "masters/ui/numberconversionwindow.h"
#include "masters/ui/termsandconditionswindow.h"
#include "masters/ui/mastercommands.h"

namespace app::commands {

namespace {

// A lookup master window with the row's table and caption stem.
template <typename W>
WindowFactory lookupWindow(const masters::MasterCommand& row)
{
    return windowOf<W>({.members = [table = row.table, stem = row.captionStem](W* w) {
        w->c_strTableName = table;
        w->c_strFormCaption = stem;
    }});
}

Command rowOf(const masters::MasterCommand& row)
{
    using K = masters::MasterWindowKind;
    Command c{.menuName = row.menuName, .show = ShowAs::Dialog};
    switch (row.window) {
    case K::Brand: c.open = lookupWindow<frmBrand>(row); break;
    case K::Category: c.open = lookupWindow<frmCategory>(row); break;
    case K::IncomeExpense: c.open = lookupWindow<frmIncomeExpense>(row); break;
    case K::NumberConversion:
        c.open = lookupWindow<frmNumberConversion>(row);
        // Every user may change the digits' codes; nobody adds or deletes one.
        c.access = Access::fixedRights(true, false, true, false);
        break;
    case K::TermsAndConditions:
        c.open = windowOf<frmTermsAndConditions>();
        c.access = Access::open();
        c.show = ShowAs::TopLevel;
        break;
    }
    return c;
}

}  // namespace

void masterscommands(CommandTable& table)
{
    for (const masters::MasterCommand& row : masters::lookupMasterCommands()) table.add(rowOf(row));
    // The pick lists over these tables open the same windows for Add and Modify.
    masters::registerLookupMasters();
    // Master > Nozzle: the window keeps MNozzle alone, and serves the nozzle pick lists.
    table.add({.menuName = QStringLiteral("mnuMasterNozzle"), .open = windowOf<frmNozzle>(), .show = ShowAs::Dialog});
    registerHelpMaster(QStringLiteral("MNozzle"), QStringLiteral("mnuMasterNozzle"),
                       [](QWidget* parent) -> std::unique_ptr<HelpMaster> { return std::make_unique<frmNozzle>(parent); });
}

}  // namespace app::commands
