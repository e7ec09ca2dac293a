// File > Import Members: in hostel mode the copy of the school's students and classes,
// otherwise the member import window. Transaction > Student Out Pass.
#include "admin/studentstore.h"
#include "app/ui/commands/command.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/busycursor.h"
#include "core/ui/saveoutcome.h"
#include "students/ui/importmemberswindow.h"
#include "students/ui/studentoutpasswindow.h"

#include <QLabel>

namespace app::commands {

namespace {

// Copies from the file that schoolDataFile gives for the organisation code into the main
// connection, then shows one message, either the failure or the success.
void copySchool()
{
    const QString school = schoolDataFile(g_strOrganisationCode);
    // Declared outside the block below so that the result outlives the wait cursor.
    Failure failure;
    {
        // The inner block ends the wait cursor before a message box opens; without it the cursor
        // would last until the user had answered.
        BusyCursor wait;
        failure = copySchoolData(g_cnnMain, school);
    }
    if (failure.failed())
        showFailure(failure, {QStringLiteral("The copy of the school's students and classes"), school, 0,
                              QStringLiteral("File > Import Members")});
    else
        msgBox(QStringLiteral("Data Successfully updated"));
}

}  // namespace

void studentscommands(CommandTable& table)
{
    // Static because the action below runs long after this function has returned; it also lets the
    // lambda use the command without capturing it. This command is never added to the table, it is
    // only handed to runCommand.
    static const Command importWindow{.menuName = QStringLiteral("mnuFileImportStudent"),
                                      .open = windowOf<frmImportMembers>(),
                                      .access = Access::open(),
                                      .show = ShowAs::TopLevel};
    // Uses action instead of open because only one of the two branches opens a window. The mode is
    // tested at each pick, so the entry follows the flag's current value.
    table.add({.menuName = QStringLiteral("mnuFileImportStudent"), .action = [](frmMdiMain& main) {
                   if (g_blnUseAsHostelSoftware)
                       copySchool();
                   else
                       runCommand(importWindow, main);
               }});
    table.add({.menuName = QStringLiteral("mnuTransactionStudentOutPass"),
               .open = windowOf<frmStudentOutPass>({.members =
                                                        [](frmStudentOutPass* w) {
                                                            w->m_strFormCaption = QStringLiteral("Student Out Pass ");
                                                            w->m_strTableName = QStringLiteral("StudentOutPass");
                                                            w->m_blnIsPayment = false;
                                                        },
                                                    // A hostel's out-passes name students.
                                                    .afterShow =
                                                        [](frmStudentOutPass* w) {
                                                            // With the flag off, the label stays as the window
                                                            // made it.
                                                            if (g_blnUseAsHostelSoftware)
                                                                w->lblPartyName->setText(QStringLiteral("Student Name"));
                                                        }}),
               .show = ShowAs::Child});
}

}  // namespace app::commands
