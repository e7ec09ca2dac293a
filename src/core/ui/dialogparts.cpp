#include "core/ui/dialogparts.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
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
    cancelButton->setAutoDefault(false);
    auto* row = new QDialogButtonBox(parent);
    row->addButton(defaultButton, QDialogButtonBox::AcceptRole);
    row->addButton(cancelButton, QDialogButtonBox::RejectRole);
    return row;
}

void centreOnScreen(QWidget* window)
{
    const QScreen* s = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (s) window->move(s->availableGeometry().center() - window->rect().center());
}
