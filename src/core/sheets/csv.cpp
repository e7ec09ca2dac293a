#include "core/sheets/csv.h"

#include "core/sheets/workbook.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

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

const QByteArrayView kUtf8Bom("\xEF\xBB\xBF");

}  // namespace

QString fromWindows1252(QByteArrayView bytes)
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
    QByteArrayView body = bytes;
    if (body.startsWith(kUtf8Bom)) body = body.sliced(kUtf8Bom.size());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (!utf8.hasError()) return text;
    return fromWindows1252(bytes);
}

namespace {

// Splits comma-separated bytes into lines of fields as the bytes arrive in chunks. A field
// is where it lies in the bytes, never copied: the separators are ASCII, so they are
// found in UTF-8 and Windows-1252 alike before anything is decoded.
class CsvScanner {
public:
    // Where a field lies in text(): [begin, end). A quoted field begins with its quote and
    // closes at `close`; what follows the closing quote up to the separator is part of it
    // as written.
    struct Field {
        qsizetype begin = 0;
        qsizetype end = 0;
        qsizetype close = -1;  // -1: not quoted
        bool doubled = false;  // holds a doubled quote, which stands for one
    };

    enum class Step {
        Line,      // fields() holds the next line
        NeedMore,  // the bytes so far end inside a line: feed more
        End,       // the last bytes are read
        Error,     // a quote is never closed; error() says where
    };

    // Room for `size` more bytes after those not yet read, the lines handed before
    // dropped; fill it and say how much of it was filled with added().
    char* room(qsizetype size)
    {
        const qsizetype keep = m_size - m_pos;
        if (m_pos > 0 && keep > 0) std::memmove(m_text.data(), m_text.data() + m_pos, size_t(keep));
        m_pos = 0;
        m_size = keep;
        if (qsizetype(m_text.size()) < keep + size) m_text.resize(size_t(keep + size));
        return m_text.data() + keep;
    }
    // `count` bytes of the room were filled; `last` when no more follow.
    void added(qsizetype count, bool last)
    {
        m_size += count;
        m_last = last;
    }
    // Adds the next chunk; `last` when no more follows.
    void feed(QByteArrayView bytes, bool last)
    {
        // An empty chunk (the end of the text) may come as a null pointer.
        if (!bytes.isEmpty()) std::memcpy(room(bytes.size()), bytes.data(), size_t(bytes.size()));
        added(bytes.size(), last);
    }

    Step next();
    // The bytes fed and not yet handed on as lines: the line being read.
    qsizetype pending() const { return m_size - m_pos; }
    const std::vector<Field>& fields() const { return m_fields; }
    const char* text() const { return m_text.data(); }
    QString error() const { return m_error; }

private:
    // Whether the byte at `at` is known: it is there, or the text has ended.
    bool known(qsizetype at) const { return at < m_size || m_last; }

    std::vector<char> m_text;  // kept from chunk to chunk, so that reading allocates once
    qsizetype m_size = 0;      // the bytes of m_text that hold text
    qsizetype m_pos = 0;       // the start of the next line in m_text
    bool m_last = false;
    int m_lineNumber = 1;
    std::vector<Field> m_fields;
    QString m_error;
};

CsvScanner::Step CsvScanner::next()
{
    m_fields.clear();
    if (!m_error.isEmpty()) return Step::Error;
    // The line is read from its start each time; bytes that end inside it wait for more
    // unless no more come.
    const char* t = m_text.data();
    const qsizetype n = m_size;
    qsizetype i = m_pos;
    int lineNumber = m_lineNumber;  // of the file, counting the line breaks inside quoted fields
    bool lineStarted = false;       // something of the current line has been read
    for (;;) {
        Field f{i, i};
        if (i < n && t[i] == '"') {
            // A quoted field runs to the quote that is not doubled.
            lineStarted = true;
            const int quoteLine = lineNumber;
            for (++i; i < n; ++i) {
                const char q = t[i];
                if (q == '"') {
                    if (!known(i + 1)) return Step::NeedMore;
                    if (i + 1 < n && t[i + 1] == '"') {
                        f.doubled = true;
                        ++i;
                        continue;
                    }
                    f.close = i++;
                    break;
                }
                if (q == '\r') {
                    if (!known(i + 1)) return Step::NeedMore;
                    if (!(i + 1 < n && t[i + 1] == '\n')) ++lineNumber;
                } else if (q == '\n') {
                    ++lineNumber;
                }
            }
            if (f.close < 0) {
                if (!m_last) return Step::NeedMore;
                // A stray quote would otherwise swallow every line after it into one field.
                m_error = QStringLiteral("the quote opened on line %1 is never closed").arg(quoteLine);
                m_fields.clear();
                return Step::Error;
            }
        }
        // Up to the separator every byte is the field's, a quote among them.
        while (i < n && t[i] != ',' && t[i] != '\r' && t[i] != '\n') ++i;
        f.end = i;
        if (f.end > f.begin) lineStarted = true;
        if (i == n) {
            if (!m_last) return Step::NeedMore;
            m_pos = n;
            m_lineNumber = lineNumber;
            if (!lineStarted) return Step::End;
            m_fields.push_back(f);
            return Step::Line;
        }
        if (t[i] == ',') {
            lineStarted = true;
            m_fields.push_back(f);
            ++i;
            continue;
        }
        if (t[i] == '\r' && !known(i + 1)) return Step::NeedMore;
        if (lineStarted) m_fields.push_back(f);
        m_pos = i + ((t[i] == '\r' && i + 1 < n && t[i + 1] == '\n') ? 2 : 1);
        m_lineNumber = lineNumber + 1;
        return Step::Line;
    }
}

// Turns the fields of a scanned line into text in the file's encoding.
class FieldDecoder {
public:
    explicit FieldDecoder(bool utf8) : m_utf8(utf8) {}

    // The field's bytes without its quotes; a quoted field with a doubled quote, or with
    // something after its closing quote, is put together in a buffer kept for the next.
    QByteArrayView bytes(const char* t, const CsvScanner::Field& f)
    {
        if (f.close < 0) return {t + f.begin, f.end - f.begin};
        if (!f.doubled && f.close + 1 == f.end) return {t + f.begin + 1, f.close - f.begin - 1};
        m_joined.resize(0);  // keeps its capacity, unlike clear()
        for (qsizetype k = f.begin + 1; k < f.close; ++k) {
            m_joined.append(t[k]);
            if (t[k] == '"') ++k;  // the second of a doubled quote
        }
        m_joined.append(t + f.close + 1, f.end - f.close - 1);
        return m_joined;
    }

    QString text(QByteArrayView bytes)
    {
        // A byte-order mark inside the text is a character; only the file's first is dropped.
        return m_utf8 ? m_decoder.decode(bytes) : fromWindows1252(bytes);
    }

private:
    bool m_utf8;
    QStringDecoder m_decoder{QStringDecoder::Utf8,
                             QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
    QByteArray m_joined;
};

}  // namespace

Fetched<QList<QStringList>> parseCsv(const QString& text)
{
    QList<QStringList> lines;
    CsvScanner scanner;
    scanner.feed(text.toUtf8(), true);
    FieldDecoder decoder(true);
    for (;;) {
        switch (scanner.next()) {
        case CsvScanner::Step::Line: {
            QStringList fields;
            fields.reserve(qsizetype(scanner.fields().size()));
            for (const CsvScanner::Field& f : scanner.fields())
                fields << decoder.text(decoder.bytes(scanner.text(), f));
            lines << fields;
            continue;
        }
        case CsvScanner::Step::Error: return fileFailure(scanner.error());
        case CsvScanner::Step::NeedMore:  // not after the last text
        case CsvScanner::Step::End: return lines;
        }
    }
}

namespace {

constexpr qint64 kChunk = 1 << 20;

// The length of `bytes` without a UTF-8 sequence cut off at its end, which the next
// chunk completes.
qsizetype wholeSequences(QByteArrayView bytes)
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

// What a look over the file's bytes, without decoding them, tells before its rows are
// read: whether it is UTF-8 throughout, and about how many lines it has.
struct CsvSurvey {
    bool utf8 = true;
    qint64 lines = 0;
};

bool surveyFile(QFile& file, CsvSurvey* survey)
{
    // The buffer holds a UTF-8 sequence that the chunk before cut, then the next chunk.
    QByteArray buffer(kChunk + 4, Qt::Uninitialized);
    qsizetype carried = 0;
    qint64 lineFeeds = 0;
    qint64 carriageReturns = 0;
    char lastByte = '\n';
    for (;;) {
        const qint64 count = file.read(buffer.data() + carried, kChunk);
        if (count < 0) return false;
        if (count == 0) break;
        const char* chunk = buffer.constData() + carried;
        lineFeeds += std::count(chunk, chunk + count, '\n');
        carriageReturns += std::count(chunk, chunk + count, '\r');
        lastByte = chunk[count - 1];
        if (!survey->utf8) continue;
        const QByteArrayView bytes(buffer.constData(), carried + count);
        const qsizetype whole = wholeSequences(bytes);
        survey->utf8 = bytes.first(whole).isValidUtf8();
        carried = bytes.size() - whole;
        std::memmove(buffer.data(), buffer.constData() + whole, size_t(carried));
    }
    // A sequence the file's end cuts short is not UTF-8.
    if (carried > 0) survey->utf8 = false;
    // CRLF, LF and CR files each count their lines exactly; a file that mixes them counts
    // near enough for a progress bar.
    survey->lines = std::max(lineFeeds, carriageReturns) + (lastByte != '\n' && lastByte != '\r' ? 1 : 0);
    return true;
}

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
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return fail(QStringLiteral("Cannot open %1: %2").arg(m_path, file.errorString()));
        CsvScanner scanner;
        FieldDecoder decoder(m_utf8);
        bool first = true;
        Row row;
        int number = 0;
        for (;;) {
            const CsvScanner::Step step = scanner.next();
            if (step == CsvScanner::Step::End) return true;
            if (step == CsvScanner::Step::Error)
                return fail(QStringLiteral("Cannot read %1: %2").arg(m_path, scanner.error()));
            if (step == CsvScanner::Step::NeedMore) {
                // A line longer than a chunk (a quote left open) is read on in ever larger
                // chunks, so that it is not scanned again from its start for every chunk.
                const qint64 size = std::max<qint64>(kChunk, scanner.pending());
                char* room = scanner.room(size);
                const qint64 count = file.read(room, size);
                if (count < 0)
                    return fail(QStringLiteral("Cannot read %1: %2").arg(m_path, file.errorString()));
                qsizetype skip = 0;
                if (std::exchange(first, false) && m_utf8 && QByteArrayView(room, count).startsWith(kUtf8Bom)) {
                    skip = kUtf8Bom.size();
                    std::memmove(room, room + skip, size_t(count - skip));
                }
                scanner.added(count - skip, count == 0 || file.atEnd());
                continue;
            }
            ++number;
            row.clear();
            for (const CsvScanner::Field& f : scanner.fields()) {
                const QByteArrayView bytes = decoder.bytes(scanner.text(), f);
                row.append(bytes.isEmpty() ? Value() : Value::text(decoder.text(bytes)));
            }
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

OpenedWorkbook openCsv(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fileFailure(QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
    // Only the bytes are looked at here; the rows are read, and decoded, once, as they
    // are handed on.
    CsvSurvey survey;
    if (!surveyFile(file, &survey)) return fileFailure(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return OpenedWorkbook(std::make_unique<CsvReader>(path, survey.utf8, int(std::min<qint64>(survey.lines, INT_MAX))));
}

}  // namespace sheets
