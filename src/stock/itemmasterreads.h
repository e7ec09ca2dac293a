#pragma once
// What the stock module reads of the item master: one row by Code, the row of a
// typed item code, and every item's code and service flag for the recalculation.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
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
    // Stored values as they are (NULL when empty).
    QVariant sp, mrp, nlc, vat, cgst, sgst, igst, cess;
};

// The item whose Code is `code`; exists false when there is none or on a failure
// (then `error` is set).
ItemRow readItem(const QSqlDatabase& db, const QVariant& code, QSqlError* error);

// The item whose ItemCode (code or bar code) equals the text.
ItemRow readItemByItemCode(const QSqlDatabase& db, const QString& itemCode, QSqlError* error);

// The columns itemRowAt reads, in its order, each behind `alias.` when one is given.
QString itemColumns(const QString& alias);
// The item of the row at column `first` on (from a select of itemColumns), read from a
// QSqlQuery or a db::SqliteStatement.
template <typename Row>
ItemRow itemRowAt(const Row& q, int first)
{
    ItemRow row;
    row.exists = true;
    row.code = q.value(first).toLongLong();
    row.itemCode = q.value(first + 1).toString();
    row.name = q.value(first + 2).toString();
    row.isService = q.value(first + 3).toDouble() != 0;
    row.spChangeable = q.value(first + 4).toDouble() != 0;
    row.sp = q.value(first + 5);
    row.mrp = q.value(first + 6);
    row.nlc = q.value(first + 7);
    row.vat = q.value(first + 8);
    row.cgst = q.value(first + 9);
    row.sgst = q.value(first + 10);
    row.igst = q.value(first + 11);
    row.cess = q.value(first + 12);
    return row;
}

struct ItemKind {
    qint64 code = 0;
    bool isService = false;
};

// Every item in ascending order of Code.
QVector<ItemKind> readItemKinds(const QSqlDatabase& db, QSqlError* error);

// Opens on `rows` the list of the rate windows: serial number from 1, Name and Code of
// every row of `table` (a table named by code: "MItemMaster"), by name. Read as the
// grid scrolls, so a large item master opens at once.
bool openItemList(RowSet& rows, const QSqlDatabase& db, const QString& table);

}  // namespace stock
