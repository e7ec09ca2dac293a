#pragma once
// Small workbooks made on the spot by tests: a zip of given parts, or a plain .xlsx of
// sheets of cells (text inline, numbers, truth values; empty cells left out).
#include "core/sheets/workbook.h"
#include "core/value.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

struct TestSheet {
    QString name;
    QList<QList<Value>> rows;
};

// A zip archive holding the parts (path inside the archive -> bytes). False on failure.
bool writeZip(const QString& path, const QMap<QString, QByteArray>& parts);

// The parts of an .xlsx with the given sheets, to be changed by a test before writing.
QMap<QString, QByteArray> xlsxParts(const QList<TestSheet>& sheets);

bool writeXlsx(const QString& path, const QList<TestSheet>& sheets);

// Legacy workbook streams written record by record: little-endian numbers, one record
// (type, length, body), and a stream written as the workbook of a compound document.
QByteArray le16(int v);
QByteArray le32(quint32 v);
QByteArray record(int type, const QByteArray& body);
bool writeXls(const QString& path, const QByteArray& stream);

// A plain .xls (BIFF8) with the given sheets: texts as label cells, numbers, truth values.
bool writeXls(const QString& path, const QList<TestSheet>& sheets);

// A text cell, a number cell.
inline Value T(const QString& s) { return Value::text(s); }
inline Value N(double d) { return Value::number(d); }

// The file's sheets read whole into *book, through the readers' walk of their rows (a
// row without a cell keeps its place as an empty row); false with the failure's words in
// *error. For the small files of the tests: a wide sheet kept whole costs its widest row
// for every row.
bool readBook(const QString& path, QList<sheets::Sheet>* book, QString* error = nullptr);
