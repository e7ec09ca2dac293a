/*
 * Reads the rule "one in-use version per number" back out of the schema's own index statements and
 * serves it to two users. At start-up, duplicateNumbers counts the clashes in tables whose guard
 * index is absent, and duplicateNumbersText words them. When a write is refused, numberTakenText
 * looks up the table's guard, checks that an in-use row really holds the number, and returns a
 * sentence that isNumberTakenText can recognise later. No stored row is changed here.
 */
#include "core/documentnumbers.h"

#include "core/db.h"

#include <QHash>
#include <QRegularExpression>
#include <sqlite3.h>

namespace db {

// For "CREATE UNIQUE INDEX ux ON T(ExhibitionCode, Name) WHERE IsInUse <> 0" the result is index
// ux, table T and columns {ExhibitionCode, Name}. Column order is kept because callers take the
// last one as the number.
std::optional<NumberGuard> numberGuardOf(const QString& statement)
{
    // Anchored at both ends, so a unique index with no WHERE, or with a different one, is not
    // taken for a guard.
    static const QRegularExpression guard(
        QStringLiteral(R"(^\s*CREATE\s+UNIQUE\s+INDEX\s+(?:IF\s+NOT\s+EXISTS\s+)?(\w+)\s+ON\s+(\w+)\s*\(([^)]*)\)\s*)"
                       R"(WHERE\s+IsInUse\s*<>\s*0\s*;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = guard.match(statement);
    if (!m.hasMatch()) return std::nullopt;
    NumberGuard g{m.captured(1), m.captured(2), {}};
    for (const QString& c : m.captured(3).split(u','))
        g.columns << c.trimmed();
    return g;
}

Fetched<QVector<DuplicateNumber>> duplicateNumbers(const QSqlDatabase& db)
{
    QVector<DuplicateNumber> found;
    for (const QString& s : schemaStatements()) {
        const std::optional<NumberGuard> g = numberGuardOf(s);
        if (!g) continue;
        Result have = exec(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"), {g->index});
        if (!have) return fetchFailed(sqlFailure(have.error, QStringLiteral("duplicateNumbers")), found);
        // An index that exists already rules out duplicates, so only tables without theirs are
        // counted.
        if (have.query.next()) continue;
        // The number is the guard's last column; a column before it is the working period.
        const bool byPeriod = g->columns.size() > 1;
        const QString number = quoteName(g->columns.last());
        const QString period = byPeriod ? quoteName(g->columns.first()) : QStringLiteral("NULL");
        // Without a period %1 becomes the constant NULL, which leaves the grouping to the number
        // alone and comes back as an empty period.
        Result r = exec(db, QStringLiteral("SELECT %1, %2, COUNT(*) FROM %3 WHERE IsInUse <> 0 GROUP BY %1, %2 "
                                           "HAVING COUNT(*) > 1 ORDER BY %1, %2")
                                .arg(period, number, quoteName(g->table)));
        if (!r) return fetchFailed(sqlFailure(r.error, QStringLiteral("duplicateNumbers")), found);
        while (r.query.next())
            found.append({g->table, r.query.value(0).isNull() ? QString() : r.query.value(0).toString(),
                          r.query.value(1).toString(), r.query.value(2).toInt()});
    }
    return found;
}

namespace {

// The guards tables.sql declares, by table.
const QHash<QString, NumberGuard>& numberGuards()
{
    // Built once, on first use. Keys are lower-cased, so each lookup must lower-case its table
    // name too.
    static const QHash<QString, NumberGuard> guards = [] {
        QHash<QString, NumberGuard> byTable;
        for (const QString& s : schemaStatements())
            if (const std::optional<NumberGuard> g = numberGuardOf(s)) byTable.insert(g->table.toLower(), *g);
        return byTable;
    }();
    return guards;
}

// The caption of each document's number box, as its window shows it.
QString numberCaption(const QString& table)
{
    static const QHash<QString, QString> captions = {
        {"salesmain", "Inv. No."},         {"salereturnmain", "Sale Ret. No."},
        {"purchasemain", "Inv. No."},      {"purchasereturnmain", "Pur. Ret. No."},
        {"incomemain", "S. No."},          {"expensemain", "S. No."},
        {"agentbillmain", "Inv. No."},     {"qmain", "Quotation. No."},
    };
    // Vouchers, member fees, loan and project documents and out-passes: "Sl No.".
    return captions.value(table.toLower(), QStringLiteral("Sl No."));
}

const QString kTakenEnd = QStringLiteral(" already exists");

}  // namespace

std::optional<QString> numberTakenText(const QSqlDatabase& db, const QString& table, const QStringList& columns,
                                       const QVariantList& values, const QSqlError& error)
{
    // The low byte of an extended SQLite code is its primary code: a unique violation, 2067, gives
    // 19, which is SQLITE_CONSTRAINT.
    if ((error.nativeErrorCode().toInt() & 0xff) != SQLITE_CONSTRAINT) return std::nullopt;
    const auto guard = numberGuards().constFind(table.toLower());
    if (guard == numberGuards().constEnd()) return std::nullopt;
    const auto valueOf = [&](const QString& column) -> std::optional<QVariant> {
        for (qsizetype i = 0; i < columns.size() && i < values.size(); ++i)
            if (columns.at(i).compare(column, Qt::CaseInsensitive) == 0) return values.at(i);
        return std::nullopt;
    };
    // Only the version held by another in-use row says so; any other refusal stands.
    QString where = QStringLiteral("IsInUse <> 0");
    QVariantList binds;
    for (const QString& column : guard->columns) {
        const std::optional<QVariant> v = valueOf(column);
        // A guard column that the row did not supply leaves the clash unproven, so the original
        // error stands.
        if (!v) return std::nullopt;
        where += QStringLiteral(" AND %1 = ?").arg(quoteName(column));
        binds << *v;
    }
    // The refused row was not stored, so a match here is a different one.
    Result held = exec(db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(quoteName(guard->table), where), binds);
    if (!held || !held.query.next()) return std::nullopt;
    // The binds follow the guard's column order, which puts the number last.
    const QVariant number = binds.last();
    return numberCaption(table) + u' ' + number.toString() + kTakenEnd;
}

bool isNumberTakenText(const QString& description)
{
    // Must stay in step with numberCaption and kTakenEnd: a new caption has to end in "No." and
    // use only letters, dots and spaces before it.
    static const QRegularExpression taken(QStringLiteral(R"(^[A-Za-z. ]*No\. \S+ already exists$)"));
    return taken.match(description).hasMatch();
}

QString duplicateNumbersText(const QVector<DuplicateNumber>& numbers)
{
    QString text = QStringLiteral("These numbers are in use in more than one version; correct them so that each "
                                  "number is kept once:");
    for (const DuplicateNumber& d : numbers) {
        // Each entry starts with its own line break, for example "T No. 5 (working period 2): 3
        // versions" below the heading.
        text += QStringLiteral("\r%1 No. %2").arg(d.table, d.number);
        if (!d.period.isEmpty()) text += QStringLiteral(" (working period %1)").arg(d.period);
        text += QStringLiteral(": %1 versions").arg(d.versions);
    }
    return text;
}

}  // namespace db
