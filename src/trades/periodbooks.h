#pragma once
// The trades' books edited in place (the pump's reading sheets, the wine register's
// entries): one header row per number of the working period, its Code and number taken at
// the first save and kept after, walked by number with a blank number read as 0.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>
#include <utility>

enum class Walk;

namespace trades {

struct PeriodContext {
    QString period;    // the working period the header is stored under
    QString userCode;  // the saving user ("9999" when blank)
};

// The Code of the period's header in `table` that First, Previous, Next or Last finds
// from the number shown (blank counts as 0); "" when there is none.
Fetched<QString> walkPeriodBook(const QSqlDatabase& db, const QString& table, const QString& period, Walk walk,
                                const QString& shown);

// The Code of the period's header in `table` with that number; "" when there is none.
Fetched<QString> periodBookEntryOfNumber(const QSqlDatabase& db, const QString& table, const QString& period,
                                         const QString& typed);

// Inside the caller's transaction: takes the header's Code and number (for a blank `code`
// the next ones of the table and of the period, else those shown) and writes Code, Name,
// UserCode, ExhibitionCode and then `columns` with `values`, in place; a modified header
// no longer stored is refused naming it `what`. `user` is bound as given: the reading
// sheets store it as a number, the wine entries as text. The Code and number.
Fetched<std::pair<qint64, qint64>> writePeriodHeader(const QSqlDatabase& db, const QString& table,
                                                     const QString& code, const QString& name,
                                                     const QString& period, const QVariant& user,
                                                     const QStringList& columns, const QVariantList& values,
                                                     const QString& what);

}  // namespace trades
