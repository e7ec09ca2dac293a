#pragma once
// Single-value look-up, the generic one-row insert and the user-rights look-up.
#include "core/failure.h"
#include "core/globals.h"
#include "core/value.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

// One field of the first row of `table` whose `keyField` equals `key` (bound, as a
// number when `numeric`, else as text), with `extraCondition` (written by code, never
// typed) ANDed when not blank. A null reads as 0, false or "" by the field's type; no
// row gives the empty value. A failure comes back under "searchInConnection", with the
// empty value.
Fetched<Value> searchInConnection(const QString& table, const QSqlDatabase& db, const QString& keyField,
                         const QString& key, const QString& returnField,
                         const QString& extraCondition = QString(), bool numeric = false);

// Inserts one row: fields[i] = values[i] typed by types[i] (1 number, 2 text), positions
// 0..lastIndex. Returns the failure under "saveSubMasterData", or none when inserted.
Failure saveSubMasterData(int lastIndex, const QStringList& fields, const QStringList& values,
                       const QVector<short>& types, const QString& table,
                       const QSqlDatabase& db = g_cnnMain);

struct Rights {
    bool view = false;
    bool modify = false;
    bool add = false;
    bool remove = false;
};

// The user's four rights on one menu entry; all false without a row or on a failure,
// which comes back under "setRights".
Fetched<Rights> userRights(const QSqlDatabase& db, const QString& userCode, const QString& menuName);
