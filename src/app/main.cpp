/*
 * Prepares the application in a fixed order, names and settings folder before the later steps,
 * then hands the window to runProgram, whose result is the exit code.
 */
#include "admin/ui/exhibitionlistwindow.h"
#include "app/appinfo.h"
#include "app/installation.h"
#include "app/ui/mainwindow.h"
#include "app/ui/periodchoice.h"
#include "app/ui/startup.h"
#include "core/ui/messagebox.h"
#include "registers/billstore.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(app::kSettingsOrganisation);
    QApplication::setApplicationName(app::kSettingsApplication);
    app::keepSettingsInProgramFolder();
    installMessageBoxSink();
    registers::connectBillReads();
    // The lambda swaps the arguments, as chooseWorkingPeriod takes the parent last.
    app::setWorkingPeriodChooser([](QWidget* parent, bool atStartup) { return chooseWorkingPeriod(atStartup, parent); });

    frmMdiMain w;
    return app::runProgram(w, app::defaultStartupHooks());
}
