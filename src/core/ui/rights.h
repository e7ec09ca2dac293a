#pragma once
// A window's rights for the logged-in user, set before the window is shown.
#include "core/lookup.h"
#include "core/ui/saveoutcome.h"

// Sets a window's m_blnView, m_blnModify, m_blnAdd and m_blnDelete for the logged-in
// user; a read that fails is shown (as "setRights") and leaves all four false.
template <typename W>
void setRights(W* window, const QString& menuName, const QSqlDatabase& db = g_cnnMain)
{
    const Rights r = shownValue(userRights(db, g_strUserCode, menuName));
    window->m_blnView = r.view;
    window->m_blnModify = r.modify;
    window->m_blnAdd = r.add;
    window->m_blnDelete = r.remove;
}
