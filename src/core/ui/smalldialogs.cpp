/*
 * Builds small modal dialogs on a shared base that owns the Ok and Cancel buttons and a hidden
 * check box holding the answer. Each derived constructor makes its fields, puts them in a layout
 * and ends with finishLayout, which adds the button row below them. Every way of closing runs
 * through the accept or reject overrides, which set the check box before QDialog hides the window,
 * so the caller can read the answer and the fields once the modal call returns.
 */
#include "core/ui/smalldialogs.h"

#include "core/ui/boxbehaviour.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using boxes::named;
using boxes::twips;

namespace {

QPushButton* dialogButton(const QString& text, QStyle::StandardPixmap icon, QWidget* parent)
{
    // The icon is taken from the parent's style, so the parent must not be null.
    auto* b = new QPushButton(parent->style()->standardIcon(icon), text, parent);
    b->setMinimumSize(twips(1095), twips(720) * 2 / 3);
    b->setIconSize(QSize(20, 20));
    return b;
}

}  // namespace

SmallInputDialog::SmallInputDialog(const QString& caption, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(caption);
    setModal(true);
    chkOk = new QCheckBox(this);
    // Never shown: the box serves as the stored answer that confirmed() reads.
    chkOk->setVisible(false);
    cmdOk = dialogButton(QStringLiteral("&Ok"), QStyle::SP_DialogOkButton, this);
    cmdCancel = dialogButton(QStringLiteral("&Cancel"), QStyle::SP_DialogCancelButton, this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // As the default button, Ok also answers Enter pressed in a single-line field.
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &SmallInputDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &SmallInputDialog::reject);
}

bool SmallInputDialog::confirmed() const { return chkOk->isChecked(); }

void SmallInputDialog::accept()
{
    // Set before the base call, which ends the modal loop and emits the signals, so whoever reacts
    // to them already sees the answer.
    chkOk->setChecked(true);
    QDialog::accept();
}

void SmallInputDialog::reject()
{
    // QDialog sends Esc and the close box here too. Clearing the mark matters when a dialog is
    // shown again after an earlier Ok.
    chkOk->setChecked(false);
    QDialog::reject();
}

void SmallInputDialog::finishLayout(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cmdOk);
    row->addWidget(cmdCancel);
    layout->addLayout(row);
    // Runs last, when the derived constructor has already made its fields as children of the
    // dialog.
    boxes::selectWholeTextOnFocus(this);
}

frmGoto::frmGoto(QWidget* parent) : SmallInputDialog(QStringLiteral("Go To"), parent)
{
    setObjectName(QStringLiteral("frmGoto"));
    auto* layout = new QVBoxLayout(this);
    auto* line = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Go To:"), this);
    txtGoto = named(new QLineEdit(this), "txtGoto");
    txtGoto->setMinimumWidth(twips(1335));
    boxes::numberOnly(txtGoto);
    label->setBuddy(txtGoto);
    line->addWidget(label);
    line->addWidget(txtGoto, 1);
    layout->addLayout(line);
    finishLayout(layout);
}

void frmGoto::showEvent(QShowEvent* event)
{
    // The base goes first because QDialog may place the dialog itself while handling the event;
    // the move below then has the final word.
    SmallInputDialog::showEvent(event);
    if (parentWidget()) {
        const QRect owner = parentWidget()->window()->frameGeometry();
        // Centre minus half the dialog's size gives its top left corner: an owner centred at (500,
        // 400) and a 200 by 100 dialog, whose rect centre is (99, 49), give (401, 351).
        move(owner.center() - rect().center());
    } else {
        boxes::centreOnScreen(this);
    }
}

frmTakeWidthHeight::frmTakeWidthHeight(QWidget* parent)
    : SmallInputDialog(QStringLiteral("Take Width & Height"), parent)
{
    setObjectName(QStringLiteral("frmTakeWidthHeight"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    txtTakeWidth = new QLineEdit(this);
    txtTakeHeight = new QLineEdit(this);
    txtTakeWidth->setObjectName(QStringLiteral("txtTakeWidth"));
    txtTakeHeight->setObjectName(QStringLiteral("txtTakeHeight"));
    txtTakeWidth->setMinimumWidth(twips(1575));
    txtTakeHeight->setMinimumWidth(twips(1575));
    form->addRow(QStringLiteral("Width :"), txtTakeWidth);
    form->addRow(QStringLiteral("Height :"), txtTakeHeight);
    layout->addLayout(form);
    finishLayout(layout);
    // An explicit move also stops QDialog from centring the dialog over its parent when it is
    // first shown.
    move(twips(7695), twips(5250));
}

frmTakeDescription::frmTakeDescription(QWidget* parent)
    : SmallInputDialog(QStringLiteral("Take Description"), parent)
{
    setObjectName(QStringLiteral("frmTakeDescription"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Write Description :"), this));
    txtTakeDescription = named(new QPlainTextEdit(this), "txtTakeDescription");
    txtTakeDescription->setMinimumSize(twips(5175), twips(1335));
    txtTakeDescription->setTabChangesFocus(true);
    // Enter answers Ok, as in the other dialogs; Ctrl+Enter starts a new line.
    txtTakeDescription->installEventFilter(this);
    layout->addWidget(txtTakeDescription, 1);
    finishLayout(layout);
    move(twips(5640), twips(5730));
}

bool frmTakeDescription::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtTakeDescription && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Key_Return is the main key and Key_Enter the one on the keypad. Both are consumed, since
        // the text box would otherwise add a line break of its own after Ok or a second one after
        // Ctrl+Enter.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ControlModifier)
                txtTakeDescription->insertPlainText(QStringLiteral("\n"));
            else
                cmdOk->click();
            return true;
        }
    }
    return SmallInputDialog::eventFilter(watched, event);
}
