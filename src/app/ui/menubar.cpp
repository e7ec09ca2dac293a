/*
 * Builds the menus in one pass over menuTree(), keeping each created QMenu by name so that later
 * entries can find their parent.
 */
#include "app/ui/menubar.h"

#include "app/menutree.h"

#include <QMenu>
#include <QMenuBar>

namespace app {

MenuEntries buildMenuBar(QMenuBar* bar)
{
    MenuEntries entries;
    QHash<QString, QMenu*> menus;
    for (const MenuEntry& e : menuTree()) {
        // A parent must come before its children in the tree: a name not yet in menus gives null,
        // and the entry would land on the bar itself.
        QMenu* parent = e.parent.isEmpty() ? nullptr : menus.value(e.parent);
        QAction* action = nullptr;
        if (e.hasChildren) {
            QMenu* menu = parent ? parent->addMenu(e.caption) : bar->addMenu(e.caption);
            menu->setObjectName(e.name);
            menus.insert(e.name, menu);
            action = menu->menuAction();
        } else {
            action = parent ? parent->addAction(e.caption) : bar->addAction(e.caption);
            action->setEnabled(false);  // until the command's window is there
        }
        action->setObjectName(e.name);
        if (e.index >= 0) action->setProperty("index", e.index);
        entries[e.name].append(action);
    }
    return entries;
}

}  // namespace app
