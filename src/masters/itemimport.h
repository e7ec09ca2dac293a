#pragma once
// Item imports: a workbook (every sheet, the first row naming the columns after the
// item table's columns), a comma-separated file, and the workbook import with brand
// and category names that some firms use. Each run is one transaction: all of its
// items are written, or, when a row fails, none are and the result says why.
#include "core/failure.h"
#include "masters/lookupstore.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

namespace items {

// Called as rows are handled: rows done so far and rows in the file. The rows in the file
// are what the file says of itself until its end is reached; the last call gives the
// rows there were.
using ImportProgress = std::function<void(int done, int total)>;

// The logged-in user and the company the run writes for.
struct ImportContext {
    QString userCode;
    masters::MasterOwner owner;  // of brands and categories the names import adds
};

struct ImportResult {
    bool ok = false;     // false: nothing was written; failure says why
    int added = 0;       // items written as new items
    int updated = 0;     // items rewritten
    int rowsRead = 0;    // rows of the file read, also by a run that failed
    Failure failure;     // under the procedure "ExtractFile", as the window's error box names it
    // "Item : <name> already exists. Could not save." for each row that named an
    // existing item under a model number no such item has; those rows are left out, and
    // listed in withUnknownModelNo too.
    QStringList notices;
    QString logFile;  // the names import's log, written when the run succeeded
    // When no row could be read for want of its headings (a sheet with rows lacks a
    // heading every row needs), the headings the file lacks and those the import reads;
    // such a run stores nothing, not even the brands and categories its rows named.
    QStringList missingHeadings;
    QStringList headingsRead;
    // Rows skipped for want of an ItemCode, and (but for the names import) of a Name or
    // ModelNo, as runs of rows numbered as the sheet numbers them; the sheet is "" for a
    // comma-separated file. Empty rows are not counted. Then the rows left out that name a
    // stored item: without a ModelNo where it takes one to tell which item (the item of
    // that name has a model number, or several items have the name), and under a ModelNo
    // that no stored item of that name has.
    struct SkippedRows {
        QString sheet;
        int first = 0;
        int last = 0;
    };
    QList<SkippedRows> withoutItemCode;
    QList<SkippedRows> withoutName;
    QList<SkippedRows> withoutModelNo;
    QList<SkippedRows> withUnknownModelNo;
    // The headings of the files' columns that the import does not read, as written.
    QStringList columnsLeftOut;
};

// A workbook (.xls or .xlsx): every sheet, columns up to the first without a header.
ImportResult ExtractFile(const QSqlDatabase& db, const QString& path, const ImportContext& context,
                         const ImportProgress& progress = {});

// A comma-separated file: the same fields and rules; every column is read.
ImportResult ExtractCsvFile(const QSqlDatabase& db, const QString& path, const ImportContext& context,
                            const ImportProgress& progress = {});

// The workbook import with brand and category names and composite item codes; every
// item written is listed in the log beside the workbook (logFilePath).
ImportResult ExtractFileWithNames(const QSqlDatabase& db, const QString& path, const ImportContext& context,
                                  const ImportProgress& progress = {});

// "Item Updated successfully." with the two counts, lines ended by CR LF.
QString countsMessage(int added, int updated);

// What the names import ends with when it wrote items.
inline const QString kItemsImported = QStringLiteral("Items Imported");

// What a run that went through ends with: the counts (the names import: kItemsImported),
// or "Nothing was imported." when it wrote no item; then which headings the import reads
// and which the file lacks when no row could be read for want of them, else how many
// rows were skipped or left out, which, and why; the columns left out; and, when items
// were added, that they carry no GST rates and where those are set.
QString endMessage(const ImportResult& result, bool namesImport);

// The stored item code of the names import: the text after its second hyphen, after
// its only hyphen, or the whole text when it has none.
QString cutItemCode(const QString& itemCode);

// The log of a workbook: its path with the file's extension replaced by ".txt".
QString logFilePath(const QString& workbookPath);

// A picture named by a file, as ItemPicture stores it: always a path inside Pictures/
// ("\Pictures\..."). A path that leads elsewhere keeps only its file name there.
QString importedPicture(const QString& joinedPath);

}  // namespace items
