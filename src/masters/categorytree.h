#pragma once
// The category tree: MCategory rows name their parent's Code in GroupCode (empty at the
// top). Readers that take a category with its sub-categories follow GroupCode downward,
// so a save must never close a loop.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QString>

namespace masters {

// True when putting the category `ownCode` under `groupCode` would make a cycle: the
// group is the row itself or lies below it. A blank group reads nothing. A chain that
// names a category that is not stored, or a database failure, counts as a cycle: true
// with the failure that says why the chain could not be followed.
Fetched<bool> createsCycle(const QSqlDatabase& db, const QString& ownCode, const QString& groupCode);

}  // namespace masters
