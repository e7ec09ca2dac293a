#include "app/ui/startup.h"

#include "admin/ui/changeorganisationwindow.h"
#include "admin/ui/loginwindow.h"
#include "app/settings.h"
#include "app/skin.h"
#include "app/startup.h"
#include "app/installation.h"
#include "app/ui/newdatafilewindow.h"
#include "app/ui/mainwindow.h"
#include "app/ui/periodchoice.h"
#include "core/clock.h"
#include "core/companyoptions.h"
#include "core/datafile/foreignlogs.h"
#include "core/datafile/datafilewords.h"
#include "core/documentnumbers.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/saveoutcome.h"

#include <QApplication>
#include <QScreen>

namespace app {

StartupHooks defaultStartupHooks()
{
    StartupHooks h;
    h.askNewDataFile = [](QWidget* parent) -> std::optional<NewDataFile> {
        frmNewDataFile dlg(parent);
        if (dlg.exec() != QDialog::Accepted) return std::nullopt;
        return dlg.answers();
    };
    h.chooseOrganisation = [](QWidget* parent) {
        frmChangeOrganisation dlg(parent);
        if (dlg.exec() == QDialog::Accepted) return OrganisationAnswer::Chosen;
        return dlg.cancelled() ? OrganisationAnswer::Cancelled : OrganisationAnswer::Closed;
    };
    h.login = [](QWidget* parent) {
        frmLogin dlg(parent);
        dlg.exec();
        return dlg.OK;
    };
    h.chooseWorkingPeriod = [](QWidget* parent, bool atStartup) { return workingPeriodChooser()(parent, atStartup); };
    return h;
}

namespace {

// A start-up step tried again on a busy or unopenable file; the user hears when the
// data source could not be registered again, and what the step set aside.
StepResult retried(const std::function<StepResult()>& step)
{
    const StepResult r = runWithRetry(step, []() { msgBox(QStringLiteral("DSN Creation Failed")); });
    if (!r.notice.isEmpty()) msgBox(r.notice, MsgButtons::Ok, MsgIcon::Exclamation);
    return r;
}

// Skin of this start, applied to every window of the program as it shows.
void applySkin()
{
    g_strSkinPath.clear();
    installDefaultSkin();
    const QString path = chooseSkin();
    const QString sheet = readSkin(path);
    if (sheet.isEmpty()) return;
    qApp->setStyleSheet(sheet);
    g_strSkinPath = path;
}

enum class DataFileMade { Ready, Cancelled, Failed };

// The first start: the data file is made from the answers before anything opens it.
DataFileMade makeDataFileWhenMissing(const StartupHooks& hooks)
{
    const QString file = defaultDataFile();
    if (!noDataFileAt(file)) return DataFileMade::Ready;
    // Not beside a copy that still holds a file moved away from the path, nor on the log
    // of one that ended: the new file would take it up (an existing file is looked at by
    // its open).
    const datafile::BeforeOpening found = datafile::lookBeforeOpening(file);
    if (!found.refused.isEmpty()) {
        msgBox(found.refused, MsgButtons::Ok, MsgIcon::Critical);
        return DataFileMade::Failed;
    }
    if (!found.notice.isEmpty()) msgBox(found.notice, MsgButtons::Ok, MsgIcon::Exclamation);
    if (const QString words = missingDataFileWords(file); !words.isEmpty())
        msgBox(words, MsgButtons::Ok, MsgIcon::Exclamation);
    const std::optional<NewDataFile> answers = hooks.askNewDataFile(nullptr);
    if (!answers) return DataFileMade::Cancelled;
    if (const Failure made = createDataFile(file, *answers); made.failed()) {
        msgBox(QStringLiteral("The data file could not be made.\r") + made.description, MsgButtons::Ok,
               MsgIcon::Critical);
        return DataFileMade::Failed;
    }
    return DataFileMade::Ready;
}

// The start's question where the file at the path took the place of one a copy let go of:
// the notice of the look before it first, then the question, No the answer a stray Enter gives.
bool askGoOnWithFileNowThere(const QString& notice, const QString& question)
{
    if (!notice.isEmpty()) msgBox(notice, MsgButtons::Ok, MsgIcon::Exclamation);
    return msgBox(question, MsgButtons::YesNo, MsgIcon::Exclamation, QString(), MsgAnswer::No) == MsgAnswer::Yes;
}

StepResult chooseOrganisationFile(const StartupHooks& hooks, bool* cancelled)
{
    *cancelled = false;
    QVector<admin::Organisation> organisations;
    StepResult r = retried([&]() { return readOrganisations(&organisations); });
    if (!r.ok || organisations.size() <= 1) return r;
    if (hooks.chooseOrganisation(nullptr) == OrganisationAnswer::Cancelled) {
        *cancelled = true;
        return {};
    }
    const QString file = organisationDataFile(g_strOrganisationCode);
    if (file == g_strDataFile) return {};
    StepResult opened = retried([&]() { return openMainConnection(file, askGoOnWithFileNowThere); });
    *cancelled = opened.closedByUser;
    return opened;
}

// A file holding two in-use versions of one number opens all the same, without the
// database's guard on that table; the user hears which numbers to correct.
void reportDuplicateNumbers()
{
    const Fetched<QVector<db::DuplicateNumber>> found = db::duplicateNumbers(g_cnnMain);
    if (!found.ok())
        showFailure(found.failure);
    else if (!found.value().isEmpty())
        msgBox(db::duplicateNumbersText(found.value()), MsgButtons::Ok, MsgIcon::Exclamation);
}

}  // namespace

StartupResult runStartup(frmMdiMain& main, const StartupHooks& hooks)
{
    const auto ended = []() {
        closeMainConnection();
        return StartupResult::Ended;
    };
    const auto failed = [&main](const StepResult& r) {
        // A data file that cannot be opened or written is said in the user's words: the
        // open gives them, and a later step's failure of the file is worded here.
        const Failure shown = datafile::inUserWords(plainFailure(r.description), g_strDataFile);
        msgBox(shown.description, MsgButtons::Ok,
               datafile::inUserWords(shown.description) ? MsgIcon::Critical : MsgIcon::None);
        // The close backs up only a file still open (frmMdiMain::shutDown).
        if (r.noBackup) closeMainConnection();
        main.shutDown();
        return StartupResult::Failed;
    };

    resetProgramValues();
    main.hide();
    // 1. Dates are shown in the program's own "dd/MM/yyyy"; the system's setting is left alone.
    // 2. Skin.
    applySkin();
    // 3. Data source "Stock".
    registerDataSource(kDataSourceName, defaultDataFile());
    // 4. Connection; a first start makes the data file first.
    switch (makeDataFileWhenMissing(hooks)) {
    case DataFileMade::Ready: break;
    case DataFileMade::Cancelled: return ended();
    case DataFileMade::Failed:
        // Its message is shown; nothing was opened, so the close takes no backup.
        main.shutDown();
        return StartupResult::Failed;
    }
    StepResult r = retried([]() { return openMainConnection(defaultDataFile(), askGoOnWithFileNowThere); });
    if (r.closedByUser) return ended();
    if (!r.ok) return failed(r);
    // 5.
    g_dtToday = Clock::today();
    g_strSessionCode = QStringLiteral("1");
    // 6. Organisation.
    bool cancelled = false;
    r = chooseOrganisationFile(hooks, &cancelled);
    if (cancelled) return ended();
    if (!r.ok) return failed(r);
    if (const QString warning = damageWarning(g_strDataFile); !warning.isEmpty())
        msgBox(warning, MsgButtons::Ok, MsgIcon::Exclamation);
    reportDuplicateNumbers();
    // 7. Company record.
    r = retried([]() { return readCompanyRecord(); });
    if (!r.ok) return failed(r);
    // 8. Captions of the working-period entries, for every company.
    main.setMenuCaption(QStringLiteral("mnuFileChangeExhibition"), QStringLiteral("Change Year"));
    main.setMenuCaption(QStringLiteral("mnuMasterExhibition"), QStringLiteral("Year"));
    // 9. Branch edition.
    applyBranchEdition();
    // 10. Login; the main window shows only after it.
    if (!hooks.login(nullptr)) return ended();
    // Fill the screen first: without a window manager (or before it acts) a maximised
    // request leaves the window at its default size, too small for the bill windows.
    if (QScreen* screen = main.screen()) main.setGeometry(screen->availableGeometry());
    main.showMaximized();
    // 11, 12.
    for (const Failure& f : setSettings(g_cnnMain)) showFailure(f);
    main.setMenu();
    // 13. Working period.
    if (companyOption(CompanyOption::FixedWorkingPeriod)) {
        showFailure(useFixedWorkingPeriod());
    } else if (!hooks.chooseWorkingPeriod(&main, true)) {
        main.hide();
        return ended();
    }
    // 14, 15.
    g_strYear = yearOf(g_dtDateFrom);
    main.refreshStatusBar();
    return StartupResult::Running;
}

int runProgram(frmMdiMain& main, const StartupHooks& hooks)
{
    switch (runStartup(main, hooks)) {
    case StartupResult::Running: return QApplication::exec();
    case StartupResult::Ended: return 0;
    case StartupResult::Failed: break;
    }
    return 1;
}

}  // namespace app
