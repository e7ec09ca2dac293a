// Quotations: the letter quotation window.
#include "app/ui/commands/command.h"
#include "core/companyoptions.h"
#include "quotations/ui/quotationwindow.h"

namespace app::commands {

void quotationscommands(CommandTable& table)
{
    // A showroom firm's Transaction > Quotation belongs to the showroom quotation window;
    // until that window is at hand the entry opens nothing there.
    table.add({.menuName = QStringLiteral("mnuTransactionQuotation"),
               .open = windowOf<frmQuotation>(
                   {.afterRights = [](frmQuotation*) { return !companyOption(CompanyOption::ShowroomQuotation); }}),
               .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuViewQuotation"), .open = windowOf<frmQuotation>(), .show = ShowAs::Child});
}

}  // namespace app::commands
