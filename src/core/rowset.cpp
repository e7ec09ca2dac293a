#include "core/rowset.h"

#include "core/beep.h"
#include "core/db.h"

#include <QSqlRecord>

RowSet::RowSet(QObject* parent) : QAbstractTableModel(parent) {}

RowSet::~RowSet() { m_query.finish(); }

void RowSet::setError(const QString& text)
{
    m_error = QSqlError(QString(), text, QSqlError::StatementError, QStringLiteral("1"));
}

bool RowSet::open(const QSqlDatabase& db, const QString& sql, const QVariantList& binds)
{
    CloseTable();
    m_db = db;
    m_sql = sql;
    m_binds = binds;
    return runQuery();
}

bool RowSet::runQuery()
{
    beginResetModel();
    m_query.finish();
    m_rows.clear();
    m_fields.clear();
    m_pos = -1;
    m_allFetched = true;
    m_open = false;
    m_error = QSqlError();

    m_query = QSqlQuery(m_db);
    m_query.setForwardOnly(true);
    bool ok = m_query.prepare(m_sql);
    if (ok) {
        for (const QVariant& b : m_binds) m_query.addBindValue(b);
        ok = m_query.exec();
    }
    if (!ok) {
        m_error = m_query.lastError();
        m_query.finish();
        endResetModel();
        return false;
    }
    const QSqlRecord rec = m_query.record();
    for (int i = 0; i < rec.count(); ++i) m_fields << rec.fieldName(i);
    m_open = true;
    m_allFetched = false;
    endResetModel();
    fetchBatch(batchSize());
    setPos(m_rows.isEmpty() ? -1 : 0);
    return m_error.type() == QSqlError::NoError;
}

void RowSet::CloseTable()
{
    if (!m_open && m_rows.isEmpty()) return;
    beginResetModel();
    m_query.finish();
    m_rows.clear();
    m_fields.clear();
    m_open = false;
    m_allFetched = true;
    m_pos = -1;
    endResetModel();
}

QAbstractItemModel* RowSet::dataSource(const QString& dataMember)
{
    return dataMember == QLatin1String("Primary") ? this : nullptr;
}

int RowSet::fieldIndex(const QString& name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// ---- model ----

int RowSet::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int RowSet::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_fields.size()); }

QVariant RowSet::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return QVariant();
    return cell(index.row(), index.column());
}

QVariant RowSet::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole) return QVariant();
    if (o == Qt::Horizontal) return m_fields.value(section);
    return section + 1;
}

Qt::ItemFlags RowSet::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool RowSet::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_open && !m_allFetched;
}

void RowSet::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid()) fetchBatch(batchSize());
}

void RowSet::fetchBatch(int max)
{
    if (m_allFetched || !m_open) return;
    QVector<QVector<QVariant>> batch;
    const int width = int(m_fields.size());
    while (batch.size() < max && m_query.next()) {
        QVector<QVariant> row(width);
        for (int i = 0; i < width; ++i) row[i] = m_query.value(i);
        batch << std::move(row);
    }
    if (batch.size() < max) {
        if (m_query.lastError().type() != QSqlError::NoError) m_error = m_query.lastError();
        m_allFetched = true;
        m_query.finish();
    }
    if (batch.isEmpty()) return;
    const int first = int(m_rows.size());
    beginInsertRows(QModelIndex(), first, first + int(batch.size()) - 1);
    m_rows += std::move(batch);
    endInsertRows();
}

void RowSet::fetchAll()
{
    while (!m_allFetched && m_open) fetchBatch(4096);
}

bool RowSet::ensureFetched(int row)
{
    while (row >= m_rows.size() && !m_allFetched && m_open) fetchBatch(std::max(batchSize(), row + 1 - int(m_rows.size())));
    return row >= 0 && row < m_rows.size();
}

QVariant RowSet::cell(int row, int col) const
{
    if (row < 0 || row >= m_rows.size() || col < 0 || col >= m_fields.size()) return QVariant();
    return m_rows[row][col];
}

namespace {

// False only when the database says no row of the set opened on `sql` has a column
// `field` beginning with `text` (`sample` is a value the column holds).
bool rowsMayBeginWith(const QSqlDatabase& db, const QString& sql, const QVariantList& binds, const QString& field,
                      const QVariant& sample, const QString& text)
{
    // SQLite's LIKE folds the case of ASCII letters only, and numbers read as text may be
    // written otherwise than Qt writes them: anything else is left to the reading on.
    for (QChar c : text)
        if (c.unicode() > 127) return true;
    if (sample.metaType().id() != QMetaType::QString) return true;
    QString pattern = text;
    pattern.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('%'), QLatin1String("\\%"))
        .replace(QLatin1Char('_'), QLatin1String("\\_"));
    pattern += QLatin1Char('%');
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT 1 FROM (%1) WHERE %2 LIKE ? ESCAPE '\\' LIMIT 1").arg(sql, db::quoteName(field))))
        return true;
    for (const QVariant& b : binds) q.addBindValue(b);
    q.addBindValue(pattern);
    if (!q.exec()) return true;
    return q.next();
}

}  // namespace

int RowSet::findRow(int col, const QString& text, bool prefix, int from)
{
    if (col < 0 || col >= m_fields.size()) return -1;
    bool asked = false;
    for (int r = std::max(0, from);; ++r) {
        // Before reading on, one question to the database: when no row at all begins with
        // the text, the search ends here instead of reading the whole table.
        if (prefix && !asked && r >= m_rows.size() && !m_allFetched && m_open) {
            asked = true;
            if (!m_rows.isEmpty() && !rowsMayBeginWith(m_db, m_sql, m_binds, m_fields[col], m_rows[0][col], text))
                return -1;
        }
        if (!ensureFetched(r)) return -1;
        const QString s = m_rows[r][col].toString();
        if (prefix ? s.startsWith(text, Qt::CaseInsensitive) : s.compare(text, Qt::CaseInsensitive) == 0) return r;
    }
}

// ---- current row ----

void RowSet::setPos(int pos)
{
    m_pos = pos;
    emit moveComplete();
}

QVariant RowSet::value(int col) const { return hasCurrentRow() ? cell(m_pos, col) : QVariant(); }

bool RowSet::moveTo(int row)
{
    if (!ensureFetched(row)) return false;
    setPos(row);
    return true;
}

bool RowSet::returnTo(int row)
{
    if (!m_open) return false;
    if (ensureFetched(std::max(0, row))) {
        setPos(std::max(0, row));
    } else if (!m_rows.isEmpty()) {
        systemBeep();
        setPos(int(m_rows.size()) - 1);
    } else {
        setPos(-1);
    }
    return true;
}

int RowSet::AbsolutePosition() const
{
    if (m_rows.isEmpty() || m_pos < 0) return kPosBOF;
    if (m_pos >= m_rows.size()) return kPosEOF;
    return m_pos + 1;
}

bool RowSet::MoveFirst()
{
    if (!ensureFetched(0)) return true;
    setPos(0);
    return true;
}

bool RowSet::MoveLast()
{
    fetchAll();
    if (m_rows.isEmpty()) return true;
    setPos(int(m_rows.size()) - 1);
    return true;
}

bool RowSet::MoveNext()
{
    if (!m_open) return false;
    if (m_rows.isEmpty() && !ensureFetched(0)) return true;
    if (m_pos < int(m_rows.size())) {
        if (ensureFetched(m_pos + 1)) {
            setPos(m_pos + 1);
            return true;
        }
        m_pos = int(m_rows.size());
    }
    systemBeep();
    setPos(int(m_rows.size()) - 1);
    return true;
}

bool RowSet::MovePrevious()
{
    if (!m_open) return false;
    if (m_rows.isEmpty() && !ensureFetched(0)) return true;
    if (m_pos >= 0) {
        if (m_pos - 1 >= 0) {
            setPos(m_pos - 1);
            return true;
        }
        m_pos = -1;
    }
    systemBeep();
    setPos(0);
    return true;
}

bool RowSet::FindName(const QString& code)
{
    if (code.trimmed().isEmpty()) return true;
    int col = fieldIndex(QStringLiteral("Code"));
    if (col < 0) col = int(m_fields.size()) - 1;
    const int r = findRow(col, code, false, 0);
    setPos(r >= 0 ? r : int(m_rows.size()));
    return true;
}

bool RowSet::Requery()
{
    if (m_sql.isEmpty()) {
        setError(QStringLiteral("The row set is closed."));
        return false;
    }
    return runQuery();
}
