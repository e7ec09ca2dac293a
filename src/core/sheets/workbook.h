#pragma once
// Reading tables that users bring from other programs: workbooks (.xlsx, legacy .xls)
// and comma-separated files. Every format comes through one interface: the names of
// the sheets in the workbook's own order, and each sheet's rows of cells from column A.
//
// A cell is a Value: Empty, Number, Text or Bool. Text that is empty is an Empty cell.
// A number shown through a date format comes as the date's text, "dd/MM/yyyy"; a
// comma-separated file gives its text as written. A comma-separated file is one sheet
// named after the file, all of its cells text. A formula cell gives the result the
// workbook stored with it (an error result is an empty cell in .xls, its text in .xlsx).
#include "core/failure.h"
#include "core/value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace sheets {

// The cells of one row, from column A; columns past its end are empty.
using Row = QList<Value>;

// The cell of a row at a column (0 = A), Empty past the row's end.
Value cellAt(const Row& row, int column);

// Whether every cell of the row is empty.
bool isEmptyRow(const Row& row);

struct Sheet {
    QString name;
    // From the sheet's first row on: rows[i] is row i + 1, so an empty row in the middle
    // stays in its place as an empty list. Empty rows and cells at the end are dropped.
    QList<Row> rows;
    // Columns (0 = A) that a written workbook fits to their longest text and centres
    // vertically, as the list exports finish them; none while fitFirst > fitLast.
    int fitFirst = 0;
    int fitLast = -1;
};

// Called with each row of a sheet that holds a cell, in order: its number (1 = the
// sheet's first row) and its cells from column A, empty cells at its end dropped.
// Answering false stops the walk.
using RowVisitor = std::function<bool(int number, const Row& cells)>;

class WorkbookReader {
public:
    virtual ~WorkbookReader() = default;
    virtual QStringList sheetNames() const = 0;
    // Hands the sheet's rows (index into sheetNames()) to `visit` as they are read,
    // keeping none, so that a sheet of any length costs the memory of one row (a sheet
    // kept whole would cost its widest row for every row: one cell in column XFD makes a
    // row of 16,384). False with error() set when the sheet cannot be read (the rows
    // handed before stand), or with error() empty when `visit` stopped the walk.
    virtual bool forEachRow(int index, const RowVisitor& visit) = 0;
    // The number of the sheet's last row, or near it, for a progress bar: taken from what
    // the file says of itself where it says it, so that it costs no second reading.
    virtual int rowCountHint(int index) = 0;
    QString error() const { return m_error; }

protected:
    bool fail(const QString& reason)
    {
        m_error = reason;
        return false;
    }
    QString m_error;
};

enum class Format { Xlsx, Xls, Csv };

// The file's format by its first bytes (a zip archive is .xlsx, a compound document is
// .xls); any other file is read as comma-separated text.
Format formatOf(const QString& path);

// A file that cannot be read or written, as the error box numbers a general failure;
// the window names the procedure.
Failure fileFailure(const QString& reason);

// A reader opened, or the failure that says why the file cannot be read.
using OpenedWorkbook = Fetched<std::unique_ptr<WorkbookReader>>;

// Opens the file in the reader of its format. A file named as a workbook whose bytes
// are none is refused, not read as text.
OpenedWorkbook openWorkbook(const QString& path);

// The readers of each format, for callers that know what they hold.
OpenedWorkbook openXlsx(const QString& path);
OpenedWorkbook openXls(const QString& path);
OpenedWorkbook openCsv(const QString& path);

}  // namespace sheets
