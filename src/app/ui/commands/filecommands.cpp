// File menu: company details, password, users and rights, skin, stock recalculation,
// change of the working period, repair of empty fields, exit.
#include "admin/ui/companydetailwindow.h"
#include "admin/ui/passwordwindow.h"
#include "admin/ui/userrightswindow.h"
#include "admin/ui/userwindow.h"
#include "app/skin.h"
#include "app/ui/commands/command.h"
#include "app/ui/mainwindow.h"
#include "app/ui/periodchoice.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/platform.h"
#include "core/ui/helpmaster.h"
#include "core/ui/saveoutcome.h"
#include "stock/stockposting.h"

#include <QApplication>
#include <QFileDialog>
#include <QProgressDialog>

namespace app::commands {

namespace {

// The hourglass for as long as a long step runs.
struct WaitCursor {
    // Qt keeps override cursors on a stack, so each one set must be restored exactly once. The
    // destructor sees to that on every way out of the scope.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore a second time and take away a cursor set by someone else.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The dialog only picks a file; useSkin decides whether it is accepted, and a false result brings
// up the message. Windows opened afterwards pick up the chosen skin through applyCurrentSkin.
void chooseSkinFile(frmMdiMain& main)
{
    QFileDialog dialog(&main);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setWindowTitle(QStringLiteral("Skins"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDirectory(programPath(QStringLiteral("Skins")));
    // Cancelling leaves the current skin as it is, without a message.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    if (!useSkin(dialog.selectedFiles().first()))
        msgBox(QStringLiteral("A skin must be a file of the Skins folder."), MsgButtons::Ok, MsgIcon::Exclamation);
}

void updateStock(frmMdiMain& main)
{
    // Declared outside the block so that the result outlives the progress window and the
    // hourglass. Both are gone before a message box appears, so the user does not answer it under
    // a wait cursor.
    Failure failure;
    {
        WaitCursor wait;
        // The null button text leaves out the cancel button, so the recalculation cannot be
        // stopped from here. The range is a fixed 0 to 1000, whatever the number of steps.
        QProgressDialog progress(QStringLiteral("Recalculating stock..."), QString(), 0, 1000, &main);
        progress.setObjectName(QStringLiteral("prgUpdateStock"));
        progress.setWindowTitle(QStringLiteral("Update Stock"));
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(300);
        failure = stock::recalculateStock([&progress](qint64 done, qint64 total) {
            // Scales to thousandths: 250 of 2000 gives 250 * 1000 / 2000 = 125. The product is
            // worked out in 64 bits before it is narrowed to int, and a total of zero shows 0
            // instead of dividing by it.
            progress.setValue(total > 0 ? int(done * 1000 / total) : 0);
        });
    }
    // A failure changed nothing; it is shown in the error box instead.
    if (failure.failed())
        showFailure(failure, {QStringLiteral("The stock recalculation"), {}, 0, QStringLiteral("File > Update Stock")});
    else
        msgBox(QStringLiteral("Stock recalculated successfully"));
}

void changeWorkingPeriod(frmMdiMain& main)
{
    // The first call fetches the chooser and the second runs it over the main window. The status
    // bar is refreshed whatever the user chose.
    workingPeriodChooser()(&main, false);
    main.refreshStatusBar();
}

void correctNull(frmMdiMain&)
{
    WaitCursor wait;
    showFailure(checkForNull(g_cnnMain));
}

}  // namespace

void filecommands(CommandTable& table)
{
    table.add({.menuName = QStringLiteral("mnuFileCompanyDetail"),
               .open = windowOf<frmCompanyDetail>(),
               .show = ShowAs::Child});
    // The password window reads no rights itself: it opens only for a user who may
    // also modify, and otherwise nothing happens.
    table.add({.menuName = QStringLiteral("mnuFilePassword"),
               .open = [](QWidget* parent) {
                   // Built by hand instead of through windowOf, because the modify right has to be
                   // tested too and frmPassword is given no rights.
                   auto* w = new frmPassword(parent);
                   CommandWindow c;
                   c.widget = w;
                   // The three functions below share this one object: runCommand fills it through
                   // setRights, then asks mayView and afterRights. With separate copies the last
                   // two would see only the initial rights.
                   auto rights = std::make_shared<Rights>();
                   c.setRights = [rights](const Rights& r) { *rights = r; };
                   c.mayView = [rights]() { return rights->view; };
                   c.afterRights = [rights]() { return rights->modify; };
                   return c;
               },
               .show = ShowAs::Dialog});
    table.add({.menuName = QStringLiteral("mnuFileUser"), .open = windowOf<frmUser>(), .show = ShowAs::Dialog});
    // The window works on the tables named here, so the names are set before it is shown.
    table.add({.menuName = QStringLiteral("mnuFileUserRights"),
               .open = windowOf<frmUserRights>({.members = [](frmUserRights* w) {
                   w->strFormCaption = QStringLiteral("User Rights ");
                   w->strTableCategoryName = QStringLiteral("User");
                   w->strTableSubcategoryName = QStringLiteral("MMenu");
               }}),
               .show = ShowAs::Dialog});
    // Rows with an action skip the window pattern altogether: runCommand calls the action and
    // returns, with no rights look-up and no refusal.
    table.add({.menuName = QStringLiteral("mnuFileSkins"), .action = chooseSkinFile});
    table.add({.menuName = QStringLiteral("mnuFileUpdateStock"), .action = updateStock});
    table.add({.menuName = QStringLiteral("mnuFileChangeExhibition"), .action = changeWorkingPeriod});
    table.add({.menuName = QStringLiteral("mnuFileCorrectNull"), .action = correctNull});
    table.add({.menuName = QStringLiteral("mnuFileExit"), .action = [](frmMdiMain& main) { main.close(); }});

    // Pick lists over the users add and modify through the users window.
    registerHelpMaster(QStringLiteral("User"), QStringLiteral("mnuFileUser"),
                       [](QWidget* parent) { return std::unique_ptr<HelpMaster>(new frmUser(parent)); });
}

}  // namespace app::commands
