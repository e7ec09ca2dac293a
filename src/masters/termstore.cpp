#include "masters/termstore.h"

#include "core/db.h"
#include "core/editedrow.h"
#include "core/text.h"
#include "masters/masterrows.h"

namespace masters {

namespace {

const QString kTable = QStringLiteral("MTermCondition");

// A serial number orders the printed terms; only a plain number can do that.
bool isNumber(const QString& s)
{
    bool ok = false;
    s.trimmed().toDouble(&ok);
    return ok;
}

}  // namespace

Fetched<TermProposal> proposeTerm(const QSqlDatabase& db)
{
    Failure failure;
    const qint64 code = db::nextNumber(db, kTable, QStringLiteral("Code")).take(&failure);
    const qint64 slNo = db::nextNumber(db, kTable, QStringLiteral("SlNo")).take(&failure);
    if (failure) return fetchFailed(failure, TermProposal{});
    return TermProposal{code, slNo};
}

Fetched<Reasons> checkTerm(const QSqlDatabase& db, const Term& term, bool adding)
{
    Reasons reasons;
    if (term.code.isEmpty()) reasons.append({TermCodeField, QStringLiteral("Code cannot be blank")});
    if (term.name.isEmpty()) reasons.append({TermNameField, QStringLiteral("Name cannot be blank")});
    const QVariant ownCode = adding ? QVariant() : QVariant(Val(term.code));
    const Fetched<bool> held =
        heldInCompany(db, kTable, QStringLiteral("Name"), term.name, term.sessionCode, term.companyCode, ownCode);
    if (held.value()) reasons.append({TermNameField, QStringLiteral("This Name already exists")});
    if (!isNumber(term.slNo)) reasons.append({TermSlNoField, QStringLiteral("SlNo must be a number")});
    if (!held.ok()) return fetchFailed(held.failure, reasons);
    return reasons;
}

SaveResult saveTerm(const QSqlDatabase& db, const Term& term, const Term& asRead, bool adding)
{
    return saveCheckedRow(
        db, [&] { return checkTerm(db, term, adding); },
        [&](db::Transaction& tx) {
            QVariant code = asRead.code;
            if (adding) {
                const Fetched<qint64> next = db::nextNumber(db, kTable, QStringLiteral("Code"));
                if (!next.ok()) return saveFailure(next.failure.description);
                code = next.value();
            }
            EditedRow row = {{QStringLiteral("Name"), term.name, asRead.name},
                             {QStringLiteral("SessionCode"), term.sessionCode, asRead.sessionCode},
                             {QStringLiteral("CompanyCode"), term.companyCode, asRead.companyCode},
                             {QStringLiteral("SlNo"), term.slNo, asRead.slNo},
                             {QStringLiteral("Bold"), term.bold, asRead.bold},
                             {QStringLiteral("TAG"), term.tag, asRead.tag}};
            if (adding) row.append({QStringLiteral("Code"), code, QVariant()});
            return writeEditedRow(db, tx, kTable, row, adding, code);
        });
}

}  // namespace masters
