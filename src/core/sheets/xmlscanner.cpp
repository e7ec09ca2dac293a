/*
 * Turns a device's bytes into XML tokens, one per call of next(), which looks at the byte at m_pos
 * and takes a run of text, a piece of markup or a tag. When the buffer ends too early, fill()
 * appends a chunk and may drop bytes before m_pos, so search offsets count from m_pos. Names,
 * attributes and plain text are views into that buffer and hold only until the following next().
 * Open elements form a stack of qualified names that end tags must match.
 */
#include "core/sheets/xmlscanner.h"

#include <QIODevice>

#include <algorithm>

namespace sheets {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

QByteArrayView localName(QByteArrayView qualified)
{
    const qsizetype colon = qualified.lastIndexOf(':');
    return colon < 0 ? qualified : qualified.sliced(colon + 1);
}

// Splits the code point into six-bit groups behind a lead byte that tells the length: U+20AC
// becomes E2 82 AC. The caller has already refused surrogates and anything above U+10FFFF.
void appendUtf8(QByteArray* out, char32_t c)
{
    if (c < 0x80) {
        out->append(char(c));
    } else if (c < 0x800) {
        out->append(char(0xC0 | (c >> 6)));
        out->append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out->append(char(0xE0 | (c >> 12)));
        out->append(char(0x80 | ((c >> 6) & 0x3F)));
        out->append(char(0x80 | (c & 0x3F)));
    } else {
        out->append(char(0xF0 | (c >> 18)));
        out->append(char(0x80 | ((c >> 12) & 0x3F)));
        out->append(char(0x80 | ((c >> 6) & 0x3F)));
        out->append(char(0x80 | (c & 0x3F)));
    }
}

}  // namespace

// The chunk is at least 1, as a read of 0 bytes would look like the end of the input.
XmlScanner::XmlScanner(QIODevice* in, qsizetype chunk) : m_in(in), m_chunk(std::max<qsizetype>(chunk, 1)) {}

bool XmlScanner::fill()
{
    if (m_eof) return false;
    // Drop what has been read once it is most of the buffer, so the buffer stays near
    // one chunk however long the part.
    if (m_pos > 0 && m_pos >= m_buf.size() / 2) {
        m_buf.remove(0, m_pos);
        m_pos = 0;
    }
    const qsizetype old = m_buf.size();
    // The decoder keeps its state between chunks, so a code unit or surrogate pair cut by the end
    // of one read is completed by the next.
    if (m_utf16.isValid()) {
        QByteArray raw(m_chunk, Qt::Uninitialized);
        const qint64 n = m_in->read(raw.data(), m_chunk);
        if (n <= 0) {
            m_eof = true;
            return false;
        }
        m_buf += QString(m_utf16.decode(QByteArrayView(raw.constData(), n))).toUtf8();
        return true;
    }
    m_buf.resize(old + m_chunk);
    const qint64 n = m_in->read(m_buf.data() + old, m_chunk);
    m_buf.resize(old + std::max<qint64>(n, 0));
    // A failed read counts as the end too; next() then reports a premature end if the root element
    // is still open.
    if (n <= 0) {
        m_eof = true;
        return false;
    }
    return true;
}

bool XmlScanner::findFrom(qsizetype from, QByteArrayView marker, qsizetype* at)
{
    for (;;) {
        const qsizetype i = QByteArrayView(m_buf).sliced(m_pos + from).indexOf(marker);
        if (i >= 0) {
            *at = from + i;
            return true;
        }
        // Resumes just before the end, so a marker split between two chunks is still found: with
        // 100 unread bytes and a marker of 3 the search goes on at 98. It never goes back before
        // `from`.
        from = std::max(from, m_buf.size() - m_pos - marker.size() + 1);
        if (!fill()) return false;
    }
}

// The '>' that ends the tag at m_pos; a '>' inside a quoted attribute value does not.
bool XmlScanner::findTagEnd(qsizetype* at)
{
    qsizetype i = 1;
    char quote = 0;
    for (;;) {
        // Taken again after each fill(), which may shift or reallocate the buffer; `i` and `quote`
        // carry on, because `i` counts from m_pos.
        const char* data = m_buf.constData() + m_pos;
        const qsizetype size = m_buf.size() - m_pos;
        for (; i < size; ++i) {
            const char c = data[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                *at = i;
                return true;
            }
        }
        if (!fill()) return false;
    }
}

XmlScanner::Token XmlScanner::fail(const QString& reason)
{
    // The first reason is kept, and next() answers Invalid from then on.
    if (m_error.isEmpty()) m_error = reason;
    return Token::Invalid;
}

// Resolves the entities and character references of `raw` and ends its lines with "\n"
// alone, as every XML reader must.
bool XmlScanner::decode(QByteArrayView raw, QByteArray* out)
{
    out->resize(0);
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '\r') {
            out->append('\n');
            if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
            continue;
        }
        if (c != '&') {
            out->append(c);
            continue;
        }
        const qsizetype semi = raw.indexOf(';', i + 1);
        if (semi < 0) return false;
        const QByteArrayView entity = raw.sliced(i + 1, semi - i - 1);
        if (entity == "amp") {
            out->append('&');
        } else if (entity == "lt") {
            out->append('<');
        } else if (entity == "gt") {
            out->append('>');
        } else if (entity == "quot") {
            out->append('"');
        } else if (entity == "apos") {
            out->append('\'');
        } else if (entity.startsWith('#') && entity.size() > 1) {
            const bool hex = entity[1] == 'x';
            const QByteArrayView digits = entity.sliced(hex ? 2 : 1);
            bool ok = !digits.isEmpty() && digits[0] != '+' && digits[0] != '-';
            const uint code = ok ? digits.toUInt(&ok, hex ? 16 : 10) : 0;
            if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
            appendUtf8(out, char32_t(code));
        } else {
            return false;
        }
        // Moves past the reference, so its result is not read again: "&amp;lt;" gives the text
        // "&lt;".
        i = semi;
    }
    return true;
}

// Walks the attributes from the first on each call and compares names with their prefix, unlike
// name(). Malformed text ends the walk with an empty value, the same as a missing attribute, and
// sets no error.
QByteArrayView XmlScanner::attribute(QByteArrayView qualifiedName)
{
    const QByteArrayView a = m_attributes;
    qsizetype i = 0;
    while (i < a.size()) {
        while (i < a.size() && isSpace(a[i])) ++i;
        const qsizetype nameStart = i;
        while (i < a.size() && a[i] != '=' && !isSpace(a[i])) ++i;
        const QByteArrayView name = a.sliced(nameStart, i - nameStart);
        while (i < a.size() && isSpace(a[i])) ++i;
        if (i >= a.size() || a[i] != '=') return {};
        ++i;
        while (i < a.size() && isSpace(a[i])) ++i;
        if (i >= a.size() || (a[i] != '"' && a[i] != '\'')) return {};
        const char quote = a[i++];
        const qsizetype end = a.indexOf(quote, i);
        if (end < 0) return {};
        const QByteArrayView value = a.sliced(i, end - i);
        i = end + 1;
        if (name != qualifiedName) continue;
        if (!value.contains('&')) return value;
        // A value with references is resolved into m_value, which the next such value overwrites,
        // so copy it before asking for another attribute.
        if (!decode(value, &m_value)) return {};
        return m_value;
    }
    return {};
}

// `end` is the offset of '>' from m_pos. The '/' of a self-closing tag is cut before the name is
// measured; else an empty element v without attributes would be named "v/".
XmlScanner::Token XmlScanner::startTag(qsizetype end)
{
    QByteArrayView tag(m_buf.constData() + m_pos + 1, end - 1);
    const bool selfClosing = tag.endsWith('/');
    if (selfClosing) tag.chop(1);
    qsizetype n = 0;
    while (n < tag.size() && !isSpace(tag[n])) ++n;
    const QByteArrayView qualified = tag.first(n);
    if (qualified.isEmpty()) return fail(QStringLiteral("Invalid XML name."));
    if (m_openLengths.isEmpty() && m_rootClosed) return fail(QStringLiteral("Extra content at end of document."));
    m_name = localName(qualified);
    m_attributes = tag.sliced(n);
    if (selfClosing) {
        // A self-closing element never goes on the stack; the flag makes the following next() give
        // its EndElement.
        m_pendingEnd = true;
    } else {
        m_open += qualified;
        m_openLengths << qualified.size();
    }
    m_pos += end + 1;
    return Token::StartElement;
}

// Compares with the last name on the stack, prefix included. With sheetData and row open, m_open
// is "sheetDatarow" and the lengths are 9 and 3, so an end tag named row matches the last 3 bytes,
// which are then removed.
XmlScanner::Token XmlScanner::endTag(qsizetype end)
{
    QByteArrayView qualified(m_buf.constData() + m_pos + 2, end - 2);
    while (!qualified.isEmpty() && isSpace(qualified.back())) qualified.chop(1);
    if (m_openLengths.isEmpty() || QByteArrayView(m_open).last(m_openLengths.last()) != qualified)
        return fail(QStringLiteral("Opening and ending tag mismatch."));
    m_open.chop(m_openLengths.takeLast());
    if (m_openLengths.isEmpty()) m_rootClosed = true;
    m_name = localName(qualified);
    m_pos += end + 1;
    return Token::EndElement;
}

XmlScanner::Token XmlScanner::next()
{
    if (!m_error.isEmpty()) return Token::Invalid;
    if (m_pendingEnd) {
        m_pendingEnd = false;
        if (m_openLengths.isEmpty()) m_rootClosed = true;
        return Token::EndElement;  // of the self-closing tag just given; its name stands
    }
    if (!m_started) {
        m_started = true;
        while (m_buf.size() < 4 && fill()) {
        }
        // Without a byte order mark, '<' beside a zero byte shows UTF-16 and its byte order. Those
        // literals carry a length because a view of a plain literal stops at the zero.
        const QByteArrayView head = QByteArrayView(m_buf).first(std::min<qsizetype>(m_buf.size(), 4));
        if (head.startsWith("\xEF\xBB\xBF")) {
            m_pos = 3;
        } else if (head.startsWith("\xFF\xFE") || head.startsWith(QByteArrayView("<\0", 2))) {
            m_utf16 = QStringDecoder(QStringDecoder::Utf16LE);
        } else if (head.startsWith("\xFE\xFF") || head.startsWith(QByteArrayView("\0<", 2))) {
            m_utf16 = QStringDecoder(QStringDecoder::Utf16BE);
        }
        // Bytes already buffered go through the same decoder that fill() continues with, so a
        // character cut at their end is completed there.
        if (m_utf16.isValid()) {
            const bool bom = head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF");
            m_buf = QString(m_utf16.decode(QByteArrayView(m_buf).sliced(bom ? 2 : 0))).toUtf8();
        }
    }
    for (;;) {
        if (m_pos >= m_buf.size() && !fill()) {
            // End is given only once the root has closed, so an empty or cut-off input is an
            // error.
            if (!m_rootClosed) return fail(QStringLiteral("Premature end of document."));
            return Token::End;
        }
        if (m_buf[m_pos] != '<') {
            qsizetype at = 0;
            if (!findFrom(0, "<", &at)) at = m_buf.size() - m_pos;
            const QByteArrayView raw(m_buf.constData() + m_pos, at);
            m_pos += at;
            if (m_openLengths.isEmpty()) {
                if (std::all_of(raw.begin(), raw.end(), isSpace)) continue;
                return fail(QStringLiteral("Start tag expected."));
            }
            // Text with nothing to resolve stays a view into the buffer, which saves the copy into
            // m_decoded.
            if (!raw.contains('&') && !raw.contains('\r')) {
                m_text = raw;
            } else {
                if (!decode(raw, &m_decoded)) return fail(QStringLiteral("Invalid entity or character reference."));
                m_text = m_decoded;
            }
            return Token::Text;
        }
        // Nine bytes are the length of the CDATA opening, the longest one compared below; near the
        // end of the input there may be fewer.
        while (m_buf.size() - m_pos < 9 && fill()) {
        }
        const QByteArrayView head = QByteArrayView(m_buf).sliced(m_pos);
        qsizetype at = 0;
        if (head.startsWith("<?")) {
            if (!findFrom(2, "?>", &at)) return fail(QStringLiteral("Premature end of document."));
            m_pos += at + 2;
        } else if (head.startsWith("<!--")) {
            if (!findFrom(4, "-->", &at)) return fail(QStringLiteral("Premature end of document."));
            m_pos += at + 3;
        } else if (head.startsWith("<![CDATA[")) {
            if (!findFrom(9, "]]>", &at)) return fail(QStringLiteral("Premature end of document."));
            if (m_openLengths.isEmpty()) return fail(QStringLiteral("Start tag expected."));
            // Each CDATA section is a Text token of its own, and a comment also splits the text
            // around it, so one element's text may come in several tokens for the caller to join.
            m_text = QByteArrayView(m_buf.constData() + m_pos + 9, at - 9);
            m_pos += at + 3;
            return Token::Text;
        } else if (head.startsWith("<!")) {
            // A package's parts may not declare a document type; its entities are not read.
            return fail(QStringLiteral("A document type declaration is not allowed here."));
        } else {
            if (!findTagEnd(&at)) return fail(QStringLiteral("Premature end of document."));
            return m_buf[m_pos + 1] == '/' ? endTag(at) : startTag(at);
        }
    }
}

}  // namespace sheets
