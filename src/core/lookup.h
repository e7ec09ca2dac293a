#pragma once
// Single-value look-up, the generic one-row insert and the user-rights look-up.
#include "core/globals.h"
#include "core/value.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

// One field of the first row of `table` whose `keyField` equals `key` (bound, as a
// number when `numeric`, else as text), with `extraCondition` (written by code, never
// typed) ANDed when not blank. A null reads as 0, false or "" by the field's type; no
// row gives the empty value. Failures go to the error box as "searchInConnection".
Value searchInConnection(const QString& table, const QSqlDatabase& db, const QString& keyField,
                         const QString& key, const QString& returnField,
                         const QString& extraCondition = QString(), bool numeric = false);

// Inserts one row: fields[i] = values[i] typed by types[i] (1 number, 2 text), positions
// 0..lastIndex. Failures go to the error box as "saveSubMasterData"; returns success.
bool saveSubMasterData(int lastIndex, const QStringList& fields, const QStringList& values,
                       const QVector<short>& types, const QString& table,
                       const QSqlDatabase& db = g_cnnMain);

struct Rights {
    bool view = false;
    bool modify = false;
    bool add = false;
    bool remove = false;
};

// The user's four rights on one menu entry; all false without a row or on a failure.
Rights userRights(const QSqlDatabase& db, const QString& userCode, const QString& menuName);

// Sets a window's m_blnView, m_blnModify, m_blnAdd and m_blnDelete for the logged-in user.
template <typename W>
void setRights(W* window, const QString& menuName, const QSqlDatabase& db = g_cnnMain)
{
    const Rights r = userRights(db, g_strUserCode, menuName);
    window->m_blnView = r.view;
    window->m_blnModify = r.modify;
    window->m_blnAdd = r.add;
    window->m_blnDelete = r.remove;
}
