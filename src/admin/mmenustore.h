#pragma once
// Table MMenu: one row per menu entry (and per rights name that is not an entry), its
// caption for the rights window and whether the entry is shown.
#include "core/failure.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVector>

namespace admin {

struct MenuRow {
    qint64 code = 0;
    QString name;
    QString caption;
    bool visible = true;
};

// IsVisible of every row by its name in lower case (names compare without regard to
// case); the first row of a name decides. A failed read carries the database's words.
Fetched<QHash<QString, bool>> readMenuVisibility(const QSqlDatabase& db);

// The visible rows in the order of their codes (the entries the rights window lists).
Fetched<QVector<MenuRow>> readVisibleMenuRows(const QSqlDatabase& db);

// Writes the rows; the caller holds the transaction.
Failure insertMenuRows(const QSqlDatabase& db, const QVector<MenuRow>& rows);

}  // namespace admin
