// Legacy .xls workbooks: the workbook stream of a compound document (read through
// libgsf), a run of BIFF records. BIFF8 (Excel 97 and later, and what LibreOffice
// writes) and BIFF5 (Excel 95) are read. Every record is read through a bounds-checked
// cursor: a damaged file is refused or read as far as it makes sense, never read past.
// Formula cells give the result the workbook stored with them.
#include "core/sheets/workbook.h"

#include "core/sheets/csv.h"
#include "core/sheets/numberformats.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <cstring>
#include <mutex>
// glib names a member "signals", which Qt defines as a keyword.
#undef signals
#include <gsf/gsf.h>

namespace sheets {

namespace {

// Record types.
constexpr quint16 kFormula = 0x0006;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kDateMode = 0x0022;
constexpr quint16 kFilePass = 0x002F;
constexpr quint16 kContinue = 0x003C;
constexpr quint16 kCodePage = 0x0042;
constexpr quint16 kBoundSheet = 0x0085;
constexpr quint16 kMulRk = 0x00BD;
constexpr quint16 kRString = 0x00D6;
constexpr quint16 kXf = 0x00E0;
constexpr quint16 kSst = 0x00FC;
constexpr quint16 kLabelSst = 0x00FD;
constexpr quint16 kNumber = 0x0203;
constexpr quint16 kLabel = 0x0204;
constexpr quint16 kBoolErr = 0x0205;
constexpr quint16 kString = 0x0207;
constexpr quint16 kRk = 0x027E;
constexpr quint16 kFormat = 0x041E;
constexpr quint16 kBof = 0x0809;
// Records that may come between a formula and the STRING record of its result.
constexpr quint16 kArray = 0x0221;
constexpr quint16 kTable = 0x0236;
constexpr quint16 kSharedFormula = 0x04BC;

constexpr int kMaxRows = 65536;
constexpr int kMaxColumns = 256;
// No workbook of 65,536 rows by 256 columns comes near this.
constexpr gsf_off_t kMaxStreamSize = 512 * 1024 * 1024;

quint16 u16(const uchar* p) { return quint16(p[0] | (p[1] << 8)); }
quint32 u32(const uchar* p) { return quint32(u16(p)) | (quint32(u16(p + 2)) << 16); }

double f64(const uchar* p)
{
    quint64 bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | p[i];
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// An RK number: a double's top 30 bits or a 30-bit integer, perhaps divided by 100.
double rkValue(quint32 rk)
{
    double d;
    if (rk & 2) {
        d = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&d, &bits, sizeof d);
    }
    return (rk & 1) ? d / 100 : d;
}

// A record and the CONTINUE records after it, read as one run of bytes. A string's
// characters that go on into the next record start there with a new options byte.
class RecordCursor {
public:
    explicit RecordCursor(QList<QByteArrayView> segments) : m_segments(std::move(segments)) {}

    bool ok() const { return m_ok; }
    bool atEnd()
    {
        settle();
        return m_seg >= m_segments.size();
    }
    int left() const
    {
        int n = 0;
        for (qsizetype i = m_seg; i < m_segments.size(); ++i) n += int(m_segments[i].size()) - (i == m_seg ? m_pos : 0);
        return n;
    }

    quint8 u8()
    {
        uchar b[1] = {0};
        bytes(b, 1);
        return b[0];
    }
    quint16 u16v()
    {
        uchar b[2] = {0, 0};
        bytes(b, 2);
        return u16(b);
    }
    quint32 u32v()
    {
        uchar b[4] = {0, 0, 0, 0};
        bytes(b, 4);
        return u32(b);
    }
    void skip(qint64 n)
    {
        while (n > 0 && m_ok) {
            settle();
            if (m_seg >= m_segments.size()) return void(m_ok = false);
            const qint64 take = std::min<qint64>(n, m_segments[m_seg].size() - m_pos);
            m_pos += int(take);
            n -= take;
        }
    }

    // BIFF8 text: characters of one byte (Latin-1) or two (UTF-16), by the options
    // byte, with rich-text runs and phonetic data after them skipped.
    QString unicodeString(int count, bool richAndPhonetic)
    {
        quint8 options = u8();
        int runs = 0;
        qint64 extra = 0;
        if (richAndPhonetic) {
            if (options & 0x08) runs = u16v();
            if (options & 0x04) extra = u32v();
        }
        QString text;
        text.reserve(count);
        while (m_ok && text.size() < count) {
            settle();
            if (m_seg >= m_segments.size()) {
                m_ok = false;
                break;
            }
            if (m_pos == 0 && m_seg > 0 && m_continued) options = u8();  // the next record restates the width
            m_continued = true;
            const bool wide = options & 0x01;
            const int avail = (int(m_segments[m_seg].size()) - m_pos) / (wide ? 2 : 1);
            const int take = std::min(avail, count - int(text.size()));
            if (take <= 0) {
                m_ok = false;
                break;
            }
            const auto* p = reinterpret_cast<const uchar*>(m_segments[m_seg].data()) + m_pos;
            for (int i = 0; i < take; ++i) text += wide ? QChar(u16(p + 2 * i)) : QChar(p[i]);
            m_pos += take * (wide ? 2 : 1);
        }
        m_continued = false;
        skip(qint64(runs) * 4 + extra);
        return text;
    }

private:
    // Moves past a finished segment; m_continued tells that characters are being read
    // when a segment ends, which is when the next one starts with an options byte.
    void settle()
    {
        while (m_seg < m_segments.size() && m_pos >= m_segments[m_seg].size()) {
            ++m_seg;
            m_pos = 0;
        }
    }
    void bytes(uchar* out, int n)
    {
        for (int i = 0; i < n && m_ok; ++i) {
            settle();
            if (m_seg >= m_segments.size()) return void(m_ok = false);
            out[i] = uchar(m_segments[m_seg][m_pos++]);
        }
    }

    QList<QByteArrayView> m_segments;
    qsizetype m_seg = 0;
    int m_pos = 0;
    bool m_ok = true;
    bool m_continued = false;
};

struct Record {
    quint16 type = 0;
    QByteArrayView data;
    qint64 next = 0;  // where the record after it starts
};

// The records of the workbook stream, each checked to lie inside it.
class RecordStream {
public:
    explicit RecordStream(const QByteArray& bytes) : m_bytes(bytes) {}

    // The record at the offset; false at the stream's end or where a record would run past it.
    bool at(qint64 offset, Record* out) const
    {
        if (offset < 0 || offset + 4 > m_bytes.size()) return false;
        const auto* p = reinterpret_cast<const uchar*>(m_bytes.constData()) + offset;
        const quint16 size = u16(p + 2);
        if (offset + 4 + size > m_bytes.size()) return false;
        out->type = u16(p);
        out->data = QByteArrayView(m_bytes.constData() + offset + 4, size);
        out->next = offset + 4 + size;
        return true;
    }

    // The record and the CONTINUE records that follow it; *next is moved past them all.
    RecordCursor withContinues(const Record& record, qint64* next) const
    {
        QList<QByteArrayView> segments{record.data};
        Record c;
        qint64 at_ = record.next;
        while (at(at_, &c) && c.type == kContinue) {
            segments << c.data;
            at_ = c.next;
        }
        *next = at_;
        return RecordCursor(segments);
    }

private:
    const QByteArray& m_bytes;
};

struct SheetEntry {
    QString name;
    qint64 offset;
};

// What the workbook's first part (the globals) says that every sheet needs.
struct Globals {
    bool biff8 = true;
    bool from1904 = false;
    QString codec = QStringLiteral("windows-1252");  // of BIFF5 text
    QList<SheetEntry> sheets;
    QStringList shared;        // the shared string table
    QList<bool> dateStyles;    // by cell style number
    QHash<int, QString> formats;
};

QString codecOf(quint16 codePage)
{
    switch (codePage) {
    case 367: return QStringLiteral("US-ASCII");
    case 1200: return QString();  // UTF-16: BIFF8 text carries its own width
    case 10000:
    case 32768: return QStringLiteral("macintosh");
    case 32769: return QStringLiteral("windows-1252");
    default: return QStringLiteral("windows-%1").arg(codePage);
    }
}

// Text after its length (a cell's, a STRING, FORMAT or sheet record's): BIFF8 says
// its own width, BIFF5 is in the workbook's code page.
QString readText(RecordCursor& c, int length, const Globals& g)
{
    if (g.biff8) return c.unicodeString(length, false);
    QByteArray bytes;
    bytes.reserve(length);
    for (int i = 0; i < length && c.ok(); ++i) bytes += char(c.u8());
    if (g.codec.isEmpty() || g.codec == QLatin1String("windows-1252")) return fromWindows1252(bytes);
    QStringDecoder decoder(g.codec.toLatin1().constData());
    return decoder.isValid() ? decoder.decode(bytes) : fromWindows1252(bytes);
}

// A cell as the sheet gives it, with its column. The sheet is kept as its cells, not as
// rows from column A: a cell in column IV of each of 65,536 rows would otherwise cost 800 MB.
struct PlacedCell {
    int column = 0;
    Value value;
};
using PlacedRow = QList<PlacedCell>;

class XlsReader : public WorkbookReader {
public:
    XlsReader(QByteArray stream, Globals globals) : m_stream(std::move(stream)), m_globals(std::move(globals))
    {
        for (const SheetEntry& s : m_globals.sheets) m_names << s.name;
    }

    QStringList sheetNames() const override { return m_names; }

    // A sheet of this format holds at most 65,536 rows: it is read whole, once, and its
    // rows handed on from there, each made from column A only as it is handed on.
    bool forEachRow(int index, const RowVisitor& visit) override
    {
        m_error.clear();
        if (!load(index)) return false;
        Row cells;
        for (int i = 0; i < m_rows.size(); ++i) {
            if (m_rows[i].isEmpty()) continue;
            cells.clear();
            // In the order read, so a cell given twice keeps what it was given last.
            for (const PlacedCell& placed : m_rows[i]) {
                while (cells.size() <= placed.column) cells << Value();
                cells[placed.column] = placed.value;
            }
            if (!visit(i + 1, cells)) return false;
        }
        return true;
    }

    int rowCountHint(int index) override { return load(index) ? int(m_rows.size()) : 0; }

private:
    bool load(int index)
    {
        if (index == m_loaded) return true;
        m_loaded = -1;
        if (!readWhole(index, &m_rows)) return false;
        m_loaded = index;
        return true;
    }

    bool readWhole(int index, QList<PlacedRow>* rows)
    {
        rows->clear();
        if (index < 0 || index >= m_names.size())
            return fail(QStringLiteral("There is no sheet %1.").arg(index + 1));
        const RecordStream records(m_stream);
        Record r;
        qint64 at = m_globals.sheets[index].offset;
        if (!records.at(at, &r) || r.type != kBof) return damaged(index, rows);
        at = r.next;
        // A formula whose result is text keeps it in the STRING record that follows.
        int pendingRow = -1;
        int pendingColumn = -1;
        int nested = 0;  // charts kept inside the sheet are parts of their own, not read
        bool ended = false;
        while (records.at(at, &r)) {
            if (r.type == kEof && nested == 0) {
                ended = true;
                break;
            }
            RecordCursor c = records.withContinues(r, &at);
            if (r.type == kBof || r.type == kEof || nested > 0) {
                nested += r.type == kBof ? 1 : r.type == kEof ? -1 : 0;
                continue;
            }
            if (r.type == kSharedFormula || r.type == kArray || r.type == kTable) continue;
            if (r.type == kString) {
                if (pendingRow >= 0) put(rows, pendingRow, pendingColumn, text(c, c.u16v()));
                pendingRow = -1;
                continue;
            }
            if (r.data.size() < 6) continue;
            const int row = c.u16v();
            const int column = c.u16v();
            const int style = c.u16v();
            switch (r.type) {
            case kNumber:
            case kRk: {
                const double d = r.type == kNumber ? f64Of(c) : rkValue(c.u32v());
                if (c.ok()) put(rows, row, column, numberOrDate(d, style));
                break;
            }
            case kMulRk: {
                // Pairs of style and RK number for columns from the first on, then the last
                // column; the style read above is the first pair's.
                int st = style;
                for (int col = column; c.ok(); ++col) {
                    const quint32 rk = c.u32v();
                    if (!c.ok()) break;
                    put(rows, row, col, numberOrDate(rkValue(rk), st));
                    if (c.left() < 8) break;
                    st = c.u16v();
                }
                break;
            }
            case kLabelSst: {
                const quint32 i = c.u32v();
                if (c.ok() && i < quint32(m_globals.shared.size())) put(rows, row, column, textValue(m_globals.shared[int(i)]));
                break;
            }
            case kLabel:
            case kRString: put(rows, row, column, text(c, c.u16v())); break;
            case kBoolErr: {
                const quint8 value = c.u8();
                const quint8 isError = c.u8();
                if (c.ok() && !isError) put(rows, row, column, Value::boolean(value != 0));
                break;
            }
            case kFormula: {
                uchar result[8];
                for (uchar& b : result) b = c.u8();
                if (!c.ok()) break;
                if (u16(result + 6) != 0xFFFF) {
                    put(rows, row, column, numberOrDate(f64(result), style));
                } else if (result[0] == 0) {
                    pendingRow = row;
                    pendingColumn = column;
                    continue;
                } else if (result[0] == 1) {
                    put(rows, row, column, Value::boolean(result[2] != 0));
                }
                break;  // an error or an empty text: the cell stays empty
            }
            default: break;
            }
            pendingRow = -1;
        }
        if (!ended) return damaged(index, rows);
        return true;
    }

    static double f64Of(RecordCursor& c)
    {
        uchar b[8];
        for (uchar& x : b) x = c.u8();
        return f64(b);
    }

    Value numberOrDate(double d, int style) const
    {
        const QString date = m_globals.dateStyles.value(style) ? serialDateText(d, m_globals.from1904) : QString();
        return date.isEmpty() ? Value::number(d) : Value::text(date);
    }

    static Value textValue(const QString& s) { return s.isEmpty() ? Value() : Value::text(s); }

    Value text(RecordCursor& c, int length) const { return textValue(readText(c, length, m_globals)); }

    static void put(QList<PlacedRow>* rows, int row, int column, const Value& v)
    {
        if (v.isEmpty() || row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns) return;
        while (rows->size() <= row) rows->append(PlacedRow());
        (*rows)[row].append({column, v});
    }

    bool damaged(int index, QList<PlacedRow>* rows)
    {
        rows->clear();
        return fail(QStringLiteral("Cannot read sheet %1: the file is damaged").arg(m_names.value(index)));
    }

    QByteArray m_stream;
    Globals m_globals;
    QStringList m_names;
    int m_loaded = -1;  // the sheet whose rows m_rows holds
    QList<PlacedRow> m_rows;
};

// Reads the globals: sheets, shared strings, number formats and cell styles.
bool readGlobals(const QByteArray& stream, Globals* g, QString* reason)
{
    const RecordStream records(stream);
    Record r;
    if (!records.at(0, &r) || r.type != kBof || r.data.size() < 4) {
        *reason = QStringLiteral("it is not an Excel workbook");
        return false;
    }
    const quint16 version = u16(reinterpret_cast<const uchar*>(r.data.data()));
    if (version != 0x0600 && version != 0x0500) {
        *reason = QStringLiteral("it is saved in a format older than Excel 95");
        return false;
    }
    g->biff8 = version == 0x0600;
    QList<int> styleFormats;
    qint64 at = r.next;
    while (records.at(at, &r) && r.type != kEof) {
        RecordCursor c = records.withContinues(r, &at);
        switch (r.type) {
        case kFilePass: *reason = QStringLiteral("the workbook is protected by a password"); return false;
        case kDateMode: g->from1904 = c.u16v() != 0; break;
        case kCodePage: g->codec = codecOf(c.u16v()); break;
        case kBoundSheet: {
            const qint64 offset = c.u32v();
            c.u8();  // visible or hidden: hidden sheets are read too
            const quint8 kind = c.u8();
            const int length = c.u8();
            const QString name = readText(c, length, *g);
            if (c.ok() && kind == 0) g->sheets << SheetEntry{name, offset};
            break;
        }
        case kSst: {
            c.u32v();  // the count of uses
            const quint32 unique = c.u32v();
            for (quint32 i = 0; i < unique && c.ok() && !c.atEnd(); ++i) {
                const QString s = c.unicodeString(c.u16v(), true);
                if (c.ok()) g->shared << s;
            }
            break;
        }
        case kFormat: {
            const int id = c.u16v();
            const int length = g->biff8 ? c.u16v() : c.u8();
            const QString code = readText(c, length, *g);
            if (c.ok()) g->formats.insert(id, code);
            break;
        }
        case kXf: {
            c.u16v();  // the font
            const int format = c.u16v();
            if (c.ok()) styleFormats << format;
            break;
        }
        default: break;
        }
    }
    if (r.type != kEof) {
        *reason = QStringLiteral("the file is damaged");
        return false;
    }
    for (int f : styleFormats) g->dateStyles << isDateFormat(f, g->formats.value(f));
    return true;
}

// The workbook stream of the compound document, whole: .xls files are small by the
// format's own limits.
bool readWorkbookStream(const QString& path, QByteArray* out, QString* reason)
{
    static std::once_flag once;
    std::call_once(once, [] {
        gsf_init();
        // A damaged file is reported through the reason; libgsf's own complaints about it
        // would only fill the terminal.
        g_log_set_handler("libgsf:msole", GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL),
                          [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    });
    GError* err = nullptr;
    GsfInput* file = gsf_input_stdio_new(QFile::encodeName(path).constData(), &err);
    if (!file) {
        *reason = err ? QString::fromUtf8(err->message) : QStringLiteral("the file cannot be read");
        if (err) g_error_free(err);
        return false;
    }
    GsfInfile* ole = gsf_infile_msole_new(file, &err);
    g_object_unref(file);
    if (!ole) {
        if (err) g_error_free(err);
        *reason = QStringLiteral("the file is damaged");
        return false;
    }
    GsfInput* stream = nullptr;
    for (int i = 0; !stream && i < gsf_infile_num_children(ole); ++i) {
        const QString name = QString::fromUtf8(gsf_infile_name_by_index(ole, i));
        if (name.compare(QLatin1String("Workbook"), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String("Book"), Qt::CaseInsensitive) == 0)
            stream = gsf_infile_child_by_index(ole, i);
    }
    g_object_unref(ole);
    if (!stream) {
        *reason = QStringLiteral("it is not an Excel workbook");
        return false;
    }
    const gsf_off_t size = gsf_input_size(stream);
    bool ok = size > 0 && size <= kMaxStreamSize;
    if (ok) {
        out->resize(qsizetype(size));
        ok = gsf_input_read(stream, size_t(size), reinterpret_cast<guint8*>(out->data())) != nullptr;
    }
    g_object_unref(stream);
    if (!ok) *reason = QStringLiteral("the file is damaged");
    return ok;
}

}  // namespace

OpenedWorkbook openXls(const QString& path)
{
    QByteArray stream;
    Globals globals;
    QString reason;
    if (!readWorkbookStream(path, &stream, &reason) || !readGlobals(stream, &globals, &reason))
        return fileFailure(QStringLiteral("Cannot open %1: %2").arg(path, reason));
    return OpenedWorkbook(std::make_unique<XlsReader>(std::move(stream), std::move(globals)));
}

}  // namespace sheets
