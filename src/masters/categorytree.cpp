/*
 * Decides whether a new parent would close a loop, by climbing from that parent through GroupCode
 * with one query for each level.
 */
#include "masters/categorytree.h"

#include "core/db.h"
#include "core/text.h"

namespace masters {

Fetched<bool> createsCycle(const QSqlDatabase& db, const QString& ownCode, const QString& groupCode)
{
    if (groupCode.trimmed().isEmpty()) return false;
    // Codes are compared as stored text, "$"-delimited, as they are met on the way up.
    QString passed = QStringLiteral("$") + groupCode + QStringLiteral("$");
    // The delimiters keep code 1 from being found inside code 12, since "$12$" does not contain
    // "$1$".
    const auto isPassed = [&passed](const QString& code) { return passed.contains(u'$' + code + u'$'); };
    QString current = groupCode;
    while (true) {
        if (isPassed(ownCode)) return true;
        db::Result r = db::exec(db, QStringLiteral("SELECT GroupCode FROM MCategory WHERE Code = ?"), {Val(current)});
        if (!r) return fetchFailed(numberedFailure(db::kErrGeneral, r.error.text(), QString()), true);
        if (!r.query.next())
            return fetchFailed(numberedFailure(db::kErrGeneral,
                                               QStringLiteral("The group %1 is not a stored category.").arg(current.trimmed()),
                                               QString()),
                               true);
        current = r.query.value(0).toString();
        if (current.trimmed().isEmpty()) return false;
        // Stops at a loop already stored further up, which may not include ownCode and would
        // otherwise keep the climb going forever.
        if (isPassed(current)) return true;
        passed += current + u'$';
    }
}

}  // namespace masters
