/*
 * Builds small .xlsx and .xls files byte by byte and reads workbooks back through
 * sheets::openWorkbook. For .xlsx, the sheets become a map of XML parts, which a zip writer packs;
 * a caller can alter that map in between. For .xls, cells become little-endian records joined into
 * one stream, which is then stored inside a compound document. Both paths leave out empty cells
 * and store a value that is neither number nor truth value as its text.
 */
#include "support/workbookfiles.h"

#include <QFile>
#include <zip.h>
// glib names a member "signals", which Qt defines as a keyword.
#undef signals
#include <gsf/gsf.h>

bool writeZip(const QString& path, const QMap<QString, QByteArray>& parts)
{
    QFile::remove(path);
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) return false;
    // The sources keep pointers into `parts`, which outlives zip_close.
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        // The final 0 leaves the buffer's ownership with `parts`, so libzip does not free it.
        zip_source_t* src = zip_source_buffer(z, it.value().constData(), zip_uint64_t(it.value().size()), 0);
        // A successful add hands the source over to the archive; after a failed one it is still
        // ours, hence the free here only. Discarding drops the archive without writing it.
        if (!src || zip_file_add(z, it.key().toUtf8().constData(), src, ZIP_FL_ENC_UTF_8) < 0) {
            if (src) zip_source_free(src);
            zip_discard(z);
            return false;
        }
    }
    // libzip writes the archive on close, so success is known only here.
    return zip_close(z) == 0;
}

namespace {

// Quotes are escaped too, so the result fits a double-quoted attribute (the sheet name) as well as
// element text.
QByteArray escaped(const QString& s) { return s.toHtmlEscaped().toUtf8(); }

QByteArray columnName(int c)
{
    QByteArray out;
    // Letters count from 1 with no zero digit, hence the ++c and each c - 1. Column 27 becomes 28:
    // 27 % 26 gives B, then c = 1 gives A, so "AB"; column 25 gives "Z".
    for (++c; c > 0; c = (c - 1) / 26) out.prepend(char('A' + (c - 1) % 26));
    return out;
}

QByteArray sheetXml(const TestSheet& sheet)
{
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                   "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    for (int r = 0; r < sheet.rows.size(); ++r) {
        x += "<row r=\"" + QByteArray::number(r + 1) + "\">";
        for (int c = 0; c < sheet.rows[r].size(); ++c) {
            const Value& v = sheet.rows[r][c];
            const QByteArray ref = columnName(c) + QByteArray::number(r + 1);
            switch (v.kind()) {
            // Leaving a cell out does not shift the later ones, as each carries its own reference.
            case Value::Kind::Empty: break;
            case Value::Kind::Number:
                // 17 significant digits bring any finite double back unchanged.
                x += "<c r=\"" + ref + "\"><v>" + QByteArray::number(v.toDouble(), 'g', 17) + "</v></c>";
                break;
            case Value::Kind::Bool:
                x += "<c r=\"" + ref + "\" t=\"b\"><v>" + (v.toBool() ? "1" : "0") + "</v></c>";
                break;
            default:
                // Inline text needs no shared strings part, and xml:space keeps leading and
                // trailing blanks.
                x += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" + escaped(v.toText())
                     + "</t></is></c>";
            }
        }
        x += "</row>";
    }
    return x + "</sheetData></worksheet>";
}

}  // namespace

QMap<QString, QByteArray> xlsxParts(const QList<TestSheet>& sheets)
{
    QMap<QString, QByteArray> parts;
    parts["[Content_Types].xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>";
    parts["_rels/.rels"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
    QByteArray workbook = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
    QByteArray rels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (int i = 0; i < sheets.size(); ++i) {
        // One number ties a sheet's entry, its relationship and its part together: the first sheet
        // is rId1, which leads to worksheets/sheet1.xml, relative to xl/. A change to one must be
        // made in the others.
        const QByteArray n = QByteArray::number(i + 1);
        workbook += "<sheet name=\"" + escaped(sheets[i].name) + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n
                + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                  "Target=\"worksheets/sheet"
                + n + ".xml\"/>";
        parts["xl/worksheets/sheet" + QString::number(i + 1) + ".xml"] = sheetXml(sheets[i]);
    }
    parts["xl/workbook.xml"] = workbook + "</sheets></workbook>";
    parts["xl/_rels/workbook.xml.rels"] = rels + "</Relationships>";
    return parts;
}

bool writeXlsx(const QString& path, const QList<TestSheet>& sheets) { return writeZip(path, xlsxParts(sheets)); }

// Low byte first: 0x0809 gives 09 08. Bits above the lowest 16 are dropped.
QByteArray le16(int v) { return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF); }
QByteArray le32(quint32 v) { return le16(int(v & 0xFFFF)) + le16(int(v >> 16)); }
// The length has 16 bits and counts the body without this 4-byte header; a body must fit it, as
// nothing here splits a long one.
QByteArray record(int type, const QByteArray& body) { return le16(type) + le16(int(body.size())) + body; }

bool writeXls(const QString& path, const QByteArray& stream)
{
    gsf_init();
    GError* err = nullptr;
    GsfOutput* file = gsf_output_stdio_new(QFile::encodeName(path).constData(), &err);
    if (!file) return false;
    GsfOutfile* ole = gsf_outfile_msole_new(file);
    GsfOutput* book = gsf_outfile_new_child(ole, "Workbook", FALSE);
    const bool ok = gsf_output_write(book, size_t(stream.size()), reinterpret_cast<const guint8*>(stream.constData()));
    // The inner stream is closed before its container, which completes the compound document when
    // it closes in turn, while the file beneath is still open.
    gsf_output_close(book);
    g_object_unref(book);
    gsf_output_close(GSF_OUTPUT(ole));
    g_object_unref(ole);
    g_object_unref(file);
    return ok;
}

namespace {

constexpr int kBof = 0x0809;
constexpr int kEof = 0x000A;

QByteArray bof(int kind) { return record(kBof, le16(0x0600) + le16(kind) + QByteArray(12, '\0')); }

// A text as BIFF8 writes it after its length: a flag byte, then the characters in UTF-16.
QByteArray wideText(const QString& s)
{
    // The characters are copied as they lie in memory, two bytes each, which is the little-endian
    // order wanted only on a little-endian machine; the doubles in xlsSheet rely on the same.
    return QByteArray(1, '\x01') + QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

QByteArray xlsSheet(const TestSheet& sheet)
{
    QByteArray out = bof(0x0010);
    for (int r = 0; r < sheet.rows.size(); ++r) {
        for (int c = 0; c < sheet.rows[r].size(); ++c) {
            const Value& v = sheet.rows[r][c];
            // Row and column count from 0 here, unlike the references in the .xlsx.
            const QByteArray at = le16(r) + le16(c) + le16(15);
            switch (v.kind()) {
            case Value::Kind::Empty: break;
            case Value::Kind::Number: {
                const double d = v.toDouble();
                out += record(0x0203, at + QByteArray(reinterpret_cast<const char*>(&d), 8));
                break;
            }
            // The second byte, 0, marks the first as a truth value rather than an error code.
            case Value::Kind::Bool: out += record(0x0205, at + char(v.toBool() ? 1 : 0) + '\0'); break;
            // The length counts UTF-16 units, not bytes: "ab" stores 2, then the flag byte and
            // four bytes.
            default: out += record(0x0204, at + le16(int(v.toText().size())) + wideText(v.toText()));
            }
        }
    }
    return out + record(kEof, {});
}

}  // namespace

bool writeXls(const QString& path, const QList<TestSheet>& sheets)
{
    // The sheet entries hold where each sheet's records begin: after all of the globals.
    QList<QByteArray> entries;
    // A sheet name's length takes one byte, so a name may have at most 255 units.
    for (const TestSheet& s : sheets) entries << le16(int(s.name.size())).left(1) + wideText(s.name);
    // Measures the globals before they are built; the offset field has a fixed width, so a 0 can
    // stand in for it. With one sheet "A": 20 + 4 for the opening and end records, plus 14 for its
    // entry, puts the sheet at 38. The records built below must match those measured here.
    qsizetype at = bof(0x0005).size() + record(kEof, {}).size();
    for (const QByteArray& e : entries) at += record(0x0085, le32(0) + le16(0) + e).size();
    QByteArray globals = bof(0x0005);
    QByteArray body;
    for (int i = 0; i < sheets.size(); ++i) {
        // The body's size is taken before this sheet is appended, so it is where the sheet starts
        // within the body.
        globals += record(0x0085, le32(quint32(at + body.size())) + le16(0) + entries[i]);
        body += xlsSheet(sheets[i]);
    }
    return writeXls(path, globals + record(kEof, {}) + body);
}

bool readBook(const QString& path, QList<sheets::Sheet>* book, QString* error)
{
    book->clear();
    // A failure on a later sheet also drops the sheets already read, so the caller never sees part
    // of a book.
    const auto fail = [book, error](const QString& reason) {
        book->clear();
        if (error) *error = reason;
        return false;
    };
    sheets::OpenedWorkbook opened = sheets::openWorkbook(path);
    if (!opened.ok()) return fail(opened.failure.description);
    sheets::WorkbookReader& reader = *opened.value();
    for (const QString& name : reader.sheetNames()) {
        sheets::Sheet sheet{name, {}};
        // One sheet is appended per round, so the book's size is the index of the current one. Row
        // numbers count from 1: if the first row given is 3, two empty rows go in first and its
        // cells land at index 2.
        const bool read = reader.forEachRow(int(book->size()), [&sheet](int number, const sheets::Row& cells) {
            while (sheet.rows.size() < number - 1) sheet.rows.append(sheets::Row());
            sheet.rows.append(cells);
            return true;
        });
        if (!read) return fail(reader.error());
        book->append(sheet);
    }
    if (error) error->clear();
    return true;
}
