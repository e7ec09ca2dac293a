/*
 * Reads a working period's dates, publishes the chosen period in the program's globals and words
 * the window that offers the choice. Reading changes no global; the choice takes effect only
 * through applyWorkingPeriod.
 */
#include "admin/periodchoice.h"

#include "core/db.h"
#include "core/globals.h"
#include "core/lookup.h"

Fetched<WorkingPeriod> readWorkingPeriod(const QSqlDatabase& db, const QString& code)
{
    const QString table = QStringLiteral("MExhibition");
    const QString key = QStringLiteral("Code");
    const Fetched<Value> from = searchInConnection(table, db, key, code, QStringLiteral("DateFrom"), QString(), true);
    // A failed first read skips the second and returns the code with invalid dates.
    if (!from.ok()) return fetchFailed(from.failure, WorkingPeriod{code, {}, {}});
    const Fetched<Value> to = searchInConnection(table, db, key, code, QStringLiteral("DateTo"), QString(), true);
    return {to.failure, WorkingPeriod{code, from.value().toDate(), to.value().toDate()}};
}

void applyWorkingPeriod(const WorkingPeriod& period, bool atStartUp)
{
    g_strExhibitionCode = period.code;
    g_dtDateFrom = period.dateFrom;
    g_dtDateTo = period.dateTo;
    // A period without a valid first day clears the year instead of keeping an earlier one.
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
    // A failed read gives false, so an unreadable table is not mistaken for an empty one.
    return ok && !any.isValid();
}
