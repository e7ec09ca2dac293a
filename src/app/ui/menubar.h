#pragma once
// Builds the main window's menu bar from the menu tree. Every entry is a QAction named
// after its control name (a menu's own entry is its menuAction()); entries start
// disabled until a command is given to them.
#include <QAction>
#include <QHash>
#include <QList>
#include <QString>

class QMenuBar;

namespace app {

// Entry name -> its actions (two for a pair), in menu order.
using MenuEntries = QHash<QString, QList<QAction*>>;

MenuEntries buildMenuBar(QMenuBar* bar);

}  // namespace app
