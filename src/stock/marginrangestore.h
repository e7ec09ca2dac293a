#pragma once
// MMarginRange: the amounts at which margin ranges start, kept per session and company.
// Every statement on the table lives here.
#include "admin/saveresult.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace stock {

struct MarginRange {
    QString code;
    QString name;  // the amount as typed; it need not be a number
    QString sessionCode;
    QString companyCode;
};

// The session's and company's ranges by the number their amount starts with (text that
// starts with none counts 0), then by code.
QVector<MarginRange> listMarginRanges(const QSqlDatabase& db, const QString& sessionCode,
                                      const QString& companyCode, QString* error);

// The code a new range gets: the largest over the whole table, every company's rows
// included, plus 1. The save takes it again inside its transaction.
QString nextMarginRangeCode(const QSqlDatabase& db);

// Fields a refusal points at (the window's txtFields numbers).
enum MarginRangeField { MarginCodeField = 0, MarginNameField = 1 };

// Why the range may not be saved: "Code cannot be blank" (a change without a code),
// "Amount cannot be blank" (an empty amount), "This Amount already exists" (another
// range of the session and company holds the same text).
Reasons marginRangeReasons(const QSqlDatabase& db, const MarginRange& range, bool adding);

// Adds the range under a new code, or changes the amount of the range with its code.
SaveResult saveMarginRange(const QSqlDatabase& db, const MarginRange& range, bool adding);

// Removes one range; false with `error` set on a failure.
bool deleteMarginRange(const QSqlDatabase& db, const QString& code, QString* error);

}  // namespace stock
