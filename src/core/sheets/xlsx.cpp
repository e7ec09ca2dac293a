// .xlsx workbooks: a zip archive of XML parts. The workbook part lists the sheets in
// order with the relationship that names each sheet's part; cells refer to the shared
// string table by number, or hold their text inline, a number or a truth value.
#include "core/sheets/workbook.h"

#include "core/sheets/numberformats.h"
#include "core/sheets/xmlscanner.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <zip.h>

#include <algorithm>
#include <memory>

namespace sheets {

namespace {

constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

// No spreadsheet part packs tighter than this: XML of repeated rows reaches tens to one
// or two hundred to one; deflate's own limit is about 1030 to one, where an archive
// built to exhaust memory sits.
constexpr quint64 kMaxRatio = 250;
// Parts below this size are read whatever their ratio; they cost little.
constexpr quint64 kRatioFreeSize = 16 * 1024 * 1024;

// One entry of the archive, inflated as it is read and never past its declared size,
// so that a part is parsed as a stream and a lying or hostile archive stops early.
class ZipEntryDevice : public QIODevice {
public:
    ZipEntryDevice(zip_file_t* file, quint64 declared) : m_file(file), m_left(declared) {}
    ~ZipEntryDevice() override { zip_fclose(m_file); }
    ZipEntryDevice(const ZipEntryDevice&) = delete;
    ZipEntryDevice& operator=(const ZipEntryDevice&) = delete;

    bool isSequential() const override { return true; }
    QString failure() const { return m_failure; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (!m_failure.isEmpty()) return -1;
        if (m_left == 0) {
            // A further byte would be more than the archive declared.
            char extra = 0;
            if (zip_fread(m_file, &extra, 1) > 0) return failWith(QStringLiteral("it holds more than its declared size"));
            return -1;
        }
        const zip_int64_t n = zip_fread(m_file, data, zip_uint64_t(std::min<quint64>(quint64(maxSize), m_left)));
        if (n < 0) return failWith(QString::fromUtf8(zip_file_strerror(m_file)));
        if (n == 0) return -1;
        m_left -= quint64(n);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 failWith(const QString& reason)
    {
        m_failure = reason;
        setErrorString(reason);
        return -1;
    }

    zip_file_t* m_file;
    quint64 m_left;
    QString m_failure;
};

class ZipArchive {
public:
    explicit ZipArchive(const QString& path)
    {
        int err = 0;
        m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
        if (!m_zip) {
            zip_error_t ze;
            zip_error_init_with_code(&ze, err);
            m_error = QString::fromUtf8(zip_error_strerror(&ze));
            zip_error_fini(&ze);
        }
    }
    ~ZipArchive()
    {
        if (m_zip) zip_discard(m_zip);
    }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    QString error() const { return m_error; }
    bool contains(const QString& name) const
    {
        return zip_name_locate(m_zip, name.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
    }

    // The entry opened for reading; null when it is missing, cannot be inflated or
    // inflates further than any spreadsheet does.
    std::unique_ptr<ZipEntryDevice> open(const QString& name)
    {
        const QByteArray entry = name.toUtf8();
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(m_zip, entry.constData(), ZIP_FL_NOCASE, &st) != 0) {
            m_error = QStringLiteral("part %1 is missing").arg(name);
            return nullptr;
        }
        if (!(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE)) {
            m_error = QStringLiteral("part %1 does not declare its size").arg(name);
            return nullptr;
        }
        if (st.size > kRatioFreeSize && st.size / std::max<quint64>(st.comp_size, 1) > kMaxRatio) {
            m_error = QStringLiteral("part %1 would inflate from %2 to %3 bytes, more than any workbook packs; "
                                     "the file is damaged or made to exhaust memory")
                          .arg(name)
                          .arg(st.comp_size)
                          .arg(st.size);
            return nullptr;
        }
        zip_file_t* f = zip_fopen(m_zip, entry.constData(), ZIP_FL_NOCASE);
        if (!f) {
            m_error = QStringLiteral("part %1 cannot be read: %2").arg(name, QString::fromUtf8(zip_strerror(m_zip)));
            return nullptr;
        }
        auto device = std::make_unique<ZipEntryDevice>(f, st.size);
        device->open(QIODevice::ReadOnly);
        return device;
    }

    // The entry's bytes; false when it cannot be opened or read whole.
    bool read(const QString& name, QByteArray* out)
    {
        out->clear();
        std::unique_ptr<ZipEntryDevice> device = open(name);
        if (!device) return false;
        *out = device->readAll();
        return readWhole(name, *device);
    }

    // After reading an entry: false with the reason when it stopped short.
    bool readWhole(const QString& name, const ZipEntryDevice& device)
    {
        if (device.failure().isEmpty()) return true;
        m_error = QStringLiteral("part %1 cannot be read: %2").arg(name, device.failure());
        return false;
    }

private:
    zip_t* m_zip = nullptr;
    QString m_error;
};

// Parts name each other by paths relative to the naming part's folder, or from the
// archive's root when they begin with "/".
QString resolvePart(const QString& fromPart, const QString& target)
{
    QStringList parts;
    if (!target.startsWith(u'/')) {
        parts = fromPart.split(u'/');
        parts.removeLast();
    }
    for (const QString& seg : target.split(u'/', Qt::SkipEmptyParts)) {
        if (seg == QLatin1String("..")) {
            if (!parts.isEmpty()) parts.removeLast();
        } else if (seg != QLatin1String(".")) {
            parts << seg;
        }
    }
    return parts.join(u'/');
}

// The relationships part of a part: xl/workbook.xml -> xl/_rels/workbook.xml.rels.
QString relsPartOf(const QString& part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

struct Relationship {
    QString type;
    QString target;  // resolved to a path inside the archive
};

QHash<QString, Relationship> parseRelationships(const QByteArray& xml, const QString& fromPart)
{
    QHash<QString, Relationship> out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("Relationship")) {
            const auto a = r.attributes();
            if (a.value(QLatin1String("TargetMode")) == QLatin1String("External")) continue;
            out.insert(a.value(QLatin1String("Id")).toString(),
                       {a.value(QLatin1String("Type")).toString(),
                        resolvePart(fromPart, a.value(QLatin1String("Target")).toString())});
        }
    }
    return out;
}

// Characters XML cannot carry are written as _xHHHH_.
QString unescapeText(const QString& text)
{
    if (!text.contains(QLatin1String("_x"))) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            bool ok = false;
            const ushort code = text.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(code);
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The text of a shared string or an inline string: its <t>, or its runs' <t> in order;
// the phonetic guide (<rPh>) is not part of the text. Reads to the element's end; a
// fault in the XML is left in the scanner for the caller.
QString readStringItem(XmlScanner& x)
{
    QByteArray text;
    int phonetic = 0;
    int depth = 1;
    int textDepth = 0;  // the depth of the <t> being read, 0 outside one
    while (depth > 0) {
        switch (x.next()) {
        case XmlScanner::Token::StartElement:
            ++depth;
            if (textDepth == 0) {
                if (x.name() == "rPh")
                    ++phonetic;
                else if (x.name() == "t")
                    textDepth = depth;
            }
            break;
        case XmlScanner::Token::EndElement:
            if (textDepth == depth)
                textDepth = 0;
            else if (textDepth == 0 && x.name() == "rPh")
                --phonetic;
            --depth;
            break;
        case XmlScanner::Token::Text:
            if (textDepth > 0 && phonetic == 0) text += x.text();
            break;
        case XmlScanner::Token::End:
        case XmlScanner::Token::Invalid:
            return QString();
        }
    }
    return unescapeText(QString::fromUtf8(text));
}

// Reads to the end of the element just begun.
void skipElement(XmlScanner& x)
{
    for (int depth = 1; depth > 0;) {
        switch (x.next()) {
        case XmlScanner::Token::StartElement:
            ++depth;
            break;
        case XmlScanner::Token::EndElement:
            --depth;
            break;
        case XmlScanner::Token::Text:
            break;
        case XmlScanner::Token::End:
        case XmlScanner::Token::Invalid:
            return;
        }
    }
}

// "C7" -> column 2, row 6; false for anything else.
bool parseCellRef(QByteArrayView ref, int* column, int* row)
{
    qsizetype i = 0;
    int col = 0;
    while (i < ref.size() && i < 3 && ((ref[i] >= 'A' && ref[i] <= 'Z') || (ref[i] >= 'a' && ref[i] <= 'z'))) {
        col = col * 26 + ((ref[i] & ~0x20) - 'A' + 1);
        ++i;
    }
    if (i == 0 || col > kMaxColumns) return false;
    bool ok = false;
    const int r = ref.sliced(i).toInt(&ok);
    if (!ok || r < 1 || r > kMaxRows) return false;
    *column = col - 1;
    *row = r - 1;
    return true;
}

class XlsxReader : public WorkbookReader {
public:
    XlsxReader(std::unique_ptr<ZipArchive> zip, QStringList names, QStringList parts, QStringList shared,
               QList<bool> dateStyles, bool from1904)
        : m_zip(std::move(zip)), m_names(std::move(names)), m_parts(std::move(parts)), m_shared(std::move(shared)),
          m_dateStyles(std::move(dateStyles)), m_from1904(from1904)
    {
    }

    QStringList sheetNames() const override { return m_names; }

    bool forEachRow(int index, const RowVisitor& visit) override
    {
        m_error.clear();
        if (index < 0 || index >= m_names.size())
            return fail(QStringLiteral("There is no sheet %1.").arg(index + 1));
        std::unique_ptr<ZipEntryDevice> xml = m_zip->open(m_parts[index]);
        if (!xml) return fail(QStringLiteral("Cannot read sheet %1: %2").arg(m_names[index], m_zip->error()));
        QString reason;
        bool stopped = false;
        const bool parsed = parseSheet(xml.get(), visit, &stopped, &reason);
        if (stopped) return false;
        // A part that stopped inflating ends the XML early: say why the part ended.
        if (!m_zip->readWhole(m_parts[index], *xml))
            return fail(QStringLiteral("Cannot read sheet %1: %2").arg(m_names[index], m_zip->error()));
        if (!parsed) return fail(QStringLiteral("Cannot read sheet %1: %2").arg(m_names[index], reason));
        return true;
    }

    int rowCountHint(int index) override
    {
        if (index < 0 || index >= m_names.size()) return 0;
        std::unique_ptr<ZipEntryDevice> xml = m_zip->open(m_parts[index]);
        if (!xml) return 0;
        XmlScanner x(xml.get());
        int last = 0;
        bool inData = false;
        for (;;) {
            const XmlScanner::Token token = x.next();
            if (token == XmlScanner::Token::End || token == XmlScanner::Token::Invalid) break;
            if (token != XmlScanner::Token::StartElement) continue;
            if (!inData && x.name() == "dimension") {
                // "A1:I100001": the range the sheet's cells take.
                const QByteArrayView ref = x.attribute("ref");
                int column = 0;
                int row = 0;
                if (parseCellRef(ref.sliced(ref.indexOf(':') + 1), &column, &row)) return row + 1;
            } else if (x.name() == "sheetData") {
                inData = true;  // no range given: count the rows
            } else if (inData && x.name() == "row") {
                bool ok = false;
                const int n = x.attribute("r").toInt(&ok);
                last = ok ? n : last + 1;
                skipElement(x);
            }
        }
        return last;
    }

private:
    // Hands each row to `visit` when the next begins or the sheet ends; *stopped when
    // `visit` said so.
    bool parseSheet(QIODevice* xml, const RowVisitor& visit, bool* stopped, QString* reason) const
    {
        XmlScanner x(xml);
        int rowIndex = -1;
        int column = -1;
        Row row;
        auto flush = [&] {
            if (row.isEmpty()) return true;
            if (!visit(rowIndex + 1, row)) {
                *stopped = true;
                return false;
            }
            row.clear();
            return true;
        };
        for (;;) {
            const XmlScanner::Token token = x.next();
            if (token == XmlScanner::Token::End) break;
            if (token == XmlScanner::Token::Invalid) {
                *reason = x.errorString();
                return false;
            }
            if (token != XmlScanner::Token::StartElement) continue;
            if (x.name() == "row") {
                if (!flush()) return false;
                const QByteArrayView ref = x.attribute("r");
                bool ok = true;
                const int next = ref.isEmpty() ? rowIndex + 2 : ref.toInt(&ok);
                if (!ok || next < 1 || next > kMaxRows || next - 1 <= rowIndex) {
                    *reason = QStringLiteral("row number %1 is out of order").arg(QString::fromUtf8(ref));
                    return false;
                }
                rowIndex = next - 1;
                column = -1;
            } else if (x.name() == "c") {
                if (rowIndex < 0) rowIndex = 0;
                const QByteArrayView ref = x.attribute("r");
                int cellRow = rowIndex;
                if (ref.isEmpty()) {
                    ++column;
                } else if (!parseCellRef(ref, &column, &cellRow) || cellRow != rowIndex) {
                    *reason = QStringLiteral("cell reference %1 does not belong to row %2")
                                  .arg(QString::fromUtf8(ref))
                                  .arg(rowIndex + 1);
                    return false;
                }
                if (column >= kMaxColumns) {
                    *reason = QStringLiteral("too many columns in row %1").arg(rowIndex + 1);
                    return false;
                }
                Value v;
                if (!readCell(x, &v, reason)) return false;
                if (v.isEmpty()) continue;
                while (row.size() < column) row << Value();
                if (row.size() == column)
                    row << v;
                else
                    row[column] = v;
            }
        }
        return flush();
    }

    // The text of a <v> element, read to its end; an element inside it is an error.
    static bool readValueText(XmlScanner& x, QByteArray* text, QString* reason)
    {
        text->resize(0);
        for (;;) {
            switch (x.next()) {
            case XmlScanner::Token::Text:
                text->append(x.text());
                break;
            case XmlScanner::Token::EndElement:
                return true;
            case XmlScanner::Token::StartElement:
                *reason = QStringLiteral("Expected character data.");
                return false;
            case XmlScanner::Token::End:
            case XmlScanner::Token::Invalid:
                *reason = x.errorString();
                return false;
            }
        }
    }

    // Reads one <c> element to its end, its start tag being the scanner's last token.
    bool readCell(XmlScanner& x, Value* out, QString* reason) const
    {
        enum class Type { Number, Shared, Inline, Truth, Text };
        const QByteArrayView t = x.attribute("t");
        const Type type = t.isEmpty() || t == "n"                    ? Type::Number
                          : t == "s"                                 ? Type::Shared
                          : t == "inlineStr"                         ? Type::Inline
                          : t == "b"                                 ? Type::Truth
                          : t == "str" || t == "e" || t == "d" ? Type::Text
                                                                     : Type::Number;
        const int style = x.attribute("s").toInt();
        // One buffer for every cell's value: a sheet has millions of them.
        QByteArray& raw = m_value;
        raw.resize(0);
        QString inlineText;
        bool hasInline = false;
        for (bool open = true; open;) {
            switch (x.next()) {
            case XmlScanner::Token::EndElement:
                open = false;  // the cell's own end: its children are read whole below
                break;
            case XmlScanner::Token::StartElement:
                if (x.name() == "v") {
                    if (!readValueText(x, &raw, reason)) return false;
                } else if (x.name() == "is") {
                    inlineText = readStringItem(x);
                    hasInline = true;
                } else {
                    skipElement(x);  // the formula and extensions; the cached value is what counts
                }
                break;
            case XmlScanner::Token::Text:
                break;
            case XmlScanner::Token::End:
            case XmlScanner::Token::Invalid:
                *reason = x.errorString();
                return false;
            }
        }
        if (type == Type::Inline || hasInline) {
            *out = inlineText.isEmpty() ? Value() : Value::text(inlineText);
            return true;
        }
        if (raw.isEmpty()) {
            *out = Value();
            return true;
        }
        if (type == Type::Shared) {
            bool ok = false;
            const int i = QByteArrayView(raw).trimmed().toInt(&ok);
            if (!ok || i < 0 || i >= m_shared.size()) {
                *reason = QStringLiteral("shared string %1 does not exist").arg(QString::fromUtf8(raw));
                return false;
            }
            *out = m_shared[i].isEmpty() ? Value() : Value::text(m_shared[i]);
        } else if (type == Type::Truth) {
            *out = Value::boolean(QByteArrayView(raw).trimmed() != "0");
        } else if (type == Type::Text) {
            *out = Value::text(unescapeText(QString::fromUtf8(raw)));
        } else {
            bool ok = false;
            const double d = QByteArrayView(raw).trimmed().toDouble(&ok);
            if (!ok) {
                *reason = QStringLiteral("%1 is not a number").arg(QString::fromUtf8(raw));
                return false;
            }
            const QString date = m_dateStyles.value(style) ? serialDateText(d, m_from1904) : QString();
            *out = date.isEmpty() ? Value::number(d) : Value::text(date);
        }
        return true;
    }

    std::unique_ptr<ZipArchive> m_zip;
    QStringList m_names;
    QStringList m_parts;
    QStringList m_shared;
    QList<bool> m_dateStyles;  // by cell style number: whether its number format shows a date
    bool m_from1904;
    mutable QByteArray m_value;  // the cell value being read
};

bool parseWorkbookPart(const QByteArray& xml, const QHash<QString, Relationship>& rels, QStringList* names,
                       QStringList* parts, bool* from1904, QString* reason)
{
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("workbookPr")) {
            const QStringView v = r.attributes().value(QLatin1String("date1904"));
            *from1904 = v == QLatin1String("1") || v == QLatin1String("true");
        }
        if (!r.isStartElement() || r.name() != QLatin1String("sheet")) continue;
        QString id;
        // The relationship id is the namespaced "id" attribute (r:id), whatever its prefix.
        for (const QXmlStreamAttribute& a : r.attributes())
            if (a.name() == QLatin1String("id") && !a.namespaceUri().isEmpty()) id = a.value().toString();
        const QString name = r.attributes().value(QLatin1String("name")).toString();
        if (!rels.contains(id)) {
            *reason = QStringLiteral("sheet %1 has no part").arg(name);
            return false;
        }
        *names << name;
        *parts << rels.value(id).target;
    }
    if (r.hasError()) {
        *reason = r.errorString();
        return false;
    }
    return true;
}

bool parseSharedStrings(QIODevice* xml, QStringList* out, QString* reason)
{
    XmlScanner x(xml);
    for (;;) {
        const XmlScanner::Token token = x.next();
        if (token == XmlScanner::Token::End) return true;
        if (token == XmlScanner::Token::Invalid) {
            *reason = x.errorString();
            return false;
        }
        if (token == XmlScanner::Token::StartElement && x.name() == "si") *out << readStringItem(x);
    }
}

// For each cell style, in order, whether its number format shows a date.
bool parseStyles(const QByteArray& xml, QList<bool>* dateStyles, QString* reason)
{
    QHash<int, QString> codes;
    QXmlStreamReader r(xml);
    bool inCellStyles = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isEndElement() && r.name() == QLatin1String("cellXfs")) inCellStyles = false;
        if (!r.isStartElement()) continue;
        const auto a = r.attributes();
        if (r.name() == QLatin1String("numFmt")) {
            codes.insert(a.value(QLatin1String("numFmtId")).toInt(), a.value(QLatin1String("formatCode")).toString());
        } else if (r.name() == QLatin1String("cellXfs")) {
            inCellStyles = true;
        } else if (inCellStyles && r.name() == QLatin1String("xf")) {
            const int id = a.value(QLatin1String("numFmtId")).toInt();
            *dateStyles << isDateFormat(id, codes.value(id));
        }
    }
    if (r.hasError()) {
        *reason = r.errorString();
        return false;
    }
    return true;
}

QString workbookPartOf(ZipArchive& zip)
{
    QByteArray rootRels;
    if (zip.read(QStringLiteral("_rels/.rels"), &rootRels)) {
        for (const Relationship& rel : parseRelationships(rootRels, QString()))
            if (rel.type.endsWith(QLatin1String("/officeDocument"))) return rel.target;
    }
    return QStringLiteral("xl/workbook.xml");
}

}  // namespace

OpenedWorkbook openXlsx(const QString& path)
{
    auto failed = [&](const QString& reason) -> OpenedWorkbook {
        return fileFailure(QStringLiteral("Cannot open %1: %2").arg(path, reason));
    };
    auto zip = std::make_unique<ZipArchive>(path);
    if (!zip->isOpen()) return failed(zip->error());

    const QString workbookPart = workbookPartOf(*zip);
    QByteArray workbookXml;
    QByteArray relsXml;
    if (!zip->read(workbookPart, &workbookXml) || !zip->read(relsPartOf(workbookPart), &relsXml))
        return failed(QStringLiteral("it is not an Excel workbook (%1)").arg(zip->error()));
    const QHash<QString, Relationship> rels = parseRelationships(relsXml, workbookPart);

    QString reason;
    QStringList names;
    QStringList parts;
    bool from1904 = false;
    if (!parseWorkbookPart(workbookXml, rels, &names, &parts, &from1904, &reason)) return failed(reason);

    QStringList shared;
    QList<bool> dateStyles;
    for (const Relationship& rel : rels) {
        const bool strings = rel.type.endsWith(QLatin1String("/sharedStrings"));
        if (!strings && !rel.type.endsWith(QLatin1String("/styles"))) continue;
        if (strings) {
            // The string table of a large sheet is itself large: it is parsed as it inflates.
            std::unique_ptr<ZipEntryDevice> device = zip->open(rel.target);
            if (!device) return failed(zip->error());
            const bool parsed = parseSharedStrings(device.get(), &shared, &reason);
            if (!zip->readWhole(rel.target, *device)) return failed(zip->error());
            if (!parsed) return failed(reason);
            continue;
        }
        QByteArray xml;
        if (!zip->read(rel.target, &xml)) return failed(zip->error());
        if (!parseStyles(xml, &dateStyles, &reason)) return failed(reason);
    }
    return OpenedWorkbook(std::make_unique<XlsxReader>(std::move(zip), names, parts, shared, dateStyles, from1904));
}

}  // namespace sheets
