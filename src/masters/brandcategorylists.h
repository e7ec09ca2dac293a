#pragma once
// The brand and category lists that the item windows offer in their drop-down filters.
#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace items {

struct CodeName {
    QString code;
    QString name;
};

// Every brand, by name.
QVector<CodeName> brandsByName(const QSqlDatabase& db, QString* error = nullptr);
// Every category, by name.
QVector<CodeName> categoriesByName(const QSqlDatabase& db, QString* error = nullptr);
// The categories with a code other than 0, in the order they were stored.
QVector<CodeName> categoriesInStoredOrder(const QSqlDatabase& db, QString* error = nullptr);

}  // namespace items
