#include "masters/termstore.h"

#include "core/db.h"
#include "core/rowset.h"
#include "core/text.h"
#include "masters/masterrows.h"

namespace masters {

namespace {

const QString kTable = QStringLiteral("MTermCondition");

QString text(const RowSet& rows, const char* field) { return rows.value(QLatin1String(field)).toString(); }

// A serial number orders the printed terms; only a plain number can do that.
bool isNumber(const QString& s)
{
    bool ok = false;
    s.trimmed().toDouble(&ok);
    return ok;
}

}  // namespace

TermProposal proposeTerm(const QSqlDatabase& db)
{
    return {db::nextNumber(db, kTable, QStringLiteral("Code")), db::nextNumber(db, kTable, QStringLiteral("SlNo"))};
}

Reasons checkTerm(const QSqlDatabase& db, const RowSet& rows, bool adding, QString* error)
{
    Reasons reasons;
    const QString code = text(rows, "Code");
    const QString name = text(rows, "Name");
    if (code.isEmpty()) reasons.append({TermCodeField, QStringLiteral("Code cannot be blank")});
    if (name.isEmpty()) reasons.append({TermNameField, QStringLiteral("Name cannot be blank")});
    const QVariant ownCode = adding ? QVariant() : QVariant(Val(code));
    if (textTaken(db, kTable, QStringLiteral("Name"), name, text(rows, "SessionCode"), text(rows, "CompanyCode"),
                  ownCode, error))
        reasons.append({TermNameField, QStringLiteral("This Name already exists")});
    if (!isNumber(text(rows, "SlNo"))) reasons.append({TermSlNoField, QStringLiteral("SlNo must be a number")});
    return reasons;
}

SaveResult savePendingTerm(const QSqlDatabase& db, RowSet& rows, bool adding)
{
    return commitPendingRow(
        db, rows, adding, [&](QString* error) { return checkTerm(db, rows, adding, error); },
        [&]() { return QVariant(db::nextNumber(db, kTable, QStringLiteral("Code"))); });
}

}  // namespace masters
