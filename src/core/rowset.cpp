#include "core/rowset.h"

#include "core/beep.h"
#include "core/db.h"

#include <QSqlRecord>

namespace {

// What an optimistic write says when its row was changed or removed since it was read.
const QString kRowChanged = QStringLiteral(
    "Row cannot be located for updating. Some values may have been changed since it was last read.");
const QString kNoCurrentRow = QStringLiteral(
    "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.");

}  // namespace

RowSet::RowSet(QObject* parent) : QAbstractTableModel(parent) {}

RowSet::~RowSet() { m_query.finish(); }

void RowSet::setError(const QString& text)
{
    m_error = QSqlError(QString(), text, QSqlError::StatementError, QStringLiteral("1"));
}

bool RowSet::open(const QSqlDatabase& db, const QString& sql, const QVariantList& binds,
                  const EditTarget& target)
{
    CloseTable();
    m_db = db;
    m_sql = sql;
    m_binds = binds;
    m_target = target;
    if (m_target.isValid() && !sql.startsWith(QLatin1String("SELECT "), Qt::CaseInsensitive)) {
        setError(QStringLiteral("A row set that writes must be opened on a SELECT statement."));
        return false;
    }
    return runQuery();
}

bool RowSet::runQuery()
{
    beginResetModel();
    m_query.finish();
    m_rows.clear();
    m_fields.clear();
    m_mode = Mode::None;
    m_pos = -1;
    m_allFetched = true;
    m_open = false;
    m_error = QSqlError();

    QString sql = m_sql;
    if (m_target.isValid()) sql = QStringLiteral("SELECT %1.rowid, ").arg(m_target.alias) + m_sql.mid(7);
    m_query = QSqlQuery(m_db);
    m_query.setForwardOnly(true);
    bool ok = m_query.prepare(sql);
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
    QStringList tableColumns;
    if (m_target.isValid()) tableColumns = db::columnNames(m_db, m_target.table);
    m_writable.clear();
    for (int i = off(); i < rec.count(); ++i) {
        m_fields << rec.fieldName(i);
        bool w = false;
        for (const QString& c : tableColumns)
            if (c.compare(rec.fieldName(i), Qt::CaseInsensitive) == 0) w = true;
        m_writable << w;
    }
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
    m_writable.clear();
    m_open = false;
    m_allFetched = true;
    m_mode = Mode::None;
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
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (writable(index.column())) f |= Qt::ItemIsEditable;
    return f;
}

bool RowSet::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() != m_pos) return false;
    return setValue(index.column(), value);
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
    const int width = int(m_fields.size()) + off();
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
    // AddNew reads every row first, so a row being added is always the last.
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
    return m_rows[row][col + off()];
}

int RowSet::findRow(int col, const QString& text, bool prefix, int from)
{
    if (col < 0 || col >= m_fields.size()) return -1;
    for (int r = std::max(0, from);; ++r) {
        if (!ensureFetched(r)) return -1;
        const QString s = m_rows[r][col + off()].toString();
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

bool RowSet::writable(int col) const
{
    return m_target.isValid() && col >= 0 && col < m_writable.size() && m_writable[col];
}

bool RowSet::setValue(int col, const QVariant& v)
{
    if (!hasCurrentRow()) {
        setError(kNoCurrentRow);
        return false;
    }
    if (!writable(col)) {
        setError(QStringLiteral("The column cannot be written through this row set."));
        return false;
    }
    if (m_mode == Mode::None) {
        m_mode = Mode::Edit;
        m_original = m_rows[m_pos];
        m_changed = QVector<bool>(m_fields.size(), false);
    }
    m_rows[m_pos][col + off()] = v;
    m_changed[col] = true;
    emit dataChanged(index(m_pos, col), index(m_pos, col));
    return true;
}

bool RowSet::moveTo(int row)
{
    if (m_mode != Mode::None) Cancel();
    if (!ensureFetched(row)) return false;
    setPos(row);
    return true;
}

int RowSet::AbsolutePosition() const
{
    if (m_mode == Mode::Add) return kPosUnknown;
    if (m_rows.isEmpty() || m_pos < 0) return kPosBOF;
    if (m_pos >= m_rows.size()) return kPosEOF;
    return m_pos + 1;
}

bool RowSet::AddNew()
{
    if (!m_open) {
        setError(QStringLiteral("The row set is closed."));
        return false;
    }
    if (!m_target.isValid()) {
        setError(QStringLiteral("This row set cannot add rows."));
        return false;
    }
    if (m_mode != Mode::None) Cancel();
    fetchAll();
    m_posBeforeAdd = m_pos;
    const int at = int(m_rows.size());
    beginInsertRows(QModelIndex(), at, at);
    m_rows << QVector<QVariant>(int(m_fields.size()) + off());
    endInsertRows();
    m_mode = Mode::Add;
    m_original = m_rows.last();
    m_changed = QVector<bool>(m_fields.size(), false);
    setPos(at);
    return true;
}

void RowSet::Cancel()
{
    if (m_mode == Mode::Edit && hasCurrentRow()) {
        m_rows[m_pos] = m_original;
        m_mode = Mode::None;
        emit dataChanged(index(m_pos, 0), index(m_pos, std::max(0, int(m_fields.size()) - 1)));
        return;
    }
    if (m_mode == Mode::Add) {
        const int at = int(m_rows.size()) - 1;
        beginRemoveRows(QModelIndex(), at, at);
        m_rows.removeLast();
        endRemoveRows();
        m_mode = Mode::None;
        setPos(m_posBeforeAdd < int(m_rows.size()) ? m_posBeforeAdd : int(m_rows.size()) - 1);
    }
}

bool RowSet::writeChanges()
{
    QStringList names, marks, criteria;
    QVariantList values, criteriaValues;
    for (int c = 0; c < m_fields.size(); ++c) {
        if (!m_changed.value(c)) continue;
        names << db::quoteName(m_fields[c]);
        values << m_rows[m_pos][c + off()];
        marks << QStringLiteral("?");
        criteria << db::quoteName(m_fields[c]) + QStringLiteral(" IS ?");
        criteriaValues << m_original[c + off()];
    }
    const QString table = db::quoteName(m_target.table);
    if (m_mode == Mode::Add) {
        const QString sql = names.isEmpty()
                                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(u','), marks.join(u','));
        db::Result r = db::exec(m_db, sql, values);
        if (!r) {
            m_error = r.error;
            return false;
        }
        return rereadRow(m_pos, r.query.lastInsertId());
    }
    if (names.isEmpty()) return true;
    // Optimistic: the row is written only when the changed columns still hold what was read.
    QStringList sets;
    for (const QString& n : names) sets << n + QStringLiteral(" = ?");
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ? AND %3")
                            .arg(table, sets.join(QLatin1String(", ")), criteria.join(QLatin1String(" AND ")));
    const QVariant rowid = m_rows[m_pos][0];
    db::Result r = db::exec(m_db, sql, values + QVariantList{rowid} + criteriaValues);
    if (!r) {
        m_error = r.error;
        return false;
    }
    if (r.query.numRowsAffected() != 1) {
        setError(kRowChanged);
        return false;
    }
    return rereadRow(m_pos, rowid);
}

bool RowSet::rereadRow(int row, const QVariant& rowid)
{
    const QString sql = QStringLiteral("SELECT %1.rowid, %2 FROM %3 %1 WHERE %1.rowid = ?")
                            .arg(m_target.alias, m_target.selectList, db::quoteName(m_target.table));
    db::Result r = db::exec(m_db, sql, {rowid});
    if (!r) {
        m_error = r.error;
        return false;
    }
    if (r.query.next()) {
        for (int i = 0; i < m_rows[row].size(); ++i) m_rows[row][i] = r.query.value(i);
    } else {
        m_rows[row][0] = rowid;
    }
    emit dataChanged(index(row, 0), index(row, std::max(0, int(m_fields.size()) - 1)));
    return true;
}

bool RowSet::Update()
{
    if (m_mode == Mode::None) return true;
    if (!writeChanges()) return false;
    m_mode = Mode::None;
    setPos(m_pos);
    return true;
}

bool RowSet::Delete()
{
    if (m_mode != Mode::None) Cancel();
    if (!hasCurrentRow() || !m_target.isValid()) {
        setError(hasCurrentRow() ? QStringLiteral("This row set cannot delete rows.") : kNoCurrentRow);
        return false;
    }
    db::Result r = db::exec(m_db, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(db::quoteName(m_target.table)),
                            {m_rows[m_pos][0]});
    if (!r) {
        m_error = r.error;
        return false;
    }
    if (r.query.numRowsAffected() != 1) {
        setError(kRowChanged);
        return false;
    }
    beginRemoveRows(QModelIndex(), m_pos, m_pos);
    m_rows.remove(m_pos);
    endRemoveRows();
    // The row after the deleted one becomes current; past the last, back onto the new last.
    if (ensureFetched(m_pos)) {
        setPos(m_pos);
    } else if (!m_rows.isEmpty()) {
        systemBeep();
        setPos(int(m_rows.size()) - 1);
    } else {
        setPos(-1);
    }
    return true;
}

bool RowSet::MoveFirst()
{
    if (m_mode != Mode::None) Cancel();
    if (!ensureFetched(0)) return true;
    setPos(0);
    return true;
}

bool RowSet::MoveLast()
{
    if (m_mode != Mode::None) Cancel();
    fetchAll();
    if (m_rows.isEmpty()) return true;
    setPos(int(m_rows.size()) - 1);
    return true;
}

bool RowSet::MoveNext()
{
    if (m_mode != Mode::None) Cancel();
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
    if (m_mode != Mode::None) Cancel();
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
    if (m_mode != Mode::None) Cancel();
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

QVariant RowSet::BookMark() const
{
    if (!hasCurrentRow()) return QVariant();
    return m_target.isValid() ? m_rows[m_pos][0] : QVariant(m_pos);
}

bool RowSet::setBookMark(const QVariant& bookmark)
{
    if (!bookmark.isValid()) return false;
    if (!m_target.isValid()) return moveTo(bookmark.toInt());
    if (m_mode != Mode::None) Cancel();
    for (int r = 0;; ++r) {
        if (!ensureFetched(r)) {
            setError(kNoCurrentRow);
            return false;
        }
        if (m_rows[r][0] == bookmark) {
            setPos(r);
            return true;
        }
    }
}
