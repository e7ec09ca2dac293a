#pragma once
// What a store's validation and save hand back to their window: the reasons a save is
// refused (each with the field to focus), or the database failure, or the code saved.
#include <QString>
#include <QVector>

struct Reason {
    int field = 0;  // the window's field number, as the store's header names them
    QString text;
};
using Reasons = QVector<Reason>;

// "Cannot save - ", a carriage return, then every reason followed by a carriage return.
QString cannotSaveText(const Reasons& reasons);

struct SaveResult {
    bool ok = false;
    QString code;     // the code of the row written
    Reasons reasons;  // validation refused the save; nothing was written
    QString error;    // the database refused; nothing was written
};

// A save refused for a database failure: the failure's own description.
SaveResult saveFailure(const QString& error);

namespace db {
struct Result;
class Transaction;
}  // namespace db

// Ends a save of one row: reports the write's failure, or a change that found no row
// (`missing` says so), or a failed commit; otherwise the row with `code` is saved.
SaveResult finishRowSave(const db::Result& written, bool changedExistingRow, db::Transaction& tx,
                         const QString& code, const QString& missing);
