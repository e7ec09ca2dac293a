#pragma once
// What the bar-code label list shows of an item: its name, bar code, MRP and the
// selling price of its stock row in the working period (the item's own SP when that is
// 0 or missing).
#include <QSqlDatabase>
#include <QSqlError>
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

// The item whose Code is `code`; none when there is no such item or on a failure.
std::optional<LabelItem> labelItem(const QSqlDatabase& db, const QString& period, const QVariant& code,
                                   QSqlError* error);

// Every item with a name (not blank), by Name.
QVector<LabelItem> allLabelItems(const QSqlDatabase& db, const QString& period, QSqlError* error);

}  // namespace stock
