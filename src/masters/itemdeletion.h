#pragma once
// Deleting items: one item, every unused item, or a ticked list. No path removes an item
// that stored rows still name (usage.h); each says which items it kept.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

namespace items {

// An item that was kept because stored rows name it.
struct KeptItem {
    qint64 code = 0;
    QString name;
    QStringList uses;  // "sale bills", "stock", ...
};

struct DeleteResult {
    bool ok = false;      // false: the database failed; nothing was deleted
    Failure failure;      // shown as the database's words alone
    int deleted = 0;
    int kept = 0;         // items in use, left in place
    QVector<KeptItem> keptItems;  // the kept items with names (not filled by deleteUnusedItems)
};

// Deletes the item when nothing names it. A blank or unknown code deletes nothing.
DeleteResult deleteIfNotUsed(const QSqlDatabase& db, const QString& itemCode);

// How many items nothing names: what deleteUnusedItems would delete now; -1 with the
// failure when the database failed.
Fetched<int> countUnusedItems(const QSqlDatabase& db);

// Deletes every item that nothing names, as one transaction.
DeleteResult deleteUnusedItems(const QSqlDatabase& db);

// Deletes the listed items (Codes as text) that nothing names, as one transaction.
DeleteResult deleteItems(const QSqlDatabase& db, const QStringList& codes);

// "Cannot delete - " and a line per kept item, "<name> is used in <uses>" (for one item
// the masters' own refusal). At most `shown` items are named; the rest are counted.
QString keptItemsText(const QVector<KeptItem>& kept, int shown = 15);

}  // namespace items
