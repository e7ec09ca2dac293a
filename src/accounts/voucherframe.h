#pragma once
// What every voucher table shares, over the document kit (core/documentstore.h): walking
// the in-use documents of a working period, and the Code and number a version is saved
// under. The table names come from the stores' own constants, never from input.
#include "core/documentstore.h"
#include "core/saveresult.h"

#include <QSqlDatabase>
#include <QDate>
#include <QString>
#include <optional>

namespace accounts {

// The Code of the document First, Last, Next or Previous finds among the in-use
// documents of `table` in the period, ordered by number (or Code); "" when there is
// none. `shown` is the number (or Code) shown.
Fetched<QString> walkDocuments(const QSqlDatabase& db, const QString& table, const QString& period, Walk move,
                               const QString& shown, WalkBy by, BlankShown blank);

// The Code and number a save writes a version under.
struct VersionSlot {
    bool ok = false;
    qint64 code = 0;
    qint64 number = 0;
    SaveResult refusal;  // when not ok: the reason or the failure to hand back
};

// Inside the caller's transaction: a modification (a Code given) retires that version,
// which must still be in use (else the reason "This voucher has been saved again in
// another window" on `reasonField`, naming `kind`), and keeps its number `name`; a new
// document takes the largest number of the period + 1 (`period` given) or of the whole
// table + 1. Every version takes the largest Code of the table + 1.
VersionSlot takeVersion(const QSqlDatabase& db, const QString& table, const QString& code, const QString& name,
                        const std::optional<QString>& period, int reasonField,
                        DocumentKind kind = DocumentKind::Voucher);

// Who saves a version: the working period and the user stored with it.
struct VersionSaver {
    QString exhibitionCode;
    QString userCode;
    // A new document's number counts within the working period (from 1 in each) rather
    // than over the whole table.
    bool numberInPeriod = false;
};

// Inside the caller's transaction, ended here: takes the version's Code and number
// (takeVersion, over the whole table or the saver's period) and writes the header row: Code, Name, IsInUse,
// ExhibitionCode and UserCode, then `columns` (code constants) with `values`. The
// result's `code` is the new Code and `number` the document's number.
SaveResult writeVersion(const QSqlDatabase& db, db::Transaction& tx, const QString& table, const QString& code,
                        const QString& name, const char* columns, const QVariantList& values,
                        const VersionSaver& saver, int reasonField, DocumentKind kind = DocumentKind::Voucher);

// A whole save of one version: refused with `reasons` when there are any (nothing is
// written), else writeVersion in a transaction of its own.
SaveResult saveCheckedVersion(const QSqlDatabase& db, const Reasons& reasons, const QString& table,
                              const QString& code, const QString& name, const char* columns,
                              const QVariantList& values, const VersionSaver& saver, int reasonField,
                              DocumentKind kind);

// A number read from a table as the windows show it: whole numbers without a point.
QString storedNumber(const QVariant& v);
// A text read from a table; a null reads as "".
QString storedText(const QVariant& v);
// A date as a table stores it: ISO text, or null for no date.
QVariant dateOrNull(const QDate& d);

}  // namespace accounts
