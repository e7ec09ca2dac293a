#pragma once
// What the stock module reads of the item master: one row by Code, the row of a
// typed item code, and every item's code and service flag for the recalculation.
#include "core/failure.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>

class RowSet;

namespace stock {

struct ItemRow {
    bool exists = false;
    qint64 code = 0;
    QString itemCode;  // the typed or scanned code
    QString name;
    bool isService = false;
    bool spChangeable = false;
    bool takeDescription = false;  // a free description is asked for when sold
    bool takeWidthHeight = false;  // a width and a height are asked for when sold
    // Stored values as they are (NULL when empty).
    QVariant sp, mrp, nlc, vat, cgst, sgst, igst, cess;
};

// The look-ups' failures name no procedure: the caller names the module (inProcedure).

// The item whose Code is `code`; exists false when there is none or on a failure.
Fetched<ItemRow> readItem(const QSqlDatabase& db, const QVariant& code);

// Whether the item whose Code is `code` is a service (false when there is none, or on a
// failure). Read from a narrow index, kept on the connection: a save asks per item.
Fetched<bool> readIsService(const QSqlDatabase& db, qint64 code);

// Every item's service flag by Code, read from the same index in one pass.
Fetched<QHash<qint64, bool>> readServiceFlags(const QSqlDatabase& db);

// The item whose ItemCode (code or bar code) equals the text.
Fetched<ItemRow> readItemByItemCode(const QSqlDatabase& db, const QString& itemCode);

struct ItemKind {
    qint64 code = 0;
    bool isService = false;
};

// Every item in ascending order of Code.
Fetched<QVector<ItemKind>> readItemKinds(const QSqlDatabase& db);

// Opens on `rows` the list of the rate windows: serial number from 1, Name and Code of
// every row of `table` (a table named by code: "MItemMaster"), by name. Read as the
// grid scrolls, so a large item master opens at once.
bool openItemList(RowSet& rows, const QSqlDatabase& db, const QString& table);

}  // namespace stock
