#include "admin/ui/passwordwindow.h"

#include "admin/password.h"
#include "admin/passwordchange.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/dialogparts.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"

#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

QLineEdit* passwordBox(QWidget* parent, const char* name, int maxLength = 12)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(maxLength);
    box->setEchoMode(QLineEdit::Password);
    // A typed space is dropped: passwords hold none.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^ ]*")), box));
    box->setMinimumWidth(200);
    selectWholeTextOnFocus(box);
    return box;
}

}  // namespace

frmPassword::frmPassword(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral("Change Password"));
    // Left only through OK or Cancel: no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    // The present password may still be the first one, the user name.
    txtPassword = passwordBox(this, "txtPassword", kPasswordMaxLength);
    txtNewPassword = passwordBox(this, "txtNewPassword");
    txtConfirm = passwordBox(this, "txtConfirm");
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(QStringLiteral("Password:"), txtPassword);
    form->addRow(QStringLiteral("New Password:"), txtNewPassword);
    form->addRow(QStringLiteral("Confirm:"), txtConfirm);

    const FormButtons buttons = layOutFormDialog(this, form, QStringLiteral("&Cancel"));
    cmdOK = buttons.ok;
    cmdCancel = buttons.cancel;
    connect(cmdOK, &QPushButton::clicked, this, &frmPassword::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPassword::reject);
    setTabOrder(txtPassword, txtNewPassword);
    setTabOrder(txtNewPassword, txtConfirm);
    setTabOrder(txtConfirm, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
}

void frmPassword::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
    txtPassword->setFocus();
}

void frmPassword::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) txtPassword->setFocus();
}

void frmPassword::startAgain()
{
    txtPassword->clear();
    txtNewPassword->clear();
    txtConfirm->clear();
    txtPassword->setFocus();
}

void frmPassword::cmdOK_Click()
{
    const admin::PasswordChangeResult r =
        admin::changePassword(g_cnnMain, g_strUserCode, txtPassword->text(), txtNewPassword->text(), txtConfirm->text());
    const QString message = admin::passwordChangeMessage(r);
    switch (r.outcome) {
    case admin::PasswordChange::Changed:
        accept();
        return;
    case admin::PasswordChange::Mismatch:
    case admin::PasswordChange::TooShort:
        msgBox(message);
        break;
    case admin::PasswordChange::WrongPassword:
        msgBox(message, MsgButtons::Ok, MsgIcon::None, QStringLiteral("Login"));
        break;
    case admin::PasswordChange::NoUser:
    case admin::PasswordChange::Failed:
        // Nothing was changed; the entries stay for another try. A data file moved away is
        // said by the main window as it lets go.
        if (toldByMovedFileTeller(plainFailure(r.error))) return;
        msgBox(message, MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    startAgain();
}
