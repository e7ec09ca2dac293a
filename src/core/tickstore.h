#pragma once
// Ticks of the selection grids, kept in a master table's yes/no column Tag, so a
// chooser opened later shows the rows the user ticked last time.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariantList>
#include <QVector>

struct TickRow {
    QString description;
    QString id;
    bool ticked = false;
};

// The rows of "SELECT * FROM table" followed by `clauses` (WHERE and ORDER BY written by
// code, values bound), each with its description, id and tick (false where the table has
// no Tag). A null description or id reads as "".
Fetched<QVector<TickRow>> readTickRows(const QSqlDatabase& db, const QString& table, const QString& descriptionField,
                                       const QString& idField, const QString& clauses, const QVariantList& binds);

// Sets Tag on the rows whose code field, read as a number, equals one of the ids read as
// numbers. All of it or none of it.
Failure writeTicks(const QSqlDatabase& db, const QString& table, const QString& codeField, const QStringList& ids,
                   bool ticked);

// Clears Tag on every row of the table.
Failure clearTicks(const QSqlDatabase& db, const QString& table);
