#pragma once
// A window's rights for the logged-in user, set before the window is shown.
#include "core/globals.h"
#include "core/lookup.h"
#include "core/messages.h"
#include "core/ui/saveoutcome.h"

// The logged-in user's four rights on one menu entry; a read that fails is shown (as
// "setRights") and gives none.
inline Rights rightsOf(const QString& menuName, const QSqlDatabase& db = g_cnnMain)
{
    return shownValue(userRights(db, g_strUserCode, menuName));
}

// Sets a window's m_blnView, m_blnModify, m_blnAdd and m_blnDelete for the logged-in
// user; a read that fails is shown (as "setRights") and leaves all four false.
template <typename W>
void setRights(W* window, const QString& menuName, const QSqlDatabase& db = g_cnnMain)
{
    const Rights r = rightsOf(menuName, db);
    window->m_blnView = r.view;
    window->m_blnModify = r.modify;
    window->m_blnAdd = r.add;
    window->m_blnDelete = r.remove;
}

// What a user is told who lacks the right an action asks: "To use this option contact
// Administrator", OK only, titled with the company name.
inline void refuseForRights()
{
    msgBox(QStringLiteral("To use this option contact Administrator"), MsgButtons::Ok, MsgIcon::None,
           g_strCompanyName);
}
