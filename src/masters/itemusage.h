#pragma once
// Whether stored rows still name an item. An item that any row names is never deleted:
// its Code would otherwise be handed to the next new item (codes are the largest plus
// 1), and those rows would then point at that item.
#include "masters/masterrows.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVector>

namespace items {

// Every column of the data file that names an item. A table that starts to hold items
// (quotation lines, scheme rates ...) adds its columns here, and every delete path
// respects it from then on.
const QVector<masters::Reference>& itemReferences();

// What uses the item ("sale bills", "stock", ...), each named once, in the list's order;
// empty when nothing does. A database failure leaves `error` set.
QStringList itemUses(const QSqlDatabase& db, qint64 code, QSqlError* error);

// The Codes of every item that some stored row names.
QSet<qint64> usedItemCodes(const QSqlDatabase& db, QSqlError* error);

}  // namespace items
