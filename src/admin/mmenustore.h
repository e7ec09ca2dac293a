#pragma once
// Table MMenu: one row per menu entry (and per rights name that is not an entry), its
// caption for the rights window and whether the entry is shown.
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
// case); the first row of a name decides. `error` is set when the read failed.
QHash<QString, bool> readMenuVisibility(const QSqlDatabase& db, QSqlError* error);

// The visible rows in the order of their codes (the entries the rights window lists).
QVector<MenuRow> readVisibleMenuRows(const QSqlDatabase& db, QSqlError* error);

// Writes the rows; the caller holds the transaction.
bool insertMenuRows(const QSqlDatabase& db, const QVector<MenuRow>& rows, QSqlError* error);

}  // namespace admin
