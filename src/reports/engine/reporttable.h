#pragma once
// The rows a report prints: a static copy, read once (from a query or built in code),
// so that a report already shown keeps its rows when the report table is rewritten.
#include "core/failure.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace reports {

class ReportTable {
public:
    ReportTable() = default;
    explicit ReportTable(const QStringList& columns);

    // Reads every row of a query with its values bound, or the reason it cannot.
    static Fetched<ReportTable> fromSql(const QSqlDatabase& db, const QString& sql, const QVariantList& binds);

    const QStringList& columns() const { return m_columns; }
    // Column number by name, letter case ignored; -1 when there is none.
    int column(const QString& name) const;
    bool hasColumn(const QString& name) const { return column(name) >= 0; }

    int rowCount() const { return int(m_rows.size()); }
    const QVariant& value(int row, int column) const { return m_rows[row][column]; }
    QVariant value(int row, const QString& column) const;

    // Rows built in code: values in column order, or by column name (missing ones null).
    void addRow(const QVariantList& values);
    void addRow(const QHash<QString, QVariant>& values);
    void reserve(int rows) { m_rows.reserve(rows); }
    // Puts the rows in the order given: order[i] is the row that becomes row i; every
    // row once.
    void reorder(const QVector<int>& order);

private:
    QStringList m_columns;
    QHash<QString, int> m_index;  // lower-case name -> column
    QVector<QVector<QVariant>> m_rows;
};

}  // namespace reports
