/*
 * Reads the rows of one SQL statement into memory in batches and serves them both as a read-only
 * table model and as a cursor with a current row. open and Requery go through runQuery, which
 * resets the model and starts the statement; fetchBatch then reads on as rows are needed. A prefix
 * search may jump ahead with the SQL of a RowSeek: the rows it skips are held as empty entries,
 * which cell fills when asked. m_tailAt records where the running statement stands, and dropRows
 * clears rows, anchors and cached seeks together.
 */
#include "core/rowset.h"

#include "core/beep.h"
#include "core/db.h"
#include "core/filesystems.h"
#include "core/keptstatements.h"
#include "core/rowseek.h"

#include <QSqlRecord>

RowSet::RowSet(QObject* parent) : QAbstractTableModel(parent) {}

RowSet::~RowSet() { m_query.finish(); }

void RowSet::setError(const QString& text)
{
    m_error = QSqlError(QString(), text, QSqlError::StatementError, QStringLiteral("1"));
}

bool RowSet::open(const QSqlDatabase& db, const QString& sql, const QVariantList& binds)
{
    // The old rows go before the connection, SQL and binds are replaced, because cell and
    // restartTail use those three to complete the rows held.
    CloseTable();
    m_db = db;
    m_sql = sql;
    m_binds = binds;
    return runQuery();
}

bool RowSet::runQuery()
{
    beginResetModel();
    dropRows();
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
    // The reset ends with columns but no rows, because fetchBatch announces its rows with
    // beginInsertRows, which must not run inside a reset. m_open is already true by then, or
    // fetchBatch would return at once.
    endResetModel();
    // A statement left reading would hold every other program's save back for as long as
    // the list stays open: under the rollback journal the rows are read whole at once.
    if (db::keepsRollbackJournal(m_db)) fetchAll();
    else fetchBatch(batchSize());
    setPos(m_rows.isEmpty() ? -1 : 0);
    // A read that fails part way gives false here, yet the set stays open with the rows read
    // before the error.
    return m_error.type() == QSqlError::NoError;
}

void RowSet::CloseTable()
{
    if (!m_open && m_rows.isEmpty()) return;
    beginResetModel();
    dropRows();
    endResetModel();
}

// Empties the set without telling the views, so callers wrap it in a model reset. m_allFetched
// becomes true so that nothing tries to read on from a closed set. m_sql and m_binds are kept,
// which lets Requery run again after CloseTable.
void RowSet::dropRows()
{
    m_query.finish();
    m_rows.clear();
    m_fields.clear();
    m_seeks.clear();
    m_anchors.clear();
    m_firstKey = m_lastKey = QString();
    m_allRows.reset();
    m_tailAt = 0;
    m_pos = -1;
    m_allFetched = true;
    m_open = false;
}

QAbstractItemModel* RowSet::dataSource(const QString& dataMember)
{
    return dataMember == QLatin1String("Primary") ? this : nullptr;
}

int RowSet::fieldIndex(const QString& name) const
{
    // When two columns share a name, the first one wins.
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

// Appends up to max rows from the running statement. A batch shorter than max means the end or an
// error, and both stop the reading. With 200 rows and a max of 100, it takes a third call, which
// finds nothing, to learn that the end was reached.
void RowSet::fetchBatch(int max)
{
    if (m_allFetched || !m_open) return;
    // After a seek the rows read so far end past the statement reading on: it starts
    // again at the end of the rows read.
    if (m_tailAt != m_rows.size() && !restartTail()) return;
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
    m_tailAt = int(m_rows.size());
    endInsertRows();
}

// Starts a new statement just past the rows held, needed once readUpTo has lengthened m_rows
// beyond where the old one stands.
bool RowSet::restartTail()
{
    const RowSeek* seek = anySeek();
    if (!seek) return false;
    m_query.finish();
    m_query = QSqlQuery(m_db);
    m_query.setForwardOnly(true);
    bool ok = m_query.prepare(seek->windowSql);
    if (ok) {
        for (const QVariant& b : m_binds) m_query.addBindValue(b);
        // In SQLite a LIMIT of -1 means no limit; the offset skips the rows already held.
        m_query.addBindValue(-1);
        m_query.addBindValue(int(m_rows.size()));
        ok = m_query.exec();
    }
    if (!ok) {
        m_error = m_query.lastError();
        // Marked as finished, or the loops in fetchAll and ensureFetched would try again without
        // end.
        m_allFetched = true;
        m_query.finish();
        return false;
    }
    m_tailAt = int(m_rows.size());
    return true;
}

void RowSet::fetchAll()
{
    while (!m_allFetched && m_open) fetchBatch(4096);
}

// Reads on until the row is held and says whether it exists. After a jump, a held row may still be
// an empty entry; cell reads it then.
bool RowSet::ensureFetched(int row)
{
    while (row >= m_rows.size() && !m_allFetched && m_open) fetchBatch(std::max(batchSize(), row + 1 - int(m_rows.size())));
    return row >= 0 && row < m_rows.size();
}

QVariant RowSet::cell(int row, int col) const
{
    if (row < 0 || row >= m_rows.size() || col < 0 || col >= m_fields.size()) return QVariant();
    // An empty entry is a row that a jump skipped. If reading it fails, the entry stays empty, the
    // result is a null value, and the next call tries again.
    if (m_rows[row].isEmpty()) readAround(row);
    return m_rows[row].value(col);
}

// ---- seeking ----

const RowSeek* RowSet::seekFor(int col) const
{
    auto it = m_seeks.find(col);
    // A refusal is cached as well, so the SQL is examined once per column. The pointer returned
    // leads into m_seeks and must not be kept past dropRows.
    if (it == m_seeks.end()) it = m_seeks.insert(col, rowSeekOf(m_db, m_sql, m_fields.value(col)));
    return it->has_value() ? &**it : nullptr;
}

const RowSeek* RowSet::anySeek() const
{
    // windowSql depends only on the set's SQL, so any column that can be sought will serve.
    for (int col = 0; col < m_fields.size(); ++col)
        if (const RowSeek* seek = seekFor(col)) return seek;
    return nullptr;
}

// Reads a stretch of rows with a statement of its own, leaving m_query where it stands. A failure
// and a stretch past the end both give an empty list.
QVector<QVector<QVariant>> RowSet::readRows(int first, int count) const
{
    QVector<QVector<QVariant>> rows;
    const RowSeek* seek = anySeek();
    if (!seek || count <= 0) return rows;
    db::Kept k = db::execKept(m_db, seek->windowSql, m_binds + QVariantList{count, std::max(0, first)});
    if (!k) return rows;
    const int width = int(m_fields.size());
    while (k.query->next()) {
        QVector<QVariant> row(width);
        for (int i = 0; i < width; ++i) row[i] = k.query->value(i);
        rows << std::move(row);
    }
    k.query->finish();
    return rows;
}

void RowSet::readAround(int row) const
{
    // The window is centred on the row, so scrolling either way finds its neighbours read. Only
    // empty entries are filled; rows already held are not replaced.
    const int first = std::max(0, row - batchSize() / 2);
    const QVector<QVector<QVariant>> rows = readRows(first, batchSize());
    for (int i = 0; i < rows.size() && first + i < m_rows.size(); ++i)
        if (m_rows[first + i].isEmpty()) m_rows[first + i] = rows[i];
}

// Gives the first row beginning with the text, -1 when the database shows there is none, or
// kCannotSeek when findRow has to search by reading.
int RowSet::seekRow(int col, const QString& text, int from)
{
    if (!m_open || text.isEmpty() || !foldsLikeQt(text)) return kCannotSeek;
    const RowSeek* seek = seekFor(col);
    if (!seek) return kCannotSeek;
    db::Kept first = db::execKept(m_db, seek->firstKeySql, m_binds + QVariantList{text});
    if (!first) return kCannotSeek;
    // One key is enough: in sorted order, if the first key at or after "mar" is "mat", no key
    // begins with "mar".
    const bool found = first.query->next() && first.query->value(0).toString().startsWith(text, Qt::CaseInsensitive);
    first.query->finish();
    if (!found) return -1;
    const std::optional<int> before = rowsBefore(*seek, text);
    if (!before) return kCannotSeek;
    const int row = *before;
    m_anchors.append({text, row});
    // The run begins before the place asked for, but a later row of it may still match, so findRow
    // goes through them from there.
    if (row < from) return kCannotSeek;
    if (!readUpTo(row)) return kCannotSeek;
    // The database and the rows read agree, or the rows are searched by reading after all.
    return cell(row, col).toString().startsWith(text, Qt::CaseInsensitive) ? row : kCannotSeek;
}

std::optional<qint64> RowSet::count(const QString& sql, const QVariantList& binds) const
{
    db::Kept k = db::execKept(m_db, sql, binds);
    if (!k || !k.query->next()) return std::nullopt;
    const qint64 n = k.query->value(0).toLongLong();
    // finish ends the read, so the kept statement does not go on holding the database.
    k.query->finish();
    return n;
}

QString RowSet::key(const QString& sql, const QVariantList& binds) const
{
    db::Kept k = db::execKept(m_db, sql, binds);
    if (!k) return QString();
    const QString text = k.query->next() ? k.query->value(0).toString() : QString();
    k.query->finish();
    return text;
}

// Gives the number of rows ordered before the text, which is also the 0-based row where its run
// would start.
std::optional<int> RowSet::rowsBefore(const RowSeek& seek, const QString& text)
{
    // From the nearest text whose row is known (the last keys typed), only the rows
    // between are counted.
    const Anchor* below = nullptr;
    const Anchor* above = nullptr;
    for (const Anchor& a : std::as_const(m_anchors)) {
        if (QString::compare(a.text, text, Qt::CaseInsensitive) <= 0) {
            if (!below || QString::compare(a.text, below->text, Qt::CaseInsensitive) > 0) below = &a;
        } else if (!above || QString::compare(a.text, above->text, Qt::CaseInsensitive) < 0) {
            above = &a;
        }
    }
    std::optional<qint64> n;
    if (below) {
        // With "ba" known at row 120 and 5 rows from "ba" up to "bar", "bar" starts at row 125.
        n = count(seek.rowsBetweenSql, m_binds + QVariantList{below->text, text});
        return n ? std::optional<int>(below->row + int(*n)) : std::nullopt;
    }
    if (above) {
        // The same count taken downwards: "mar" at row 300 with 12 rows from "ma" up to it puts
        // "ma" at row 288.
        n = count(seek.rowsBetweenSql, m_binds + QVariantList{text, above->text});
        return n ? std::optional<int>(above->row - int(*n)) : std::nullopt;
    }
    // Otherwise counted from whichever end of the list the text's first letter lies nearer.
    if (m_firstKey.isNull()) {
        // The added space leaves a first character to compare even when no key came back, and
        // makes the string non-null, so the keys are asked for once per opening.
        m_firstKey = key(seek.firstKeySql, m_binds + QVariantList{QString()}).toLower() + u' ';
        m_lastKey = key(seek.lastKeySql, m_binds).toLower() + u' ';
    }
    const int t = text.at(0).toLower().unicode();
    // If the keys run from "a" to "z", "s" is 7 from the end and 18 from the start, so the rows
    // from "s" on are counted and taken from the total: 1000 rows less 240 gives row 760. Rows
    // with a null key are in the total but not in the count, so they rightly stand before the
    // text.
    if (std::abs(m_lastKey.at(0).unicode() - t) < std::abs(t - m_firstKey.at(0).unicode())) {
        if (!m_allRows) m_allRows = count(seek.allRowsSql, m_binds);
        n = count(seek.rowsFromSql, m_binds + QVariantList{text});
        if (!m_allRows || !n) return std::nullopt;
        return int(*m_allRows - *n);
    }
    n = count(seek.rowsBeforeSql, m_binds + m_binds + QVariantList{text});
    return n ? std::optional<int>(int(*n)) : std::nullopt;
}

// Makes the row available by reading on or by jumping. With 200 rows held and batches of 50, row
// 350 is read up to, while row 1000 is jumped to: rows 200 to 999 become empty entries and 1000 to
// 1049 are filled. m_tailAt stays at 200, which tells fetchBatch to restart the statement.
bool RowSet::readUpTo(int row)
{
    // Close to the rows read, reading on costs less than a jump.
    if (row < m_rows.size() + 4 * batchSize() || m_allFetched) return ensureFetched(row);
    QVector<QVector<QVariant>> rows = readRows(row, batchSize());
    if (rows.isEmpty()) return false;
    // The rows between those read and the jump's stay unread until a view shows them.
    const int first = int(m_rows.size());
    const int count = int(rows.size());
    // The range announced covers the skipped rows too, since the resize adds them all at once.
    beginInsertRows(QModelIndex(), first, row + count - 1);
    m_rows.resize(row + count);
    for (int i = 0; i < count; ++i) m_rows[row + i] = std::move(rows[i]);
    endInsertRows();
    // A short stretch reached the end of the set, so no reading on is needed; the gaps are filled
    // by readAround.
    if (count < batchSize()) {
        m_allFetched = true;
        m_query.finish();
    }
    return true;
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
    // The backslash is doubled first, or those added for % and _ would be doubled as well. "5%_a"
    // becomes "5\%\_a", and then the closing % is added.
    pattern.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('%'), QLatin1String("\\%"))
        .replace(QLatin1Char('_'), QLatin1String("\\_"));
    pattern += QLatin1Char('%');
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // A failed prepare or exec answers true, because only a definite no may end the search.
    if (!q.prepare(QStringLiteral("SELECT 1 FROM (%1) WHERE %2 LIKE ? ESCAPE '\\' LIMIT 1").arg(sql, db::quoteName(field))))
        return true;
    for (const QVariant& b : binds) q.addBindValue(b);
    q.addBindValue(pattern);
    if (!q.exec()) return true;
    return q.next();
}

}  // namespace

// Finds the first row at or after from whose cell begins with the text, or equals it when prefix
// is false, without regard to case. Only a prefix search tries the seek; otherwise rows are
// compared in turn, reading on until one matches or the set ends.
int RowSet::findRow(int col, const QString& text, bool prefix, int from)
{
    if (col < 0 || col >= m_fields.size()) return -1;
    if (prefix) {
        const int found = seekRow(col, text, from);
        if (found != kCannotSeek) return found;
    }
    bool asked = false;
    for (int r = std::max(0, from);; ++r) {
        // Before reading on, one question to the database: when no row at all begins with
        // the text, the search ends here instead of reading the whole table.
        if (prefix && !asked && r >= m_rows.size() && !m_allFetched && m_open) {
            asked = true;
            // The first row's cell serves as the sample of the column's type, so at least one row
            // must be held.
            if (!m_rows.isEmpty() && !rowsMayBeginWith(m_db, m_sql, m_binds, m_fields[col], cell(0, col), text))
                return -1;
        }
        if (!ensureFetched(r)) return -1;
        const QString s = cell(r, col).toString();
        if (prefix ? s.startsWith(text, Qt::CaseInsensitive) : s.compare(text, Qt::CaseInsensitive) == 0) return r;
    }
}

// ---- current row ----

void RowSet::setPos(int pos)
{
    // The position is set before the signal, so a receiver sees the new row. The signal goes out
    // even when the position has not changed.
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

// Goes back to a row number held from before, for instance across a Requery. If 9 rows are left
// and row 9 is asked for, it beeps and settles on row 8, the last; an empty set gives -1.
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
    // An empty set counts as before the start whatever m_pos holds. Otherwise positions are
    // counted from 1, so row 0 gives 1.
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
    // The last row is known only once the whole set has been read.
    fetchAll();
    if (m_rows.isEmpty()) return true;
    setPos(int(m_rows.size()) - 1);
    return true;
}

// Steps on, reading further when needed. At the last row it beeps and stays there; an empty set
// returns true without a beep. The result is false only for a closed set, so it does not tell
// whether the row changed.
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
            // From the position past the end, which FindName leaves after a miss, this lands on
            // the last row.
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
    // Without a Code column, the last column is searched.
    if (col < 0) col = int(m_fields.size()) - 1;
    const int r = findRow(col, code, false, 0);
    // A miss puts the position past the last row and still returns true, so on a set with rows the
    // caller learns of it from AbsolutePosition, which gives kPosEOF.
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
