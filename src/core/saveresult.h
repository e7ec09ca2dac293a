#pragma once
// What a store's validation and save hand back to their window: the reasons a save is
// refused (each with the field, or the grid line and column, to focus), or the failure
// (core/failure.h: the window shows it once), or the code and number saved.
#include "core/busywait.h"
#include "core/failure.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>
#include <QVector>

struct Reason {
    int field = 0;  // the window's field number, as the store's header names them
    QString text;
    // A document's reason about one grid cell: its line (0-based, -1 for none) and its
    // column (the grid's column number, -1 for none), so the window focuses that cell.
    int line = -1;
    int column = -1;
};
using Reasons = QVector<Reason>;

// "Cannot save - ", a carriage return, then every reason followed by a carriage return.
QString cannotSaveText(const Reasons& reasons);

namespace db {
struct Result;
class Transaction;
}  // namespace db

struct SaveResult {
    bool ok = false;
    QString code;     // the code of the row written
    QString number;   // a document's number, given inside the saving transaction
    Reasons reasons;  // validation refused the save; nothing was written
    Failure failure;  // the save could not be carried out; nothing was written
};

// A save that went through: the row's code and, for a document, its number.
SaveResult savedAs(const QString& code, const QString& number = QString());
// Ends a save: commits the transaction (a failed commit is the save's failure), then savedAs.
SaveResult commitSaved(db::Transaction& tx, const QString& code, const QString& number = QString());

// A save refused for a failure shown as its description alone.
SaveResult saveFailure(const QString& description);
// A save stopped by a failure (e.g. a look-up that could not read); nothing was written.
SaveResult saveFailure(const Failure& failure);


// The refusal of a modification whose stored version is not stored at all any more
// (no version of any kind has its code): "This bill no longer exists".
QString noLongerExistsText(const QString& document = QStringLiteral("bill"));

// The refusals of a modification whose stored version is not in use, and the retiring of
// a version, are core/documentstore.h's (savedElsewhereText, staleVersionRefusal,
// retireStoredHeader), by the kind of document.

// rerunWhileBusy (core/busywait.h) runs a whole save again while the data file is busy.

// True when the save stopped: refused for reasons or failed.
inline bool stopped(const SaveResult& r) { return !r.reasons.isEmpty() || r.failure.failed(); }

// What `save` gives, unless `reasons` refuse the save first: then nothing is written.
template <class Save>
SaveResult refusedOr(const Reasons& reasons, Save&& save)
{
    if (reasons.isEmpty()) return save();
    SaveResult refused;
    refused.reasons = reasons;
    return refused;
}

// Ends a save of one row: reports the write's failure, or a change that found no row
// (`missing` says so), or a failed commit; otherwise the row with `code` is saved.
SaveResult finishRowSave(const db::Result& written, bool changedExistingRow, db::Transaction& tx,
                         const QString& code, const QString& missing);
