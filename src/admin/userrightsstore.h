#pragma once
// Writing rows of table UserRights.
#include "core/failure.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QVector>

namespace admin {

struct MenuRight {
    qint64 menuCode = 0;
    QString menuName;
};

// Every right (view, add, modify, delete) on each entry for one user; the caller holds
// the transaction.
Failure grantAllRights(const QSqlDatabase& db, qint64 userCode, const QVector<MenuRight>& entries);

struct StoredRights {
    bool view = false;
    bool add = false;
    bool modify = false;
    bool remove = false;
};

// The user's rows by menu name in lower case (names compare without regard to case);
// the first row of a name counts, as in the rights look-up of every command.
Fetched<QHash<QString, StoredRights>> readRightsOfUser(const QSqlDatabase& db, qint64 userCode);

struct RightsEntry {
    qint64 menuCode = 0;
    QString menuName;
    StoredRights rights;
};

// Replaces the user's rows under the names of `entries` (every row of such a name, in
// any letter case) by one row per entry; rows under other names stay. The caller holds
// the transaction.
Failure replaceRights(const QSqlDatabase& db, qint64 userCode, const QVector<RightsEntry>& entries);

// Every row of the user.
Failure deleteRightsOfUser(const QSqlDatabase& db, qint64 userCode);

}  // namespace admin
