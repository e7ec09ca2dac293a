#include "admin/ui/loginwindow.h"

#include "admin/login.h"
#include "admin/password.h"
#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/dialogparts.h"
#include "core/ui/saveoutcome.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace {

const QString kTitle = QStringLiteral("Login");

// Entering a box selects its whole text, so a retyped name replaces the old one.
class SelectAllOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            if (auto* edit = qobject_cast<QLineEdit*>(o)) QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        return false;
    }
};

QLineEdit* loginBox(QWidget* parent, const char* name, int maxLength, QObject* selectAll)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(maxLength);
    // A typed space is dropped: names and passwords hold none.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^ ]*")), edit));
    edit->installEventFilter(selectAll);
    edit->setMinimumWidth(220);
    return edit;
}

void focusAndSelect(QLineEdit* edit)
{
    edit->setFocus();
    edit->selectAll();
}

}  // namespace

frmLogin::frmLogin(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(kTitle);
    // Left only through OK or Cancel: no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto* selectAll = new SelectAllOnFocus(this);
    txtUserName = loginBox(this, "txtUserName", 50, selectAll);
    txtPassword = loginBox(this, "txtPassword", kPasswordMaxLength, selectAll);
    txtPassword->setEchoMode(QLineEdit::Password);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(new QLabel(QStringLiteral("User Name:"), this), txtUserName);
    form->addRow(new QLabel(QStringLiteral("Password:"), this), txtPassword);

    const FormButtons buttons = layOutFormDialog(this, form, QStringLiteral("Cancel"));
    cmdOK = buttons.ok;
    cmdCancel = buttons.cancel;
    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);

    setTabOrder(txtUserName, txtPassword);
    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    txtUserName->setFocus();
}

void frmLogin::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    centreOnScreen(this);
    txtUserName->setFocus();
}

void frmLogin::cmdOK_Click()
{
    const admin::LoginResult r = admin::checkLogin(g_cnnMain, txtUserName->text(), txtPassword->text());
    switch (r.status) {
    case admin::LoginStatus::InvalidUser:
        msgBox(QStringLiteral("Invalid User, try again!"), MsgButtons::Ok, MsgIcon::None, kTitle);
        focusAndSelect(txtUserName);
        return;
    case admin::LoginStatus::InvalidPassword:
        msgBox(QStringLiteral("Invalid Password, try again!"), MsgButtons::Ok, MsgIcon::None, kTitle);
        focusAndSelect(txtPassword);
        return;
    case admin::LoginStatus::Failed:
        showFailure(r.failure);
        return;
    case admin::LoginStatus::LoggedIn:
        showFailure(r.failure);  // a password left unhashed does not refuse the login
        break;
    }
    OK = true;
    g_strUserName = r.userName;
    g_strUserCode = r.userCode;
    accept();
}

void frmLogin::cmdCancel_Click()
{
    OK = false;
    QDialog::reject();
}

void frmLogin::reject() { cmdCancel_Click(); }
