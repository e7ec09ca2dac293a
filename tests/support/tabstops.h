#pragma once
// The widgets Tab reaches from a widget, by their object names: the next ones in the
// window's focus chain that take Tab and are shown and enabled, as Qt's own Tab walk
// picks them (a box inside a compound widget is reached through the widget).
#include <QStringList>
#include <QWidget>

inline QStringList tabStops(QWidget* from, int count)
{
    QStringList names;
    for (QWidget* w = from->nextInFocusChain(); w != from && names.size() < count; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && !w->focusProxy())
            names << w->objectName();
    return names;
}
