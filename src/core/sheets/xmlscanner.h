#pragma once
// A small pull reader for the XML of a workbook's large parts (sheet rows, the shared
// string table): start tags, end tags and text, read from a device as it inflates,
// without building a string per name or attribute. It knows only what those parts use:
// elements, attributes, the five named entities and numeric character references,
// CDATA, comments and processing instructions; a document type is refused. Names are
// given without their namespace prefix. Text is UTF-8 (UTF-16 input is converted).
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringDecoder>

class QIODevice;

namespace sheets {

class XmlScanner {
public:
    enum class Token { StartElement, EndElement, Text, End, Invalid };

    // Reads `in` `chunk` bytes at a time.
    explicit XmlScanner(QIODevice* in, qsizetype chunk = 64 * 1024);

    Token next();
    // The element's name without its prefix (StartElement, EndElement).
    QByteArrayView name() const { return m_name; }
    // The value of the start tag's attribute of this qualified name, entities resolved;
    // empty when it has none.
    QByteArrayView attribute(QByteArrayView qualifiedName);
    // The text, entities resolved (Text).
    QByteArrayView text() const { return m_text; }
    QString errorString() const { return m_error; }

private:
    bool fill();
    // Whether the buffer holds `marker` at or after `from` (relative to m_pos), reading
    // more as needed; its offset in *at.
    bool findFrom(qsizetype from, QByteArrayView marker, qsizetype* at);
    bool findTagEnd(qsizetype* at);
    Token fail(const QString& reason);
    bool decode(QByteArrayView raw, QByteArray* out);
    Token startTag(qsizetype end);
    Token endTag(qsizetype end);

    QIODevice* m_in;
    qsizetype m_chunk;
    QByteArray m_buf;
    qsizetype m_pos = 0;
    bool m_eof = false;
    bool m_started = false;
    bool m_rootClosed = false;
    QStringDecoder m_utf16;  // set when the input is UTF-16

    QByteArrayView m_name;
    QByteArrayView m_attributes;  // the start tag's text after its name
    QByteArrayView m_text;
    QByteArray m_decoded;  // text or an attribute value with entities resolved
    QByteArray m_value;
    bool m_pendingEnd = false;
    QByteArray m_open;  // the qualified names of the open elements, one after another
    QList<qsizetype> m_openLengths;
    QString m_error;
};

}  // namespace sheets
