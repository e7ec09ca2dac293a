/*
 * Runs a report definition by walking its source documents with one SELECT, having the
 * definition's mapper turn each row into an OutRow and storing the result under the report number
 * and user code. runReport gets the statement from walkSql, hands the mapper a SourceRow over the
 * current row and a Lookups for names, units and stock, and passes the mapped row through
 * outValues to the partition writer. Lookups remembers what it has read and keeps its first
 * failure, which runReport checks after each mapped row. Clearing the old rows and writing the new
 * ones share one transaction.
 */
#include "accounts/reportbuilders.h"

#include "core/db.h"
#include "core/sqlitestatement.h"
#include "core/text.h"
#include "reports/crptfieldsstore.h"
#include "reports/documentrange.h"
#include "stock/stockposting.h"

#include <QHash>

namespace reportbuilders {

namespace {

// The values index kNameSql, Cache::names and Cache::known, so a new table goes in ahead of
// NameTableCount with its SELECT at the same place in kNameSql.
enum NameTable { Brand, Category, Measurement, Party, NameTableCount };

const char* const kNameSql[NameTableCount] = {
    "SELECT Name FROM MBrand WHERE Code = ? LIMIT 1",
    "SELECT Name FROM MCategory WHERE Code = ? LIMIT 1",
    "SELECT Name FROM MMeasurement WHERE Code = ? LIMIT 1",
    "SELECT Name FROM MParty WHERE Code = ? LIMIT 1",
};

// A code as the masters compare it: a number. Blank (null, or text without a number)
// reads as no code.
std::optional<double> numericKey(const QVariant& code)
{
    if (code.isNull()) return std::nullopt;
    if (code.typeId() == QMetaType::QString) {
        const QString t = code.toString().trimmed();
        if (t.isEmpty()) return std::nullopt;
        return Val(t);
    }
    return code.toDouble();
}

QVariant bindable(double key)
{
    const qint64 whole = qint64(key);
    return double(whole) == key ? QVariant(whole) : QVariant(key);
}

// The fixed columns of a stored row. outValues supplies values by position, not by name, so the
// two have to change together.
const QStringList kOutColumns = {
    QStringLiteral("Group"), QStringLiteral("SubGroup"), QStringLiteral("Col1"), QStringLiteral("Col2"),
    QStringLiteral("Col3"),  QStringLiteral("Col4"),     QStringLiteral("Col5"), QStringLiteral("Col6"),
    QStringLiteral("Col7"),  QStringLiteral("Col8"),     QStringLiteral("Col9"), QStringLiteral("Col10"),
    QStringLiteral("Col11"),
};

// Lines the values up with kOutColumns followed by the definition's extra columns. An absent col11
// becomes null. The extras are fitted to the column count: with three extra columns and two values
// in row.extra the third is null, and values beyond the count are left out.
QVariantList outValues(const OutRow& row, qsizetype extraColumns)
{
    QVariantList v;
    v.reserve(kOutColumns.size() + extraColumns);
    v << row.group << row.subGroup;
    for (const QString& c : row.col) v << c;
    v << (row.col11 ? QVariant(*row.col11) : QVariant());
    for (qsizetype i = 0; i < extraColumns; ++i) v << (i < row.extra.size() ? row.extra.at(i) : QVariant());
    return v;
}

// The document condition on one alias, with its values.
QString documentCondition(const QString& alias, const Selection& selection, QVariantList* binds)
{
    // Needs selection.dates to be set; runReport refuses a dated source without dates before it
    // asks for the SQL.
    const DateRange& r = *selection.dates;
    return reports::documentCondition(alias, r.from, r.to, selection.period, binds);
}

// Builds the SELECT that drives a run, with the header table as h and the line table, if there is
// one, as l.
QString walkSql(const Source& s, const Selection& selection, QVariantList* binds)
{
    QStringList columns;
    // Header columns come before line columns, because SourceRow::l finds a line value by skipping
    // the header ones.
    for (const QString& c : s.headerColumns) columns << c;
    for (const QString& c : s.lineColumns) columns << c;
    QString sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                  db::quoteName(s.headerTable) + QStringLiteral(" h");
    const bool lines = !s.lineTable.isEmpty();
    // An inner join, so a document without a matching line gives no row and one with three lines
    // gives three.
    if (lines) sql += QStringLiteral(" JOIN ") + db::quoteName(s.lineTable) + QStringLiteral(" l ON ") + s.lineLink;
    QStringList where;
    if (!s.headerFilter.isEmpty()) where << s.headerFilter;
    if (lines && !s.lineFilter.isEmpty()) where << s.lineFilter;
    // Only this condition adds to binds. The two filters go in as plain SQL text, so a placeholder
    // in one of them would have no value.
    if (s.datesOn != Source::DatesOn::None)
        where << documentCondition(s.datesOn == Source::DatesOn::Line ? QStringLiteral("l") : QStringLiteral("h"),
                                   selection, binds);
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    QStringList order;
    if (!s.headerOrder.isEmpty()) order << s.headerOrder;
    // The rowid settles ties in the definition's own order, so documents with equal sort values
    // keep a fixed sequence and their lines stay together.
    order << QStringLiteral("h.rowid");
    if (lines) {
        if (!s.lineOrder.isEmpty()) order << s.lineOrder;
        order << QStringLiteral("l.rowid");
    }
    return sql + QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
}

}  // namespace

// ---- look-ups

struct Lookups::Cache {
    QSqlDatabase db;
    QString period;
    // Each statement is prepared at its first use and run again for later codes.
    db::SqliteStatement names[NameTableCount];
    db::SqliteStatement item;
    // Keyed by the number, so the text "7" and the number 7 share one entry.
    QHash<double, QString> known[NameTableCount];
    struct Item {
        QString name;
        QVariant measurementCode;
    };
    QHash<double, Item> items;
    QHash<double, QString> qty;
};

Lookups::Lookups(const QSqlDatabase& db, const QString& period) : m_cache(std::make_unique<Cache>())
{
    m_cache->db = db;
    m_cache->period = period;
}

Lookups::~Lookups() = default;

// Answers from the cache, else runs the table's SELECT once for the key. A blank code gives an
// empty name without a query. Once failure is set, each further call returns at once, so the first
// error is the one reported.
QString Lookups::name(int table, const QVariant& code)
{
    const std::optional<double> key = numericKey(code);
    if (!key || failure) return QString();
    auto& known = m_cache->known[table];
    if (auto it = known.constFind(*key); it != known.constEnd()) return *it;
    db::SqliteStatement& q = m_cache->names[table];
    if (!q.isPrepared() && !q.prepare(m_cache->db, QString::fromLatin1(kNameSql[table]))) {
        failure = sqlFailure(q.error(), QStringLiteral("searchInConnection"));
        return QString();
    }
    if (!q.run({bindable(*key)})) {
        failure = sqlFailure(q.error(), QStringLiteral("searchInConnection"));
        return QString();
    }
    const QString found = q.hasRow() ? q.value(0).toString() : QString();
    q.finish();
    // A code with no row is remembered too, as an empty name, so it is not searched again.
    known.insert(*key, found);
    return found;
}

QString Lookups::brand(const QVariant& code) { return name(Brand, code); }
QString Lookups::category(const QVariant& code) { return name(Category, code); }
QString Lookups::measurement(const QVariant& code) { return name(Measurement, code); }
QString Lookups::party(const QVariant& code) { return name(Party, code); }

// Works as name() does, but keeps the measurement code from the same row so that unitOfItem needs
// no second query on the item.
QString Lookups::item(const QVariant& code)
{
    const std::optional<double> key = numericKey(code);
    if (!key || failure) return QString();
    if (auto it = m_cache->items.constFind(*key); it != m_cache->items.constEnd()) return it->name;
    db::SqliteStatement& q = m_cache->item;
    if ((!q.isPrepared() &&
         !q.prepare(m_cache->db, QStringLiteral("SELECT Name, MeasurementCode FROM MItemMaster WHERE Code = ? LIMIT 1"))) ||
        !q.run({bindable(*key)})) {
        failure = sqlFailure(q.error(), QStringLiteral("searchInConnection"));
        return QString();
    }
    Cache::Item found;
    if (q.hasRow()) found = {q.value(0).toString(), q.value(1)};
    q.finish();
    m_cache->items.insert(*key, found);
    return found.name;
}

QString Lookups::unitOfItem(const QVariant& itemCode)
{
    // Called for its effect: it puts the item in the cache that is read below.
    item(itemCode);
    const std::optional<double> key = numericKey(itemCode);
    if (!key || failure) return QString();
    // An unknown item has a null measurement code here, which measurement() turns into an empty
    // name.
    return measurement(m_cache->items.value(*key).measurementCode);
}

// Gives the stock as text, one calculation per item and run. A blank code or a failure gives "0",
// so a caller tells a failure from a real zero by the failure member.
QString Lookups::qtyInHand(const QVariant& itemCode)
{
    const std::optional<double> key = numericKey(itemCode);
    if (!key || failure) return QStringLiteral("0");
    if (auto it = m_cache->qty.constFind(*key); it != m_cache->qty.constEnd()) return *it;
    const Fetched<QString> q = stock::getQtyInHand(m_cache->db, m_cache->period, numberText(*key));
    if (!q.ok()) {
        failure = q.failure;
        return QStringLiteral("0");
    }
    m_cache->qty.insert(*key, q.value);
    return q.value;
}

// ---- rows

QVariant SourceRow::h(int column) const { return m_q.value(column); }
// Line columns are counted from zero after the header ones: with ten header columns, l(2) reads
// column 12 of the SELECT.
QVariant SourceRow::l(int column) const { return m_q.value(m_headerColumns + column); }

// Without free goods this is the total quantity alone; otherwise both parts are shown, so 10 sold
// with 2 free reads "10+2".
QString quantityText(double qty, double freeQty, double totalQty)
{
    if (freeQty == 0) return numberText(totalQty);
    return numberText(qty) + u'+' + numberText(freeQty);
}

QString dateColumn(const QVariant& storedDate)
{
    // A listing writes a date per row: the stored YYYY-MM-DD is turned round directly,
    // anything else goes through the program's date reading.
    const QString t = storedDate.toString();
    const auto digit = [&t](int i) { return t.at(i).isDigit(); };
    // The length test comes first, so that no position past the end is read. "2024-03-05 10:30"
    // passes and gives "05/03/2024"; "2024-02-30" has the right shape but is no real day, so it
    // goes on to parseDate.
    if (t.size() >= 10 && t.at(4) == u'-' && t.at(7) == u'-' && digit(0) && digit(1) && digit(2) && digit(3) &&
        digit(5) && digit(6) && digit(8) && digit(9) &&
        QDate(t.left(4).toInt(), t.mid(5, 2).toInt(), t.mid(8, 2).toInt()).isValid())
        return t.mid(8, 2) + u'/' + t.mid(5, 2) + u'/' + t.left(4);
    return dateText(parseDate(t.left(10)));
}

// ---- the runner

const ReportDefinition* findReport(int number)
{
    // The result points into the table from reportDefinitions(), so that table has to outlive the
    // caller's use of it.
    for (const ReportDefinition& s : reportDefinitions())
        if (s.number == number) return &s;
    return nullptr;
}

// The date range is added only when the source is filtered by date and a range was given;
// otherwise the title stands alone.
QString subHeading(const ReportDefinition& def, const Selection& selection)
{
    if (def.source.datesOn == Source::DatesOn::None || !selection.dates) return def.title;
    return QStringLiteral("%1 (%2 - %3)")
        .arg(def.title, dateText(selection.dates->from), dateText(selection.dates->to));
}

// Finds the definition by its number and runs it. An unknown number comes back as a failed result
// that still carries the number asked for.
RunResult runReport(const QSqlDatabase& db, int reportNo, const Selection& selection)
{
    if (const ReportDefinition* def = findReport(reportNo)) return runReport(db, *def, selection);
    RunResult r;
    r.reportNo = reportNo;
    r.failure = numberedFailure(db::kErrCommand, QStringLiteral("No report of number %1").arg(reportNo),
                                QStringLiteral("runReport"));
    return r;
}

// Replaces the stored rows of this report and user with a fresh run. An error at any step returns
// before the commit, with the failure filled in and ok not set.
RunResult runReport(const QSqlDatabase& db, const ReportDefinition& def, const Selection& selection)
{
    RunResult result;
    result.reportNo = def.number;
    result.target = def.target;
    result.subHeading = subHeading(def, selection);
    const auto fail = [&](Failure f) {
        result.failure = std::move(f);
        return result;
    };
    const auto failSql = [&](const QSqlError& e) { return fail(sqlFailure(e, def.builder)); };
    if (def.source.datesOn != Source::DatesOn::None && !selection.dates)
        return fail(numberedFailure(db::kErrCommand, QStringLiteral("The report needs a date range"), def.builder));

    // Declared ahead of the writer, the walk and the look-ups, so it is destroyed after them.
    db::Transaction tx(db);
    if (!tx.isActive()) return failSql(tx.lastError());
    reports::CrptPartitionWriter writer(db, def.number, selection.userCode, kOutColumns + def.extraColumns);
    QSqlError error;
    if (!writer.clear(&error)) return failSql(error);

    QVariantList binds;
    const QString sql = walkSql(def.source, selection, &binds);
    db::SqliteStatement walk;
    if (!walk.prepare(db, sql) || !walk.run(binds)) return failSql(walk.error());
    Lookups lookups(db, selection.period);
    // One object serves the whole walk, reading whichever row the statement stands on.
    const SourceRow row(walk, int(def.source.headerColumns.size()));
    for (bool more = walk.hasRow(); more; more = walk.next()) {
        const OutRow out = def.mapper(row, lookups);
        // The mapper has no way to return an error, so a failed look-up shows only here. Checking
        // before the append keeps a row with blanks in place of names from being stored.
        if (lookups.failure) {
            walk.finish();
            return fail(lookups.failure);
        }
        if (!writer.append(outValues(out, def.extraColumns.size()), &error)) {
            walk.finish();
            return failSql(error);
        }
        ++result.rows;
    }
    // The loop ends in the same way at the last row and on a read error, so the error has to be
    // asked for before the commit.
    if (walk.error().isValid()) return failSql(walk.error());
    walk.finish();
    if (!tx.commit()) return failSql(tx.lastError());
    result.ok = true;
    return result;
}

}  // namespace reportbuilders
