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
#include "core/value.h"

#include <QList>
#include <QString>
#include <QStringList>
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
};

class WorkbookReader {
public:
    virtual ~WorkbookReader() = default;
    virtual QStringList sheetNames() const = 0;
    // Reads one sheet whole (index into sheetNames()); false with error() set.
    virtual bool readSheet(int index, QList<Row>* rows) = 0;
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

// Opens the file in the reader of its format; null with the reason in *error. A file
// named as a workbook whose bytes are none is refused, not read as text.
std::unique_ptr<WorkbookReader> openWorkbook(const QString& path, QString* error = nullptr);

// Every sheet of the file, whole.
bool readWorkbook(const QString& path, QList<Sheet>* sheets, QString* error = nullptr);

// The readers of each format, for callers that know what they hold.
std::unique_ptr<WorkbookReader> openXlsx(const QString& path, QString* error = nullptr);
std::unique_ptr<WorkbookReader> openXls(const QString& path, QString* error = nullptr);
std::unique_ptr<WorkbookReader> openCsv(const QString& path, QString* error = nullptr);

// Drops the empty cells at the end of each row and the empty rows at the end.
void trimRows(QList<Row>* rows);

}  // namespace sheets
