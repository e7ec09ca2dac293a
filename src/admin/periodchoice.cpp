#include "admin/periodchoice.h"

#include "core/db.h"
#include "core/globals.h"
#include "core/lookup.h"

WorkingPeriod readWorkingPeriod(const QSqlDatabase& db, const QString& code)
{
    const QString table = QStringLiteral("MExhibition");
    const QString key = QStringLiteral("Code");
    return {code, searchInConnection(table, db, key, code, QStringLiteral("DateFrom"), QString(), true).toDate(),
            searchInConnection(table, db, key, code, QStringLiteral("DateTo"), QString(), true).toDate()};
}

void applyWorkingPeriod(const WorkingPeriod& period, bool atStartUp)
{
    g_strExhibitionCode = period.code;
    g_dtDateFrom = period.dateFrom;
    g_dtDateTo = period.dateTo;
    if (atStartUp) g_strYear = period.dateFrom.isValid() ? period.dateFrom.toString(QStringLiteral("yyyy")) : QString();
}

QString periodChoiceCaption(bool forStockOnly, bool forQuotation, bool fromMenu)
{
    if (forStockOnly && fromMenu) return QStringLiteral("Change Year");
    if (forStockOnly || !forQuotation) return QStringLiteral("Select Year");
    return QStringLiteral("Exhibition List");
}

bool noPeriodStored(const QSqlDatabase& db)
{
    bool ok = false;
    const QVariant any = db::scalar(db, QStringLiteral("SELECT 1 FROM MExhibition LIMIT 1"), {}, &ok);
    return ok && !any.isValid();
}
