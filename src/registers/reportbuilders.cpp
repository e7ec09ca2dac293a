/*
 * Runs a report definition: it builds one SELECT from the definition's Source, walks the rows, has
 * the mapper turn each into an OutRow and writes that to the user's partition of the report.
 * Clearing, walking and writing share one transaction, and a busy database causes the whole
 * attempt to be run again. Mappers reach master names and stock quantities through a Lookups made
 * afresh for the attempt, which caches by numeric code and keeps the first failure. The runner has
 * to test that failure after each mapped row, since a failed look-up still returns an ordinary
 * text.
 */
#include "registers/reportbuilders.h"

#include "core/busywait.h"
#include "core/db.h"
#include "core/sqlitestatement.h"
#include "core/text.h"
#include "reports/crptfieldsstore.h"
#include "reports/documentrange.h"
#include "stock/stockposting.h"

#include <QHash>

namespace reportbuilders {

namespace {

// The masters a look-up reads, each by its unique Code: the name and, for an item, its
// MeasurementCode.
enum NameTable { Brand, Category, Measurement, Party, Item, NameTableCount };

// The columns follow a fixed order that fetch and readWhole read by position: the name first, then
// MeasurementCode, then the VAT rate. Only the item master fills the last two.
struct Master {
    const char* table;
    const char* columns;
};
// Indexed by NameTable, so the rows must stand in the order of that enum.
const Master kMasters[NameTableCount] = {
    {"MBrand", "Name"}, {"MCategory", "Name"}, {"MMeasurement", "Name"}, {"MParty", "Name"},
    {"MItemMaster", "Name, MeasurementCode, VAT"},
};

// A master is read whole, in one pass, once the codes looked up one by one reach this
// share of its rows: a report over a year names most items, one over a day a few.
constexpr double kWholeReadShare = 1.0 / 16;

// A code as the masters compare it: a number. Blank (null, or text without a number)
// reads as no code.
std::optional<double> numericKey(const QVariant& code)
{
    if (code.isNull()) return std::nullopt;
    // Text and number forms of a code come to the same double and so share a cache entry. A stored
    // number 0 is a key like another, while blank text is none.
    if (code.typeId() == QMetaType::QString) {
        const QString t = code.toString().trimmed();
        if (t.isEmpty()) return std::nullopt;
        return Val(t);
    }
    return code.toDouble();
}

QVariant bindable(double key)
{
    // A whole key is bound as an integer and one with a fraction as a real: 12.0 becomes 12, 12.5
    // stays 12.5.
    const qint64 whole = qint64(key);
    return double(whole) == key ? QVariant(whole) : QVariant(key);
}

// writeRow adds its values by position, so a change of order here needs the same change there.
const QStringList kOutColumns = {
    QStringLiteral("Group"), QStringLiteral("SubGroup"), QStringLiteral("Col1"), QStringLiteral("Col2"),
    QStringLiteral("Col3"),  QStringLiteral("Col4"),     QStringLiteral("Col5"), QStringLiteral("Col6"),
    QStringLiteral("Col7"),  QStringLiteral("Col8"),     QStringLiteral("Col9"), QStringLiteral("Col10"),
    QStringLiteral("Col11"),
};

// One row to the writer in the order of kOutColumns and then the definition's extra
// columns (a missing value written as null), without a QVariant per text.
Failure writeRow(reports::CrptPartitionWriter& writer, const OutRow& row, qsizetype extraColumns)
{
    writer.addText(row.group);
    writer.addText(row.subGroup);
    for (const QString& c : row.col) writer.addText(c);
    if (row.col11)
        writer.addReal(*row.col11);
    else
        writer.addNull();
    // A mapper may fill fewer extras than the definition names; the row is padded with nulls so
    // that its values still match the writer's column list.
    for (qsizetype i = 0; i < extraColumns; ++i) writer.addValue(i < row.extra.size() ? row.extra.at(i) : QVariant());
    return writer.endRow();
}

// The document condition on one alias, with its values.
QString documentCondition(const QString& alias, const Selection& selection, QVariantList* binds)
{
    // Needs a selection with dates; runReportOnce turns away a dated report without them before
    // the SQL is built.
    const DateRange& r = *selection.dates;
    return reports::documentCondition(alias, r.from, r.to, selection.period, binds);
}

// Header columns come before line columns, which is what SourceRow::l counts on. The join is an
// inner one, so a header without a matching line gives no row in a line report.
QString walkSql(const Source& s, const Selection& selection, QVariantList* binds)
{
    QStringList columns;
    for (const QString& c : s.headerColumns) columns << c;
    for (const QString& c : s.lineColumns) columns << c;
    QString sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                  db::quoteName(s.headerTable) + QStringLiteral(" h");
    const bool lines = !s.lineTable.isEmpty();
    if (lines) sql += QStringLiteral(" JOIN ") + db::quoteName(s.lineTable) + QStringLiteral(" l ON ") + s.lineLink;
    QStringList where;
    if (!s.headerFilter.isEmpty()) where << s.headerFilter;
    if (lines && !s.lineFilter.isEmpty()) where << s.lineFilter;
    // This condition is the one part that adds to binds; the filters and orders are joined in as
    // they stand.
    if (s.datesOn != Source::DatesOn::None)
        where << documentCondition(s.datesOn == Source::DatesOn::Line ? QStringLiteral("l") : QStringLiteral("h"),
                                   selection, binds);
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    QStringList order;
    if (!s.headerOrder.isEmpty()) order << s.headerOrder;
    // The header's rowid goes before the line order. Two documents with the same headerOrder value
    // would otherwise have their lines mixed; the final l.rowid likewise settles lines that tie.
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
    struct Entry {
        QString name;
        QVariant measurementCode;
        QVariant vat;  // an item's rate as stored
    };
    struct Table {
        db::SqliteStatement one;
        // After a single look-up this also holds an empty Entry for a code without a row, so being
        // in the hash does not prove that the master has the code.
        QHash<double, Entry> known;
        // Counts the distinct codes that had to be fetched, as a repeated one is answered from
        // `known`.
        int misses = 0;
        double rows = -1;    // an estimate, read at the first miss
        bool whole = false;  // every row is in `known`
    };
    Table tables[NameTableCount];
    QHash<double, QString> qty;

    // The row of a code, read once; null for a blank code, one no row has, or a failure
    // (kept in *failure).
    const Entry* find(int table, const QVariant& code, Failure* failure);
    // Reads the row of the code into `known` (the whole master once many codes were
    // asked for); false with the statement's error.
    bool fetch(int table, double key, QSqlError* error);
    bool readWhole(int table, QSqlError* error);
};

// With a highest rowid of 1600 the limit is 1600 / 16 = 100: the first 99 new codes are read
// singly and the hundredth reads the whole master. With 16 or fewer the first miss already does.
bool Lookups::Cache::fetch(int table, double key, QSqlError* error)
{
    Table& t = tables[table];
    const Master& m = kMasters[table];
    if (t.rows < 0) {
        db::SqliteStatement size;
        // SQLite finds the highest rowid without scanning the table, unlike a count. Deleted rows
        // can make it larger than the true number, which merely delays the whole read.
        if (!size.prepare(db, QStringLiteral("SELECT max(rowid) FROM %1").arg(QLatin1String(m.table))) ||
            !size.run({}))
            return *error = size.error(), false;
        t.rows = size.value(0).toDouble();
        size.finish();
    }
    if (++t.misses >= t.rows * kWholeReadShare) return readWhole(table, error);
    // Prepared at the first single look-up and kept for the later ones; the finish() after each
    // read frees it for the next run.
    if (!t.one.isPrepared() &&
        !t.one.prepare(db, QStringLiteral("SELECT %1 FROM %2 WHERE Code = ? LIMIT 1")
                               .arg(QLatin1String(m.columns), QLatin1String(m.table))))
        return *error = t.one.error(), false;
    if (!t.one.run({bindable(key)})) return *error = t.one.error(), false;
    // An empty Entry is stored when no row has the code, so that asking again costs no second
    // statement. Its blank name reads the same as no entry.
    t.known.insert(key, t.one.hasRow() ? Entry{t.one.value(0).toString(), t.one.value(1), t.one.value(2)} : Entry{});
    t.one.finish();
    return true;
}

// Adds to `known` without clearing it: entries from earlier single look-ups stay, and of several
// rows with one code the lowest rowid wins.
bool Lookups::Cache::readWhole(int table, QSqlError* error)
{
    Table& t = tables[table];
    const Master& m = kMasters[table];
    db::SqliteStatement all;
    if (!all.prepare(db, QStringLiteral("SELECT Code, %1 FROM %2 ORDER BY rowid")
                             .arg(QLatin1String(m.columns), QLatin1String(m.table))) ||
        !all.run({}))
        return *error = all.error(), false;
    for (bool row = all.hasRow(); row; row = all.next()) {
        // Only a number can equal a code looked up; the first row of a code is the one a
        // look-up by the code's index finds.
        const QVariant code = all.value(0);
        const int type = code.typeId();
        if (type != QMetaType::LongLong && type != QMetaType::Double) continue;
        const double key = code.toDouble();
        if (!t.known.contains(key)) t.known.insert(key, Entry{all.value(1).toString(), all.value(2), all.value(3)});
    }
    // The loop ends both at the last row and on an error. Setting `whole` after a broken read
    // would make the unread codes pass for codes without a row.
    if (all.error().isValid()) return *error = all.error(), false;
    t.whole = true;
    return true;
}

Lookups::Lookups(const QSqlDatabase& db, const QString& period) : m_cache(std::make_unique<Cache>())
{
    m_cache->db = db;
    m_cache->period = period;
}

// Defined here, where Cache is a complete type, because the unique_ptr must be able to delete it.
Lookups::~Lookups() = default;

const Lookups::Cache::Entry* Lookups::Cache::find(int table, const QVariant& code, Failure* failure)
{
    const std::optional<double> key = numericKey(code);
    // Once a failure is kept, later look-ups run no statement, so the first error is the one
    // reported.
    if (!key || *failure) return nullptr;
    Table& t = tables[table];
    if (auto it = t.known.constFind(*key); it != t.known.constEnd()) return &*it;
    // With the whole master in `known`, a code not found there has no row, and no query is needed.
    if (t.whole) return nullptr;
    QSqlError error;
    if (!fetch(table, *key, &error)) {
        *failure = sqlFailure(error, QStringLiteral("searchInConnection"));
        return nullptr;
    }
    // Searched again because fetch may have read the whole master and still not met the code.
    auto it = t.known.constFind(*key);
    return it == t.known.constEnd() ? nullptr : &*it;
}

QString Lookups::name(int table, const QVariant& code)
{
    const Cache::Entry* e = m_cache->find(table, code, &failure);
    return e ? e->name : QString();
}

QString Lookups::brand(const QVariant& code) { return name(Brand, code); }
QString Lookups::category(const QVariant& code) { return name(Category, code); }
QString Lookups::measurement(const QVariant& code) { return name(Measurement, code); }
QString Lookups::party(const QVariant& code) { return name(Party, code); }
QString Lookups::item(const QVariant& code) { return name(Item, code); }

QString Lookups::unitOfItem(const QVariant& itemCode)
{
    // The entry points into the item hash. Looking up the unit may insert into the measurement
    // hash, a separate one, so the pointer stays good during that call.
    const Cache::Entry* e = m_cache->find(Item, itemCode, &failure);
    return e ? measurement(e->measurementCode) : QString();
}

QVariant Lookups::itemVat(const QVariant& itemCode)
{
    const Cache::Entry* e = m_cache->find(Item, itemCode, &failure);
    return e ? e->vat : QVariant();
}

// The quantity is cached under the numeric code. The "0" returned on a failure is a filler that
// never reaches the report, because the runner stops before writing that row.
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
    m_cache->qty.insert(*key, q.value());
    return q.value();
}

// ---- rows

QVariant SourceRow::h(int column) const { return m_q.value(column); }
// With 9 header columns, l(0) reads column 9 of the statement.
QVariant SourceRow::l(int column) const { return m_q.value(m_headerColumns + column); }

QString quantityText(double qty, double freeQty, double totalQty)
{
    // Without free goods the total is shown and qty is not looked at: (12, 0, 12) gives "12",
    // while (10, 2, 12) gives "10+2".
    if (freeQty == 0) return numberText(totalQty);
    return numberText(qty) + u'+' + numberText(freeQty);
}

QString dateColumn(const QVariant& storedDate)
{
    // A listing writes a date per row: the stored YYYY-MM-DD is turned round directly,
    // into one new text, anything else goes through the program's date reading.
    const QString t = storedDate.toString();
    // Text after the tenth character, such as a time, is ignored: "2024-03-05 10:15" becomes
    // "05/03/2024".
    if (t.size() >= 10 && t.at(4) == u'-' && t.at(7) == u'-') {
        const QChar* c = t.constData();
        bool digits = true;
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) digits = digits && c[i] >= u'0' && c[i] <= u'9';
        const auto number = [c](int from, int count) {
            int n = 0;
            for (int i = from; i < from + count; ++i) n = n * 10 + (c[i].unicode() - u'0');
            return n;
        };
        // The digits are tested first, as number() does no checking of its own. An impossible day
        // such as 2024-02-30 drops through to the general date reading.
        if (digits && QDate::isValid(number(0, 4), number(5, 2), number(8, 2))) {
            // The buffer starts without contents, so the assignments below must fill all ten
            // positions.
            QString out(10, Qt::Uninitialized);
            QChar* o = out.data();
            o[0] = c[8], o[1] = c[9], o[2] = u'/', o[3] = c[5], o[4] = c[6], o[5] = u'/';
            o[6] = c[0], o[7] = c[1], o[8] = c[2], o[9] = c[3];
            return out;
        }
    }
    return dateText(parseDate(t.left(10)));
}

// ---- the runner

const ReportDefinition* findReport(int number)
{
    // The result points into the definition table itself; null means that no definition has the
    // number.
    for (const ReportDefinition& s : reportDefinitions())
        if (s.number == number) return &s;
    return nullptr;
}

QString subHeading(const ReportDefinition& def, const Selection& selection)
{
    // Called before the runner checks for dates, so a missing range must be tolerated here.
    if (def.source.datesOn == Source::DatesOn::None || !selection.dates) return def.title;
    return QStringLiteral("%1 (%2 - %3)")
        .arg(def.title, dateText(selection.dates->from), dateText(selection.dates->to));
}

RunResult runReport(const QSqlDatabase& db, int reportNo, const Selection& selection)
{
    // An unknown number fails before a transaction is opened, so no stored row is touched.
    if (const ReportDefinition* def = findReport(reportNo)) return runReport(db, *def, selection);
    RunResult r;
    r.reportNo = reportNo;
    r.failure = numberedFailure(db::kErrCommand, QStringLiteral("No report of number %1").arg(reportNo),
                                QStringLiteral("runReport"));
    return r;
}

namespace {

RunResult runReportOnce(const QSqlDatabase& db, const ReportDefinition& def, const Selection& selection)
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

    // Opened before the clear: a return ahead of the commit leaves the deletion uncommitted along
    // with any new rows.
    db::Transaction tx(db);
    if (!tx.isActive()) return failSql(tx.lastError());
    reports::CrptPartitionWriter writer(db, def.number, selection.userCode, kOutColumns + def.extraColumns);
    if (Failure f = writer.clear()) return fail(inProcedure(f, def.builder));

    QVariantList binds;
    const QString sql = walkSql(def.source, selection, &binds);
    db::SqliteStatement walk;
    if (!walk.prepare(db, sql) || !walk.run(binds)) return failSql(walk.error());
    Lookups lookups(db, selection.period);
    const SourceRow row(walk, int(def.source.headerColumns.size()));
    for (bool more = walk.hasRow(); more; more = walk.next()) {
        const OutRow out = def.mapper(row, lookups);
        // Tested before the row is written, because a failed look-up has left a blank or "0" in
        // it.
        if (lookups.failure) {
            walk.finish();
            return fail(lookups.failure);
        }
        if (Failure f = writeRow(writer, out, def.extraColumns.size())) {
            walk.finish();
            return fail(inProcedure(f, def.builder));
        }
        ++result.rows;
    }
    // next() gives false at the end and on an error alike; without this test a walk cut short
    // would be committed as a full report.
    if (walk.error().isValid()) return failSql(walk.error());
    walk.finish();
    // The flush belongs before the commit, so that whatever the writer still holds goes into the
    // same transaction.
    if (Failure f = writer.flush()) return fail(inProcedure(f, def.builder));
    if (!tx.commit()) return failSql(tx.lastError());
    result.ok = true;
    return result;
}

}  // namespace

RunResult runReport(const QSqlDatabase& db, const ReportDefinition& def, const Selection& selection)
{
    // Each attempt has its own transaction, result and look-ups, so a rerun neither counts rows
    // twice nor reuses names read earlier.
    return rerunWhileBusy([&] { return runReportOnce(db, def, selection); });
}

}  // namespace reportbuilders
