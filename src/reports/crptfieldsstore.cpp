#include "reports/crptfieldsstore.h"

#include "core/busywait.h"
#include "core/db.h"
#include "core/sqlitestatement.h"
#include "core/text.h"

#include <QHash>
#include <QSet>
#include <QStringEncoder>
#include <cstring>
#include <algorithm>
#include <numeric>
#include <vector>

namespace reports {

namespace {

const QString kTable = QStringLiteral("crptFields");

// The user code as the partition compares it: a number.
QVariant userKey(const QString& userCode) { return Val(userCode); }

// A statement's failure; the caller names the procedure its box shows.
Failure failed(const QSqlError& e) { return sqlFailure(e, QString()); }

// The store's own refusal, numbered as a refused command.
Failure refused(const QString& text)
{
    return failed(QSqlError(QString(), text, QSqlError::StatementError, QString::number(db::kErrCommand)));
}

}  // namespace

namespace {

Failure replaceCrptFieldsOnce(const QSqlDatabase& db, int reportType, const QString& userCode,
                              const QVector<CrptRow>& rows)
{
    QSet<QString> known;
    for (const QString& c : db::columnNames(db, kTable)) known.insert(c.toLower());
    for (const CrptRow& row : rows)
        for (auto it = row.constBegin(); it != row.constEnd(); ++it)
            if (!known.contains(it.key().toLower()) || it.key().compare("ReportType", Qt::CaseInsensitive) == 0 ||
                it.key().compare("UserCode", Qt::CaseInsensitive) == 0)
                return refused(QStringLiteral("crptFields has no column %1 to write").arg(it.key()));

    db::Transaction guard(db);
    if (!guard.isActive()) return failed(guard.lastError());
    db::Result del = db::exec(db, QStringLiteral("DELETE FROM crptFields WHERE ReportType = ? AND UserCode = ?"),
                              {reportType, userKey(userCode)});
    if (!del) return failed(del.error);

    // Rows of one writer share their columns; one prepared statement per set of columns.
    QStringList preparedFor;
    QSqlQuery insert(db);
    for (const CrptRow& row : rows) {
        QStringList names = row.keys();
        names.sort(Qt::CaseInsensitive);
        if (names != preparedFor) {
            QStringList quoted{QStringLiteral("ReportType"), QStringLiteral("UserCode")};
            for (const QString& n : names) quoted << db::quoteName(n);
            const QString sql = QStringLiteral("INSERT INTO crptFields (%1) VALUES (%2)")
                                    .arg(quoted.join(", "), QStringList(quoted.size(), QStringLiteral("?")).join(", "));
            if (!insert.prepare(sql)) return failed(insert.lastError());
            preparedFor = names;
        }
        insert.addBindValue(reportType);
        insert.addBindValue(userKey(userCode));
        for (const QString& n : names) insert.addBindValue(row.value(n));
        if (!insert.exec()) return failed(insert.lastError());
    }
    if (!guard.commit()) return failed(guard.lastError());
    return {};
}

}  // namespace

Failure replaceCrptFields(const QSqlDatabase& db, int reportType, const QString& userCode,
                          const QVector<CrptRow>& rows)
{
    return rerunWhileBusy([&] { return replaceCrptFieldsOnce(db, reportType, userCode, rows); });
}

Fetched<ReportTable> readCrptFields(const QSqlDatabase& db, int reportType, const QString& userCode)
{
    return readCrptFields(db, reportType, userCode, {});
}

namespace {

// A row's value under one key: rank first, then text. The partition is read through its
// index and put in order here, on small keys, instead of letting the database sort
// whole rows.
struct SortValue {
    double rank = 0;
    QString text;
    bool operator<(const SortValue& o) const { return rank != o.rank ? rank < o.rank : text < o.text; }
    bool operator==(const SortValue& o) const { return rank == o.rank && text == o.text; }
};

// "DD/MM/YYYY".
bool isDayMonthYear(const QString& t)
{
    if (t.size() != 10 || t[2] != u'/' || t[5] != u'/') return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!t[i].isDigit()) return false;
    return true;
}

SortValue sortValue(const QVariant& v, CrptSortKey::Kind kind)
{
    const QString text = v.toString();
    switch (kind) {
    case CrptSortKey::Kind::Text: return {0, text.toCaseFolded()};
    case CrptSortKey::Kind::Number: return {Val(text), {}};
    case CrptSortKey::Kind::NumberOrText: return {Val(text), text.toCaseFolded()};
    case CrptSortKey::Kind::DateOrText:
        // Texts that are no date come first, as text; dates after them, by date.
        if (!isDayMonthYear(text)) return {0, text.toCaseFolded()};
        return {1, text.mid(6, 4) + text.mid(3, 2) + text.mid(0, 2)};
    }
    return {0, text};
}

Failure putInOrder(ReportTable* rows, const CrptOrder& order)
{
    const int n = rows->rowCount();
    const int keys = int(order.size());
    QVector<int> columns;
    for (const CrptSortKey& key : order) {
        const int c = rows->column(QString::fromLatin1(key.column));
        if (c < 0)
            return plainFailure(QStringLiteral("crptFields cannot be ordered by %1").arg(QString::fromLatin1(key.column)));
        columns << c;
    }
    std::vector<SortValue> values(size_t(n) * size_t(keys));
    for (int r = 0; r < n; ++r)
        for (int k = 0; k < keys; ++k) values[size_t(r) * keys + k] = sortValue(rows->value(r, columns[k]), order[k].kind);
    QVector<int> sequence(n);
    std::iota(sequence.begin(), sequence.end(), 0);
    // Rows the keys leave equal keep the order they were written in.
    std::stable_sort(sequence.begin(), sequence.end(), [&](int a, int b) {
        for (int k = 0; k < keys; ++k) {
            const SortValue& x = values[size_t(a) * keys + k];
            const SortValue& y = values[size_t(b) * keys + k];
            if (x == y) continue;
            return x < y;
        }
        return false;
    });
    rows->reorder(sequence);
    return {};
}

}  // namespace

Fetched<ReportTable> readCrptFields(const QSqlDatabase& db, int reportType, const QString& userCode,
                                    const CrptOrder& order, const QStringList& columns)
{
    QString selected = QStringLiteral("*");
    if (!columns.isEmpty()) {
        QStringList wanted = columns;
        for (const CrptSortKey& key : order) wanted << QString::fromLatin1(key.column);
        QStringList quoted;
        QSet<QString> seen;
        const QStringList known = db::columnNames(db, kTable);
        for (const QString& c : wanted) {
            if (seen.contains(c.toLower())) continue;
            seen.insert(c.toLower());
            if (!known.contains(c, Qt::CaseInsensitive))
                return fetchFailed<ReportTable>(
                    plainFailure(QStringLiteral("crptFields has no column %1 to read").arg(c)));
            quoted << db::quoteName(c);
        }
        selected = quoted.join(QStringLiteral(", "));
    }
    Fetched<ReportTable> rows =
        ReportTable::fromSql(db,
                             QStringLiteral("SELECT %1 FROM crptFields WHERE ReportType = ? AND UserCode = ? "
                                            "ORDER BY rowid")
                                 .arg(selected),
                             {reportType, userKey(userCode)});
    if (!rows.ok() || order.isEmpty()) return rows;
    if (Failure f = putInOrder(&rows.value(), order)) return fetchFailed<ReportTable>(f);
    return rows;
}

QStringList crptFieldsColumns()
{
    QStringList out{QStringLiteral("ReportType"), QStringLiteral("UserCode"), QStringLiteral("Code"),
                    QStringLiteral("Group"), QStringLiteral("SubGroup")};
    for (int k = 1; k <= 40; ++k) out << QStringLiteral("Col%1").arg(k);
    return out;
}

// ---- The bulk writer --------------------------------------------------------------------

namespace {

// Rows per INSERT: large enough that a statement's own cost is spread thin, small
// enough to stay far below SQLite's limit of bound values for any set of columns.
constexpr int kRowsPerInsert = 32;

// Pages a writer's transaction may keep in memory before SQLite writes changed pages
// out early: a partition is deleted and written in one transaction, and pages pushed
// out to the log mid-way are changed again and written a second time. 16,384 pages of
// 4 KiB bound the memory of the largest run to 64 MiB.
constexpr int kSpillAfterPages = 16384;

// The partition's two keys are the first two values of every row, bound once.
QString insertSql(const QStringList& columns, const QStringList& emptyText, int rows)
{
    QStringList names{QStringLiteral("ReportType"), QStringLiteral("UserCode")};
    for (const QString& c : columns + emptyText) names << db::quoteName(c);
    QStringList tuples;
    int at = 3;
    for (int r = 0; r < rows; ++r) {
        QStringList values{QStringLiteral("?1"), QStringLiteral("?2")};
        for (qsizetype c = 0; c < columns.size(); ++c) values << u'?' + QString::number(at++);
        values += QStringList(emptyText.size(), QStringLiteral("''"));
        tuples << u'(' + values.join(QStringLiteral(", ")) + u')';
    }
    return QStringLiteral("INSERT INTO crptFields (%1) VALUES %2")
        .arg(names.join(QStringLiteral(", ")), tuples.join(QStringLiteral(", ")));
}

}  // namespace

struct CrptPartitionWriter::State {
    QSqlDatabase db;
    int reportType = 0;
    double user = 0;
    QStringList columns;
    QStringList emptyText;
    bool checked = false;
    db::SqliteStatement chunk;  // kRowsPerInsert rows
    db::SqliteStatement single; // the last few rows, one at a time

    // The rows held back, value after value; texts and bytes are kept as UTF-8 in
    // `bytes`, where their places stay valid however the buffer grows.
    struct Cell {
        db::BoundAs kind;
        double real;
        qint64 integer;
        qsizetype at;
        qsizetype size;
    };
    std::vector<Cell> cells;
    QByteArray bytes;
    qsizetype rowStart = 0;  // the first cell of the row being added
    int rows = 0;
    int spillBefore = -1;  // the connection's setting, given back when the writer goes

    void addBytes(db::BoundAs kind, const char* data, qsizetype size)
    {
        const qsizetype at = extend(size);
        if (size > 0) std::memcpy(bytes.data() + at, data, size_t(size));
        cells.push_back({kind, 0, 0, at, size});
    }
    // `size` more bytes at the end, the buffer growing by doubling; where they start.
    qsizetype extend(qsizetype size)
    {
        const qsizetype at = bytes.size();
        if (at + size > bytes.capacity()) bytes.reserve(std::max(bytes.capacity() * 2, at + size + 4096));
        bytes.resize(at + size);
        return at;
    }
};

CrptPartitionWriter::CrptPartitionWriter(const QSqlDatabase& db, int reportType, const QString& userCode,
                                         const QStringList& columns, const QStringList& emptyTextColumns)
    : m_st(std::make_unique<State>())
{
    m_st->db = db;
    m_st->reportType = reportType;
    m_st->user = userKey(userCode).toDouble();
    m_st->columns = columns;
    m_st->emptyText = emptyTextColumns;
}

CrptPartitionWriter::~CrptPartitionWriter()
{
    if (m_st->spillBefore >= 0)
        db::exec(m_st->db, QStringLiteral("PRAGMA cache_spill=%1").arg(m_st->spillBefore));
}

Failure CrptPartitionWriter::prepared()
{
    if (m_st->checked) return {};
    QSet<QString> known;
    for (const QString& c : db::columnNames(m_st->db, kTable)) known.insert(c.toLower());
    for (const QString& c : m_st->columns + m_st->emptyText)
        if (!known.contains(c.toLower()) || c.compare("ReportType", Qt::CaseInsensitive) == 0 ||
            c.compare("UserCode", Qt::CaseInsensitive) == 0)
            return refused(QStringLiteral("crptFields has no column %1 to write").arg(c));
    for (auto [statement, rows] : {std::pair{&m_st->chunk, kRowsPerInsert}, std::pair{&m_st->single, 1}}) {
        if (!statement->prepare(m_st->db, insertSql(m_st->columns, m_st->emptyText, rows)) ||
            !statement->bindInteger(0, m_st->reportType) || !statement->bindReal(1, m_st->user))
            return failed(statement->error());
    }
    m_st->checked = true;
    db::SqliteStatement spill;
    if (spill.prepare(m_st->db, QStringLiteral("PRAGMA cache_spill")) && spill.run({}) && spill.hasRow()) {
        const int before = spill.value(0).toInt();
        spill.finish();
        if (before > 0 && before < kSpillAfterPages &&
            db::exec(m_st->db, QStringLiteral("PRAGMA cache_spill=%1").arg(kSpillAfterPages)))
            m_st->spillBefore = before;
    }
    return {};
}

Failure CrptPartitionWriter::clear()
{
    if (Failure f = prepared()) return f;
    // The held rows belong to the partition being emptied.
    m_st->cells.clear();
    m_st->bytes.clear();
    m_st->rowStart = 0;
    m_st->rows = 0;
    db::SqliteStatement del;
    if (!del.prepare(m_st->db, QStringLiteral("DELETE FROM crptFields WHERE ReportType = ? AND UserCode = ?")) ||
        !del.bindInteger(0, m_st->reportType) || !del.bindReal(1, m_st->user) || !del.step())
        return failed(del.error());
    return {};
}

void CrptPartitionWriter::addText(const QString& text)
{
    if (text.isNull()) return addNull();
    State& st = *m_st;
    const qsizetype at = st.extend(text.size() * 3);
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    char* const begin = st.bytes.data() + at;
    const char* end = encoder.appendToBuffer(begin, text);
    st.bytes.resize(at + (end - begin));
    st.cells.push_back({db::BoundAs::Text, 0, 0, at, end - begin});
}

void CrptPartitionWriter::addReal(double value) { m_st->cells.push_back({db::BoundAs::Real, value, 0, 0, 0}); }

void CrptPartitionWriter::addNull() { m_st->cells.push_back({db::BoundAs::Null, 0, 0, 0, 0}); }

void CrptPartitionWriter::addValue(const QVariant& value)
{
    switch (db::boundAs(value)) {
    case db::BoundAs::Null: return addNull();
    case db::BoundAs::Integer: return m_st->cells.push_back({db::BoundAs::Integer, 0, value.toLongLong(), 0, 0});
    case db::BoundAs::Real: return addReal(value.toDouble());
    case db::BoundAs::Text: return addText(*static_cast<const QString*>(value.constData()));
    case db::BoundAs::Bytes: {
        const auto* b = static_cast<const QByteArray*>(value.constData());
        return m_st->addBytes(db::BoundAs::Bytes, b->constData(), b->size());
    }
    case db::BoundAs::OtherText: return addText(value.toString());
    }
}

Failure CrptPartitionWriter::endRow()
{
    State& st = *m_st;
    const qsizetype values = qsizetype(st.cells.size()) - st.rowStart;
    if (values != st.columns.size()) {
        st.cells.resize(size_t(st.rowStart));
        return refused(
            QStringLiteral("a crptFields row of %1 values for %2 columns").arg(values).arg(st.columns.size()));
    }
    st.rowStart = qsizetype(st.cells.size());
    ++st.rows;
    return st.rows < kRowsPerInsert ? Failure() : write(st.rows);
}

Failure CrptPartitionWriter::append(const QVariantList& values)
{
    for (const QVariant& v : values) addValue(v);
    return endRow();
}

Failure CrptPartitionWriter::flush() { return m_st->rows == 0 ? Failure() : write(m_st->rows); }

Failure CrptPartitionWriter::write(int rows)
{
    State& st = *m_st;
    const auto done = [&st](Failure f) {
        st.cells.clear();
        st.bytes.resize(0);
        st.rowStart = 0;
        st.rows = 0;
        return f;
    };
    if (Failure f = prepared()) return done(f);
    const int perRow = int(st.columns.size());
    const bool whole = rows == kRowsPerInsert;
    db::SqliteStatement& insert = whole ? st.chunk : st.single;
    qsizetype cell = 0;
    for (int written = 0; written < rows; written += whole ? rows : 1) {
        for (int i = 0; i < (whole ? rows : 1) * perRow; ++i, ++cell) {
            const State::Cell& c = st.cells[size_t(cell)];
            const int at = 2 + i;
            bool ok = true;
            switch (c.kind) {
            case db::BoundAs::Null: ok = insert.bindNull(at); break;
            case db::BoundAs::Integer: ok = insert.bindInteger(at, c.integer); break;
            case db::BoundAs::Real: ok = insert.bindReal(at, c.real); break;
            case db::BoundAs::Bytes: ok = insert.bindBytes(at, st.bytes.constData() + c.at, c.size); break;
            case db::BoundAs::Text:
            case db::BoundAs::OtherText: ok = insert.bindUtf8(at, st.bytes.constData() + c.at, c.size); break;
            }
            if (!ok) return done(failed(insert.error()));
        }
        if (!insert.step()) return done(failed(insert.error()));
    }
    return done({});
}

// ---- Large partitions ------------------------------------------------------------------

namespace {

// Column names of a caller, checked against the table's before they reach SQL.
Failure knownColumns(const QSqlDatabase& db, const QStringList& names)
{
    QSet<QString> known;
    for (const QString& c : db::columnNames(db, kTable)) known.insert(c.toLower());
    for (const QString& n : names)
        if (!known.contains(n.toLower())) return refused(QStringLiteral("crptFields has no column %1").arg(n));
    return {};
}


}  // namespace

// While a large partition is replaced, the connection's page cache holds the whole of
// it: at SQLite's small default the rows written push out the pages of the records
// being read, which are then read again from the file, and written pages spill into the
// log before the commit writes them again.
class RoomyPageCache {
public:
    explicit RoomyPageCache(const QSqlDatabase& db) : m_db(db)
    {
        bool ok = false;
        const QVariant was = db::scalar(db, QStringLiteral("PRAGMA cache_size"), {}, &ok);
        if (!ok || !was.isValid()) return;
        m_was = was.toLongLong();
        // Positive sizes count pages, negative ones KiB.
        const qint64 kib = m_was < 0 ? -m_was : m_was * 4;
        if (kib >= kKib) return;
        m_raised = bool(db::exec(db, QStringLiteral("PRAGMA cache_size = -%1").arg(kKib)));
    }
    ~RoomyPageCache()
    {
        if (m_raised) db::exec(m_db, QStringLiteral("PRAGMA cache_size = %1").arg(m_was));
    }
    RoomyPageCache(const RoomyPageCache&) = delete;
    RoomyPageCache& operator=(const RoomyPageCache&) = delete;

private:
    static constexpr qint64 kKib = 64 * 1024;
    QSqlDatabase m_db;
    qint64 m_was = 0;
    bool m_raised = false;
};

struct CrptPartitionReplacement::State {
    std::unique_ptr<RoomyPageCache> cache;  // outlives the transaction
    std::unique_ptr<db::Transaction> tx;
    std::unique_ptr<CrptPartitionWriter> rows;  // rows bound value by value, in bulk
};

CrptPartitionReplacement::CrptPartitionReplacement(const QSqlDatabase& db, int reportType, const QString& userCode,
                                                   const QStringList& columns, const QStringList& emptyTextColumns)
    : m_db(db), m_type(reportType), m_user(userKey(userCode)), m_userCode(userCode), m_columns(columns),
      m_empty(emptyTextColumns),
      m_st(std::make_unique<State>())
{
}

CrptPartitionReplacement::~CrptPartitionReplacement() = default;

Failure CrptPartitionReplacement::begin()
{
    if (Failure f = knownColumns(m_db, m_columns + m_empty)) return f;
    rerunWhileBusy([&] {
        m_st->tx = std::make_unique<db::Transaction>(m_db);
        return m_st->tx->isActive();
    });
    if (!m_st->tx->isActive()) return failed(m_st->tx->lastError());
    m_st->rows = std::make_unique<CrptPartitionWriter>(m_db, m_type.toInt(), m_userCode, m_columns, m_empty);
    if (Failure f = m_st->rows->clear()) return f;
    // After the writer has read the connection's spill setting, so that it gives back the
    // connection's own and not one the larger cache implies.
    m_st->cache = std::make_unique<RoomyPageCache>(m_db);
    m_rows = 0;
    return {};
}

Failure CrptPartitionReplacement::append(const QVariantList& values)
{
    if (!m_st->tx) return refused(QStringLiteral("the partition's replacement has not begun"));
    if (Failure f = m_st->rows->append(values)) return f;
    ++m_rows;
    return {};
}

Failure CrptPartitionReplacement::commit()
{
    if (!m_st->tx) return refused(QStringLiteral("the partition's replacement has not begun"));
    if (Failure f = m_st->rows->flush()) return f;
    if (!m_st->tx->commit()) return failed(m_st->tx->lastError());
    m_st->rows.reset();
    m_st->tx.reset();
    m_st->cache.reset();
    return {};
}

Failure keyCrptFieldsByGroup(const QSqlDatabase& db, int reportType, const QString& userCode)
{
    db::Result r = db::exec(db,
                            QStringLiteral("UPDATE crptFields SET Col30 = \"Group\", \"Group\" = '', SubGroup = '' "
                                           "WHERE ReportType = ? AND UserCode = ?"),
                            {reportType, userKey(userCode)});
    return r ? Failure() : failed(r.error);
}

}  // namespace reports
