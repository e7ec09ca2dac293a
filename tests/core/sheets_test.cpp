// The workbook readers: checked-in files made by libxlsxwriter and LibreOffice, small
// workbooks built here to reach the corners of the format, and comma-separated text.
#include "support/fixture.h"
#include "core/sheets/csv.h"
#include "core/sheets/numberformats.h"
#include "core/sheets/workbook.h"
#include "support/params.h"
#include "support/workbookfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <tuple>

using sheets::Row;

namespace {

// Paths are built from the folder of this source file as the compiler recorded it in __FILE__, not
// from the folder of the test program, so the checked-in files must still be there when the tests
// run.
QString dataFile(const QString& name)
{
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("data/") + name);
}

// A row as text for comparison: cells joined by "|", an empty cell as "".
QString rowText(const Row& row)
{
    // Only the text of each cell is compared, so the number 5 and the text "5" look the same here,
    // and a row without cells gives "" just as a row of one empty cell does. Tests that care about
    // the difference ask for kind() or isEmpty() as well.
    QStringList cells;
    for (const Value& v : row) cells << v.toText();
    return cells.join(u'|');
}

// An empty row gives an empty string and not a missing entry, so the positions in the list stay
// the row positions of the sheet.
QStringList sheetText(const QList<Row>& rows)
{
    QStringList out;
    for (const Row& r : rows) out << rowText(r);
    return out;
}

struct FixtureCase {
    const char* name;
    const char* file;
    // LibreOffice keeps a truth value as the formula TRUE(); its stored result is read.
    const char* truthCell;
};

class WorkbookFixture : public ::testing::TestWithParam<FixtureCase> {};

// The three files hold the same two sheets, so one set of expectations covers both Excel formats
// and both writers. Column D of the first sheet is empty throughout, and the heading
// "Name|Qty|Price||Note" shows it as two bars together: a reader that closed up gaps would move
// Note to column D.
TEST_P(WorkbookFixture, ReadsBothSheetsInOrderWithCellsInTheirColumns)
{
    QList<sheets::Sheet> book;
    QString error;
    ASSERT_TRUE(readBook(dataFile(GetParam().file), &book, &error)) << error.toStdString();
    ASSERT_EQ(book.size(), 2);
    EXPECT_EQ(book[0].name, "Stock");
    EXPECT_EQ(book[1].name, "Second sheet");

    const QList<Row>& stock = book[0].rows;
    ASSERT_EQ(stock.size(), 5);
    EXPECT_EQ(rowText(stock[0]), "Name|Qty|Price||Note");
    EXPECT_EQ(rowText(stock[1]), "Tap|5|12.5||Red and blue");  // rich-text runs joined
    EXPECT_TRUE(stock[2].isEmpty());                            // the empty row keeps its place
    EXPECT_EQ(sheets::cellAt(stock[3], 0).toText(), "Valve");
    EXPECT_TRUE(sheets::cellAt(stock[3], 1).isEmpty());
    // The kind is asked for because the text alone would not show whether the price came through
    // as a number.
    EXPECT_EQ(sheets::cellAt(stock[3], 2).kind(), Value::Kind::Number);
    EXPECT_EQ(sheets::cellAt(stock[3], 4).toText(), GetParam().truthCell);
    EXPECT_TRUE(sheets::cellAt(stock[4], 0).isEmpty());
    // Thirteen digits do not fit a 32-bit integer and must not come out in exponent form, as a
    // barcode kept in a number cell would then be lost.
    EXPECT_EQ(sheets::cellAt(stock[4], 2).toText(), "8901234567890");
    // The row has far fewer than 41 cells. cellAt answers an index past the end of a row with an
    // empty value, which is why these checks use it instead of indexing the row.
    EXPECT_TRUE(sheets::cellAt(stock[4], 40).isEmpty());

    // The blanks around "padded" and the characters beyond ASCII must come through unchanged; a
    // reader that trimmed its cells would fail on the last row.
    EXPECT_EQ(sheetText(book[1].rows), QStringList({"Code|Name", "1|Café ₹ 10", "2|  padded  "}));
}

INSTANTIATE_TEST_SUITE_P(Readers, WorkbookFixture,
                         ::testing::Values(FixtureCase{"XlsxWrittenByLibxlsxwriter", "sheets.xlsx", "True"},
                                           FixtureCase{"XlsConvertedByLibreOffice", "sheets.xls", "True"},
                                           FixtureCase{"XlsxSavedByLibreOffice", "sheets-libreoffice.xlsx", "True"}),
                         caseName<FixtureCase>);

TEST(WorkbookReader, ReadsStringsWrittenInlineInTheSheet)
{
    QList<sheets::Sheet> book;
    ASSERT_TRUE(readBook(dataFile("inline.xlsx"), &book));
    ASSERT_EQ(book.size(), 1);
    EXPECT_EQ(sheetText(book[0].rows), QStringList({"Name|Qty", "Tap|3"}));
}

// The copy holds .xlsx content under an .xls name. Both formatOf and readBook have to go by the
// bytes, otherwise the zip would be handed to the reader of the older format.
TEST(WorkbookReader, KnowsTheFormatByContentNotByTheFileName)
{
    QTemporaryDir dir;
    const QString renamed = dir.filePath("items.xls");
    ASSERT_TRUE(QFile::copy(dataFile("sheets.xlsx"), renamed));
    EXPECT_EQ(sheets::formatOf(renamed), sheets::Format::Xlsx);
    EXPECT_EQ(sheets::formatOf(dataFile("sheets.xls")), sheets::Format::Xls);
    QList<sheets::Sheet> book;
    EXPECT_TRUE(readBook(renamed, &book));
    EXPECT_EQ(book.size(), 2);
}

// Three ways to fail, at three depths: no file at the path, a file with the right signature and
// nonsense after it, and a sound zip that holds no workbook. Each must return false and leave a
// reason.
TEST(WorkbookReader, MissingOrDamagedFilesAreRefusedWithAReason)
{
    QTemporaryDir dir;
    QList<sheets::Sheet> book;
    QString error;
    EXPECT_FALSE(readBook(dir.filePath("none.xlsx"), &book, &error));
    EXPECT_TRUE(error.contains("none.xlsx")) << error.toStdString();

    QFile bad(dir.filePath("bad.xls"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The eight bytes are the signature of a compound file, the container of .xls, so the file is
    // recognised by its start and has to fail later. The 600 filler bytes take it past the 512
    // bytes of such a file's header, so the header is complete but its fields make no sense.
    bad.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, 'x'));
    bad.close();
    // The reason is emptied before the next call, since the text left by the missing file would
    // otherwise satisfy the check that follows.
    error.clear();
    EXPECT_FALSE(readBook(bad.fileName(), &book, &error));
    EXPECT_FALSE(error.isEmpty());

    ASSERT_TRUE(writeZip(dir.filePath("notabook.xlsx"), {{"readme.txt", "hello"}}));
    error.clear();
    EXPECT_FALSE(readBook(dir.filePath("notabook.xlsx"), &book, &error));
    EXPECT_TRUE(error.contains("not an Excel workbook")) << error.toStdString();
}

// Workbooks whose parts are written here, each showing one rule of the format.
struct PartsCase {
    const char* name;
    const char* sheetData;      // the inside of <sheetData>
    const char* sharedStrings;  // the inside of <sst>, or null for no shared strings
    const char* expected;       // rows joined by "/"; or "error:" and part of the reason
};

class XlsxParts : public ::testing::TestWithParam<PartsCase> {};

TEST_P(XlsxParts, ReadsTheSheetAsTheFormatSays)
{
    const PartsCase& c = GetParam();
    // A complete one-sheet package is the starting point, and just the part under test is
    // replaced. The other parts stay as the helper writes them, so a failure points to the rule
    // shown by the case.
    QMap<QString, QByteArray> parts = xlsxParts({TestSheet{"S", {}}});
    parts["xl/worksheets/sheet1.xml"] =
        QByteArray("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>")
        + c.sheetData + "</sheetData></worksheet>";
    if (c.sharedStrings) {
        parts["xl/sharedStrings.xml"] =
            QByteArray("<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">") + c.sharedStrings
            + "</sst>";
        // A part is found through its relationship, so writing sharedStrings.xml alone would not
        // be enough. The target starts with a slash and counts from the root of the package,
        // whereas the styles test below uses a target relative to xl/; the reader has to resolve
        // both.
        parts["xl/_rels/workbook.xml.rels"].replace(
            "</Relationships>",
            "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
            "sharedStrings\" Target=\"/xl/sharedStrings.xml\"/></Relationships>");
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("t.xlsx");
    ASSERT_TRUE(writeZip(path, parts));
    QList<sheets::Sheet> book;
    QString error;
    const bool ok = readBook(path, &book, &error);
    const QString expected = QString::fromUtf8(c.expected);
    // A case expects either rows or a failure. The prefix "error:" is six characters long, so
    // mid(6) leaves the part of the reason to look for, such as "shared string 4".
    if (expected.startsWith("error:")) {
        EXPECT_FALSE(ok);
        EXPECT_TRUE(error.contains(expected.mid(6))) << error.toStdString();
        return;
    }
    ASSERT_TRUE(ok) << error.toStdString();
    EXPECT_EQ(sheetText(book[0].rows).join(u'/'), expected);
}

// A row or cell without a reference follows the one before it, and one with a reference leaves a
// gap: C2 alone gives "/||7", an empty row and two empty cells before the 7. AB is 1 * 26 + 2 =
// 28, so 27 empty cells precede it. Empty cells at the end of a row and empty rows at the end of a
// sheet are dropped, as E1 and row 9 show, but those in between keep their places.
INSTANTIATE_TEST_SUITE_P(
    Rules, XlsxParts,
    ::testing::Values(
        PartsCase{"CellsWithoutReferencesFollowEachOther",
                  "<row><c><v>1</v></c><c><v>2</v></c></row><row><c t=\"b\"><v>0</v></c></row>", nullptr,
                  "1|2/False"},
        PartsCase{"ReferencesPlaceCellsAndRows", "<row r=\"2\"><c r=\"C2\"><v>7</v></c></row>", nullptr, "/||7"},
        PartsCase{"ColumnsPastZ", "<row r=\"1\"><c r=\"AB1\"><v>5</v></c></row>", nullptr,
                  "|||||||||||||||||||||||||||5"},
        PartsCase{"SharedStringsWithRunsAndWithoutThePhoneticGuide", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c>"
                  "<c r=\"B1\" t=\"s\"><v>0</v></c></row>",
                  "<si><t>plain</t></si><si><r><rPr><b/></rPr><t>Bold </t></r><r><t>tail</t></r>"
                  "<rPh sb=\"0\" eb=\"1\"><t>guide</t></rPh></si>",
                  "Bold tail|plain"},
        PartsCase{"EscapedControlCharacters", "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>a_x000D__x000A_b</t>"
                  "</is></c></row>", nullptr, "a\r\nb"},
        PartsCase{"FormulaTextAndErrorsAreTheirCachedText",
                  "<row r=\"1\"><c r=\"A1\" t=\"str\"><f>A2&amp;\"x\"</f><v>5x</v></c><c r=\"B1\" t=\"e\"><v>#N/A</v>"
                  "</c><c r=\"C1\"><f>1+1</f><v>2</v></c></row>",
                  nullptr, "5x|#N/A|2"},
        PartsCase{"AnEmptyStringIsAnEmptyCell", "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t></t></is></c>"
                  "<c r=\"B1\"><v>3</v></c></row>", nullptr, "|3"},
        PartsCase{"TrailingEmptyRowsAreDropped", "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"9\"/>", nullptr,
                  "1"},
        PartsCase{"SharedStringOutOfRangeIsAnError", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>4</v></c></row>",
                  "<si><t>x</t></si>", "error:shared string 4"},
        PartsCase{"ANumberCellThatIsNoNumberIsAnError", "<row r=\"1\"><c r=\"A1\"><v>abc</v></c></row>", nullptr,
                  "error:abc is not a number"},
        PartsCase{"ACellOfAnotherRowIsAnError", "<row r=\"1\"><c r=\"A2\"><v>1</v></c></row>", nullptr,
                  "error:cell reference A2"},
        PartsCase{"InlineStringsKeepEntitiesAndSpace",
                  "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t xml:space=\"preserve\"> R&amp;D &#x20B9;5 </t>"
                  "</is></c><c r=\"B1\" t=\"str\"><v>&lt;a&gt;&quot;</v></c></row>",
                  nullptr, " R&D \u20B95 |<a>\""},
        PartsCase{"SelfClosingCellsAreEmptyAndReferencesLeaveGaps",
                  "<row r=\"1\"><c r=\"A1\"/><c r=\"B1\"><v>1</v></c><c r=\"E1\" t=\"s\"/></row>"
                  "<row r=\"3\"><c r=\"B3\" t=\"str\"><v>x</v></c><c r=\"D3\" t=\"b\"><v>1</v></c></row>",
                  nullptr, "|1//|x||True"},
        PartsCase{"PrefixedElements",
                  "<x:row xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" r=\"1\">"
                  "<x:c r=\"B1\" t=\"inlineStr\"><x:is><x:r><x:t>a</x:t></x:r><x:r><x:t>b</x:t></x:r></x:is></x:c>"
                  "<x:c r=\"C1\" t=\"s\"><x:v>0</x:v></x:c></x:row>",
                  "<si><t>shared &amp; kept</t></si>", "|ab|shared & kept"},
        PartsCase{"AnElementInsideAValueIsAnError", "<row r=\"1\"><c r=\"A1\"><v>1<b/></v></c></row>", nullptr,
                  "error:Expected character data"},
        PartsCase{"AMismatchedTagIsAnError", "<row r=\"1\"><c r=\"A1\"><v>1</c></row>", nullptr,
                  "error:mismatch"}),
    caseName<PartsCase>);

TEST(WorkbookReader, SheetsComeInTheWorkbooksOrderNotThePartsOrder)
{
    QMap<QString, QByteArray> parts = xlsxParts({TestSheet{"First", {{T("one")}}}, TestSheet{"Second", {{T("two")}}}});
    // The entry is taken out and put back at the end of the list, while the part files and the
    // relationship ids stay as they were. The name must therefore lead to its content through
    // r:id: "Second" now comes first and still holds "two". The replacement needs the exact text
    // that xlsxParts writes, as replace does nothing without a match.
    parts["xl/workbook.xml"].replace("<sheet name=\"First\" sheetId=\"1\" r:id=\"rId1\"/>", "");
    parts["xl/workbook.xml"].replace("</sheets>", "<sheet name=\"First\" sheetId=\"1\" r:id=\"rId1\"/></sheets>");
    QTemporaryDir dir;
    ASSERT_TRUE(writeZip(dir.filePath("o.xlsx"), parts));
    QList<sheets::Sheet> book;
    ASSERT_TRUE(readBook(dir.filePath("o.xlsx"), &book));
    ASSERT_EQ(book.size(), 2);
    EXPECT_EQ(book[0].name, "Second");
    EXPECT_EQ(rowText(book[0].rows.value(0)), "two");
    EXPECT_EQ(rowText(book[1].rows.value(0)), "one");
}

struct CsvCase {
    const char* name;
    const char* text;
    const char* expected;  // lines joined by "/", fields by "|"
};

class CsvText : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvText, SplitsLinesAndFields)
{
    // Each line is joined to one string and the lines are then joined too, so a case can state its
    // whole result as a single literal.
    QStringList lines;
    for (const QStringList& fields : okValue(sheets::parseCsv(QString::fromUtf8(GetParam().text)))) lines << fields.join(u'|');
    EXPECT_EQ(lines.join(u'/'), QString::fromUtf8(GetParam().expected));
}

// A quote has a meaning only at the start of a field, so ab"c stays as it is. Inside quotes,
// commas and line breaks are text and two quotes stand for one. A line end closes its line and
// opens no further one, so "a,b\nc,d\n" has two lines, while an empty line between others counts.
// A comma always makes a field on each side: ",a,,\n" has four, of which just the second is
// filled.
INSTANTIATE_TEST_SUITE_P(
    Lines, CsvText,
    ::testing::Values(CsvCase{"EmptyTextHasNoLines", "", ""},
                      CsvCase{"CarriageReturnAndLineFeed", "a,b\r\nc,d\r\n", "a|b/c|d"},
                      CsvCase{"LineFeedAlone", "a,b\nc,d\n", "a|b/c|d"},
                      CsvCase{"LastLineWithoutItsEnd", "a,b\r\nc,d", "a|b/c|d"},
                      CsvCase{"CarriageReturnAlone", "a\rb\r", "a/b"},
                      CsvCase{"QuotedCommaAndDoubledQuotes", "\"Brass, \"\"chrome\"\"\",5\n", "Brass, \"chrome\"|5"},
                      CsvCase{"LineBreakInsideQuotes", "\"two\r\nlines\",x\r\nnext", "two\r\nlines|x/next"},
                      CsvCase{"QuoteInsideAFieldIsText", "ab\"c,d", "ab\"c|d"},
                      CsvCase{"EmptyFieldsKeepTheirPlaces", ",a,,\n", "|a||"},
                      CsvCase{"EmptyLineStaysALine", "a\n\nb\n", "a//b"},
                      CsvCase{"QuotedEmptyField", "\"\",x", "|x"},
                      CsvCase{"BlanksAroundFieldsAreKept", " a , b ", " a | b "}),
    caseName<CsvCase>);

struct DecodeCase {
    const char* name;
    QByteArray bytes;
    const char* expected;
};

class CsvDecoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(CsvDecoding, ReadsUtf8WhenValidElseWindows1252)
{
    // The choice is made for the text as a whole, not byte by byte. In the last case C3 A9 would
    // be a valid é in UTF-8, but the lone E9 at the end rules UTF-8 out, so the first two bytes
    // read as the two characters Ã and ©.
    EXPECT_EQ(sheets::decodeText(GetParam().bytes), QString::fromUtf8(GetParam().expected));
}

// A \x escape in a C++ string takes in as many hexadecimal digits as follow it. A new case must
// therefore not put a letter from a to f or a digit straight after such a byte, unless the literal
// is split there.
INSTANTIATE_TEST_SUITE_P(
    Text, CsvDecoding,
    ::testing::Values(DecodeCase{"Utf8", QByteArray("Caf\xC3\xA9 \xE2\x82\xB9"), "Café ₹"},
                      DecodeCase{"Utf8ByteOrderMarkDropped", QByteArray("\xEF\xBB\xBFName"), "Name"},
                      DecodeCase{"Windows1252", QByteArray("Caf\xE9 \x80 \x96 \x93"), "Café € – “"},
                      DecodeCase{"OneBadByteMakesItWindows1252", QByteArray("\xC3\xA9 and \xE9"), "Ã© and é"}),
    caseName<DecodeCase>);

TEST(CsvFile, IsOneSheetNamedAfterTheFileWithTextCells)
{
    QList<sheets::Sheet> book;
    ASSERT_TRUE(readBook(dataFile("windows1252.csv"), &book));
    ASSERT_EQ(book.size(), 1);
    // The sheet's name is the file name without its folder and ending, because the format itself
    // has no place for a name.
    EXPECT_EQ(book[0].name, "windows1252");
    EXPECT_EQ(sheetText(book[0].rows), QStringList({"Name|Note", "Café|€ 5"}));
    EXPECT_EQ(book[0].rows[1][0].kind(), Value::Kind::Text);
}

TEST(CsvFile, ReadsFarMoreThan32767Lines)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("big.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Name,MRP\r\n");
    // 40,000 items and the heading make 40,001 rows, more than a signed 16-bit row number can
    // count.
    for (int i = 1; i <= 40000; ++i) f.write(QByteArray("Item ") + QByteArray::number(i) + ",5\r\n");
    f.close();
    QList<sheets::Sheet> book;
    ASSERT_TRUE(readBook(f.fileName(), &book));
    ASSERT_EQ(book[0].rows.size(), 40001);
    EXPECT_EQ(rowText(book[0].rows.last()), "Item 40000|5");
}

}  // namespace

namespace {

// An unclosed quote stops the reading at the line where it opens.
struct UnclosedCase {
    const char* name;
    const char* text;
    // The line number is kept as text because it is only put into the message that the test looks
    // for.
    const char* line;
};

class CsvUnclosedQuote : public ::testing::TestWithParam<UnclosedCase> {};

TEST_P(CsvUnclosedQuote, IsAnErrorNamingItsLine)
{
    const auto parsed = sheets::parseCsv(QString::fromUtf8(GetParam().text));
    const QString error = parsed.failure.description;
    // The failure leaves no lines at all, not even the sound ones before the quote, so a caller
    // cannot take half a file for the whole.
    EXPECT_TRUE(parsed.value().isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("line %1 ").arg(GetParam().line))) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Quotes, CsvUnclosedQuote,
    ::testing::Values(UnclosedCase{"OnTheFirstLine", "\"Tap,5\r\nValve,6\r\n", "1"},
                      UnclosedCase{"AfterClosedQuotesWithLineBreaks", "a,\"x\r\ny\"\r\nb\rc\n\"d,1\ne\n", "5"},
                      UnclosedCase{"AtTheVeryEnd", "a,b\n\"", "2"},
                      UnclosedCase{"AfterADoubledQuote", "a\n\"b\"\"c\nd", "2"}),
    caseName<UnclosedCase>);

TEST(CsvFile, AStrayQuoteIn20000LinesIsRefusedWithItsLine)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("stray.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Name,MRP\r\n");
    for (int i = 2; i <= 20000; ++i) f.write((i == 12345 ? "\"Item " : "Item ") + QByteArray::number(i) + ",5\r\n");
    f.close();
    QList<sheets::Sheet> book;
    QString error;
    EXPECT_FALSE(readBook(f.fileName(), &book, &error));
    EXPECT_TRUE(error.contains("line 12345 ")) << error.toStdString();
}

// A zip entry of `size` bytes: a sheet's start, blanks, and its end, made as it is packed
// so that the test never holds it whole.
struct DeepSheet {
    // The length of the whole entry, with head and tail included, so it must be at least as large
    // as the two together.
    qint64 size;
    // How many bytes have been handed out so far; it carries the position from one read call to
    // the next.
    qint64 at = 0;
    QByteArray head = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    QByteArray tail = "</sheetData></worksheet>";

    // libzip calls this with one command at a time and passes the DeepSheet back as `state`. The
    // content is worked out from the position alone, so an entry of 1 GiB needs no more memory
    // than the buffer that libzip brings.
    static zip_int64_t callback(void* state, void* data, zip_uint64_t len, zip_source_cmd_t cmd)
    {
        auto* s = static_cast<DeepSheet*>(state);
        switch (cmd) {
        // Opening starts again from the first byte, so the source gives the same content if it is
        // opened more than once.
        case ZIP_SOURCE_OPEN: s->at = 0; return 0;
        case ZIP_SOURCE_READ: {
            auto* out = static_cast<char*>(data);
            // The last read is cut to what is left, and the one after it returns 0, which libzip
            // takes as the end of the data.
            const qint64 n = std::min<qint64>(qint64(len), s->size - s->at);
            // One call may cover the head, the blanks and the tail, so each turn decides by the
            // absolute position p which of them comes next. The tail takes the last 24 bytes of
            // the entry: at p = size - 24 its index is 0, and at p = size - 1 it is 23.
            for (qint64 i = 0; i < n;) {
                const qint64 p = s->at + i;
                if (p < s->head.size()) {
                    out[i++] = s->head[p];
                } else if (p >= s->size - s->tail.size()) {
                    out[i++] = s->tail[p - (s->size - s->tail.size())];
                } else {
                    // The run of blanks ends at the end of the buffer or at the start of the tail,
                    // whichever is nearer. Both distances are at least 1 here, so the loop always
                    // moves on.
                    const qint64 blanks = std::min(n - i, s->size - s->tail.size() - p);
                    std::memset(out + i, ' ', size_t(blanks));
                    i += blanks;
                }
            }
            s->at += n;
            return n;
        }
        case ZIP_SOURCE_CLOSE: return 0;
        case ZIP_SOURCE_STAT: {
            auto* st = static_cast<zip_stat_t*>(data);
            zip_stat_init(st);
            st->size = zip_uint64_t(s->size);
            // libzip uses only those fields of the answer whose bits are set in `valid`, so the
            // size counts only with this flag.
            st->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR: return 0;
        case ZIP_SOURCE_SUPPORTS:
            // The list has no fixed length and ends at -1. Seeking is not among the commands, so
            // libzip has to read the source from front to back.
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        // Freeing the source ends up here too. Nothing is released, because the DeepSheet belongs
        // to the function that made it.
        default: return 0;
        }
    }
};

// An .xlsx whose one sheet is `sheetSize` bytes deep.
bool writeDeepWorkbook(const QString& path, qint64 sheetSize)
{
    QMap<QString, QByteArray> parts = xlsxParts({TestSheet{"S", {}}});
    // The workbook and its relationship still name the sheet, but its part is left out of the
    // first writing, since writeZip takes each part as a whole in memory. The archive is then
    // opened again and the part is added from the callback.
    parts.remove("xl/worksheets/sheet1.xml");
    if (!writeZip(path, parts)) return false;
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), 0, &err);
    if (!z) return false;
    // libzip reads a source only when the archive is closed, so this object has to live until
    // zip_close returns.
    DeepSheet sheet{sheetSize};
    zip_source_t* src = zip_source_function(z, &DeepSheet::callback, &sheet);
    const zip_int64_t index = src ? zip_file_add(z, "xl/worksheets/sheet1.xml", src, 0) : -1;
    // The archive owns the source once it has been added. Before that the source has to be freed
    // here, and the archive is discarded without writing the change.
    if (index < 0) {
        if (src) zip_source_free(src);
        zip_discard(z);
        return false;
    }
    // Long runs of blanks shrink to about a thousandth under deflate, and that is what makes a
    // small file out of a very large sheet.
    zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_DEFLATE, 9);
    // The compressing and writing happen in this call, so a failure of the callback or of the disk
    // shows up only in its result.
    return zip_close(z) == 0;
}

long peakMemoryMb()
{
    // Linux gives ru_maxrss in KiB, so dividing by 1024 yields MiB. The value is the highest the
    // process has reached since it started and never falls, so tests run earlier in the same
    // process count towards a limit checked later.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// The walk of the first sheet of a file whose every row holds one number, in the last of
// `width` columns: the rows walked, and those not numbered in turn or not holding
// `expected(number)` there alone.
struct LastColumnWalk {
    // Empty when the walk reached the end; otherwise the reason why the file could not be opened
    // or the sheet could not be read on.
    std::string error;
    int rows = 0;
    int misplaced = 0;
};

LastColumnWalk walkLastColumn(const QString& path, int width, const std::function<double(int)>& expected)
{
    LastColumnWalk walk;
    sheets::OpenedWorkbook opened = sheets::openWorkbook(path);
    if (!opened.ok()) return {opened.failure.description.toStdString()};
    // The rows are checked as they arrive and none is kept, so the peak memory measured afterwards
    // reflects the reader and not the test.
    const bool read = opened.value()->forEachRow(0, [&](int number, const sheets::Row& cells) {
        ++walk.rows;
        const auto filled = std::count_if(cells.cbegin(), cells.cend(), [](const Value& v) { return !v.isEmpty(); });
        // Row numbers start at 1 and no row of these files is empty, so the number must equal the
        // count so far. The size is compared before last() is called, because last() needs a row
        // that has cells.
        if (number != walk.rows || cells.size() != width || filled != 1 || cells.last().toDouble() != expected(number))
            ++walk.misplaced;
        return true;
    });
    // The callback returns true for every row, so a false result here can only mean that reading
    // failed, not that the walk was stopped.
    if (!read) walk.error = opened.value()->error().toStdString();
    return walk;
}

TEST(WorkbookReader, ASheetThatInflatesAThousandfoldIsRefusedBeforeItIsRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("deep.xlsx");
    ASSERT_TRUE(writeDeepWorkbook(path, qint64(1) << 30));
    // This confirms that the file itself is small, so the refusal below has to come from what the
    // entry would grow to.
    EXPECT_LT(QFileInfo(path).size(), 2 * 1024 * 1024);
    QList<sheets::Sheet> book;
    QString error;
    EXPECT_FALSE(readBook(path, &book, &error));
    EXPECT_TRUE(error.contains("xl/worksheets/sheet1.xml") && error.contains("exhaust memory")) << error.toStdString();
    // The sheet would take 1024 MB once inflated, so a peak below 400 shows that it was turned
    // down before it was unpacked into memory.
    EXPECT_LT(peakMemoryMb(), 400);
}

// Offsets of an entry's uncompressed size in the local header and the central directory.
void setDeclaredSize(QByteArray* zip, const QByteArray& entry, quint32 size)
{
    const QByteArray le(reinterpret_cast<const char*>(&size), 4);  // the machines we build on are little-endian
    // A zip states the size twice, in the local header before the data and in the central
    // directory at the end. Each tuple gives the signature, the offset of the size field and the
    // offset of the name, counted from the signature. Both places are changed so that they agree
    // with each other.
    for (const auto& [signature, sizeAt, nameAt] : {std::tuple{QByteArray("PK\x03\x04"), 22, 30},
                                                    std::tuple{QByteArray("PK\x01\x02"), 24, 46}}) {
        for (qsizetype at = zip->indexOf(signature); at >= 0; at = zip->indexOf(signature, at + 4)) {
            // The signature bytes may also turn up inside compressed data, so the name has to
            // match as well before anything is overwritten. Four bytes replace four, which keeps
            // the offsets of the whole archive valid.
            if (zip->mid(at + nameAt, entry.size()) == entry) zip->replace(at + sizeAt, 4, le);
        }
    }
}

TEST(WorkbookReader, ASheetIsNeverInflatedPastItsDeclaredSize)
{
    QList<QList<Value>> rows;
    // 2,000 rows of XML come to far more than the 1,000 bytes declared below, so the limit is
    // reached in the middle of real content.
    for (int i = 0; i < 2000; ++i) rows << QList<Value>{T(QStringLiteral("Item %1").arg(i)), N(i)};
    QTemporaryDir dir;
    const QString path = dir.filePath("lying.xlsx");
    ASSERT_TRUE(writeXlsx(path, {TestSheet{"S", rows}}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    setDeclaredSize(&bytes, "xl/worksheets/sheet1.xml", 1000);
    // readAll leaves the position at the end of the file. Without the step back, the changed bytes
    // would be appended to the old ones instead of replacing them.
    f.seek(0);
    f.write(bytes);
    f.close();
    QList<sheets::Sheet> book;
    QString error;
    EXPECT_FALSE(readBook(path, &book, &error));
    EXPECT_TRUE(error.contains("more than its declared size")) << error.toStdString();
}

TEST(WorkbookReader, AGenuineSheetOf300000RowsIsRead)
{
    // The counterpart of the refused sheet: size alone is no reason to refuse a file whose content
    // is real. The third column has a heading but stays empty below it, so the last row reads as
    // two cells: 300000 % 500 + 0.5 is 0.5.
    QList<QList<Value>> rows{{T("Name"), T("MRP"), T("Note")}};
    for (int i = 1; i <= 300000; ++i) rows << QList<Value>{T(QStringLiteral("Item %1").arg(i)), N(i % 500 + 0.5), Value()};
    QTemporaryDir dir;
    const QString path = dir.filePath("large.xlsx");
    ASSERT_TRUE(writeXlsx(path, {TestSheet{"S", rows}}));
    // The source rows are released before the file is read, so that the two copies of 300,000 rows
    // are not in memory together.
    rows.clear();
    QList<sheets::Sheet> book;
    QString error;
    ASSERT_TRUE(readBook(path, &book, &error)) << error.toStdString();
    ASSERT_EQ(book[0].rows.size(), 300001);
    EXPECT_EQ(rowText(book[0].rows.last()), "Item 300000|0.5");
}

TEST(WorkbookReader, ASmallSheetWithOneCellInTheLastColumnOfEachRowIsReadRowByRow)
{
    // Rows come from column A, so each of these rows is 16,384 cells wide: kept whole, the
    // sheet of a few kilobytes took 2 GB.
    constexpr int kRows = 3000;
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                     "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    for (int r = 1; r <= kRows; ++r) {
        const QByteArray n = QByteArray::number(r);
        // XFD is the last column the format has: X, F and D are 24, 6 and 4, and 24 * 676 + 6 * 26
        // + 4 = 16,384. Each row carries its own number as its value, which lets the walk check
        // the position and the content together.
        xml += "<row r=\"" + n + "\"><c r=\"XFD" + n + "\"><v>" + n + "</v></c></row>";
    }
    QMap<QString, QByteArray> parts = xlsxParts({TestSheet{"S", {}}});
    parts["xl/worksheets/sheet1.xml"] = xml + "</sheetData></worksheet>";
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.xlsx");
    ASSERT_TRUE(writeZip(path, parts));
    // The rows are nearly alike and compress well; the limit makes sure that the test keeps a tiny
    // file that opens out into very wide rows.
    EXPECT_LT(QFileInfo(path).size(), 64 * 1024);
    const LastColumnWalk walk = walkLastColumn(path, 16384, [](int number) { return number; });
    EXPECT_EQ(walk.error, "");
    EXPECT_EQ(walk.rows, kRows);
    EXPECT_EQ(walk.misplaced, 0);
    // Far below the 2 GB of the sheet kept whole, with room for a sanitized build's pools.
    EXPECT_LT(peakMemoryMb(), 1000);
}

TEST(WorkbookReader, AnEmptyZipNamedXlsxIsRefusedNotReadAsText)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("empty.xlsx"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // An end record on its own, four bytes of signature and 18 zero bytes, is a complete zip
    // without entries. It does not start with the PK\x03\x04 of a zip that has some, so a check
    // for that signature alone would miss it.
    f.write(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    f.close();
    QList<sheets::Sheet> book;
    QString error;
    EXPECT_FALSE(readBook(f.fileName(), &book, &error));
    EXPECT_TRUE(error.contains("not an Excel workbook")) << error.toStdString();

    // Text under a workbook's name is refused too; the same text as .csv is read.
    QFile text(dir.filePath("list.xlsx"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Name\r\nTap\r\n");
    text.close();
    EXPECT_FALSE(readBook(text.fileName(), &book, &error));
    // Only the name changes, not the bytes. Plain text has no signature to go by, so here the
    // ending decides whether it is read.
    ASSERT_TRUE(QFile::rename(text.fileName(), dir.filePath("list.csv")));
    EXPECT_TRUE(readBook(dir.filePath("list.csv"), &book, &error));
}

// Cells shown through a date format read as the date; other formats keep the number.
TEST(WorkbookReader, DateCellsReadAsTheirDayWhateverTheirFormat)
{
    QMap<QString, QByteArray> parts = xlsxParts({TestSheet{"S", {}}});
    // The s attribute of a cell counts from 0 in cellXfs. The entry in cellStyleXfs is there to be
    // ignored: counting it would shift each style by one. Format 165 has a d in its quoted word
    // "days" and still is no date format, while 166 is one in spite of its bracketed prefix, its
    // escapes and the ";@" at its end.
    parts["xl/styles.xml"] =
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<numFmts><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/><numFmt numFmtId=\"165\" "
        "formatCode=\"0.00 &quot;days&quot;\"/><numFmt numFmtId=\"166\" formatCode=\"[$-409]d\\-mmm\\-yy;@\"/>"
        "</numFmts><cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs>"
        "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/>"
        "<xf numFmtId=\"20\"/><xf numFmtId=\"166\"/></cellXfs></styleSheet>";
    parts["xl/_rels/workbook.xml.rels"].replace(
        "</Relationships>",
        "<Relationship Id=\"rId8\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "styles\" Target=\"styles.xml\"/></Relationships>");
    // 45532.75 loses its time of day and gives the same date as 45532. D1 holds the same number
    // without a style and stays a number. Format 20 shows a time of day, so 0.5 is left alone, and
    // style 9 lies past the six entries of cellXfs, where the number is kept instead of the file
    // being refused.
    parts["xl/worksheets/sheet1.xml"] =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData><row r=\"1\">"
        "<c r=\"A1\" s=\"1\"><v>45532</v></c><c r=\"B1\" s=\"2\"><v>45532.75</v></c><c r=\"C1\" s=\"3\"><v>5</v></c>"
        "<c r=\"D1\"><v>45532</v></c><c r=\"E1\" s=\"4\"><v>0.5</v></c><c r=\"F1\" s=\"5\"><v>36526</v></c>"
        "<c r=\"G1\" s=\"1\"><v>1</v></c><c r=\"H1\" s=\"9\"><v>7</v></c></row></sheetData></worksheet>";
    QTemporaryDir dir;
    ASSERT_TRUE(writeZip(dir.filePath("d.xlsx"), parts));
    QList<sheets::Sheet> book;
    QString error;
    ASSERT_TRUE(readBook(dir.filePath("d.xlsx"), &book, &error)) << error.toStdString();
    EXPECT_EQ(rowText(book[0].rows.value(0)), "28/08/2024|28/08/2024|5|45532|0.5|01/01/2000|01/01/1900|7");
    // A date comes out as text already formatted, so code that takes these cells further gets no
    // serial number for them.
    EXPECT_EQ(book[0].rows[0][0].kind(), Value::Kind::Text);
}

TEST(WorkbookReader, ADateOfAWorkbookCountingFrom1904)
{
    // The two ways of counting lie 1,462 days apart: 44070 + 1462 = 45532, the same day.
    EXPECT_EQ(sheets::serialDateText(44070, true), "28/08/2024");
    EXPECT_EQ(sheets::serialDateText(45532, false), "28/08/2024");
    // Serial 60 is 29 February 1900, a day that never was but that Excel counts. Serial 59 is
    // therefore 28 February and 61 is 1 March, and the conversion has to treat the numbers on each
    // side of 60 differently.
    EXPECT_EQ(sheets::serialDateText(59, false), "28/02/1900");
    EXPECT_EQ(sheets::serialDateText(61, false), "01/03/1900");
}

// Damaged copies of a LibreOffice workbook: each is refused with a reason or read, and
// never read past its end (the build with AddressSanitizer shows the latter).
TEST(XlsFile, DamagedCopiesAreRefusedOrReadWithoutCrashing)
{
    QFile original(dataFile("sheets.xls"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    QTemporaryDir dir;
    const QString path = dir.filePath("damaged.xls");
    // Either outcome is accepted, a book or a refusal, but a refusal without a reason is not.
    // Failing to write the copy also gives false, so the test cannot pass on files that were never
    // made.
    auto tryRead = [&](const QByteArray& copy) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        f.write(copy);
        f.close();
        QList<sheets::Sheet> book;
        QString error;
        const bool ok = readBook(path, &book, &error);
        return ok || !error.isEmpty();
    };
    int cases = 0;
    // The first cut is at 0, so an empty file is among the cases.
    for (qsizetype cut = 0; cut < bytes.size(); cut += 97, ++cases)
        ASSERT_TRUE(tryRead(bytes.left(cut))) << "cut at " << cut;
    for (qsizetype at = 0; at < bytes.size(); at += 7, ++cases) {
        QByteArray copy = bytes;
        // One byte is changed per copy. Where the position is a multiple of 3 all its bits are
        // flipped, elsewhere only the highest, so lengths and offsets become wrong both by a
        // little and by a lot.
        copy[at] = char(copy[at] ^ (at % 3 == 0 ? 0xFF : 0x80));
        ASSERT_TRUE(tryRead(copy)) << "byte " << at << " changed";
    }
    // A guard on the fixture: a file of less than about 5.9 KB would give fewer cases than this,
    // and the test would pass having tried little.
    EXPECT_GT(cases, 900);
}

}  // namespace

namespace {

// The three 16-bit fields that open a cell record: row, column and the index of the cell's format.
// Rows and columns count from 0 here, whereas forEachRow numbers its rows from 1.
QByteArray cell(int row, int column) { return le16(row) + le16(column) + le16(15); }
// The characters are copied in the byte order of the machine, which matches the records on a
// little-endian one. The terminating zero is not included.
QByteArray utf16(const QString& s) { return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2); }

// A formula's stored result that is no number: its kind (0 text, 1 truth value, 2 error)
// and value, then the formula's options and an empty expression.
QByteArray formulaResult(int kind, int value)
{
    // The first eight bytes stand where a number's double would be. FF FF in the last two of them
    // marks the result as something else, and only then do the kind and the value in front of it
    // count.
    return QByteArray(1, char(kind)) + '\0' + char(value) + QByteArray(3, '\0') + "\xFF\xFF" + le16(0) + le32(0) + le16(0);
}

TEST(XlsFile, ReadsSharedStringsAcrossRecordsAndTheResultsOfFormulas)
{
    QByteArray globals = record(0x0809, le16(0x0600) + le16(0x0005) + QByteArray(12, '\0'));
    // The first field is the place of the sheet in the stream. It is not known until the records
    // before the sheet are complete, so zero holds its place and is replaced below.
    const QByteArray sheetEntry = record(0x0085, le32(0) + '\0' + '\0' + '\x01' + '\0' + 'S');
    globals += sheetEntry;
    // The second string's characters go on in a CONTINUE record, there two bytes each.
    globals += record(0x00FC, le32(3) + le32(3) + le16(3) + '\0' + "Tap" + le16(9) + '\0' + "Ball");
    // The flag byte after each length says whether characters take one byte or two, and a CONTINUE
    // record that goes on inside a string starts with a flag of its own. Of the nine characters of
    // "Ballvalve", four came with one byte each and the other five follow with two. A reader that
    // kept the first flag, or took the new one for a character, would also lose its place for the
    // third string.
    globals += record(0x003C, QByteArray(1, '\x01') + utf16("valve") + le16(3) + '\x01' + utf16(QStringLiteral("₹ 5")));
    globals += record(0x000A, {});
    const qsizetype sheetAt = globals.size();
    // Each record starts with four bytes for its type and length, so the field to replace lies
    // four bytes into the entry. The new value is just as long, so sheetAt stays right.
    globals.replace(globals.indexOf(sheetEntry) + 4, 4, le32(quint32(sheetAt)));

    QByteArray sheet = record(0x0809, le16(0x0600) + le16(0x0010) + QByteArray(12, '\0'));
    sheet += record(0x00FD, cell(0, 0) + le32(0)) + record(0x00FD, cell(0, 1) + le32(1));
    // One record with two numbers for columns 0 and 1; the last field names the last column. The
    // lowest two bits of such a number are flags, and 2 marks an integer, so 5 is stored as 5 * 4
    // + 2 = 22 and 7 as 30.
    sheet += record(0x00BD, cell(1, 0) + le32((5 << 2) | 2) + le16(15) + le32((7 << 2) | 2) + le16(1));
    // A formula with a text result does not hold the text. It comes in the record that follows, so
    // the reader has to remember the cell until then.
    sheet += record(0x0006, cell(1, 2) + formulaResult(0, 0)) + record(0x0207, le16(2) + '\0' + "x1");
    sheet += record(0x0006, cell(1, 3) + formulaResult(1, 1));
    // Unlike an error in an .xlsx, which is read as its text, this one leaves its cell empty, as
    // the gap before "False" in the expected row shows.
    sheet += record(0x0006, cell(1, 4) + formulaResult(2, 7));  // #DIV/0!
    sheet += record(0x0205, cell(1, 5) + '\0' + '\0');
    // A chart kept inside the sheet is its own part and is not read as cells.
    sheet += record(0x0809, le16(0x0600) + le16(0x0020) + QByteArray(12, '\0'));
    // The end record here closes the chart and not the sheet. Were the chart's cell taken in, a
    // sixth row would appear; were the sheet ended here, the row with "₹ 5" would be missing.
    sheet += record(0x00FD, cell(5, 5) + le32(0)) + record(0x000A, {});
    sheet += record(0x00FD, cell(2, 0) + le32(2)) + record(0x000A, {});

    QTemporaryDir dir;
    ASSERT_TRUE(writeXls(dir.filePath("made.xls"), globals + sheet));
    QList<sheets::Sheet> book;
    QString error;
    ASSERT_TRUE(readBook(dir.filePath("made.xls"), &book, &error)) << error.toStdString();
    ASSERT_EQ(book.size(), 1);
    EXPECT_EQ(book[0].name, "S");
    EXPECT_EQ(sheetText(book[0].rows), QStringList({"Tap|Ballvalve", "5|7|x1|True||False", "₹ 5"}));

    // The same workbook cut inside its sheet is refused as damaged.
    ASSERT_TRUE(writeXls(dir.filePath("cut.xls"), globals + sheet.left(sheet.size() - 20)));
    // The 20 bytes cut off are the sheet's end record (4), its last cell (14) and half of the
    // chart's end record, so the stream stops while both parts are still open.
    EXPECT_FALSE(readBook(dir.filePath("cut.xls"), &book, &error));
    EXPECT_TRUE(error.contains("damaged")) << error.toStdString();
}

TEST(XlsFile, ASheetWithOneCellInTheLastColumnOfEachRowCostsItsCells)
{
    // A number in column IV of every row the format holds: under 1 MB of records, yet
    // 800 MB as rows from column A.
    constexpr int kRows = 65536;
    QByteArray globals = record(0x0809, le16(0x0600) + le16(0x0005) + QByteArray(12, '\0'));
    const QByteArray sheetEntry = record(0x0085, le32(0) + '\0' + '\0' + '\x01' + '\0' + 'S');
    globals += sheetEntry + record(0x000A, {});
    // The entry is followed by the end record this time, so the sheet starts at the full length of
    // the globals, and the replacement does not change that length.
    globals.replace(globals.indexOf(sheetEntry) + 4, 4, le32(quint32(globals.size())));
    QByteArray sheet = record(0x0809, le16(0x0600) + le16(0x0010) + QByteArray(12, '\0'));
    // Column 255, counted from 0, is IV: 9 * 26 + 22 = 256. Each record takes 14 bytes, so 65,536
    // of them come to about 0.9 MB.
    for (int r = 0; r < kRows; ++r) sheet += record(0x027E, cell(r, 255) + le32(quint32(r % 1000) << 2 | 2));
    sheet += record(0x000A, {});
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.xls");
    ASSERT_TRUE(writeXls(path, globals + sheet));
    // The records count rows from 0 and the walk from 1, hence the minus one: row 1001 of the walk
    // is record row 1000 and holds 1000 % 1000 = 0.
    const LastColumnWalk walk = walkLastColumn(path, 256, [](int number) { return (number - 1) % 1000; });
    EXPECT_EQ(walk.error, "");
    EXPECT_EQ(walk.rows, kRows);
    EXPECT_EQ(walk.misplaced, 0);
    EXPECT_LT(peakMemoryMb(), 400);
}

}  // namespace

namespace {

// A comma-separated file is read in chunks of 1 MiB; whatever straddles the end of a
// chunk (a line end of two characters, a doubled quote, a line break inside quotes, a
// character of several bytes) reads as it does from the whole text.
struct ChunkEndCase {
    const char* name;
    QByteArray straddling;  // placed so that the end of the first chunk falls inside it
    int into;               // how many of its bytes come before that end
};

class CsvChunkEnd : public ::testing::TestWithParam<ChunkEndCase> {};

TEST_P(CsvChunkEnd, ReadsAsTheWholeTextReads)
{
    // This has to equal the chunk size the reader uses. With another value the test would still
    // pass, but nothing would lie across the end of a chunk any more.
    constexpr int kChunk = 1 << 20;
    QByteArray bytes = "Name,Note\r\n";
    for (int i = 0; bytes.size() < kChunk - 100; ++i) bytes += "Item " + QByteArray::number(i) + ",plain\r\n";
    // Whole lines fill the chunk up to its last 100 bytes or a little beyond, and the rest is made
    // up with x so that exactly `into` bytes of the case fit before the end. The count stays
    // positive because a line is short and `into` is at most 9. The x's and the start of the case
    // belong to the same field.
    bytes += QByteArray(kChunk - GetParam().into - bytes.size(), 'x');
    bytes += GetParam().straddling + "\r\nLast,line";
    QTemporaryDir dir;
    QFile f(dir.filePath("chunks.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    // The expected rows come from parsing the whole text in one go, so the test compares the two
    // ways of reading with each other; what the parser itself has to do is settled by the cases
    // further up.
    const auto parsed = sheets::parseCsv(sheets::decodeText(bytes));
    ASSERT_TRUE(parsed.ok());
    const QList<QStringList>& whole = parsed.value();
    QString error;
    QStringList expected;
    for (const QStringList& line : whole) expected << line.join(u'|');
    QList<sheets::Sheet> book;
    ASSERT_TRUE(readBook(f.fileName(), &book, &error)) << error.toStdString();
    EXPECT_EQ(sheetText(book[0].rows), expected);
}

// `into` counts bytes, not characters. With 4, "a,b\r\nc,d" is split between \r and \n, which must
// still be one line end. With 3, the rupee sign keeps two of its three bytes in the first chunk.
// In the last case the first chunk is valid UTF-8 by itself and the E9 opens the second, so the
// encoding cannot be settled from the first chunk alone.
INSTANTIATE_TEST_SUITE_P(
    Csv, CsvChunkEnd,
    ::testing::Values(ChunkEndCase{"CarriageReturnThenLineFeed", "a,b\r\nc,d", 4},
                      ChunkEndCase{"DoubledQuote", ",\"say \"\"hi\"\" now\"", 7},
                      ChunkEndCase{"ClosingQuoteBeforeItsComma", ",\"quoted\",after", 9},
                      ChunkEndCase{"LineBreakInsideQuotes", ",\"one\r\ntwo\"", 6},
                      ChunkEndCase{"AccentedLetterOfTwoBytes", ",caf\xC3\xA9s", 5},
                      ChunkEndCase{"RupeeSignOfThreeBytes", ",\xE2\x82\xB9 5", 3},
                      ChunkEndCase{"Windows1252AfterAValidFirstChunk", ",caf\xE9", 4}),
    caseName<ChunkEndCase>);

// A quoted field longer than several chunks is read on until its quote closes.
TEST(CsvFile, AFieldLongerThanManyChunksIsReadWhole)
{
    QByteArray note;
    // The text is in its escaped form, with doubled quotes and line breaks, so each chunk boundary
    // falls inside the open field.
    for (int i = 0; note.size() < 3 * (1 << 20) + 500; ++i) note += "line " + QByteArray::number(i) + " \"\"x\"\"\r\n";
    QTemporaryDir dir;
    QFile f(dir.filePath("long.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Name,Note\r\nTap,\"" + note + "\"\r\nValve,short");
    f.close();
    QList<sheets::Sheet> book;
    QString error;
    ASSERT_TRUE(readBook(f.fileName(), &book, &error)) << error.toStdString();
    ASSERT_EQ(book[0].rows.size(), 3);
    // The file holds the quotes doubled and the cell holds them single, so the source text is
    // converted the same way before it is compared.
    EXPECT_EQ(book[0].rows[1][1].toText(), QString::fromUtf8(note).replace("\"\"", "\""));
    EXPECT_EQ(rowText(book[0].rows[2]), "Valve|short");
}

// The name is fixed, so a second book in the same folder replaces the first. A failed write gives
// an empty path, and the test then fails where it opens the book.
QString writeBook(const QTemporaryDir& dir, const QMap<QString, QByteArray>& parts)
{
    const QString path = dir.filePath("book.xlsx");
    return writeZip(path, parts) ? path : QString();
}

TEST(WorkbookReader, RowsAreHandedOnInOrderWithTheirNumbersAndTheWalkStopsWhenAsked)
{
    QTemporaryDir dir;
    const QString path = writeBook(dir, xlsxParts({TestSheet{"S", {{T("a")}, {}, {T("b"), N(2)}, {T("c")}, {T("d")}}}}));
    auto reader = std::move(okValue(sheets::openWorkbook(path)));
    ASSERT_TRUE(reader);
    QStringList seen;
    // The callback returns false at row 4, so that row is still handed over and row 5 is not. The
    // empty second row is passed over, yet the next one is numbered 3: the number is the row's
    // place in the sheet, not a count of calls.
    EXPECT_FALSE(reader->forEachRow(0, [&](int number, const Row& cells) {
        seen << QString::number(number) + ':' + rowText(cells);
        return number < 4;
    }));
    EXPECT_TRUE(reader->error().isEmpty());  // stopped, not failed
    EXPECT_EQ(seen, QStringList({"1:a", "3:b|2", "4:c"}));
}

TEST(WorkbookReader, ASheetThatBreaksAfterItsFirstRowsFailsWithTheRowsHandedBefore)
{
    QTemporaryDir dir;
    QMap<QString, QByteArray> parts = xlsxParts({TestSheet{"S", {{T("a")}, {T("b")}, {T("c")}}}});
    // The cell of the third row now claims to be in row 9, which is an error, but one that is met
    // only after two sound rows have been read.
    parts["xl/worksheets/sheet1.xml"].replace("<c r=\"A3\"", "<c r=\"B9\"");
    auto reader = std::move(okValue(sheets::openWorkbook(writeBook(dir, parts))));
    ASSERT_TRUE(reader);
    int rows = 0;
    // Rows handed on before the break are not taken back. Code that acts on rows as they come must
    // look at the result and at error() afterwards, and be ready to undo what it did.
    EXPECT_FALSE(reader->forEachRow(0, [&](int, const Row&) { return ++rows, true; }));
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(reader->error().contains("B9")) << reader->error().toStdString();
}

struct HintCase {
    const char* name;
    const char* dimension;  // inserted before the sheet's rows; "" for none
    int hint;
};

class XlsxRowCountHint : public ::testing::TestWithParam<HintCase> {};

TEST_P(XlsxRowCountHint, IsTheRangesLastRowOrTheRowsCounted)
{
    QTemporaryDir dir;
    QMap<QString, QByteArray> parts = xlsxParts({TestSheet{"S", {{T("a")}, {T("b")}, {}, {T("d")}}}});
    // The sheet has four rows in each case, the third of them empty, and only the stated range
    // differs.
    parts["xl/worksheets/sheet1.xml"].replace("<sheetData>", QByteArray(GetParam().dimension) + "<sheetData>");
    auto reader = std::move(okValue(sheets::openWorkbook(writeBook(dir, parts))));
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->rowCountHint(0), GetParam().hint);
}

// A stated range is believed without a look at the rows: A1:C250 gives 250 and a single A1 gives
// 1, although the sheet has four. The result is thus an estimate that may be too high or too low,
// not a limit on the rows that forEachRow hands over.
INSTANTIATE_TEST_SUITE_P(
    Xlsx, XlsxRowCountHint,
    ::testing::Values(HintCase{"NoRange", "", 4},
                      HintCase{"ARange", "<dimension ref=\"A1:C250\"/>", 250},
                      HintCase{"ASingleCell", "<dimension ref=\"A1\"/>", 1}),
    caseName<HintCase>);

}  // namespace
