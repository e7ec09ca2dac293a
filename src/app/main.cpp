#include "app/appinfo.h"
#include "app/ui/mainwindow.h"
#include "app/ui/periodchoice.h"
#include "app/ui/startup.h"
#include "core/db.h"
#include "core/globals.h"
#include "core/text.h"
#include "core/ui/messagebox.h"

#include <QApplication>

namespace {

// TEMPORARY until the working-period window is joined in: takes the latest period
// (largest numeric Code), or none when there is no period yet.
bool temporaryWorkingPeriodChoice(QWidget*, bool)
{
    db::Result r = db::exec(g_cnnMain, QStringLiteral("SELECT Code, DateFrom, DateTo FROM MExhibition "
                                                      "ORDER BY Val(Code) DESC LIMIT 1"));
    if (r && r.query.next()) {
        g_strExhibitionCode = r.query.value(0).toString();
        g_dtDateFrom = parseDate(r.query.value(1).toString());
        g_dtDateTo = parseDate(r.query.value(2).toString());
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(app::kSettingsOrganisation);
    QApplication::setApplicationName(app::kSettingsApplication);
    installMessageBoxSink();
    app::setWorkingPeriodChooser(&temporaryWorkingPeriodChoice);  // TEMPORARY, see above

    frmMdiMain w;
    if (app::runStartup(w, app::defaultStartupHooks()) != app::StartupResult::Running) return 0;
    return QApplication::exec();
}
