/*
 * Rows are kept as plain vectors of values in column order, with a lower-case name index beside
 * them for lookup by name. A table is filled from a query or row by row, and each row gets exactly
 * one value per column, which the unchecked numeric access relies on.
 */
#include "reports/engine/reporttable.h"

#include "core/db.h"

#include <QSqlRecord>

namespace reports {

ReportTable::ReportTable(const QStringList& columns) : m_columns(columns)
{
    // If two names differ only in letter case, the later column wins the lookup by name.
    for (int i = 0; i < columns.size(); ++i) m_index.insert(columns[i].toLower(), i);
}

Fetched<ReportTable> ReportTable::fromSql(const QSqlDatabase& db, const QString& sql, const QVariantList& binds)
{
    db::Result r = db::exec(db, sql, binds);
    if (!r) return fetchFailed<ReportTable>(plainFailure(r.error.text()));
    const QSqlRecord rec = r.query.record();
    QStringList names;
    for (int i = 0; i < rec.count(); ++i) names << rec.fieldName(i);
    ReportTable t(names);
    const int n = rec.count();
    while (r.query.next()) {
        QVector<QVariant> row(n);
        for (int i = 0; i < n; ++i) row[i] = r.query.value(i);
        t.m_rows.push_back(std::move(row));
    }
    return t;
}

int ReportTable::column(const QString& name) const { return m_index.value(name.toLower(), -1); }

QVariant ReportTable::value(int row, const QString& column) const
{
    const int c = this->column(column);
    // Unlike the access by column number, an unknown name or a row out of range gives a null value
    // here.
    if (c < 0 || row < 0 || row >= m_rows.size()) return {};
    return m_rows[row][c];
}

void ReportTable::addRow(const QVariantList& values)
{
    QVector<QVariant> row(m_columns.size());
    // A short list leaves the remaining columns null, and surplus values are dropped.
    for (int i = 0; i < row.size() && i < values.size(); ++i) row[i] = values[i];
    m_rows.push_back(std::move(row));
}

void ReportTable::addRow(const QHash<QString, QVariant>& values)
{
    QVector<QVariant> row(m_columns.size());
    for (auto it = values.begin(); it != values.end(); ++it) {
        const int c = column(it.key());
        // Names the table lacks are skipped.
        if (c >= 0) row[c] = it.value();
    }
    m_rows.push_back(std::move(row));
}

void ReportTable::reorder(const QVector<int>& order)
{
    QVector<QVector<QVariant>> rows;
    rows.reserve(order.size());
    // Rows are moved out, so an index left out of the order loses its row.
    for (int r : order) rows.push_back(std::move(m_rows[r]));
    m_rows = std::move(rows);
}

}  // namespace reports
