#pragma once
// The category tree: MCategory rows name their parent's Code in GroupCode (empty at the
// top). Readers that take a category with its sub-categories follow GroupCode downward,
// so a save must never close a loop.
#include <QSqlDatabase>
#include <QString>

namespace masters {

// True when putting the category `ownCode` under `groupCode` would make a cycle: the
// group is the row itself or lies below it. A blank group reads nothing. A chain that
// names a category that is not stored, or a database failure, counts as a cycle and
// sets `chainError`.
bool createsCycle(const QSqlDatabase& db, const QString& ownCode, const QString& groupCode,
                  QString* chainError = nullptr);

}  // namespace masters
