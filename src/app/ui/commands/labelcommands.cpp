// Labels and forms: the bar-code label list, address labels of the whole address book,
// and the admission form that the client search opens for a student.
#include "app/ui/commands/command.h"
#include "core/documentkinds.h"
#include "core/ui/childwindow.h"
#include "core/ui/documentwindows.h"
#include "core/ui/saveoutcome.h"
#include "printing/ui/barcodelistwindow.h"
#include "printing/ui/labelviewers.h"

#include <QVariant>

namespace app::commands {

void labelcommands(CommandTable& table)
{
    using printing::ui::frmRptAddressBookLabel;
    table.add({.menuName = QStringLiteral("mnuReportBarCode"),
               .open = windowOf<printing::ui::frmRptViewBarCode>(),
               .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuReportGenerateAddressLableAll"),
               .open = windowOf<frmRptAddressBookLabel>({.afterRights =
                                                             [](frmRptAddressBookLabel* w) {
                                                                 const Failure f =
                                                                     w->setForm(masters::AddressLabelKind::All);
                                                                 if (f) showFailure(f);
                                                                 return !f;
                                                             }}),
               .access = Access::open(),
               .show = ShowAs::Child});
    // Print Student of the client search: the client's Code as a number.
    registerDocumentWindow(documentkind::kAdmissionForm, [](QWidget* near, const QString& code) {
        auto* w = new printing::ui::frmRptFormForAdmission();
        if (const Failure f = w->setForm(code.trimmed().toLongLong())) {
            showFailure(f);
            delete w;
            return;
        }
        showChildWindow(w, near);
        w->showMaximized();
    });
}

}  // namespace app::commands
