// Transaction menu: receipts and payments, one window over either table.
#include "accounts/ui/receiptspaymentswindow.h"
#include "accounts/ui/voucherfields.h"
#include "app/ui/commands/command.h"
#include "core/globals.h"

#include <QLabel>

namespace app::commands {

namespace {

WindowFactory voucherWindow(const QString& caption, const QString& table, bool isPayment)
{
    return windowOf<frmReciptsPayments>({.members =
                                             [caption, table, isPayment](frmReciptsPayments* w) {
                                                 w->m_strFormCaption = caption;
                                                 w->m_strTableName = table;
                                                 w->m_blnIsPayment = isPayment;
                                             },
                                         // The window's own load leaves the party label as
                                         // it is; a hostel's receipts name students.
                                         .afterShow =
                                             [](frmReciptsPayments* w) {
                                                 if (g_blnUseAsHostelSoftware)
                                                     w->fraDetail->lblPartyName->setText(
                                                         QStringLiteral("Student Name"));
                                             }});
}

}  // namespace

void accountscommands(CommandTable& table)
{
    table.add({.menuName = QStringLiteral("mnuTransactionReceipts"),
               .open = voucherWindow(QStringLiteral("Receipts "), QStringLiteral("Receipts"), false),
               .show = ShowAs::Child});
    table.add({.menuName = QStringLiteral("mnuTransactionPayments"),
               .open = voucherWindow(QStringLiteral("Payments "), QStringLiteral("Payments"), true),
               .show = ShowAs::Child});
}

}  // namespace app::commands
