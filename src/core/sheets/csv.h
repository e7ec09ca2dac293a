#pragma once
// Comma-separated text as other programs write it: lines ended by CRLF, LF or CR, the
// last line with or without its end, fields in double quotes holding commas, line
// breaks and doubled quotes. Any number of lines.
#include "core/failure.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace sheets {

// The file's bytes as text: UTF-8 when they are valid UTF-8 (a byte-order mark is
// dropped), otherwise Windows-1252, the code page of the spreadsheets shops use.
QString decodeText(const QByteArray& bytes);

// Bytes in Windows-1252, the code page of older spreadsheets.
QString fromWindows1252(QByteArrayView bytes);

// The lines of the text, each split into its fields. An empty line is a line with no
// fields; an end of line after the last line does not start another one. A quote that
// is never closed is a failure naming the line it opens on.
Fetched<QList<QStringList>> parseCsv(const QString& text);

}  // namespace sheets
