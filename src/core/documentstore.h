#pragma once
// The document kit: the steps every document's store shares, one copy each.
//
// A versioned document (a bill, a return, a voucher, a loan document, a project book) is
// a header row with a Code (one per version, the largest + 1) and a number Name (kept by
// every version of one document), IsInUse, ExhibitionCode, UserCode and usually lines. A
// modification never changes a stored row: it retires the version shown, with its lines,
// and writes a new one under a new Code with the same number; the database keeps one
// in-use version per number (a partial unique index in the area's tables.sql, per working
// period where numbers restart).
//
// A document edited in place (a nozzle reading sheet, a wine entry, a letter quotation,
// a diary task) keeps one header row: Add takes its Code and number inside the saving
// transaction, a modification updates that row, which must still be stored, and writes
// its lines again after clearing them.
//
// A document is its columns, its calculation and its own steps; the rest is here:
// - columns (core/columnbinding.h): one `BoundColumn` table per header and line struct
//   gives the SELECT list, the written columns and their values and the struct read back,
//   so reading and writing never list a column twice. The structs hold numbers as
//   numbers: a window turns its typed texts into them, and them into its texts, at its
//   edge, once (core/storedvalues.h: readText, readNumberText, readDate, typedText,
//   dateOrNull, wholeNumber, typedNumber);
// - the versioned save with lines, inside the store's transaction (db::Transaction):
//   `takeVersion` (retire the version shown, keep its number, take the next Code and
//   number; a version saved again elsewhere meanwhile is refused with
//   "This <kind> has been saved again in another window"), `writeVersionHeader` (the five
//   lead columns from the slot and the `VersionStamp`, then the binding's), the lines
//   through their binding with `writeVersionLines` (each line's own lead values, then its
//   bound columns, then its own steps: stock, batches), and `commitVersion`, the one saved
//   result. A header without lines: `writeVersion` / `saveCheckedVersion`. The stock of a
//   retired version goes back through stock::reverseStock (each line in the working period
//   it holds) and its batches through stock::giveBackAllocations;
// - the saving user: `savingUser` ("9999" when none is logged in; the receipts, payments
//   and member fees store it as given);
// - in place: `inPlaceSlot`, `writeInPlace`, `updateRow`, `clearLines`;
// - walking: `walkVersions` / `walkDocuments` and `versionOfNumber(...)` among the in-use
//   versions of a working period, `walkByCode` among the rows of a table without one;
//   `followWalk`, what a walk found shown unless it is the document shown.
// Results follow core/failure.h: a look-up returns `Fetched<T>`, a step `Failure`, a save
// `SaveResult` (core/saveresult.h: savedAs, commitSaved, refusedOr, rerunWhileBusy).
//
// A new document that moves stock is added, besides its own area, to three places:
// - the line tables of the stock recalculation, `stock::LineTable` (stock/documentreads.h:
//   the enum, kLineTables, addsToStock, and its table's name in documentreads.cpp), so
//   that recalculateStock counts its lines and stock::reverseStock takes back a retired
//   version's;
// - what uses a master row (masters/usage.cpp), one row per column naming an item, party
//   or other master, so that a master it uses is not deleted;
// - the document windows (core/ui/documentwindows.h): its kind in core/documentkinds.h,
//   its window registered from its area's commands file, so that the stock, ledger and
//   list windows open it.
// The window's side is core/ui/walkedwindow.h (or core/ui/documentframe.h over it): the
// record and walking buttons, Go to, the walk, Add, Modify, Cancel, the arrows and the load
// run once (core/ui/loadonce.h); a window supplies its boxes, grid and steps, and where it
// differs from the frame, a parameter says so. A grid's lines are core/linemodel.h.
//
// The agent bill (trades/agentbillstore.cpp) is the example to copy. Its store is its
// bindings (kHeaderColumns, kAmountColumns, kLineColumns) and one transaction:
//
//     db::Transaction tx(db);
//     const VersionSlot slot = takeVersion(db, VersionToSave{.table = kAgentBillMain,
//         .shownCode = h.code, .keptNumber = h.name, .reasonField = PartyNameField});
//     if (!slot.ok) return slot.refusal;
//     ... the retired version's lines out of use (retireLines) ...
//     writeVersionHeader(db, kAgentBillMain, slot, {period, ctx.userCode},
//                        columnNames(kHeaderColumns) + ..., columnValues(kHeaderColumns, h) + ...);
//     writeVersionLines(db, kAgentBillSub, {"Code", "Name", "IsInUse"}, kLineColumns, bill.lines,
//                       [&](const AgentBillLine& l, qsizetype) { return l.stored() ? lead : nullopt; });
//     return commitVersion(tx, slot);
//
// run again while the file is busy (rerunWhileBusy). Its window (trades/ui/agentbillwindow)
// is a WalkedWindow with its boxes, its grid and load, Add and Save; what it shows comes
// from the store's struct, what it saves is turned into that struct once.
#include "core/columnbinding.h"
#include "core/db.h"
#include "core/failure.h"
#include "core/saveresult.h"
#include "core/storedvalues.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

// How a version stamps the user who saved it: the code trimmed, "9999" when none is
// logged in; the receipts, payments and member fees store the code exactly as given.
enum class UserStamp { NinesWhenBlank, AsGiven };
// The user code a version is saved with.
QString savingUser(const QString& userCode, UserStamp stamp = UserStamp::NinesWhenBlank);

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
// the window names one.
Fetched<QString> versionOfNumber(const QSqlDatabase& db, const QString& table, qint64 period, const QString& typed,
                                 NumberMatch match, const QString& procedure = QString());

// The document a refusal names.
enum class DocumentKind { Bill, Return, Voucher, Receipt, Document, OutPass, Quotation };

// "This bill has been saved again in another window" (return, voucher, receipt: the loan
// receipt; document: the project books; out-pass: the students' out-passes; quotation):
// the refusal of a modification whose stored version another window replaced meanwhile.
QString savedElsewhereText(DocumentKind kind = DocumentKind::Bill);

// The refusal of a modification whose stored version `code` of `table` is not in use:
// "This bill no longer exists" (by kind) when `table` holds no row with that code, else
// savedElsewhereText (another window saved it again); on `reasonField` (a voucher window
// focuses the field; a bill has none, -1).
SaveResult staleVersionRefusal(const QSqlDatabase& db, const QString& table, const QVariant& code,
                               DocumentKind kind = DocumentKind::Bill, int reasonField = -1);

// Retires the stored version `code` of `table` (its header row): exactly one row in use
// must change, else staleVersionRefusal.
SaveResult retireStoredHeader(const QSqlDatabase& db, const QString& table, const QVariant& code,
                              DocumentKind kind = DocumentKind::Bill, int reasonField = -1);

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

// How a RowWriter runs its insert: through QSqlQuery, or on the connection's handle as a
// statement kept per connection (core/keptstatements.h) where a document holds thousands
// of lines and binding through QSqlQuery costs more than writing the row.
enum class RowStatement { Query, Kept };

namespace db {
class SqliteStatement;
}

// The lines of one save: the insert is prepared once, each line binds its values in the
// order of the columns.
class RowWriter {
public:
    RowWriter(const QSqlDatabase& db, const QString& table, const QStringList& columns,
              RowStatement statement = RowStatement::Query);
    // False when the statement could not be prepared (error() says why).
    bool ready() const { return m_ready; }
    bool write(const QVariantList& values);
    QSqlError error() const;

private:
    QSqlQuery m_query;
    db::SqliteStatement* m_kept = nullptr;
    QSqlError m_keptError;
    bool m_ready = false;
};

// ---- versions ----

// The Code (as text) of the document First, Last, Next or Previous finds among the in-use
// documents of `table` in the working period `period` (a code box's text), from the
// number (or Code) `shown`; "" when there is none.
Fetched<QString> walkDocuments(const QSqlDatabase& db, const QString& table, const QString& period, Walk move,
                               const QString& shown, WalkBy by, BlankShown blank);

// What a walk found, followed: the look-up's failure; nothing when no document was found
// ("" or blank) or the one found is the one shown (`shownCode`, Codes compared as
// numbers); else what `show(code)` hands back. A window shows it with showWalked
// (core/ui/documentwalk.h); a document kept outside its window follows it itself.
Failure followWalk(const Failure& failure, const QString& code, double shownCode,
                   const std::function<Failure(const QString& code)>& show);

// The Code and number a save writes a version under.
struct VersionSlot {
    bool ok = false;
    qint64 code = 0;
    qint64 number = 0;
    SaveResult refusal;  // when not ok: the reason or the failure to hand back
};

// A version about to be saved: which stored version it replaces and how it is numbered.
struct VersionToSave {
    QString table;
    QString shownCode;  // the stored version replaced; "" for a new document
    // The number a modification keeps: the one shown, or (none) the replaced version's own,
    // read in the saving transaction (the bills and returns never trust the box).
    std::optional<QString> keptNumber;
    // A new document's number counts within this working period, else over the whole table.
    std::optional<qint64> numberPeriod;
    DocumentKind kind = DocumentKind::Bill;
    int reasonField = -1;  // what a refusal focuses (-1: none)
    // The error boxes of a failed read of the next Code and number (a bill names them).
    QString codeProcedure;
    QString numberProcedure;
};

// Inside the caller's transaction: a modification retires the stored version (it must
// still be in use, else staleVersionRefusal) and keeps its number; a new document takes
// the largest number + 1; every version the table's largest Code + 1.
VersionSlot takeVersion(const QSqlDatabase& db, const VersionToSave& version);

// Who a version is saved by: its working period as the header stores it and its user.
struct VersionStamp {
    QVariant exhibitionCode;
    QString userCode;
    UserStamp user = UserStamp::NinesWhenBlank;
};

// The header of a version, inside the caller's transaction, not committed: Code, Name,
// IsInUse, ExhibitionCode and UserCode from the slot and the stamp, then the store's
// `columns` (a binding's names and its own) with `values`.
SaveResult writeVersionHeader(const QSqlDatabase& db, const QString& table, const VersionSlot& slot,
                              const VersionStamp& stamp, const QStringList& columns, const QVariantList& values);

// A save's lines, through their binding: each line for which `lead(line, index)` gives
// values (nullopt: the line is not stored) is written as those, in the order of
// `leadColumns`, followed by its bound columns; then `after(line, index)` runs its own
// steps (its stock, its batches). The insert is prepared once (kept, with
// RowStatement::Kept).
struct NoLineStep {
    template <class Line>
    SaveResult operator()(const Line&, qsizetype) const
    {
        return {};
    }
};
template <class Line, class Columns, class Lead, class After = NoLineStep>
SaveResult writeVersionLines(const QSqlDatabase& db, const QString& table, const QStringList& leadColumns,
                             const Columns& columns, const QVector<Line>& lines, Lead lead, After after = {},
                             RowStatement statement = RowStatement::Query)
{
    const QStringList written = leadColumns + columnNames(columns);
    RowWriter writer(db, table, written, statement);
    if (!writer.ready()) return saveFailure(writer.error().text());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line& line = lines.at(i);
        std::optional<QVariantList> leading = lead(line, i);
        if (!leading) continue;
        // One list a line, grown once: a bill may hold thousands of lines.
        QVariantList& values = *leading;
        values.reserve(written.size());
        appendColumnValues(values, columns, line);
        if (!writer.write(values)) return saveFailure(writer.error().text());
        if (SaveResult r = after(line, i); stopped(r)) return r;
    }
    return {};
}

// The one result of a version saved: its Code and number.
SaveResult savedVersion(const VersionSlot& slot);
// Ends a versioned save: commits the transaction, then savedVersion.
SaveResult commitVersion(db::Transaction& tx, const VersionSlot& slot);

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
    UserStamp user = UserStamp::NinesWhenBlank;
};

// Inside the caller's transaction, ended here: takes the version's Code and number
// (takeVersion, over the whole table or the saver's period) and writes the header row:
// Code, Name, IsInUse, ExhibitionCode and UserCode, then `columns` (code constants) with
// `values`. The result's `code` is the new Code and `number` the document's number.
SaveResult writeVersion(const QSqlDatabase& db, db::Transaction& tx, const QString& table, const QString& code,
                        const QString& name, const char* columns, const QVariantList& values,
                        const VersionSaver& saver, int reasonField, DocumentKind kind = DocumentKind::Voucher);
// The same with the columns as a list (a column binding's names).
SaveResult writeVersion(const QSqlDatabase& db, db::Transaction& tx, const QString& table, const QString& code,
                        const QString& name, const QStringList& columns, const QVariantList& values,
                        const VersionSaver& saver, int reasonField, DocumentKind kind = DocumentKind::Voucher);

// A whole save of one version: refused with `reasons` when there are any (nothing is
// written), else writeVersion in a transaction of its own.
SaveResult saveCheckedVersion(const QSqlDatabase& db, const Reasons& reasons, const QString& table,
                              const QString& code, const QString& name, const char* columns,
                              const QVariantList& values, const VersionSaver& saver, int reasonField,
                              DocumentKind kind);
SaveResult saveCheckedVersion(const QSqlDatabase& db, const Reasons& reasons, const QString& table,
                              const QString& code, const QString& name, const QStringList& columns,
                              const QVariantList& values, const VersionSaver& saver, int reasonField,
                              DocumentKind kind);

// The version of `table` with that Code (compared as a number), in use or not, of any
// working period, read through its bound columns; nothing when there is none. A failed
// read carries the database's words.
template <class Row, std::size_t N>
Fetched<std::optional<Row>> readVersionByCode(const QSqlDatabase& db, const QString& table,
                                              const BoundColumn<Row> (&columns)[N], const QString& code)
{
    db::Result r = db::exec(db, QStringLiteral("SELECT %1 FROM %2 WHERE Code = ?").arg(selectList(columns), table),
                            {Val(code)});
    if (!r) return Fetched<std::optional<Row>>(plainFailure(r.error.text()));
    if (!r.query.next()) return Fetched<std::optional<Row>>(std::nullopt);
    Row row;
    readColumns(columns, r.query, row);
    return Fetched<std::optional<Row>>(std::optional<Row>(std::move(row)));
}

// The lines of a retired version go out of use with it: the in-use rows of `table` whose
// `column` (a code constant; the version's Code for most documents) holds `key`.
db::Result retireLines(const QSqlDatabase& db, const QString& table, const QVariant& key,
                       const QString& column = QStringLiteral("Code"));

// ---- documents edited in place ----

// The Code and number a document edited in place is saved under: Add takes the table's
// largest Code + 1 and the largest number + 1 of the period (or, with none, of the whole
// table), inside the saving transaction; a modification keeps the Code and number shown.
// A failed read is reported under the procedure given for each.
struct InPlaceNumbers {
    std::optional<qint64> period;
    QString codeProcedure;
    QString numberProcedure;
};
Fetched<std::pair<qint64, qint64>> inPlaceSlot(const QSqlDatabase& db, const QString& table, bool adding,
                                               const QString& code, const QString& name,
                                               const InPlaceNumbers& numbers = {});

// Updates the row of `table` whose `key` column holds `keyValue` (and that meets
// `condition`, a code constant, where given): the columns take the values in order.
db::Result updateRow(const QSqlDatabase& db, const QString& table, const QStringList& columns,
                     const QVariantList& values, const QVariant& keyValue,
                     const QString& condition = QString(), const QString& key = QStringLiteral("Code"));

// The header of a document edited in place, inside the caller's transaction: Add inserts
// the row (`columns` start with the key), a modification updates the stored row of that
// key (every column but the first), which must still be there: else the failure
// `goneText`. A failed statement is reported under `procedure`.
Failure writeInPlace(const QSqlDatabase& db, const QString& table, bool adding, const QStringList& columns,
                     const QVariantList& values, const QString& goneText, const QString& condition = QString(),
                     const QString& procedure = QString());

// The lines of a document edited in place, before they are written again: the rows of
// `table` that meet `condition` (a code constant) with `binds`.
db::Result clearLines(const QSqlDatabase& db, const QString& table, const QString& condition,
                      const QVariantList& binds);

// ---- walking without a working period ----

// The Code (as text) First, Last, Next or Previous finds among the rows of `table` that
// meet `condition` (a code constant; "" for every row), ordered and compared by Code
// from the Code `shown` (a blank one reads as 0). "" when there is none. A failure is
// reported under `procedure`.
Fetched<QString> walkByCode(const QSqlDatabase& db, const QString& table, const QString& condition, Walk walk,
                            const QString& shown, const QString& procedure);
