#include "core/sheets/workbook.h"

#include "core/db.h"

#include <QFile>
#include <QFileInfo>

namespace sheets {

Value cellAt(const Row& row, int column)
{
    return column >= 0 && column < row.size() ? row[column] : Value();
}

bool isEmptyRow(const Row& row)
{
    for (const Value& v : row)
        if (!v.isEmpty()) return false;
    return true;
}

Format formatOf(const QString& path)
{
    QFile file(path);
    QByteArray head;
    if (file.open(QIODevice::ReadOnly)) head = file.read(8);
    // A zip archive begins with an entry, or, when it holds none, with its directory's end.
    if (head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06")) return Format::Xlsx;
    if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return Format::Xls;
    return Format::Csv;
}

Failure fileFailure(const QString& reason) { return numberedFailure(db::kErrGeneral, reason, QString()); }

OpenedWorkbook openWorkbook(const QString& path)
{
    if (!QFile::exists(path)) return fileFailure(QStringLiteral("File not found: %1").arg(path));
    switch (formatOf(path)) {
    case Format::Xlsx: return openXlsx(path);
    case Format::Xls: return openXls(path);
    case Format::Csv: break;
    }
    // A file named as a workbook that holds none is damaged, not a list of text.
    const QString suffix = QFileInfo(path).suffix();
    for (const char* workbook : {"xlsx", "xlsm", "xls"}) {
        if (suffix.compare(QLatin1String(workbook), Qt::CaseInsensitive) == 0)
            return fileFailure(QStringLiteral("Cannot open %1: it is not an Excel workbook").arg(path));
    }
    return openCsv(path);
}

}  // namespace sheets
