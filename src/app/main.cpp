#include "app/appinfo.h"
#include "app/ui/mainwindow.h"
#include "core/ui/messagebox.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(app::kSettingsOrganisation);
    QApplication::setApplicationName(app::kSettingsApplication);
    installMessageBoxSink();
    frmMdiMain w;
    w.show();
    return app.exec();
}
