// Labels and forms: the bar-code label list, address labels of the address book (all, or
// of the ticked categories, areas, cities or states), and the admission form that the
// client search opens for a student.
#include "app/ui/commands/command.h"
#include "core/documentkinds.h"
#include "core/ui/childwindow.h"
#include "core/ui/documentwindows.h"
#include "core/ui/saveoutcome.h"
#include "printing/ui/barcodelistwindow.h"
#include "printing/ui/labelviewers.h"
#include "reports/ui/ticklistwindow.h"

#include <QVariant>

namespace app::commands {

namespace {

using masters::AddressLabelKind;

struct GroupedLabels {
    const char* menuName;
    AddressLabelKind kind;
};

const GroupedLabels kGroupedLabels[] = {
    {"mnuReportGenerateAddressLableCategory", AddressLabelKind::Category},
    {"mnuReportGenerateAddressLableArea", AddressLabelKind::Area},
    {"mnuReportGenerateAddressLableCity", AddressLabelKind::City},
    {"mnuReportGenerateAddressLableState", AddressLabelKind::State},
};

// A new label window among the main window's children; none when the labels cannot be read.
void openAddressLabels(AddressLabelKind kind, QWidget* near)
{
    auto* w = new printing::ui::frmRptAddressBookLabel();
    if (const Failure f = w->setForm(kind)) {
        showFailure(f);
        delete w;
        return;
    }
    showChildWindow(w, near);
}

}  // namespace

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
    // Areas, cities and states are rebuilt from the address book before each run, so the
    // user ticks them afresh; categories keep their ticks from the last run.
    for (const GroupedLabels& g : kGroupedLabels) {
        const AddressLabelKind kind = g.kind;
        table.add({.menuName = QLatin1String(g.menuName),
                   .open = windowOf<frmRptList>({.members =
                                                     [kind](frmRptList* w) {
                                                         w->strListTableName = masters::addressGroupTable(kind);
                                                         w->strFormCaption = QStringLiteral("Generate Label");
                                                     },
                                                 .afterRights =
                                                     [kind](frmRptList* w) {
                                                         const masters::AddressGroupRebuild r =
                                                             masters::rebuildAddressGroup(g_cnnMain, kind);
                                                         if (r.failure) {
                                                             showFailure(r.failure);
                                                             return false;
                                                         }
                                                         w->ShowForm();
                                                         return true;
                                                     },
                                                 .afterShow =
                                                     [kind](frmRptList* w) {
                                                         if (w->makeReport())
                                                             openAddressLabels(kind, w->parentWidget());
                                                     }}),
                   .access = Access::open(),
                   .show = ShowAs::Dialog});
    }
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
