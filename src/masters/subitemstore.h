#pragma once
// Sub-items (MSubItem): the ordered list of items that belong to a main item. A main
// item's list is only ever replaced as a whole.
#include "core/saveresult.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace items {

// One line of the sub-item grid. Only slNo and itemCode are stored; the rest is shown.
struct SubItemLine {
    QString slNo;
    QString itemCode;  // MItemMaster.Code of the sub-item; a blank line has none
    QString categoryCode;
    QString brandCode;
    QString categoryName;
    QString brandName;
    QString itemName;
    QString modelNo;
};

// The stored lines of a main item in the order of their serial numbers, renumbered
// 1, 2, 3 ...; names of items, brands or categories that no longer exist are empty.
// A failed read carries the database's words.
Fetched<QVector<SubItemLine>> loadSubItems(const QSqlDatabase& db, const QString& mainItemCode);

// Replaces the main item's stored lines by the lines that hold an item, each under its
// own serial number, as one transaction. Refused with "Item cannot be blank" when no
// main item is given.
SaveResult saveSubItems(const QSqlDatabase& db, const QString& mainItemCode, const QVector<SubItemLine>& lines);

}  // namespace items
