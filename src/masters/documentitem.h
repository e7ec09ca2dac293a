#pragma once
// What a bill line takes from the item master when an item is typed or picked: the
// item's keys and names, its unit, brand and category names, its MRP and model number.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace items {

struct DocumentItem {
    bool exists = false;
    qint64 code = 0;       // the row key (MItemMaster.Code)
    QString itemCode;      // the typed or scanned code
    QString name;
    QString unitName;      // "" when the item has no unit or it names no row
    QVariant mrp;          // as stored
    QVariant brandCode, categoryCode;  // as stored (NULL when none)
    QString brandName, categoryName;
    QString modelNo;
};

// The item whose own code (ItemCode) equals `itemCode`, compared as text. exists false
// when there is none.
Fetched<DocumentItem> readDocumentItemByItemCode(const QSqlDatabase& db, const QString& itemCode);

// The item whose row key is `code`.
Fetched<DocumentItem> readDocumentItem(const QSqlDatabase& db, qint64 code);

// The condition of a bill's item and model-number lists: only items of the line's brand
// and category, each only when its key is given (not null), bound as numbers.
struct ItemListCondition {
    QString where;  // "" for every item
    QVariantList binds;
};
ItemListCondition itemListCondition(const QVariant& brandKey, const QVariant& categoryKey);

}  // namespace items
