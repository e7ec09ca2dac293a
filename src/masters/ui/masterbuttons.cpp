/*
 * Builds a row of record buttons, places it under the detail side of a window and shows the
 * buttons that fit the mode and the user's rights. The struct holds plain pointers to buttons
 * owned by their parent widget, so copying it creates no new buttons.
 */
#include "masters/ui/masterbuttons.h"

#include "core/ui/boxbehaviour.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

MasterButtons MasterButtons::create(QWidget* parent, bool icons, bool withDelete)
{
    const auto button = [parent, icons](const char* name, const QString& text, QStyle::StandardPixmap icon) {
        auto* b = new QPushButton(text, parent);
        b->setObjectName(QLatin1String(name));
        b->setMinimumWidth(boxes::twips(1000));
        if (icons) {
            b->setIcon(parent->style()->standardIcon(icon));
            b->setMinimumHeight(boxes::twips(480));
        }
        b->setAutoDefault(false);
        return b;
    };
    MasterButtons b;
    b.add = button("cmdAdd", QStringLiteral("&Add"), QStyle::SP_FileIcon);
    b.modify = button("cmdModify", QStringLiteral("&Modify"), QStyle::SP_FileDialogDetailedView);
    b.save = button("cmdSave", QStringLiteral("&Save"), QStyle::SP_DialogSaveButton);
    // Without withDelete the pointer stays null, which row and showFor both check.
    if (withDelete) b.remove = button("cmdDelete", QStringLiteral("&Delete"), QStyle::SP_TrashIcon);
    b.cancel = button("cmdCancel", QStringLiteral("&Cancel"), QStyle::SP_DialogCancelButton);
    b.close = button("cmdClose", QStringLiteral("&Close"), QStyle::SP_DialogCloseButton);
    return b;
}

QHBoxLayout* MasterButtons::row() const
{
    // Makes a new layout at every call, which the caller must add to a window or another layout.
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : {add, modify, save, remove, cancel, close})
        if (b) row->addWidget(b);
    return row;
}

void MasterButtons::layOut(QWidget* window, QWidget* list, QWidget* detail) const
{
    auto* right = new QVBoxLayout;
    right->addWidget(detail);
    right->addStretch();
    right->addLayout(row());
    // Installs itself as the window's layout, so the window must not have one yet.
    auto* layout = new QHBoxLayout(window);
    layout->addWidget(list, 1);
    layout->addLayout(right);
}

// Rights count only outside editing: with editing true, Save and Cancel show whatever the three
// rights are.
void MasterButtons::showFor(bool editing, bool canAdd, bool canModify, bool canDelete) const
{
    add->setVisible(canAdd && !editing);
    modify->setVisible(canModify && !editing);
    if (remove) remove->setVisible(canDelete && !editing);
    close->setVisible(!editing);
    save->setVisible(editing);
    cancel->setVisible(editing);
}
