#pragma once
// What a save leaves in the data file, cell by cell: every row of every table as
// "quote(a)|quote(b)|..." (quote() tells an integer from a real, and "" from NULL), so a
// test can hold a save's rows against the rows the code stored before.
#include "core/db.h"

#include <QMap>
#include <QSqlRecord>
#include <QStringList>
#include <gtest/gtest.h>

namespace storedrows {

// Every row of every table, in rowid order, by table.
inline QMap<QString, QStringList> storedTables(const QSqlDatabase& db)
{
    QMap<QString, QStringList> out;
    db::Result tables = db::exec(
        db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    EXPECT_TRUE(tables.ok) << qPrintable(tables.error.text());
    while (tables.query.next()) {
        const QString table = tables.query.value(0).toString();
        db::Result empty = db::exec(db, QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(table));
        const QSqlRecord columns = empty.query.record();
        QStringList quoted;
        for (int i = 0; i < columns.count(); ++i) quoted << QStringLiteral("quote(\"%1\")").arg(columns.fieldName(i));
        db::Result rows = db::exec(
            db, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(quoted.join(QStringLiteral(" || '|' || ")), table));
        EXPECT_TRUE(rows.ok) << qPrintable(rows.error.text());
        QStringList& stored = out[table];
        while (rows.query.next()) stored << rows.query.value(0).toString();
    }
    return out;
}

// The rows of `table` that meet `where` (with `binds`), each "Column=quote(value) ...",
// in rowid order.
inline QStringList columnRows(const QSqlDatabase& db, const QString& table, const QString& where = QStringLiteral("1"),
                              const QVariantList& binds = {})
{
    db::Result empty = db::exec(db, QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(table));
    EXPECT_TRUE(empty.ok) << qPrintable(empty.error.text());
    const QSqlRecord columns = empty.query.record();
    QStringList quoted;
    for (int i = 0; i < columns.count(); ++i) quoted << QStringLiteral("'%1=' || quote(%1)").arg(columns.fieldName(i));
    db::Result rows = db::exec(db,
                               QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid")
                                   .arg(quoted.join(QStringLiteral(" || ' ' || ")), table, where),
                               binds);
    EXPECT_TRUE(rows.ok) << qPrintable(rows.error.text());
    QStringList out;
    while (rows.query.next()) out << rows.query.value(0).toString();
    return out;
}

// The rows of the tables that differ from `before`, each "Table|cells", in table order.
inline QStringList changedRows(const QSqlDatabase& db, const QMap<QString, QStringList>& before)
{
    QStringList out;
    const QMap<QString, QStringList> after = storedTables(db);
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()) != it.value())
            for (const QString& row : it.value()) out << it.key() + u'|' + row;
    return out;
}

}  // namespace storedrows
