/*
 * Builds named buttons and the frame of small form dialogs, and centres windows. layOutFormDialog
 * makes two buttons, has buttonRow place them and stacks the row under the caller's form; their
 * clicks are left for the caller to connect.
 */
#include "core/ui/dialogparts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

QPushButton* makeButton(QWidget* parent, const char* objectName, const QString& text, const QIcon& icon)
{
    auto* b = new QPushButton(icon, text, parent);
    b->setObjectName(QLatin1String(objectName));
    return b;
}

QDialogButtonBox* buttonRow(QWidget* parent, QPushButton* defaultButton, QPushButton* cancelButton)
{
    defaultButton->setDefault(true);
    defaultButton->setAutoDefault(true);
    // Push buttons in a dialog are auto-default unless told otherwise, and one with the focus
    // would then take Enter from the default button.
    cancelButton->setAutoDefault(false);
    auto* row = new QDialogButtonBox(parent);
    row->addButton(defaultButton, QDialogButtonBox::AcceptRole);
    row->addButton(cancelButton, QDialogButtonBox::RejectRole);
    return row;
}

void centreOnScreen(QWidget* window)
{
    // The window's present size counts, so size it first: a 400x300 window on a 1920x1040 area
    // goes to (959 - 199, 519 - 149) = (760, 370).
    const QScreen* s = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (s) window->move(s->availableGeometry().center() - window->rect().center());
}

FormButtons layOutFormDialog(QDialog* dialog, QLayout* form, const QString& cancelText)
{
    QStyle* style = dialog->style();
    FormButtons b;
    b.ok = makeButton(dialog, "cmdOK", QStringLiteral("OK"), style->standardIcon(QStyle::SP_DialogOkButton));
    b.cancel = makeButton(dialog, "cmdCancel", cancelText, style->standardIcon(QStyle::SP_DialogCancelButton));
    // The dialog must have no layout yet, as a widget takes just one.
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(14);
    layout->addLayout(form);
    layout->addWidget(buttonRow(dialog, b.ok, b.cancel));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return b;
}
