// The catalogue's workbook and text document, read back with Debian's own readers
// (openpyxl, odfpy) as the user's office programs would read them.
#include "accounts/catalogueexport.h"
#include "accounts/ui/cataloguedocument.h"
#include "cataloguetest.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

using namespace accounts;

namespace {

// Run by Python with the workbook's path as its argument; it prints one JSON object. Each data
// cell becomes a pair of type name and value, so a test can tell the number 12345 from the same
// digits stored as text. Cells count from 1 in openpyxl, but a picture's anchor counts from 0.
// Eight headings are read, one more than the data columns, to see what stands above the pictures.
const char* kReadXlsx = R"(
import sys, json, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
def v(x):
    return [type(x).__name__, x if x is None or isinstance(x, (int, float, str)) else str(x)]
print(json.dumps({
  "sheets": len(ws.parent.worksheets),
  "maxRow": ws.max_row,
  "headings": [ws.cell(1, c).value for c in range(1, 9)],
  "bold": [bool(ws.cell(1, c).font.b) for c in range(1, 9)],
  "cells": [[v(ws.cell(r, c).value) for c in range(1, 8)] for r in range(2, ws.max_row + 1)],
  "boldData": [bool(ws.cell(r, c).font.b) for r in range(2, ws.max_row + 1) for c in range(1, 8)],
  "heights": [ws.row_dimensions[r].height for r in range(1, ws.max_row + 1)],
  "centred": [[ws.cell(r, c).alignment.horizontal, ws.cell(r, c).alignment.vertical]
              for r in range(1, ws.max_row + 1) for c in range(1, 8) if ws.cell(r, c).value is not None],
  "pictures": [[img.anchor._from.col, img.anchor._from.row] for img in ws._images],
  "widths": [ws.column_dimensions[l].width for l in "ABCDEFG"],
}))
)";

// Run the same way on the text document. Bold and borders are not stored on a cell but in named
// automatic styles, so the script first maps style names to their weights and borders and then
// looks up each cell's names. One bold paragraph or span makes a cell bold, and one bordered side
// makes it bordered. A column element can stand for several columns, so the repeat counts are
// added up.
const char* kReadOdt = R"(
import sys, json
from odf.opendocument import load
from odf import table, text, draw, style, teletype
doc = load(sys.argv[1])
weights, borders = {}, {}
for s in doc.automaticstyles.getElementsByType(style.Style):
    for tp in s.getElementsByType(style.TextProperties):
        weights[s.getAttribute("name")] = tp.getAttribute("fontweight")
    for cp in s.getElementsByType(style.TableCellProperties):
        borders[s.getAttribute("name")] = any(cp.getAttribute(a) not in (None, "", "none")
            for a in ("border", "borderleft", "borderright", "bordertop", "borderbottom"))
def cellText(cell):
    return "".join(teletype.extractText(p) for p in cell.getElementsByType(text.P))
def bold(cell):
    names = [n.getAttribute("stylename") for n in cell.getElementsByType(text.P) + cell.getElementsByType(text.Span)]
    return any(weights.get(n) == "bold" for n in names)
body = [n for n in doc.body.childNodes if n.nodeType == 1 and n.qname[1] == "text"][0]
tables = body.getElementsByType(table.Table)
t = tables[0]
columns = sum(int(c.getAttribute("numbercolumnsrepeated") or 1) for c in t.getElementsByType(table.TableColumn))
rows = t.getElementsByType(table.TableRow)
kids = [n for n in body.childNodes if n.nodeType == 1]
print(json.dumps({
  "tables": len(tables),
  "columns": columns,
  "firstIsEmptyParagraph": kids[0].qname[1] == "p" and teletype.extractText(kids[0]) == "",
  "secondIsTable": kids[1].qname[1] == "table",
  "texts": [[cellText(c) for c in r.getElementsByType(table.TableCell)] for r in rows],
  "bold": [[bold(c) for c in r.getElementsByType(table.TableCell)] for r in rows],
  "pictures": [[len(c.getElementsByType(draw.Image)) for c in r.getElementsByType(table.TableCell)] for r in rows],
  "embedded": all(i.getAttribute("href") in doc.Pictures for i in doc.getElementsByType(draw.Image)),
  "bordered": all(borders.get(c.getAttribute("stylename"), False) for c in t.getElementsByType(table.TableCell)),
}))
)";

// Gives the tests three rows that differ where the writers have to choose: one with a real
// picture, one with formula-like texts, leading zeros and no picture path, and one with empty
// texts and a path to a file that does not exist.
class CatalogueExportTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        // The path has to be set before the rows are built, because the first row takes a copy of
        // it.
        picture = folder() + "/fan.png";
        writePicture(picture, 40, 30);
        rows = {row("Usha", "Fan", "12345", "Sweep 1200", "150", "113", "120", picture),
                row("Bajaj", "=x", "0012", "=SUM(A1)", "99.5", "100", "110", ""),
                row("", "Iron", "IR-1", "", "", "0", "0", folder() + "/missing.png")};
    }

    static CatalogueRow row(const QString& brand, const QString& name, const QString& model, const QString& capacity,
                            const QString& mrp, const QString& mop, const QString& offer, const QString& image)
    {
        // Fills what the export shows; the serial number and the item code keep their defaults.
        CatalogueRow r;
        r.brand = brand;
        r.name = name;
        r.modelNo = model;
        r.specification = capacity;
        r.mrp = mrp;
        r.mop = mop;
        r.offerPrice = offer;
        r.imagePath = image;
        return r;
    }

    // Runs a script on the file and returns its JSON. An error is reported with EXPECT because a
    // fatal ASSERT cannot be used in a function that returns a value, so the calling test goes on
    // with whatever object came back.
    QJsonObject read(const char* script, const QString& file)
    {
        QString error;
        const QJsonObject out = readWithPython(QString::fromLatin1(script), file, &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return out;
    }

    static QVariantList list(const QJsonValue& v) { return v.toArray().toVariantList(); }

    // The rows as a search gives them.
    CatalogueRows listed() const
    {
        CatalogueRows out;
        for (const CatalogueRow& r : rows) out.append(r);
        return out;
    }

    QString picture;
    QList<CatalogueRow> rows;
};

// A macro and not a function, because GTEST_SKIP returns from the function it stands in, and that
// has to be the test itself. It belongs before the first read of a file.
#define SKIP_WITHOUT_PYTHON() \
    if (!QFileInfo::exists("/usr/bin/python3")) GTEST_SKIP() << "/usr/bin/python3 is not installed"

// Follows the three rows into the sheet, where the headings take row 1 and the items rows 2 to 4.
// In the JSON, cells[r][c] is a type and value pair counted from 0, so cells[1][3] is the
// specification of the second item.
TEST_F(CatalogueExportTest, WorkbookHasBoldHeadingsTallRowsAndPicturesOnlyWhereTheFileExists)
{
    SKIP_WITHOUT_PYTHON();
    const QString file = folder() + "/catalogue.xlsx";
    QStringList refused;
    const Failure written = writeCatalogueWorkbook(file, listed(), &refused);
    ASSERT_FALSE(written.failed()) << written.description.toStdString();
    // The third row's file is missing, and that is not reported: refused is for files that are
    // there but cannot be used.
    EXPECT_TRUE(refused.isEmpty());
    const QJsonObject x = read(kReadXlsx, file);
    EXPECT_EQ(x["sheets"].toInt(), 1);
    EXPECT_EQ(list(x["headings"]).mid(0, 7),
              QVariantList({"Brand", "Item", "Model", "Specification/Capacity", "MRP", "MOP", "Offer Price"}));
    EXPECT_TRUE(x["headings"].toArray()[7].isNull()) << "H1 stays empty";
    EXPECT_EQ(list(x["bold"]), QVariantList({true, true, true, true, true, true, true, false}));
    for (const QVariant& b : list(x["boldData"])) EXPECT_FALSE(b.toBool());
    const QJsonArray cells = x["cells"].toArray();
    ASSERT_EQ(cells.size(), 3);
    // Numbers as typed become numbers; "=..." and leading zeros stay text.
    EXPECT_EQ(cells[0].toArray()[2].toArray()[0].toString(), "int");
    EXPECT_EQ(cells[0].toArray()[2].toArray()[1].toInt(), 12345);
    EXPECT_EQ(cells[1].toArray()[1].toArray()[1].toString(), "=x");
    EXPECT_EQ(cells[1].toArray()[1].toArray()[0].toString(), "str");
    EXPECT_EQ(cells[1].toArray()[3].toArray()[1].toString(), "=SUM(A1)");
    EXPECT_EQ(cells[1].toArray()[2].toArray()[1].toString(), "0012");
    EXPECT_EQ(cells[1].toArray()[4].toArray()[1].toDouble(), 99.5);
    // An empty brand leaves the cell truly empty instead of storing an empty text.
    EXPECT_EQ(cells[2].toArray()[0].toArray()[0].toString(), "NoneType");
    const QVariantList heights = list(x["heights"]);
    ASSERT_EQ(heights.size(), 4);
    // Index 0 is the heading row, so 1 to 3 are the item rows, made tall for the pictures.
    for (int r = 1; r < 4; ++r) EXPECT_EQ(heights[r].toDouble(), 130) << r;
    EXPECT_NE(heights[0].toDouble(), 130);
    // Counted from 0, this is column H of sheet row 2: the first item's picture, and no other.
    EXPECT_EQ(list(x["pictures"]), QVariantList({QVariantList({7, 1})}));
    for (const QVariant& a : list(x["centred"])) EXPECT_EQ(a.toList(), QVariantList({"center", "center"}));
    // "Specification/Capacity" is wider than the default column.
    EXPECT_GT(list(x["widths"])[3].toDouble(), 20);
}

// No rows is not a failure: a workbook is still written, and its single row holds the headings.
TEST_F(CatalogueExportTest, WorkbookOfNoItemHoldsItsHeadingsAlone)
{
    SKIP_WITHOUT_PYTHON();
    const QString file = folder() + "/empty.xlsx";
    ASSERT_FALSE(writeCatalogueWorkbook(file, {}).failed());
    const QJsonObject x = read(kReadXlsx, file);
    EXPECT_EQ(x["maxRow"].toInt(), 1);
    EXPECT_EQ(list(x["headings"]).first(), "Brand");
    EXPECT_TRUE(list(x["pictures"]).isEmpty());
}

// A file that exists but holds no image does not stop either export. Both succeed, leave the
// picture out and add its path to the list. Nothing is read back, so this runs without Python.
TEST_F(CatalogueExportTest, PictureFileThatIsNoPictureIsLeftOutAndNamed)
{
    const QString bad = folder() + "/bad.png";
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    // Closing flushes the text to disk before the writers open the file.
    f.close();
    rows[0].imagePath = bad;
    QStringList refused;
    ASSERT_FALSE(writeCatalogueWorkbook(folder() + "/a.xlsx", listed(), &refused).failed());
    EXPECT_EQ(refused, QStringList({bad}));
    // Emptied so that the next check sees what the document writer added by itself.
    refused.clear();
    // This writer returns true on success, while the workbook writer returns a Failure, so the two
    // are asserted the opposite way round.
    ASSERT_TRUE(writeCatalogueDocument(folder() + "/a.odt", listed(), nullptr, &refused));
    EXPECT_EQ(refused, QStringList({bad}));
}

// The headings are worded differently from the workbook's ("Item Name" for "Item"), and the eighth
// column has one here. All cells hold text, so nothing is checked for its type.
TEST_F(CatalogueExportTest, DocumentHoldsOneEightColumnTableWithARowPerItem)
{
    SKIP_WITHOUT_PYTHON();
    const QString file = folder() + "/catalogue.odt";
    QString error;
    ASSERT_TRUE(writeCatalogueDocument(file, listed(), &error)) << error.toStdString();
    const QJsonObject d = read(kReadOdt, file);
    EXPECT_EQ(d["tables"].toInt(), 1);
    EXPECT_EQ(d["columns"].toInt(), 8);
    EXPECT_TRUE(d["firstIsEmptyParagraph"].toBool());
    EXPECT_TRUE(d["secondIsTable"].toBool());
    EXPECT_TRUE(d["bordered"].toBool());
    const QJsonArray texts = d["texts"].toArray();
    ASSERT_EQ(texts.size(), 4) << "a heading row and one row per item, nothing after the last";
    EXPECT_EQ(list(texts[0]), QVariantList({"Brand", "Item Name", "Model No", "Specification / Capacity", "MRP", "MOP",
                                            "Offer Price", "Images"}));
    // The picture cell is read below.
    EXPECT_EQ(list(texts[1]).mid(0, 7), QVariantList({"Usha", "Fan", "12345", "Sweep 1200", "150", "113", "120"}));
    EXPECT_EQ(list(texts[2]), QVariantList({"Bajaj", "=x", "0012", "=SUM(A1)", "99.5", "100", "110", ""}));
    const QJsonArray bold = d["bold"].toArray();
    for (const QVariant& b : list(bold[0])) EXPECT_TRUE(b.toBool());
    for (int r = 1; r < 4; ++r)
        for (const QVariant& b : list(bold[r])) EXPECT_FALSE(b.toBool()) << r;
    const QJsonArray pictures = d["pictures"].toArray();
    // One image, in the eighth cell of the first item's row. The next two rows, with no path and
    // with a missing file, have none.
    EXPECT_EQ(list(pictures[1]), QVariantList({0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(list(pictures[2]), QVariantList({0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(list(pictures[3]), QVariantList({0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(d["embedded"].toBool());
}

// Unlike the workbook, an empty list still gives a second row here, with eight empty cells under
// the headings.
TEST_F(CatalogueExportTest, DocumentOfNoItemKeepsOneEmptyRowUnderItsHeadings)
{
    SKIP_WITHOUT_PYTHON();
    const QString file = folder() + "/empty.odt";
    ASSERT_TRUE(writeCatalogueDocument(file, {}));
    const QJsonArray texts = read(kReadOdt, file)["texts"].toArray();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(list(texts[1]), QVariantList({"", "", "", "", "", "", "", ""}));
}

// In these cases a text becomes a number just when the number would be written back exactly as
// typed. 12.50 would return as 12.5 and 0012 as 12, so both stay text, as do an exponent, a
// leading space and a formula. This keeps model numbers with leading zeros whole.
TEST_F(CatalogueExportTest, TypedCellKeepsWhatWasTyped)
{
    struct {
        QString text;
        Value::Kind kind;
    } cases[] = {{"12345", Value::Kind::Number}, {"99.5", Value::Kind::Number}, {"-3", Value::Kind::Number},
                 {"0012", Value::Kind::Text},    {"12.50", Value::Kind::Text},  {"=1+1", Value::Kind::Text},
                 {"1e5", Value::Kind::Text},     {" 12", Value::Kind::Text},    {"", Value::Kind::Empty}};
    for (const auto& c : cases) EXPECT_EQ(typedCell(c.text).kind(), c.kind) << c.text.toStdString();
}

}  // namespace
