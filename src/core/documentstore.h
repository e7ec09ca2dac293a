#pragma once
// The document kit: the steps every versioned document's store shares, one copy each.
//
// A versioned document (a bill, a return, a voucher, a loan document) is a header row
// with a Code (one per version, the largest + 1) and a number Name (kept by every version
// of one document), IsInUse, and usually ExhibitionCode and lines. A modification never
// changes a stored row: it retires the version shown and writes a new one under a new
// Code with the same number; the database keeps one in-use version per number (a partial
// unique index in the area's tables.sql, per working period where numbers restart).
//
// A new document's store is its columns, its calculation and its steps; for the rest it
// calls these, inside its own saving transaction (db::Transaction):
// - `typedText(text)`: how a typed text is stored (an empty text as "", never NULL);
// - `savingUser(userCode)`: the user a version is saved with ("9999" when none);
// - `retireStoredHeader(db, table, code, kind)`: the version shown goes out of use, or
//   the save is refused with "This <kind> has been saved again in another window";
// - `nextCode(db, table)` and `nextDocumentNumber(db, table, period)`: the Code and the
//   number of a new version, taken inside the transaction;
// - `writeRow(db, table, columns, values)`: the header written from its column list (a
//   code constant) and its values in the same order; `RowWriter` does the same for the
//   lines, prepared once per save;
// - `walkVersions(db, table, period, walk, shown)` and `versionOfNumber(...)`: the walking
//   buttons and "go to a number" among the in-use versions of a working period.
// The store then adds only what is its own: validation, the lines' and batches' steps,
// stock posting and the look-ups its window needs. Results follow core/failure.h: a
// look-up returns `Fetched<T>`, a step `Failure`, a save `SaveResult`.
#include "core/db.h"
#include "core/failure.h"
#include "core/saveresult.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// A typed text as a document stores it: an empty one as "" (not NULL), so that an empty
// text meets a stored empty one.
QVariant typedText(const QString& text);

// The user code a version is saved with: "9999" when none is logged in.
QString savingUser(const QString& userCode);

// The walking buttons of every document window (and of the working periods).
enum class Walk { First, Previous, Next, Last };

// What walking orders by and compares with: the number shown, or the Code shown (the
// receipt taken from a sale bill and the member fees show their Code).
enum class WalkBy { Number, Code };

// What Next and Previous compare with when the box is blank.
enum class BlankShown {
    FindsNothing,  // nothing is found
    ReadsAsZero,   // 0: Next finds the first document, Previous nothing
};

// The value Next and Previous go from: the number typed in `shown`, or none when a blank
// finds nothing.
std::optional<double> walkFrom(const QString& shown, BlankShown blank);

// The Code (as text) of the version First, Last, Next or Previous finds among the in-use
// versions of `table` (a code constant) in the working period, ordered by number (then
// Code, in the same direction, where an older file holds a number twice); Next and
// Previous compare the number, or the Code with WalkBy::Code. "" when there is none, or
// when Next or Previous has nothing to go from. A failure carries the database's words.
Fetched<QString> walkVersions(const QSqlDatabase& db, const QString& table, qint64 period, Walk walk,
                              std::optional<double> shown, WalkBy by = WalkBy::Number);

// How "go to" compares the typed number with the stored ones. Each window keeps the way
// its users know: the bills by value ("05" and "5.0" find 5), the returns and vouchers
// by the text stored ("05" finds nothing), the income and expense vouchers by the number
// the text starts with ("5a" finds 5, as Val reads it).
enum class NumberMatch { Value, Text, LeadingNumber };

// The Code of the in-use version of the period whose number is the typed one; "" when
// none, or when a number compared by value is not a number.
// A failure carries the database's words alone, or the error box of `procedure` where
// the window has always named one.
Fetched<QString> versionOfNumber(const QSqlDatabase& db, const QString& table, qint64 period, const QString& typed,
                                 NumberMatch match, const QString& procedure = QString());

// The document a refusal names.
enum class DocumentKind { Bill, Return, Voucher, Receipt, Document, OutPass };

// "This bill has been saved again in another window" (return, voucher, receipt: the loan
// receipt; document: the project books; out-pass: the students' out-passes): the refusal of a modification whose stored version another window replaced
// meanwhile (savedElsewhereText in core/saveresult.h, by kind).
QString savedElsewhereText(DocumentKind kind);

// Retires the stored version `code` of `table` (its header row) as core/saveresult.h's
// retireStoredHeader does, refused with savedElsewhereText(kind) on `reasonField` (a
// voucher window focuses the field; a bill has none, -1).
SaveResult retireStoredHeader(const QSqlDatabase& db, const QString& table, const QVariant& code, DocumentKind kind,
                              int reasonField);

// The Code of a new version: the table's largest + 1. A failed read is reported under
// `procedure` (the error box names it).
Fetched<qint64> nextCode(const QSqlDatabase& db, const QString& table, const QString& procedure = QString());

// The number of a new document: the largest number of the working period + 1, or of the
// whole table where numbers run on from one period to the next (no period).
Fetched<qint64> nextDocumentNumber(const QSqlDatabase& db, const QString& table, std::optional<qint64> period,
                                   const QString& procedure = QString());

// The columns of a list kept as one text for reading too ("Code, Name, ..."), in order.
QStringList columnsOf(const char* list);

// "INSERT INTO table (a, b) VALUES (?, ?)" for the columns (code constants).
QString insertStatement(const QString& table, const QStringList& columns);

// Writes one row: the columns take the values in order. A header whose number another
// in-use version holds fails with the window's words ("Inv. No. 5 already exists"),
// which a save hands back as its reason (core/documentnumbers.h).
db::Result writeRow(const QSqlDatabase& db, const QString& table, const QStringList& columns,
                    const QVariantList& values);

// The lines of one save: the insert is prepared once, each line binds its values in the
// order of the columns.
class RowWriter {
public:
    RowWriter(const QSqlDatabase& db, const QString& table, const QStringList& columns);
    // False when the statement could not be prepared (error() says why).
    bool ready() const { return m_ready; }
    bool write(const QVariantList& values);
    QSqlError error() const { return m_query.lastError(); }

private:
    QSqlQuery m_query;
    bool m_ready = false;
};
