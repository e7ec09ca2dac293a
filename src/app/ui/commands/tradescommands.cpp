// Books of particular trades: Transaction > Agent Bill, Nozzle Reading and Wine Entry,
// View > Petrol Pump Analysis.
#include "app/ui/commands/command.h"
#include "core/clock.h"
#include "core/documentkinds.h"
#include "core/ui/childwindow.h"
#include "core/ui/documentwindows.h"
#include "core/globals.h"
#include "core/ui/datebox.h"
#include "registers/ui/viewreceiptpaymentwindow.h"
#include "stock/currentlookups.h"
#include "trades/pumpsummary.h"
#include "trades/ui/agentbillwindow.h"
#include "trades/ui/nozzlereadingwindow.h"
#include "trades/ui/wineentrywindow.h"

#include <QCheckBox>
#include <QPushButton>

namespace app::commands {

namespace {

// The petrol pump's day summary: both grids from the pump's books, on the program's file.
frmViewReceiptPayment::PetrolPumpRows petrolPumpRows(const QDate& day)
{
    const trades::SummaryDay summary{day, g_strExhibitionCode, stock::currentPriceSettings()};
    frmViewReceiptPayment::PetrolPumpRows rows;
    const Fetched<trades::SummaryRows> readings = trades::fillNozzleReadingSummary(g_cnnMain, summary);
    rows.readings = readings.value();
    rows.failure = inProcedure(readings.failure, QStringLiteral("fillNozzleReadingSummary"));
    if (rows.failure) return rows;
    const Fetched<trades::SummaryRows> sales = trades::fillFuelSaleSummary(g_cnnMain, summary);
    rows.sales = sales.value();
    rows.failure = inProcedure(sales.failure, QStringLiteral("fillFuelSaleSummary"));
    return rows;
}

}  // namespace

void tradescommands(CommandTable& table)
{
    table.add({.menuName = QStringLiteral("mnuTransactionAgentBill"), .open = windowOf<frmAgentBill>(),
               .show = ShowAs::Child});
    // The petrol pump: reading sheets, and the day summary in the transaction list window.
    table.add({.menuName = QStringLiteral("mnuTransactionNozzleReading"),
               .open = windowOf<frmNozzleReading>(),
               .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuViewPetrolPumpAnalysis"),
               .open = windowOf<frmViewReceiptPayment>({.members =
                                                            [](frmViewReceiptPayment* w) {
                                                                w->setWindowTitle(QStringLiteral("Petrol Pump Summary"));
                                                                w->chkPetrolPumpAnalysis->setChecked(true);
                                                                w->dtpFrom->setDate(Clock::today());
                                                                w->dtpTo->setDate(Clock::today());
                                                                w->petrolPumpFill = petrolPumpRows;
                                                                w->openAsPetrolPump();
                                                            },
                                                        .afterShow = [](frmViewReceiptPayment* w) { w->showPetrolPump(); }}),
               .show = ShowAs::Child});
    // The wine register; lists open an entry without rights, so without Add, Modify, Delete
    // or the category's Modify.
    table.add({.menuName = QStringLiteral("mnuTransactionWineEntry"), .open = windowOf<frmWineEntry>(),
               .show = ShowAs::Child});
    registerDocumentWindow(documentkind::kWineEntry, [](QWidget* near, const QString& code) {
        auto* w = new frmWineEntry();
        showChildWindow(w, near);
        w->getDetail(code);
        w->cmdModifyCategory->hide();
    });
}

}  // namespace app::commands
