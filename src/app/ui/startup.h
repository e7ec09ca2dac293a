#pragma once
// Start-up, step by step, from the skin to the status bar. The windows it shows on the
// way (new data file, organisation, login, working period) are functions, so that
// tests can answer them; the default ones show the real windows modally.
#include "app/newdatafile.h"

#include <QWidget>
#include <functional>
#include <optional>

class frmMdiMain;

namespace app {

enum class OrganisationAnswer {
    Chosen,     // g_strOrganisationCode holds the choice
    Closed,     // the close box: start-up goes on with the main data file
    Cancelled,  // the program ends
};

struct StartupHooks {
    // The first-run answers; none when the user cancelled.
    std::function<std::optional<NewDataFile>(QWidget* parent)> askNewDataFile;
    std::function<OrganisationAnswer(QWidget* parent)> chooseOrganisation;
    // True after a successful login (g_strUserCode and g_strUserName set).
    std::function<bool(QWidget* parent)> login;
    // False when the user closed the period window: the program ends.
    std::function<bool(QWidget* parent, bool atStartup)> chooseWorkingPeriod;
};

StartupHooks defaultStartupHooks();

enum class StartupResult {
    Running,  // the main window is shown and waits for commands
    Ended,    // left through a start-up window: no shut-down, no backup
    Failed,   // the failure was shown and the shut-down (with its backup) has run
};

StartupResult runStartup(frmMdiMain& main, const StartupHooks& hooks);

// The whole run: the start-up, then the program's event loop until its close. The exit
// status: 1 for a start that failed (a data file refused or unreadable, or one that could
// not be made), 0 for a start left through one of its windows, else the event loop's.
int runProgram(frmMdiMain& main, const StartupHooks& hooks);

}  // namespace app
