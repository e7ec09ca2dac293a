/*
 * Asks for the details of a new data file and lets the dialog be accepted only once they pass
 * app::checkNewDataFile. The constructor builds the boxes; Create sends their current contents
 * through answers() to the check, and either closes the dialog or shows the reasons and returns to
 * a box. Nothing is written here: the caller reads answers() after exec() reports acceptance.
 */
#include "app/ui/newdatafilewindow.h"

#include "core/ui/boxbehaviour.h"
#include "core/messages.h"
#include "core/ui/dialogparts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using boxes::named;

namespace {

// Makes a line edit owned by parent; maxLength counts characters, and noSpaces also shuts out the
// apostrophe.
QLineEdit* box(QWidget* parent, const char* name, int maxLength, bool noSpaces)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(maxLength);
    edit->setMinimumWidth(260);
    // The pattern accepts empty text, so an empty box is left to the check on Create. Typing "ann
    // lee" leaves "annlee", as the space is refused.
    if (noSpaces)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^ ']*")), edit));
    return edit;
}

}  // namespace

frmNewDataFile::frmNewDataFile(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNewDataFile"));
    setWindowTitle(QStringLiteral("New Data File"));
    setModal(true);

    auto* intro = new QLabel(QStringLiteral("There is no data file yet. Enter your firm's name, say whether it bills "
                                            "under GST, and the first user, who may use every command and give "
                                            "rights to other users."),
                             this);
    intro->setWordWrap(true);

    txtFirmName = box(this, "txtFirmName", 50, false);
    // Created next, so Tab reaches it where it shows, below the firm's name.
    chkUseGST = named(new QCheckBox(QStringLiteral("The firm bills under &GST"), this), "chkUseGST");
    chkUseGST->setChecked(true);
    txtUserName = box(this, "txtUserName", app::kUserNameLength, true);
    txtPassword = box(this, "txtPassword", app::kPasswordLength, true);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPasswordAgain = box(this, "txtPasswordAgain", app::kPasswordLength, true);
    txtPasswordAgain->setEchoMode(QLineEdit::Password);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(QStringLiteral("Firm Name:"), txtFirmName);
    // The empty label keeps the check box in the column of the edit boxes.
    form->addRow(QString(), chkUseGST);
    form->addRow(QStringLiteral("User Name:"), txtUserName);
    form->addRow(QStringLiteral("Password:"), txtPassword);
    form->addRow(QStringLiteral("Password again:"), txtPasswordAgain);

    cmdCreate = makeButton(this, "cmdCreate", QStringLiteral("C&reate"));
    cmdCancel = makeButton(this, "cmdCancel", QStringLiteral("&Cancel"));
    QDialogButtonBox* buttons = buttonRow(this, cmdCreate, cmdCancel);
    // Create goes through the check before it may accept; Cancel needs none and rejects at once.
    connect(cmdCreate, &QPushButton::clicked, this, &frmNewDataFile::cmdCreate_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(12);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The dialog keeps to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A word-wrapped label has no natural width; fixing it settles the line breaks, and with them
    // the height of the dialog.
    intro->setFixedWidth(380);
}

app::NewDataFile frmNewDataFile::answers() const
{
    // The values are matched by position, so their order must follow the members of
    // app::NewDataFile. Texts are passed as typed, without trimming.
    return {txtFirmName->text(), txtUserName->text(), txtPassword->text(), txtPasswordAgain->text(),
            chkUseGST->isChecked()};
}

void frmNewDataFile::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    centreOnScreen(this);
    txtFirmName->setFocus();
}

void frmNewDataFile::cmdCreate_Click()
{
    // The same answers() that the caller reads later are checked here, so what is accepted is what
    // was checked.
    const Reasons reasons = app::checkNewDataFile(answers());
    if (reasons.isEmpty()) {
        accept();
        return;
    }
    msgBox(cannotSaveText(reasons));
    // The message is given all the reasons, but the focus goes to the box of the first one, with
    // its text selected so that typing replaces it.
    QLineEdit* first = nullptr;
    switch (app::NewDataFileField(reasons.first().field)) {
    case app::NewDataFileField::FirmName: first = txtFirmName; break;
    case app::NewDataFileField::UserName: first = txtUserName; break;
    case app::NewDataFileField::Password: first = txtPassword; break;
    case app::NewDataFileField::PasswordAgain: first = txtPasswordAgain; break;
    }
    first->setFocus();
    first->selectAll();
}
