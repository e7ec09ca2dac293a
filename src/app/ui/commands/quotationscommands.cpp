// Quotations: the showroom quotation where the firm uses it, else the letter quotation.
#include "app/ui/commands/command.h"
#include "core/companyoptions.h"
#include "quotations/ui/quotationwindow.h"
#include "quotations/ui/searchquotationwindow.h"
#include "quotations/ui/showroomwindow.h"

namespace app::commands {

void quotationscommands(CommandTable& table)
{
    // The factory is written out because the window class is chosen at run time, which windowOf()
    // with its fixed class cannot do.
    table.add({.menuName = QStringLiteral("mnuTransactionQuotation"),
               .open =
                   [](QWidget* parent) {
                       // The option is read on each opening, not when the table is filled. Both
                       // returns must give the same type, since the lambda's return type is
                       // deduced.
                       if (companyOption(CompanyOption::ShowroomQuotation))
                           return commandWindow(new frmQuotationDunmora(parent));
                       return commandWindow(new frmQuotation(parent));
                   },
               .show = ShowAs::Child});
    // Opens the letter quotation whatever the showroom option says.
    table.add({.menuName = QStringLiteral("mnuViewQuotation"), .open = windowOf<frmQuotation>(), .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuViewSearchQuotation"),
               .open = windowOf<frmSearchQuotation>(),
               .show = ShowAs::Child});
}

}  // namespace app::commands
