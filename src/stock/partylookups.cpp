#include "stock/partylookups.h"

#include "core/db.h"
#include "core/rowset.h"
#include "core/text.h"
#include "stock/documentreads.h"
#include "stock/stockdetail.h"

namespace stock {

Fetched<double> getPartyBalance(const QSqlDatabase& db, const QString& partyCode, const QDate& before)
{
    if (partyCode.trimmed().isEmpty()) return 0;
    const double party = Val(partyCode);
    Failure failure;
    const auto sum = [&](PartyTotal t) { return failure ? 0.0 : takeValue(partyTotal(db, t, party, before), &failure); };
    const double owed = sum(PartyTotal::CreditPurchases) + sum(PartyTotal::Receipts) + sum(PartyTotal::Expenses);
    const double owing = sum(PartyTotal::CreditSales) + sum(PartyTotal::Payments) + sum(PartyTotal::Incomes);
    if (failure) return Fetched<double>(inProcedure(failure, QStringLiteral("getPartyBalance")));
    return owed - owing;
}

Fetched<QString> getExhibitionPlace(const QSqlDatabase& db, const QDate& date)
{
    if (!date.isValid()) return QString();
    const QString day = isoDate(date);
    // Dates are ISO text; the first ten characters also cover a stored date and time.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Place FROM MExhibitionSub WHERE substr(ExhibitionDateFrom, 1, 10) <= ? "
                                           "AND substr(ExhibitionDateTo, 1, 10) >= ? "
                                           "ORDER BY ExhibitionDateFrom, Code LIMIT 1"),
                            {day, day});
    if (!r) return Fetched<QString>(sqlFailure(r.error, QStringLiteral("getExhibitionPlace")));
    return r.query.next() ? r.query.value(0).toString() : QString();
}

bool openPartyList(RowSet& rows, const QSqlDatabase& db)
{
    return rows.open(db, QStringLiteral("SELECT ROW_NUMBER() OVER (ORDER BY Name, Code) AS SNo, Name, Code FROM MParty "
                                        "WHERE AccountTypeCode = 3 ORDER BY Name, Code"));
}

}  // namespace stock
