#include "core/sheets/csv.h"

#include "core/sheets/workbook.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <climits>
#include <utility>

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

QString decodeText(const QByteArray& bytes)
{
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF")) body.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (!utf8.hasError()) return text;
    return fromWindows1252(bytes);
}

void CsvParser::feed(const QString& text, bool last)
{
    if (m_pos > 0) m_text.remove(0, m_pos);
    m_pos = 0;
    m_text += text;
    m_last = last;
}

CsvParser::Step CsvParser::next(QStringList* fields)
{
    fields->clear();
    if (!m_error.isEmpty()) return Step::Error;
    // The line is read from its start each time; text that ends inside it waits for more
    // unless no more comes.
    const QString& text = m_text;
    const qsizetype n = text.size();
    qsizetype i = m_pos;
    int lineNumber = m_lineNumber;  // of the file, counting the line breaks inside quoted fields
    QString field;
    bool lineStarted = false;   // something of the current line has been read
    bool fieldStarted = false;  // something of the current field has been read
    auto endField = [&] {
        *fields << field;
        field.clear();
        fieldStarted = false;
    };
    // Whether the character after i is known: it is, or the text has ended.
    auto known = [&](qsizetype at) { return at < n || m_last; };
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
                    if (!known(i + 1)) return Step::NeedMore;
                    if (i + 1 < n && text[i + 1] == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (q == u'\r' && !known(i + 1)) return Step::NeedMore;
                if (q == u'\n' || (q == u'\r' && !(i + 1 < n && text[i + 1] == u'\n'))) ++lineNumber;
                field += q;
                ++i;
            }
            if (!closed) {
                if (!m_last) return Step::NeedMore;
                // A stray quote would otherwise swallow every line after it into one field.
                m_error = QStringLiteral("the quote opened on line %1 is never closed").arg(quoteLine);
                fields->clear();
                return Step::Error;
            }
        } else if (c == u',') {
            lineStarted = true;
            endField();
            ++i;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && !known(i + 1)) return Step::NeedMore;
            if (lineStarted) endField();
            m_pos = i + ((c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1);
            m_lineNumber = lineNumber + 1;
            return Step::Line;
        } else {
            lineStarted = fieldStarted = true;
            field += c;
            ++i;
        }
    }
    if (!m_last) return Step::NeedMore;
    m_pos = n;
    m_lineNumber = lineNumber;
    if (!lineStarted) return Step::End;
    endField();
    return Step::Line;
}

QList<QStringList> parseCsv(const QString& text, QString* error)
{
    QList<QStringList> lines;
    CsvParser parser;
    parser.feed(text, true);
    QStringList fields;
    for (;;) {
        switch (parser.next(&fields)) {
        case CsvParser::Step::Line: lines << fields; continue;
        case CsvParser::Step::Error:
            if (error) *error = parser.error();
            return {};
        case CsvParser::Step::NeedMore:  // not after the last text
        case CsvParser::Step::End: return lines;
        }
    }
}

namespace {

constexpr qint64 kChunk = 1 << 20;

// The length of `bytes` without a UTF-8 sequence cut off at its end, which the next
// chunk completes.
qsizetype wholeSequences(const QByteArray& bytes)
{
    const qsizetype n = bytes.size();
    qsizetype start = n;
    // Back over up to three continuation bytes to the lead byte of the last sequence.
    while (start > 0 && n - start < 4 && (uchar(bytes[start - 1]) & 0xC0) == 0x80) --start;
    if (start == 0) return n;
    const auto lead = uchar(bytes[start - 1]);
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return (n - (start - 1)) < length ? start - 1 : n;
}

// The file read chunk by chunk as text: UTF-8 when the whole file is valid UTF-8,
// otherwise Windows-1252. A sequence cut by a chunk's end waits for the next chunk.
class ChunkedText {
public:
    ChunkedText(QFile& file, bool utf8) : m_file(file), m_utf8(utf8) {}

    // The next chunk of text; *last once the file is done. False when the file cannot be read.
    bool next(QString* text, bool* last)
    {
        QByteArray bytes = m_carry + m_file.read(kChunk);
        if (m_file.error() != QFileDevice::NoError) return false;
        if (m_first) {
            m_first = false;
            if (m_utf8 && bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
        }
        *last = m_file.atEnd();
        const qsizetype keep = (m_utf8 && !*last) ? wholeSequences(bytes) : bytes.size();
        m_carry = bytes.mid(keep);
        bytes.truncate(keep);
        if (m_utf8) {
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
            *text = decoder.decode(bytes);
            m_valid = m_valid && !decoder.hasError();
        } else {
            *text = fromWindows1252(bytes);
        }
        return true;
    }

    bool valid() const { return m_valid; }

private:
    QFile& m_file;
    bool m_utf8;
    bool m_first = true;
    bool m_valid = true;
    QByteArray m_carry;
};

class CsvReader : public WorkbookReader {
public:
    CsvReader(QString path, bool utf8, int lines)
        : m_path(std::move(path)), m_utf8(utf8), m_lines(lines)
    {
    }
    QStringList sheetNames() const override { return {QFileInfo(m_path).completeBaseName()}; }
    int rowCountHint(int index) override { return index == 0 ? m_lines : 0; }

    bool forEachRow(int index, const RowVisitor& visit) override
    {
        m_error.clear();
        if (index != 0) return fail(QStringLiteral("There is no sheet %1.").arg(index + 1));
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("Cannot open %1: %2").arg(m_path, file.errorString()));
        ChunkedText chunks(file, m_utf8);
        CsvParser parser;
        QStringList fields;
        Row row;
        int number = 0;
        for (;;) {
            const CsvParser::Step step = parser.next(&fields);
            if (step == CsvParser::Step::End) return true;
            if (step == CsvParser::Step::Error)
                return fail(QStringLiteral("Cannot read %1: %2").arg(m_path, parser.error()));
            if (step == CsvParser::Step::NeedMore) {
                QString text;
                bool last = false;
                if (!chunks.next(&text, &last))
                    return fail(QStringLiteral("Cannot read %1: %2").arg(m_path, file.errorString()));
                parser.feed(text, last);
                continue;
            }
            ++number;
            row.clear();
            for (const QString& f : fields) row << (f.isEmpty() ? Value() : Value::text(f));
            while (!row.isEmpty() && row.last().isEmpty()) row.removeLast();
            if (!row.isEmpty() && !visit(number, row)) return false;
        }
    }

private:
    QString m_path;
    bool m_utf8;
    int m_lines;
};

}  // namespace

std::unique_ptr<WorkbookReader> openCsv(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("Cannot open %1: %2").arg(path, file.errorString());
        return nullptr;
    }
    // One pass over the bytes decides the text's encoding and counts its lines.
    ChunkedText chunks(file, true);
    qint64 lines = 0;
    QChar previous;
    bool last = false;
    while (!last) {
        QString text;
        if (!chunks.next(&text, &last)) {
            if (error) *error = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
            return nullptr;
        }
        for (const QChar c : std::as_const(text)) {
            if (c == u'\n' ? previous != u'\r' : c == u'\r') ++lines;
            previous = c;
        }
    }
    if (!previous.isNull() && previous != u'\n' && previous != u'\r') ++lines;
    return std::make_unique<CsvReader>(path, chunks.valid(), int(std::min<qint64>(lines, INT_MAX)));
}

}  // namespace sheets
