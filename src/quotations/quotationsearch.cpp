/*
 * Searches the quotations in use with one SELECT whose conditions grow with the boxes that were
 * filled in, and returns the hits as texts ready for the grid. Typed values travel as bound
 * parameters, and only fixed column names are put into the SQL text.
 */
#include "quotations/quotationsearch.h"

#include "core/db.h"
#include "core/text.h"

#include <QSqlQuery>

namespace quotations {

Fetched<QVector<QStringList>> searchQuotations(const QSqlDatabase& db, const QuotationSearch& search)
{
    QString where = QStringLiteral("IsInUse <> 0");
    QVariantList binds;
    // Adds the placeholders and their values in the same step, one value for each column, so both
    // lists stay in the same order. The brackets keep the ORs of the address lines apart from the
    // ANDs around them.
    const auto contains = [&](const QString& typed, QStringList columns) {
        if (typed.trimmed().isEmpty()) return;
        // Typing 50% looks for the pattern %50\%%, where the escaped sign stands for itself.
        const QString pattern = QStringLiteral("%") + likeEscape(typed.trimmed()) + QStringLiteral("%");
        QStringList any;
        for (const QString& c : columns) {
            any << QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(c);
            binds << pattern;
        }
        where += QStringLiteral(" AND (") + any.join(QStringLiteral(" OR ")) + QStringLiteral(")");
    };
    contains(search.name, {"PartyName"});
    contains(search.address, {"PartyAdd1", "PartyAdd2", "PartyAdd3", "PartyAdd4"});
    contains(search.telephoneNo, {"Phone"});
    contains(search.whosBathroom, {"WhosBathroom"});
    contains(search.mobile, {"Mobile"});
    contains(search.range, {"\"Range\""});
    // Only the first ten characters, the day, are compared, so a stored time on the last day does
    // not push a quotation out of the span.
    if (search.dates) {
        where += QStringLiteral(" AND substr(\"Date\", 1, 10) BETWEEN ? AND ?");
        binds << isoDate(search.dates->first) << isoDate(search.dates->second);
    }
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Name, \"Date\", PartyName, Phone, Mobile, PartyAdd1, PartyAdd2, "
                                           "PartyAdd3, PartyAdd4, \"Range\", Code FROM QMain WHERE %1 "
                                           "ORDER BY Name, PartyName, Code")
                                .arg(where),
                            binds);
    if (!r) return fetchFailed<QVector<QStringList>>(sqlFailure(r.error, {}));
    QVector<QStringList> rows;
    const auto text = [&](int i) { return r.query.value(i).toString(); };
    while (r.query.next()) {
        // The order must match the column constants in the header: the tick at 1 and the Code at
        // 9.
        rows << QStringList{QString::number(rows.size() + 1),
                            QString(),
                            text(0),
                            dateText(storedIsoDate(text(1))),
                            text(2),
                            text(3),
                            text(4),
                            text(5) + " " + text(6) + " " + text(7) + " " + text(8),
                            text(9),
                            text(10)};
    }
    return rows;
}

}  // namespace quotations
