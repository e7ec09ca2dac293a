#pragma once
// The brand and category lists that the item windows offer in their drop-down filters.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace items {

struct CodeName {
    QString code;
    QString name;
};

// Every brand, by name. (A failed read of any list carries the database's words.)
Fetched<QVector<CodeName>> brandsByName(const QSqlDatabase& db);
// Every category, by name.
Fetched<QVector<CodeName>> categoriesByName(const QSqlDatabase& db);
// The categories with a code other than 0, in the order they were stored.
Fetched<QVector<CodeName>> categoriesInStoredOrder(const QSqlDatabase& db);

}  // namespace items
