#pragma once
// The rights window's lines: one per visible menu entry (the names that commands check
// without a menu entry of their own have visible MMenu rows too), with the user's
// stored rights, and their save.
#include "admin/userrightsstore.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace admin {

struct RightsLine {
    qint64 menuCode = 0;
    QString menuName;
    QString caption;
    StoredRights rights;  // all false where the user has no row
};

// The visible entries by code, each with the user's first stored row of its name.
Fetched<QVector<RightsLine>> loadRightsLines(const QSqlDatabase& db, qint64 userCode);

// One transaction: the user's rows under the listed names are replaced by the lines;
// rows under names the window does not list stay. "" on success, else the failure,
// and nothing changed.
QString saveRightsLines(const QSqlDatabase& db, qint64 userCode, const QVector<RightsLine>& lines);

}  // namespace admin
