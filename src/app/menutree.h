#pragma once
// The menu tree of the main window, as data: the window builds its menu bar from it,
// and a new data file gets one MMenu row (and every right for its first user) per entry.
#include "admin/mmenustore.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace app {

struct MenuEntry {
    int level = 0;       // 0 menu bar, 1 entry of a menu, 2 entry of a submenu
    QString name;        // control name, e.g. "mnuFileCompanyDetail"; the key of MMenu and of rights
    QString caption;     // "&" marks the access key
    QString parent;      // name of the menu holding the entry ("" on the menu bar)
    int index = -1;      // 0 and 1 for the two entries of a pair sharing one name
    bool hasChildren = false;
};

// Every entry in menu-bar order, each menu followed by its entries.
const QVector<MenuEntry>& menuTree();

// Names under which commands check rights although no menu entry bears them.
const QStringList& rightsOnlyNames();

// A caption without its access-key marks ("E&xit" -> "Exit").
QString plainCaption(const QString& caption);

// The MMenu rows of a new data file, numbered from 1 in menu order: one per entry name
// (a pair shares one), then one per rights-only name, all visible. Captions carry the
// menu path ("Report - Sale - Detail") so that the rights window tells entries apart.
QVector<admin::MenuRow> menuRowsOfNewDataFile();

}  // namespace app
