// .xlsx workbooks: a zip archive of XML parts. The workbook part lists the sheets in
// order with the relationship that names each sheet's part; cells refer to the shared
// string table by number, or hold their text inline, a number or a truth value.
#include "core/sheets/workbook.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <zip.h>

namespace sheets {

namespace {

constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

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

    // The entry's bytes; false when it is missing or cannot be inflated.
    bool read(const QString& name, QByteArray* out)
    {
        out->clear();
        zip_file_t* f = zip_fopen(m_zip, name.toUtf8().constData(), ZIP_FL_NOCASE);
        if (!f) {
            m_error = QStringLiteral("part %1 is missing").arg(name);
            return false;
        }
        char buffer[65536];
        zip_int64_t n = 0;
        while ((n = zip_fread(f, buffer, sizeof buffer)) > 0) out->append(buffer, qsizetype(n));
        if (n < 0) m_error = QStringLiteral("part %1 cannot be read: %2").arg(name, QString::fromUtf8(zip_file_strerror(f)));
        zip_fclose(f);
        return n == 0;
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
// the phonetic guide (<rPh>) is not part of the text. Reads to the element's end.
QString readStringItem(QXmlStreamReader& r)
{
    QString text;
    int phonetic = 0;
    int depth = 1;
    while (depth > 0 && !r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++depth;
            if (r.name() == QLatin1String("rPh")) {
                ++phonetic;
            } else if (r.name() == QLatin1String("t")) {
                const QString t = r.readElementText(QXmlStreamReader::IncludeChildElements);
                --depth;
                if (phonetic == 0) text += t;
            }
        } else if (r.isEndElement()) {
            --depth;
            if (r.name() == QLatin1String("rPh")) --phonetic;
        }
    }
    return unescapeText(text);
}

// "C7" -> column 2, row 6; false for anything else.
bool parseCellRef(QStringView ref, int* column, int* row)
{
    qsizetype i = 0;
    int col = 0;
    while (i < ref.size() && ref[i].isLetter() && i < 3) {
        col = col * 26 + (ref[i].toUpper().unicode() - u'A' + 1);
        ++i;
    }
    if (i == 0 || col > kMaxColumns) return false;
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    if (!ok || r < 1 || r > kMaxRows) return false;
    *column = col - 1;
    *row = r - 1;
    return true;
}

class XlsxReader : public WorkbookReader {
public:
    XlsxReader(std::unique_ptr<ZipArchive> zip, QStringList names, QStringList parts, QStringList shared)
        : m_zip(std::move(zip)), m_names(std::move(names)), m_parts(std::move(parts)), m_shared(std::move(shared))
    {
    }

    QStringList sheetNames() const override { return m_names; }

    bool readSheet(int index, QList<Row>* rows) override
    {
        rows->clear();
        if (index < 0 || index >= m_names.size())
            return fail(QStringLiteral("There is no sheet %1.").arg(index + 1));
        QByteArray xml;
        if (!m_zip->read(m_parts[index], &xml))
            return fail(QStringLiteral("Cannot read sheet %1: %2").arg(m_names[index], m_zip->error()));
        QString reason;
        if (!parseSheet(xml, rows, &reason)) {
            rows->clear();
            return fail(QStringLiteral("Cannot read sheet %1: %2").arg(m_names[index], reason));
        }
        trimRows(rows);
        return true;
    }

private:
    bool parseSheet(const QByteArray& xml, QList<Row>* rows, QString* reason) const
    {
        QXmlStreamReader r(xml);
        int rowIndex = -1;
        int column = -1;
        while (!r.atEnd()) {
            r.readNext();
            if (!r.isStartElement()) continue;
            if (r.name() == QLatin1String("row")) {
                const QStringView ref = r.attributes().value(QLatin1String("r"));
                bool ok = true;
                const int next = ref.isEmpty() ? rowIndex + 2 : ref.toInt(&ok);
                if (!ok || next < 1 || next > kMaxRows || next - 1 <= rowIndex) {
                    *reason = QStringLiteral("row number %1 is out of order").arg(ref.toString());
                    return false;
                }
                rowIndex = next - 1;
                column = -1;
                while (rows->size() <= rowIndex) rows->append(Row());
            } else if (r.name() == QLatin1String("c")) {
                if (rowIndex < 0) rowIndex = 0;
                const QStringView ref = r.attributes().value(QLatin1String("r"));
                int cellRow = rowIndex;
                if (ref.isEmpty()) {
                    ++column;
                } else if (!parseCellRef(ref, &column, &cellRow) || cellRow != rowIndex) {
                    *reason = QStringLiteral("cell reference %1 does not belong to row %2")
                                  .arg(ref.toString())
                                  .arg(rowIndex + 1);
                    return false;
                }
                if (column >= kMaxColumns) {
                    *reason = QStringLiteral("too many columns in row %1").arg(rowIndex + 1);
                    return false;
                }
                Value v;
                if (!readCell(r, &v, reason)) return false;
                while (rows->size() <= rowIndex) rows->append(Row());
                Row& row = (*rows)[rowIndex];
                if (v.isEmpty()) continue;
                while (row.size() < column) row << Value();
                if (row.size() == column)
                    row << v;
                else
                    row[column] = v;
            }
        }
        if (r.hasError()) {
            *reason = r.errorString();
            return false;
        }
        return true;
    }

    // Reads one <c> element to its end.
    bool readCell(QXmlStreamReader& r, Value* out, QString* reason) const
    {
        const QString type = r.attributes().value(QLatin1String("t")).toString();
        QString raw;
        QString inlineText;
        bool hasInline = false;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isEndElement() && r.name() == QLatin1String("c")) break;
            if (!r.isStartElement()) continue;
            if (r.name() == QLatin1String("v")) {
                raw = r.readElementText();
            } else if (r.name() == QLatin1String("is")) {
                inlineText = readStringItem(r);
                hasInline = true;
            } else {
                r.skipCurrentElement();  // the formula and extensions; the cached value is what counts
            }
        }
        if (type == QLatin1String("inlineStr") || hasInline) {
            *out = inlineText.isEmpty() ? Value() : Value::text(inlineText);
            return true;
        }
        if (raw.isEmpty()) {
            *out = Value();
            return true;
        }
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int i = raw.trimmed().toInt(&ok);
            if (!ok || i < 0 || i >= m_shared.size()) {
                *reason = QStringLiteral("shared string %1 does not exist").arg(raw);
                return false;
            }
            *out = m_shared[i].isEmpty() ? Value() : Value::text(m_shared[i]);
        } else if (type == QLatin1String("b")) {
            *out = Value::boolean(raw.trimmed() != QLatin1String("0"));
        } else if (type == QLatin1String("str") || type == QLatin1String("e") || type == QLatin1String("d")) {
            *out = Value::text(unescapeText(raw));
        } else {
            bool ok = false;
            const double d = raw.trimmed().toDouble(&ok);
            if (!ok) {
                *reason = QStringLiteral("%1 is not a number").arg(raw);
                return false;
            }
            *out = Value::number(d);
        }
        return true;
    }

    std::unique_ptr<ZipArchive> m_zip;
    QStringList m_names;
    QStringList m_parts;
    QStringList m_shared;
};

bool parseWorkbookPart(const QByteArray& xml, const QHash<QString, Relationship>& rels, QStringList* names,
                       QStringList* parts, QString* reason)
{
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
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

bool parseSharedStrings(const QByteArray& xml, QStringList* out, QString* reason)
{
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("si")) *out << readStringItem(r);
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

std::unique_ptr<WorkbookReader> openXlsx(const QString& path, QString* error)
{
    auto failed = [&](const QString& reason) -> std::unique_ptr<WorkbookReader> {
        if (error) *error = QStringLiteral("Cannot open %1: %2").arg(path, reason);
        return nullptr;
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
    if (!parseWorkbookPart(workbookXml, rels, &names, &parts, &reason)) return failed(reason);

    QStringList shared;
    for (const Relationship& rel : rels) {
        if (!rel.type.endsWith(QLatin1String("/sharedStrings"))) continue;
        QByteArray xml;
        if (!zip->read(rel.target, &xml)) return failed(zip->error());
        if (!parseSharedStrings(xml, &shared, &reason)) return failed(reason);
    }
    return std::make_unique<XlsxReader>(std::move(zip), names, parts, shared);
}

}  // namespace sheets
