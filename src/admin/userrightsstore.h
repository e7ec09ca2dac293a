#pragma once
// Writing rows of table UserRights.
#include <QPair>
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
bool grantAllRights(const QSqlDatabase& db, qint64 userCode, const QVector<MenuRight>& entries, QSqlError* error);

}  // namespace admin
