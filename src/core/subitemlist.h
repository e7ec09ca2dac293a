#pragma once
// The sub items of one main item, for the multi-select list of the quotation window.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVector>

struct SubItemRow {
    QString name;      // "" when the item no longer exists
    QString itemCode;
};

// Rows of MSubItem whose MainItemCode equals the code (as numbers), with each sub item's
// name from MItemMaster, in stored order.
Fetched<QVector<SubItemRow>> readSubItems(const QSqlDatabase& db, const QString& mainItemCode);
