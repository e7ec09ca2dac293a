// The workbook readers: checked-in files made by libxlsxwriter and LibreOffice, small
// workbooks built here to reach the corners of the format, and comma-separated text.
#include "core/sheets/csv.h"
#include "core/sheets/workbook.h"
#include "support/params.h"
#include "support/workbookfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using sheets::Row;

namespace {

QString dataFile(const QString& name)
{
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("data/") + name);
}

// A row as text for comparison: cells joined by "|", an empty cell as "".
QString rowText(const Row& row)
{
    QStringList cells;
    for (const Value& v : row) cells << v.toText();
    return cells.join(u'|');
}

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

TEST_P(WorkbookFixture, ReadsBothSheetsInOrderWithCellsInTheirColumns)
{
    QList<sheets::Sheet> book;
    QString error;
    ASSERT_TRUE(sheets::readWorkbook(dataFile(GetParam().file), &book, &error)) << error.toStdString();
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
    EXPECT_EQ(sheets::cellAt(stock[3], 2).kind(), Value::Kind::Number);
    EXPECT_EQ(sheets::cellAt(stock[3], 4).toText(), GetParam().truthCell);
    EXPECT_TRUE(sheets::cellAt(stock[4], 0).isEmpty());
    EXPECT_EQ(sheets::cellAt(stock[4], 2).toText(), "8901234567890");
    EXPECT_TRUE(sheets::cellAt(stock[4], 40).isEmpty());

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
    ASSERT_TRUE(sheets::readWorkbook(dataFile("inline.xlsx"), &book));
    ASSERT_EQ(book.size(), 1);
    EXPECT_EQ(sheetText(book[0].rows), QStringList({"Name|Qty", "Tap|3"}));
}

TEST(WorkbookReader, KnowsTheFormatByContentNotByTheFileName)
{
    QTemporaryDir dir;
    const QString renamed = dir.filePath("items.xls");
    ASSERT_TRUE(QFile::copy(dataFile("sheets.xlsx"), renamed));
    EXPECT_EQ(sheets::formatOf(renamed), sheets::Format::Xlsx);
    EXPECT_EQ(sheets::formatOf(dataFile("sheets.xls")), sheets::Format::Xls);
    QList<sheets::Sheet> book;
    EXPECT_TRUE(sheets::readWorkbook(renamed, &book));
    EXPECT_EQ(book.size(), 2);
}

TEST(WorkbookReader, MissingOrDamagedFilesAreRefusedWithAReason)
{
    QTemporaryDir dir;
    QList<sheets::Sheet> book;
    QString error;
    EXPECT_FALSE(sheets::readWorkbook(dir.filePath("none.xlsx"), &book, &error));
    EXPECT_TRUE(error.contains("none.xlsx")) << error.toStdString();

    QFile bad(dir.filePath("bad.xls"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, 'x'));
    bad.close();
    error.clear();
    EXPECT_FALSE(sheets::readWorkbook(bad.fileName(), &book, &error));
    EXPECT_FALSE(error.isEmpty());

    ASSERT_TRUE(writeZip(dir.filePath("notabook.xlsx"), {{"readme.txt", "hello"}}));
    error.clear();
    EXPECT_FALSE(sheets::readWorkbook(dir.filePath("notabook.xlsx"), &book, &error));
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
    QMap<QString, QByteArray> parts = xlsxParts({TestSheet{"S", {}}});
    parts["xl/worksheets/sheet1.xml"] =
        QByteArray("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>")
        + c.sheetData + "</sheetData></worksheet>";
    if (c.sharedStrings) {
        parts["xl/sharedStrings.xml"] =
            QByteArray("<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">") + c.sharedStrings
            + "</sst>";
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
    const bool ok = sheets::readWorkbook(path, &book, &error);
    const QString expected = QString::fromUtf8(c.expected);
    if (expected.startsWith("error:")) {
        EXPECT_FALSE(ok);
        EXPECT_TRUE(error.contains(expected.mid(6))) << error.toStdString();
        return;
    }
    ASSERT_TRUE(ok) << error.toStdString();
    EXPECT_EQ(sheetText(book[0].rows).join(u'/'), expected);
}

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
                  "error:cell reference A2"}),
    caseName<PartsCase>);

TEST(WorkbookReader, SheetsComeInTheWorkbooksOrderNotThePartsOrder)
{
    QMap<QString, QByteArray> parts = xlsxParts({TestSheet{"First", {{T("one")}}}, TestSheet{"Second", {{T("two")}}}});
    parts["xl/workbook.xml"].replace("<sheet name=\"First\" sheetId=\"1\" r:id=\"rId1\"/>", "");
    parts["xl/workbook.xml"].replace("</sheets>", "<sheet name=\"First\" sheetId=\"1\" r:id=\"rId1\"/></sheets>");
    QTemporaryDir dir;
    ASSERT_TRUE(writeZip(dir.filePath("o.xlsx"), parts));
    QList<sheets::Sheet> book;
    ASSERT_TRUE(sheets::readWorkbook(dir.filePath("o.xlsx"), &book));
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
    QStringList lines;
    for (const QStringList& fields : sheets::parseCsv(QString::fromUtf8(GetParam().text))) lines << fields.join(u'|');
    EXPECT_EQ(lines.join(u'/'), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CsvText,
    ::testing::Values(CsvCase{"CarriageReturnAndLineFeed", "a,b\r\nc,d\r\n", "a|b/c|d"},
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
    EXPECT_EQ(sheets::decodeText(GetParam().bytes), QString::fromUtf8(GetParam().expected));
}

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
    ASSERT_TRUE(sheets::readWorkbook(dataFile("windows1252.csv"), &book));
    ASSERT_EQ(book.size(), 1);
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
    for (int i = 1; i <= 40000; ++i) f.write(QByteArray("Item ") + QByteArray::number(i) + ",5\r\n");
    f.close();
    QList<sheets::Sheet> book;
    ASSERT_TRUE(sheets::readWorkbook(f.fileName(), &book));
    ASSERT_EQ(book[0].rows.size(), 40001);
    EXPECT_EQ(rowText(book[0].rows.last()), "Item 40000|5");
}

}  // namespace
