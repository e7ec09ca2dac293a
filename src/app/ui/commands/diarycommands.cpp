// Diary: the task and follow-up windows and the task lists.
#include "app/ui/commands/command.h"
#include "core/ui/saveoutcome.h"
#include "core/globals.h"
#include "core/ui/documentwindows.h"
#include "masters/clientstore.h"
#include "diary/ui/followupwindow.h"
#include "diary/ui/newtaskwindow.h"
#include "diary/ui/tasklistwindows.h"

namespace app::commands {

// The first three rows give no access, so they ask for the rights of their own names; the day list
// and the loop's rows open without a look-up.
void diarycommands(CommandTable& table)
{
    table.add({.menuName = QStringLiteral("mnuTransactionNewTask"), .open = windowOf<frmNewTask>(), .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuTransactionFollowup"), .open = windowOf<frmFollowup>(), .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuTransactionModifyTask"), .open = windowOf<frmDate>(), .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuViewDayTaskList"),
               .open = windowOf<frmFollowTaskDate>(),
               .access = Access::open(),
               .show = ShowAs::Child});
    // Both entries open the same window class and differ only in the number put in intTaskType
    // before it is shown. As TopLevel windows they stand outside the main window, and the command
    // does not wait for them.
    for (const auto& [menuName, type] : {std::pair{"mnuViewTaskFollowed", 8}, std::pair{"mnuViewTaskNotFollowed", 7}})
        table.add({.menuName = QLatin1String(menuName),
                   .open = windowOf<frmDateFromTo>({.members = [type](frmDateFromTo* w) { w->intTaskType = type; }}),
                   .access = Access::open(),
                   .show = ShowAs::TopLevel});
    // The client search's double-click: the client's follow-ups.
    registerDocumentWindow(documentkind::kClientFollowup, [](QWidget* near, const QString& code) {
        // The client is read only for the name. If no record comes back, the follow-up window
        // still opens, with an empty name. The look-up gets the code as received, the window gets
        // it trimmed.
        const std::optional<masters::ClientRecord> client = shownValue(masters::readClient(g_cnnMain, code));
        openFollowupFor(near, code.trimmed(), client ? client->name : QString());
    });
}

}  // namespace app::commands
