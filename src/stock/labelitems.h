#pragma once
// What the bar-code label list shows of an item: its name, bar code, MRP and the
// selling price of its stock row in the working period (the item's own SP when that is
// 0 or missing).
#include "core/failure.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

namespace stock {

struct LabelItem {
    qint64 code = 0;
    QString name;
    QString itemCode;
    double mrp = 0;
    double sellingPrice = 0;
};

// The look-ups' failures name no procedure: the window names its module (inProcedure).

// The item whose Code is `code`; none when there is no such item or on a failure.
Fetched<std::optional<LabelItem>> labelItem(const QSqlDatabase& db, const QString& period, const QVariant& code);

// Every item with a name (not blank), by Name.
Fetched<QVector<LabelItem>> allLabelItems(const QSqlDatabase& db, const QString& period);

}  // namespace stock
