#pragma once
// The documents a report over a date range stands on: current versions of one working
// period dated from one day to another, both days included. The builders choose their
// documents with this condition and the detail window shows its headers with it, so the
// two always agree on the documents.
#include <QDate>
#include <QString>
#include <QVariantList>

namespace reports {

// The condition on the table aliased `alias`; its values are appended to `binds`.
QString documentCondition(const QString& alias, const QDate& from, const QDate& to, const QString& period,
                          QVariantList* binds);

}  // namespace reports
