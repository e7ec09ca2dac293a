#pragma once
// Writing back one row that a window read and the user then changed. A new row is
// inserted whole. A change writes only the columns the user changed, and only while the
// stored row still holds in each of them what the window read: a change made meanwhile
// by another window or another copy of the program is reported, never overwritten.
#include "core/saveresult.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

namespace db {
class Transaction;
}

// One column of the row: the value to write and the value the window read (a text box
// shows an empty text for a column that holds nothing).
struct EditedColumn {
    QString column;  // a name from code, never typed
    QVariant value;
    QVariant asRead;
    bool changed() const { return value.toString() != asRead.toString(); }
};
using EditedRow = QVector<EditedColumn>;

// What a change says when its row was changed or removed since the window read it.
extern const QString kRowChangedMeanwhile;

// Inserts the row (`adding`) or changes the row of `table` whose Code is `code`, then
// commits `tx`; the result's code is `code`. A change of nothing writes nothing and
// succeeds.
SaveResult writeEditedRow(const QSqlDatabase& db, db::Transaction& tx, const QString& table, const EditedRow& row,
                          bool adding, const QVariant& code);

// A save of one row as one transaction: `check` gives the reasons that refuse it
// (nothing is written then) or its failure; otherwise `write` writes the row and commits
// the transaction it is given.
SaveResult saveCheckedRow(const QSqlDatabase& db, const std::function<Fetched<Reasons>()>& check,
                          const std::function<SaveResult(db::Transaction& tx)>& write);
