#include "core/sheets/csv.h"

#include "core/sheets/workbook.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace sheets {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; the five bytes it leaves
// undefined keep their Latin-1 control code.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

QString fromWindows1252(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

namespace {

class CsvReader : public WorkbookReader {
public:
    CsvReader(QString name, QList<Row> rows) : m_name(std::move(name)), m_rows(std::move(rows)) {}
    QStringList sheetNames() const override { return {m_name}; }
    bool readSheet(int index, QList<Row>* rows) override
    {
        if (index != 0) return fail(QStringLiteral("There is no sheet %1.").arg(index + 1));
        *rows = m_rows;
        return true;
    }

private:
    QString m_name;
    QList<Row> m_rows;
};

}  // namespace

QString decodeText(const QByteArray& bytes)
{
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF")) body.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (!utf8.hasError()) return text;
    return fromWindows1252(bytes);
}

QList<QStringList> parseCsv(const QString& text, QString* error)
{
    QList<QStringList> lines;
    int lineNumber = 1;  // of the file, counting the line breaks inside quoted fields
    QStringList fields;
    QString field;
    bool lineStarted = false;   // something of the current line has been read
    bool fieldStarted = false;  // something of the current field has been read
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto endField = [&] {
        fields << field;
        field.clear();
        fieldStarted = false;
    };
    while (i < n) {
        const QChar c = text[i];
        if (c == u'"' && !fieldStarted) {
            // A quoted field runs to the quote that is not doubled; anything after the
            // closing quote up to the separator is kept as written.
            lineStarted = fieldStarted = true;
            const int quoteLine = lineNumber;
            bool closed = false;
            ++i;
            while (i < n) {
                const QChar q = text[i];
                if (q == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (q == u'\n' || (q == u'\r' && !(i + 1 < n && text[i + 1] == u'\n'))) ++lineNumber;
                field += q;
                ++i;
            }
            // A stray quote would otherwise swallow every line after it into one field.
            if (!closed) {
                if (error) *error = QStringLiteral("the quote opened on line %1 is never closed").arg(quoteLine);
                return {};
            }
        } else if (c == u',') {
            lineStarted = true;
            endField();
            ++i;
        } else if (c == u'\r' || c == u'\n') {
            if (lineStarted) endField();
            lines << fields;
            fields.clear();
            lineStarted = false;
            ++lineNumber;
            i += (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
        } else {
            lineStarted = fieldStarted = true;
            field += c;
            ++i;
        }
    }
    if (lineStarted) {
        endField();
        lines << fields;
    }
    return lines;
}

std::unique_ptr<WorkbookReader> openCsv(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("Cannot open %1: %2").arg(path, file.errorString());
        return nullptr;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
        return nullptr;
    }
    QString reason;
    const QList<QStringList> lines = parseCsv(decodeText(bytes), &reason);
    if (!reason.isEmpty()) {
        if (error) *error = QStringLiteral("Cannot read %1: %2").arg(path, reason);
        return nullptr;
    }
    QList<Row> rows;
    rows.reserve(lines.size());
    for (const QStringList& line : lines) {
        Row row;
        row.reserve(line.size());
        for (const QString& f : line) row << (f.isEmpty() ? Value() : Value::text(f));
        rows << row;
    }
    trimRows(&rows);
    return std::make_unique<CsvReader>(QFileInfo(path).completeBaseName(), std::move(rows));
}

}  // namespace sheets
