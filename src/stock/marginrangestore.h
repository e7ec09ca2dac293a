#pragma once
// MMarginRange: the amounts at which margin ranges start, kept per working period and company.
// The checks, the numbering and the save of a range.
#include "core/saveresult.h"

#include <QSqlDatabase>
#include <QString>

namespace stock {

inline const QString kMarginRangeTable = QStringLiteral("MMarginRange");

struct MarginRange {
    QString code;
    QString name;  // the amount as typed; it need not be a number
    QString sessionCode;
    QString companyCode;
};

// The code a new range gets: the largest over the whole table, every company's rows
// included, plus 1. The save takes it again inside its transaction.
Fetched<QString> nextMarginRangeCode(const QSqlDatabase& db);

// Fields a refusal points at (the window's txtFields numbers).
enum MarginRangeField { MarginCodeField = 0, MarginNameField = 1 };

// Why the range may not be saved: "Code cannot be blank" (a change without a code),
// "Amount cannot be blank" (an empty amount), "This Amount already exists" (another
// range of the working period and company holds the same text, letter case ignored; 100 and
// 100.00 differ). A database failure sets `error`.
Fetched<Reasons> marginRangeReasons(const QSqlDatabase& db, const MarginRange& range, bool adding);

// Writes a new or a changed range as one transaction once the checks pass; a new range
// takes its code inside it. A change writes only what differs from `asRead`, and only
// while the stored range still holds what was read there.
SaveResult saveMarginRange(const QSqlDatabase& db, const MarginRange& range, const MarginRange& asRead, bool adding);

}  // namespace stock
