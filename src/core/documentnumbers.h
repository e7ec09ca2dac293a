#pragma once
// One in-use version per document number. Every versioned document's tables.sql guards
// its in-use numbers with a partial unique index ("CREATE UNIQUE INDEX ... ON T(Name)
// WHERE IsInUse <> 0", the working period first where numbers restart). Opening a file
// that already holds two in-use versions of one number leaves that guard out, so the
// file still opens; start-up names the numbers, and no stored row is changed.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QSqlError>
#include <optional>

namespace db {

// A guard as tables.sql declares it: its index, its table and its columns (the number
// last, the working period before it where numbers restart).
struct NumberGuard {
    QString index;
    QString table;
    QStringList columns;
};

// The guard a schema statement declares; nothing for any other statement.
std::optional<NumberGuard> numberGuardOf(const QString& statement);

// A number held by more than one in-use version of a document.
struct DuplicateNumber {
    QString table;
    QString period;  // the working period, "" where numbers run over the whole table
    QString number;
    int versions = 0;
};

// The in-use numbers of every unguarded document table that more than one version holds.
Fetched<QVector<DuplicateNumber>> duplicateNumbers(const QSqlDatabase& db);
// What start-up tells the user about them: one line per number.
QString duplicateNumbersText(const QVector<DuplicateNumber>& numbers);

// The words for a write that a number guard refused, in the terms of the document's
// window: "Inv. No. 5 already exists". `columns` and `values` are the row that was being
// written to `table`; nothing when the failure is not another in-use version holding the
// row's number (the failure then stands as it is).
std::optional<QString> numberTakenText(const QSqlDatabase& db, const QString& table, const QStringList& columns,
                                       const QVariantList& values, const QSqlError& error);

// Whether a failure's description is such words, so that a save hands them back as its
// reason rather than as a failure.
bool isNumberTakenText(const QString& description);

}  // namespace db
