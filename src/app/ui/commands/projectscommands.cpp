// Projects: the enquiry register, the agreements, the work bar charts with their schedule
// and the enquiry search.
#include "app/ui/commands/command.h"
#include "projects/ui/agreementwindow.h"
#include "projects/ui/enquirywindow.h"
#include "projects/ui/searchenquirywindow.h"
#include "projects/ui/workbarchartdetailwindow.h"
#include "projects/ui/workbarchartwindow.h"

namespace app::commands {

// Adds five child windows, none of which sets an access, so all of them keep the default of
// Command. Four are given a caption and a table name through the members step; the enquiry search
// takes neither.
void projectscommands(CommandTable& table)
{
    table.add({.menuName = QStringLiteral("mnuTransactionEnquiryForm"),
               .open = windowOf<frmEnquiryForm>({.members =
                                                     [](frmEnquiryForm* w) {
                                                         w->m_strFormCaption = QStringLiteral("Enquiry Form ");
                                                         // The window is told its table from here, so a
                                                         // renamed table has to be changed in this entry as
                                                         // well as wherever else its name is used.
                                                         w->m_strTableName = QStringLiteral("MEnquiry");
                                                     }}),
               .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuTransactionAgreement"),
               .open = windowOf<frmAgreement>(
                   {.members =
                        [](frmAgreement* w) {
                            w->m_strFormCaption = QStringLiteral("Agreement for Architectural Services ");
                            w->m_strTableName = QStringLiteral("MAgreement");
                            // Of the entries here, only the agreement sets this flag, and it does
                            // so on every opening; no entry opens frmAgreement with the flag left
                            // alone.
                            w->m_blnIsPayment = true;
                        }}),
               .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuTransactionWorkBarChart"),
               .open = windowOf<frmWorkBarChart>({.members =
                                                      [](frmWorkBarChart* w) {
                                                          w->m_strFormCaption = QStringLiteral("Work Bar Chart ");
                                                          // The chart and its detail window are different
                                                          // classes but name the same table, MWorkBarChart, so
                                                          // the two entries must be kept in step.
                                                          w->m_strTableName = QStringLiteral("MWorkBarChart");
                                                      }}),
               .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuTransactionWorkBarChartDetail"),
               .open = windowOf<frmWorkBarChartDetail>(
                   {.members =
                        [](frmWorkBarChartDetail* w) {
                            w->m_strFormCaption = QStringLiteral("Work Bar Chart Detail ");
                            // This is the chart's own table name, not a separate one for details;
                            // only the caption differs from the entry above.
                            w->m_strTableName = QStringLiteral("MWorkBarChart");
                        }}),
               .show = ShowAs::Child});
    // The search window is opened as its constructor leaves it, with no members to set.
    table.add({.menuName = QStringLiteral("mnuViewSearchEnquiry"),
               .open = windowOf<frmSearchEnquiry>(),
               .show = ShowAs::Child});
}

}  // namespace app::commands
