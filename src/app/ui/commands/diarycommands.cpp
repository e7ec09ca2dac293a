// Diary: the task window.
#include "app/ui/commands/command.h"
#include "diary/ui/newtaskwindow.h"

namespace app::commands {

void diarycommands(CommandTable& table)
{
    table.add({.menuName = QStringLiteral("mnuTransactionNewTask"), .open = windowOf<frmNewTask>(), .show = ShowAs::Child});
}

}  // namespace app::commands
