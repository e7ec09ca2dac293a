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

// A text cell, a number cell.
inline Value T(const QString& s) { return Value::text(s); }
inline Value N(double d) { return Value::number(d); }

// The file's sheets read whole into *book; false with the failure's words in *error.
inline bool readBook(const QString& path, QList<sheets::Sheet>* book, QString* error = nullptr)
{
    Fetched<QList<sheets::Sheet>> read = sheets::readWorkbook(path);
    *book = std::move(read.value());
    if (error) *error = read.failure.description;
    return read.ok();
}
