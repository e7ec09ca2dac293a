// The pull reader of a workbook's large parts: each document read whole and again a few
// bytes at a time, so that every tag, entity and text is split across reads somewhere.
#include "core/sheets/xmlscanner.h"
#include "support/params.h"

#include <QBuffer>
#include <gtest/gtest.h>

using sheets::XmlScanner;

namespace {

struct ScanCase {
    const char* name;
    // A byte array and not a C string, because the UTF-16 document contains zero bytes and needs
    // its length given.
    QByteArray xml;
    // "+name[attr]" for a start tag (the case's attribute, when the tag has it),
    // "-name" for an end tag, 'text' for text; or "error:" and part of the reason last.
    const char* expected;
};

// One attribute name is asked for on each start tag, so a case shows an attribute only when it is
// called "r".
const char* const kQueried = "r";

// Turns the scanner's tokens into one line of text, so a whole document can be compared at once
// and a difference read directly.
QString trace(const QByteArray& xml, qsizetype chunk)
{
    QBuffer in;
    // The data has to be set before the buffer is opened; QBuffer refuses it afterwards.
    in.setData(xml);
    in.open(QIODevice::ReadOnly);
    XmlScanner x(&in, chunk);
    QStringList out;
    for (;;) {
        switch (x.next()) {
        case XmlScanner::Token::StartElement: {
            // Copied into a QString before next() is called again, as this is only a view. An
            // absent attribute and an empty one look the same in the trace.
            const QByteArrayView a = x.attribute(kQueried);
            out << u'+' + QString::fromUtf8(x.name())
                       + (a.isEmpty() ? QString() : u'[' + QString::fromUtf8(a) + u']');
            break;
        }
        case XmlScanner::Token::EndElement:
            out << u'-' + QString::fromUtf8(x.name());
            break;
        case XmlScanner::Token::Text:
            out << u'\'' + QString::fromUtf8(x.text()) + u'\'';
            break;
        case XmlScanner::Token::End:
            return out.join(u' ');
        case XmlScanner::Token::Invalid:
            // The reason goes last and ends the trace, with the tokens read before it kept in
            // front.
            out << QStringLiteral("error:") + x.errorString();
            return out.join(u' ');
        }
    }
}

class XmlScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(XmlScan, GivesTheSameTokensWhateverTheReadSize)
{
    const ScanCase& c = GetParam();
    const QString expected = QString::fromUtf8(c.expected);
    // One byte at a time splits the input at each possible place, including inside a character of
    // several bytes; 3 and 7 move the splits about, and 64 KB takes any of these documents in one
    // read.
    for (const qsizetype chunk : {qsizetype(1), qsizetype(3), qsizetype(7), qsizetype(64 * 1024)}) {
        const QString got = trace(c.xml, chunk);
        if (expected.contains(QStringLiteral("error:"))) {
            const qsizetype at = expected.indexOf(QStringLiteral("error:"));
            // The tokens before the error must match exactly, whatever the read size. For "+a +b
            // error:mismatch" the first six characters are compared.
            EXPECT_EQ(got.left(at), expected.left(at)) << "chunk " << chunk;
            // Skips the six characters of "error:" and looks for the rest anywhere in the reason,
            // so its full wording is left open.
            EXPECT_TRUE(got.mid(at).contains(expected.mid(at + 6))) << "chunk " << chunk << ": " << got.toStdString();
        } else {
            EXPECT_EQ(got, expected) << "chunk " << chunk;
        }
    }
}

// A self-closing tag gives a start and an end. CDATA keeps "&amp;" as written, while ordinary text
// turns it into "&". Both "\r\n" and a lone "\r" come out as "\n". Input cut inside a text still
// gives that text before the error, but a cut tag gives no start token: "<a><b r=\"1" ends after
// "+a". In the UTF-16 row the bytes B9 20 are U+20B9, low byte first. A document type is refused
// before any element is reported.
INSTANTIATE_TEST_SUITE_P(
    Documents, XmlScan,
    ::testing::Values(
        ScanCase{"DeclarationCommentsAndSpaceOutsideTheRootAreSkipped",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- a > b --><a>x</a>\n", "+a 'x' -a"},
        ScanCase{"SelfClosingTagsEndAtOnce", "<row r=\"1\"><c r=\"A1\"/><c r=\"B1\" /></row>",
                 "+row[1] +c[A1] -c +c[B1] -c -row"},
        ScanCase{"NamedEntitiesAndCharacterReferences",
                 "<t>&amp;&lt;&gt;&quot;&apos; &#65;&#x42;&#x20B9;&#x1F600;</t>",
                 "+t '&<>\"\' AB\u20B9\U0001F600' -t"},
        ScanCase{"EntitiesInAttributeValuesAndAGreaterThanInsideQuotes",
                 "<c r='A&amp;1' s=\"a>b\"></c>", "+c[A&1] -c"},
        ScanCase{"PrefixesAreDroppedFromNamesNotFromAttributeNames",
                 "<x:row xmlns:x=\"urn:x\" x:r=\"5\"><x:c r=\"A5\"/></x:row>", "+row +c[A5] -c -row"},
        ScanCase{"SpaceIsKeptAndLinesEndWithNewlineAlone",
                 "<t xml:space=\"preserve\">  a\r\nb\rc  </t>", "+t '  a\nb\nc  ' -t"},
        ScanCase{"CdataIsTextAsWritten", "<v><![CDATA[<&amp;>]]></v>", "+v '<&amp;>' -v"},
        ScanCase{"AByteOrderMarkIsSkipped", "\xEF\xBB\xBF<a/>", "+a -a"},
        ScanCase{"Utf16IsRead", QByteArray("\xFF\xFE<\0a\0>\0\xB9\x20<\0/\0a\0>\0", 18), "+a '\u20B9' -a"},
        ScanCase{"AMismatchedEndTagIsAnError", "<a><b></a>", "+a +b error:mismatch"},
        ScanCase{"AnUnknownEntityIsAnError", "<a>&nbsp;</a>", "+a error:entity"},
        ScanCase{"ACutDocumentIsAnError", "<a><b>text", "+a +b 'text' error:Premature end"},
        ScanCase{"ACutTagIsAnError", "<a><b r=\"1", "+a error:Premature end"},
        ScanCase{"AnEmptyDocumentIsAnError", "", "error:Premature end"},
        ScanCase{"ADocumentTypeIsRefused", "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>", "error:document type"},
        ScanCase{"ASecondRootIsAnError", "<a/><b/>", "+a -a error:Extra content"}),
    caseName<ScanCase>);

}  // namespace
