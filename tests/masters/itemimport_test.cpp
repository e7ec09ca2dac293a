// Item imports from workbooks and comma-separated files: the checked-in files, and
// workbooks built here for one rule each.
#include "masters/itemimport.h"
#include "support/fixture.h"
#include "support/params.h"
#include "support/workbookfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace items;

namespace {

// Finds the data folder beside this source file through the path the compiler saw, so the tests do
// not depend on the working directory as long as that path is absolute and the sources are still
// in place.
QString fixturePath(const QString& name)
{
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("data/") + name);
}

class ItemImportTest : public DbTest {
protected:
    // The 7 is the value that the checked-in files' test expects to find in UserCode of an added
    // item.
    ImportContext context() const { return ImportContext{QStringLiteral("7"), masters::MasterOwner{"1", "5", "7"}}; }

    // A one-sheet workbook of these rows, the first naming the columns.
    QString workbook(const QList<QList<Value>>& rows, const QString& name = QStringLiteral("items.xlsx"))
    {
        // The default name is the same on each call, so a second workbook in one test takes the
        // place of the first. Import one before building the next.
        const QString path = QDir(folder()).filePath(name);
        EXPECT_TRUE(writeXlsx(path, {TestSheet{QStringLiteral("Items"), rows}}));
        return path;
    }

    QString textFile(const QByteArray& bytes, const QString& name = QStringLiteral("items.csv"))
    {
        const QString path = QDir(folder()).filePath(name);
        // Opened without text mode, so the bytes reach the disk as given and a test decides its
        // own line ends. The file is closed when f goes out of scope, before the caller hands the
        // path to the import.
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    ImportResult importWorkbook(const QString& path) { return ExtractFile(db, path, context()); }

    QString column(const QString& name, const QString& col)
    {
        // The column goes into the statement as text and may therefore be a whole expression, such
        // as MRP || '|' || SP, while the name is bound. Joined by SQL a real number reads "250.0",
        // but fetched alone it goes through QVariant and reads "40". A NULL in a joined expression
        // makes the whole result empty, so an expected text with bars in it also shows that no
        // part was NULL.
        return value(QStringLiteral("SELECT %1 FROM MItemMaster WHERE Name = ?").arg(col), {name}).toString();
    }
    int items() { return value("SELECT COUNT(*) FROM MItemMaster").toInt(); }

    // Stores an item with marks that tell a rewrite from an untouched row: an MRP of 1, which an
    // import replaces, and a Tag, an SP and the Specification1 "kept", which it should leave. The
    // item code follows from the code, so item 1 has IC1.
    void addItem(int code, const QString& name, const QString& model, double sp = 0)
    {
        sql("INSERT INTO MItemMaster (Code, Name, ModelNo, ItemCode, SP, MRP, Tag, Specification1) "
            "VALUES (?, ?, ?, ?, ?, 1, 1, 'kept')",
            {code, name, model, QStringLiteral("IC%1").arg(code), sp});
    }
};

// The same three items in each checked-in file: two sheets (or one text file), the
// tap with a model number, a mixer whose item code is a number, a valve.
struct FileCase {
    const char* name;
    const char* file;
    // Chooses the entry point: the comma-separated reader when true, the workbook reader for both
    // .xls and .xlsx when false.
    bool csv;
};

class ImportOfCheckedInFile : public ItemImportTest, public ::testing::WithParamInterface<FileCase> {
protected:
    // Reads the same file each time it is called, so a second call in one test meets the items
    // that the first one stored.
    ImportResult importIt()
    {
        const QString path = fixturePath(GetParam().file);
        return GetParam().csv ? ExtractCsvFile(db, path, context()) : ExtractFile(db, path, context());
    }
};

TEST_P(ImportOfCheckedInFile, AddsEveryItemThenRewritesEachOfThem)
{
    const ImportResult first = importIt();
    ASSERT_TRUE(first.ok) << first.failure.description.toStdString();
    EXPECT_EQ(countsMessage(first.added, first.updated), "Item Updated successfully.\r\nAdded : 3\r\nUpdated : 0");
    // The codes run on from one sheet to the next: the valve is third whether it comes from a
    // second sheet or from the last line of a text file.
    EXPECT_EQ(value("SELECT group_concat(Code || ':' || Name, '/') FROM (SELECT * FROM MItemMaster ORDER BY Code)")
                  .toString(),
              "1:Tap T-100/2:Mixer/3:Ball valve");
    // A new item takes its selling price from the MRP, here 250 for both, and its stored name is
    // Name and ModelNo joined by a blank.
    EXPECT_EQ(column("Tap T-100", "MRP || '|' || SP || '|' || ModelNo || '|' || ItemCode || '|' || UserCode"),
              "250.0|250.0|T-100|TP100|7");
    EXPECT_EQ(column("Mixer", "ItemCode"), "4402");  // a number cell in a text column
    EXPECT_EQ(column("Ball valve", "MRP"), "99.75");
    EXPECT_TRUE(first.notices.isEmpty());

    // The tap by its name and model number, the mixer and the valve as the one item of
    // their names, none of them with a model number.
    sql("UPDATE MItemMaster SET SP = 199, MRP = 1");
    // MRP and SP were just set to values that no file holds. After this run the MRP must be the
    // file's again while SP stays at 199, which shows that the rows were rewritten and which
    // column a rewrite passes over.
    const ImportResult second = importIt();
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(countsMessage(second.added, second.updated), "Item Updated successfully.\r\nAdded : 0\r\nUpdated : 3");
    EXPECT_EQ(column("Tap T-100", "MRP || '|' || SP"), "250.0|199.0");  // an update leaves the selling price
    EXPECT_EQ(column("Mixer", "MRP || '|' || SP"), "1200.0|199.0");
    EXPECT_EQ(column("Ball valve", "MRP || '|' || SP"), "99.75|199.0");
    EXPECT_EQ(items(), 3);
}

// The text files differ in how their lines end, the last one having no line end at all, and the
// same three items are expected from each file, so one test body serves them all.
INSTANTIATE_TEST_SUITE_P(Files, ImportOfCheckedInFile,
                         ::testing::Values(FileCase{"XlsxWorkbook", "items.xlsx", false},
                                           FileCase{"XlsWorkbookMadeByLibreOffice", "items.xls", false},
                                           FileCase{"CsvWithCarriageReturns", "items_crlf.csv", true},
                                           FileCase{"CsvWithLineFeeds", "items_lf.csv", true},
                                           FileCase{"CsvWithoutAFinalLineEnd", "items_noend.csv", true}),
                         caseName<FileCase>);

TEST_F(ItemImportTest, QuotedCsvFieldsKeepTheirCommasQuotesAndLineBreaks)
{
    ASSERT_TRUE(ExtractCsvFile(db, fixturePath("items_crlf.csv"), context()).ok);
    // A doubled quote inside a quoted field stands for one quote, and the comma there does not end
    // the field.
    EXPECT_EQ(column("Tap T-100", "Specification"), "Brass, chrome \"plated\"");
    // The line break belongs to the field, so the record goes on over two lines of the file and
    // the break is stored as it was written.
    EXPECT_EQ(column("Ball valve", "Specification"), "Two\r\nlines");
}

TEST_F(ItemImportTest, SecondSheetIsReadByItsOwnHeaders)
{
    ASSERT_TRUE(importWorkbook(fixturePath("items.xlsx")).ok);
    // The values land in the right columns only if the second sheet's heading row replaces the
    // first sheet's column positions.
    EXPECT_EQ(column("Ball valve", "ItemCode || '|' || CategoryCode || '|' || MRP"), "VL-9|4|99.75");
    EXPECT_EQ(column("Tap T-100", "Specification || '|' || NLC"), "Brass, chrome plated|180.5");
}

TEST_F(ItemImportTest, ALongSpecificationIsSplitAt255OnAddAndOnUpdate)
{
    // 300 characters in two letters, with the change after the 255th, so the second part shows
    // exactly where the text was cut.
    const QString longText = QString(255, u'a') + QString(45, u'b');
    ASSERT_TRUE(importWorkbook(workbook({{T("Name"), T("ItemCode"), T("ModelNo"), T("Specification")},
                                         {T("Tap"), T("T1"), T("M1"), T(longText)},
                                         {T("Short"), T("S1"), T(""), T("short text")}}))
                    .ok);
    // The item is looked up as "Tap M1", the name joined from the Name and ModelNo cells. 300
    // characters give 255 in the first column and the other 45 in the second.
    EXPECT_EQ(column("Tap M1", "length(Specification) || '+' || length(Specification1)"), "255+45");
    EXPECT_EQ(column("Tap M1", "Specification1"), QString(45, u'b'));
    // The bar at the end shows that a short text stores an empty second part, not NULL, on a new
    // item.
    EXPECT_EQ(column("Short", "Specification || '|' || Specification1"), "short text|");

    // An update writes a short text whole and leaves the second line; a long one is split.
    sql("UPDATE MItemMaster SET Specification1 = 'second line' WHERE Name = 'Tap M1'");
    ASSERT_TRUE(importWorkbook(workbook({{T("Name"), T("ItemCode"), T("ModelNo"), T("Specification")},
                                         {T("Tap"), T("T1"), T("M1"), T("now short")}}))
                    .ok);
    EXPECT_EQ(column("Tap M1", "Specification || '|' || Specification1"), "now short|second line");
    ASSERT_TRUE(importWorkbook(workbook({{T("Name"), T("ItemCode"), T("ModelNo"), T("Specification")},
                                         {T("Tap"), T("T1"), T("M1"), T(QString(300, u'c'))}}))
                    .ok);
    // The 45 characters replace "second line": a long text writes both columns on an update, where
    // the short one before it wrote only the first.
    EXPECT_EQ(column("Tap M1", "length(Specification) || '+' || length(Specification1)"), "255+45");
}

TEST_F(ItemImportTest, ATextThatIsNoNumberStopsTheRunWithNothingWritten)
{
    // The bad cell comes after a good row, so the test also sees whether that earlier row is taken
    // back. Rows are numbered as in the sheet: the headings are row 1 and the valve is row 3.
    const ImportResult r = importWorkbook(workbook({{T("Name"), T("ItemCode"), T("MRP")},
                                                    {T("Tap"), T("T1"), N(10)},
                                                    {T("Valve"), T("V1"), T("abc")}}));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure.number, 13);
    EXPECT_EQ(r.failure.description.toStdString(),
              "Type mismatch: MRP \"abc\" in row 3 of sheet \"Items\". Nothing was imported.");
    EXPECT_EQ(r.added + r.updated, 0);  // no counts are claimed
    EXPECT_EQ(items(), 0);              // the row before it is not kept either

    const ImportResult csv = ExtractCsvFile(db, textFile("Name,ItemCode,MRP\r\nTap,T1,5\r\nValve,V1,abc\r\n"), context());
    EXPECT_FALSE(csv.ok);
    // The text reader counts rows the same way, with the heading line as row 1.
    EXPECT_TRUE(csv.failure.description.contains("row 3")) << csv.failure.description.toStdString();
    EXPECT_EQ(items(), 0);
}

TEST_F(ItemImportTest, AStrayQuoteStopsTheRunAtItsLineWithNothingWritten)
{
    QByteArray text = "Name,ItemCode,MRP\r\n";
    for (int line = 2; line <= 20000; ++line)
        text += (line == 15001 ? "\"Item " : "Item ") + QByteArray::number(line) + ",C" + QByteArray::number(line) + ",5\r\n";
    const ImportResult r = ExtractCsvFile(db, textFile(text), context());
    EXPECT_FALSE(r.ok);
    // The message must name the line where the quote opened, not the end of the file where the
    // reader runs out. The blank after the number keeps a longer number that begins with the same
    // digits from matching.
    EXPECT_TRUE(r.failure.description.contains("line 15001 ")) << r.failure.description.toStdString();
    EXPECT_EQ(r.added, 0);
    // 14999 good rows stand before the stray quote, and none of them may remain.
    EXPECT_EQ(items(), 0);
}

TEST_F(ItemImportTest, ASheetThatBreaksAfterRowsWereWrittenLeavesNothingWritten)
{
    // The rows are written as they are read: the first sheet's items are in the run's
    // transaction when the second sheet turns out damaged.
    QMap<QString, QByteArray> parts =
        xlsxParts({TestSheet{"Taps", {{T("Name"), T("ItemCode")}, {T("Tap"), T("T1")}, {T("Mixer"), T("M1")}}},
                   TestSheet{"Valves", {{T("Name"), T("ItemCode")}, {T("Valve"), T("V1")}, {T("Cock"), T("C1")}}}});
    // The first cell of the valve sheet's third row now claims to be in row 7, which contradicts
    // the row it stands in. The row before it is still sound and can be read and written.
    parts["xl/worksheets/sheet2.xml"].replace("<c r=\"A3\"", "<c r=\"A7\"");
    const QString path = QDir(folder()).filePath("broken.xlsx");
    ASSERT_TRUE(writeZip(path, parts));
    QList<std::pair<int, int>> progress;
    // The callback is what makes the point of the break visible from outside, since the table
    // looks the same whether the rows were written and rolled back or never written.
    const ImportResult r = ExtractFile(db, path, context(), [&](int done, int total) { progress << std::pair{done, total}; });
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.failure.description.contains("Valves")) << r.failure.description.toStdString();
    EXPECT_EQ(r.failure.procedure, "ExtractFile");
    EXPECT_EQ(r.added, 0);
    // Four data rows are announced, two from each sheet; the third is the valve, after the tap and
    // the mixer.
    EXPECT_TRUE(progress.contains(std::pair{3, 4}));  // the valve was written before the break
    EXPECT_EQ(items(), 0);
}

TEST_F(ItemImportTest, ProgressEndsAtTheRowsThereWereWhenTheFileSaidOtherwise)
{
    QMap<QString, QByteArray> parts =
        xlsxParts({TestSheet{"Items", {{T("Name"), T("ItemCode")}, {T("Tap"), T("T1")}, {T("Valve"), T("V1")}}}});
    // The sheet now claims 40 rows, one of them the headings, which makes 39 to import, though
    // only two items follow.
    parts["xl/worksheets/sheet1.xml"].replace("<sheetData>", "<dimension ref=\"A1:B40\"/><sheetData>");
    const QString path = QDir(folder()).filePath("range.xlsx");
    ASSERT_TRUE(writeZip(path, parts));
    QList<std::pair<int, int>> calls;
    const ImportResult r = ExtractFile(db, path, context(), [&](int done, int total) { calls << std::pair{done, total}; });
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    // The total starts from the claimed range, 39, and the count rises by one for each row. The
    // last call corrects the total to the two rows there were, so that a progress bar ends full
    // and does not stop at 2 of 39.
    EXPECT_EQ(calls, (QList<std::pair<int, int>>{{0, 39}, {1, 39}, {2, 39}, {2, 2}}));
}

struct CellCase {
    const char* name;
    // A default Value is an empty cell, which is not the same as a text of blanks; the cases try
    // both.
    Value mrp;
    Value isService;
    const char* stored;  // "MRP|IsService", or "error"
};

class ImportCell : public ItemImportTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(ImportCell, ReadsNumbersAndTruthValues)
{
    const ImportResult r = importWorkbook(workbook({{T("Name"), T("ItemCode"), T("MRP"), T("IsService")},
                                                    {T("Tap"), T("T1"), GetParam().mrp, GetParam().isService}}));
    // The word "error" cannot be mistaken for a stored result, as each of those has a bar in it.
    // Such a case ends here, after checking that nothing was kept.
    if (QLatin1String(GetParam().stored) == QLatin1String("error")) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(items(), 0);
        return;
    }
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    EXPECT_EQ(column("Tap", "MRP || '|' || IsService"), GetParam().stored);
}

// Text is read as a number once the blanks around it and the commas between thousands are gone, so
// " 1,250.50 " is stored as 1250.5 and "1e3" as 1000. What is left over stops the run: a word
// after the digits, a second point, or a minus with no digits or inside them. IsService also takes
// truth values, as a cell or as the text TRUE, but no other word.
INSTANTIATE_TEST_SUITE_P(
    Cells, ImportCell,
    ::testing::Values(CellCase{"NumberCells", N(12.5), N(1), "12.5|1"},
                      CellCase{"EmptyCellsGiveTheDefaults", Value(), Value(), "0.0|0"},
                      CellCase{"NumbersWrittenAsText", T(" 1,250.50 "), T("0"), "1250.5|0"},
                      CellCase{"TruthValueCell", N(3), Value::boolean(true), "3.0|1"},
                      CellCase{"TruthValueAsText", N(3), T("TRUE"), "3.0|1"},
                      CellCase{"BlankTextIsEmpty", T("  "), T(" "), "0.0|0"},
                      CellCase{"AWordInIsServiceStops", N(3), T("yes"), "error"},
                      CellCase{"AWordInMrpStops", T("12 rupees"), Value(), "error"},
                      CellCase{"PlainDecimalText", T("125"), T("1"), "125.0|1"},
                      CellCase{"NegativeDecimalText", T("-3.75"), Value(), "-3.75|0"},
                      CellCase{"LeadingPointText", T(".5"), Value(), "0.5|0"},
                      CellCase{"AnExponentInText", T("1e3"), Value(), "1000.0|0"},
                      CellCase{"TwoPointsStop", T("1.2.3"), Value(), "error"},
                      CellCase{"ALoneMinusStops", T("-"), Value(), "error"},
                      CellCase{"AMinusInsideStops", T("12-5"), Value(), "error"}),
    caseName<CellCase>);

TEST_F(ItemImportTest, AHeaderNamedLikeAnUnnamedColumnEndsTheColumnsOfAWorkbook)
{
    ASSERT_TRUE(importWorkbook(workbook({{T("Name"), T("ItemCode"), T("F3"), T("MRP")},
                                         {T("Tap"), T("T1"), T("x"), N(40)}}))
                    .ok);
    // The MRP column stands to the right of F3 and is never read, so the item is stored with the
    // default of 0 and not with 40.
    EXPECT_EQ(column("Tap", "MRP"), "0");
    // An empty header cell is such a column too.
    ASSERT_TRUE(importWorkbook(workbook({{T("Name"), T("ItemCode"), Value(), T("MRP")},
                                         {T("Valve"), T("V1"), T("x"), N(40)}}))
                    .ok);
    EXPECT_EQ(column("Valve", "MRP"), "0");
    // In a comma-separated file F3 is just a header the import does not know.
    ASSERT_TRUE(ExtractCsvFile(db, textFile("Name,ItemCode,F3,MRP\r\nCock,C1,x,40\r\n"), context()).ok);
    // Here the columns go on past F3 and the 40 arrives.
    EXPECT_EQ(column("Cock", "MRP"), "40");
}

TEST_F(ItemImportTest, HeadersMatchWithoutLetterCaseButNotWithBlanksAround)
{
    // Each heading tries one rule: the first three differ only in letter case and are read, "
    // ModelNo" has a blank in front and is not, and Code and Notes are not among the headings the
    // import reads.
    ASSERT_TRUE(importWorkbook(workbook({{T("NAME"), T("itemcode"), T("mrp"), T(" ModelNo"), T("Code"), T("Notes")},
                                         {T("Tap"), T("T1"), N(5), T("M9"), N(99), T("x")}}))
                    .ok);
    // The item is plain "Tap" because the M9 was ignored, its model number is empty, and its code
    // is the next free one, 1, not the 99 in the sheet.
    EXPECT_EQ(column("Tap", "MRP || '|' || ModelNo || '|' || Code"), "5.0||1");
}

TEST_F(ItemImportTest, RowsWithoutNameOrItemCodeAndEmptyRowsAreSkipped)
{
    // Four rows follow the headings. The tap lacks an item code and the next row is empty, so both
    // are skipped. The one without a Name has a model number to be named by, and the valve lacks
    // only its model number; both are imported.
    const ImportResult r = importWorkbook(workbook({{T("Name"), T("ItemCode"), T("ModelNo")},
                                                    {T("Tap"), Value(), Value()},
                                                    {},
                                                    {Value(), T("M1"), T("T-9")},
                                                    {T("Valve"), T("V1"), Value()}}));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.added, 2);
    EXPECT_EQ(column("T-9", "ItemCode"), "M1");  // named by its model number
    // Skipped rows use up no code, so the valve is second.
    EXPECT_EQ(column("Valve", "Code"), "2");
}

TEST_F(ItemImportTest, AnUpdateTargetsTheItemWithTheSameNameAndModelNumber)
{
    addItem(1, "Tap T-100", "OLD");     // the name, another model
    addItem(2, "Other tap", "T-100");   // the model, another name
    // The row's name becomes "Tap T-100". Of the two stored items, one matches that name only and
    // the other matches the model number only, and half a match must not lead to a rewrite.
    const QList<QList<Value>> rows{{T("Name"), T("ModelNo"), T("ItemCode"), T("MRP")},
                                   {T("Tap"), T("T-100"), T("TP"), N(250)}};
    ImportResult r = importWorkbook(workbook(rows));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.updated, 0);
    // The name is taken, so the row may not become a new item either: it is left out with a
    // notice, and both MRPs keep their 1.
    EXPECT_EQ(r.notices, QStringList{"Item : Tap T-100 already exists. Could not save."});
    EXPECT_EQ(value("SELECT group_concat(MRP, '/') FROM MItemMaster").toString(), "1.0/1.0");

    // Now one item matches on both counts, and the same rows that were refused before rewrite it.
    addItem(3, "Tap T-100", "T-100", 180);
    r = importWorkbook(workbook(rows));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.updated, 1);
    // The MRP comes from the sheet, while the selling price, the tag and the second specification
    // line stay as they were stored.
    EXPECT_EQ(value("SELECT MRP || '|' || SP || '|' || Tag || '|' || Specification1 FROM MItemMaster WHERE Code = 3")
                  .toString(),
              "250.0|180.0|1|kept");
}

// Of items sharing a name and model, the first stored is rewritten, whatever the codes.
TEST_F(ItemImportTest, AnUpdateTargetsTheFirstStoredOfItemsWithTheSameName)
{
    // Code 9 is stored before code 3, so order of storage and order of code disagree and the
    // result shows which one the import follows.
    addItem(9, "Tap T-100", "T-100");
    addItem(3, "tap t-100", "T-100");
    const ImportResult r = importWorkbook(
        workbook({{T("Name"), T("ModelNo"), T("ItemCode"), T("MRP")}, {T("Tap"), T("T-100"), T("TP"), N(250)}}));
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    EXPECT_EQ(r.updated, 1);
    // Sorted by ID, the order of storage. Only the first item has the new MRP; the second keeps
    // its 1.
    EXPECT_EQ(value("SELECT group_concat(Code || ':' || MRP, '/') FROM (SELECT * FROM MItemMaster ORDER BY ID)")
                  .toString(),
              "9:250.0/3:1.0");
}

TEST_F(ItemImportTest, NewItemsAreNumberedOnFromTheLargestCodeAndRewrittenOnesKeepTheirs)
{
    addItem(2, "Tap T-1", "T-1");
    addItem(10, "Valve", "");
    // New items stand before and after a rewrite, so the test shows that the rewritten row takes
    // no number from the sequence.
    const QList<QList<Value>> rows{{T("Name"), T("ModelNo"), T("ItemCode")},
                                   {T("Mixer"), Value(), T("M1")},
                                   {T("Tap"), T("T-1"), T("TP")},
                                   {T("Cock"), Value(), T("C1")},
                                   {T("Sink"), Value(), T("S1")}};
    ImportResult r = importWorkbook(workbook(rows));
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    EXPECT_EQ(r.added, 3);
    EXPECT_EQ(r.updated, 1);
    // Numbering goes on from 10, the largest code, and leaves the gap between 2 and 10 alone.
    // Mixer gets 11, the tap keeps 2, and Cock follows with 12.
    EXPECT_EQ(value("SELECT group_concat(Code || ':' || Name, '/') FROM (SELECT * FROM MItemMaster ORDER BY Code)")
                  .toString(),
              "2:Tap T-1/10:Valve/11:Mixer/12:Cock/13:Sink");

    // A run that fails takes no code: the next run numbers on from the stored items.
    r = importWorkbook(
        workbook({{T("Name"), T("ItemCode"), T("MRP")}, {T("Basin"), T("B1"), N(5)}, {T("Bath"), T("B2"), T("x")}}));
    EXPECT_FALSE(r.ok);
    r = importWorkbook(workbook({{T("Name"), T("ItemCode")}, {T("Bath"), T("B2")}}));
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    // The basin would have been 14 in the failed run. As that run was undone, 14 is free again and
    // goes to the bath.
    EXPECT_EQ(column("Bath", "Code"), "14");
    // Two items stored at the start, three from the first run and one from the last.
    EXPECT_EQ(items(), 6);
}

TEST_F(ItemImportTest, AKnownNameWithoutModelNumberRewritesTheOneItemOfThatName)
{
    addItem(1, "Tap", "", 40);
    // The row writes "tap" where "Tap" is stored: names are matched without regard to letter case.
    const ImportResult r =
        importWorkbook(workbook({{T("Name"), T("ItemCode"), T("MRP")}, {T("tap"), T("T1"), N(99)}}));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.added, 0);
    EXPECT_EQ(r.updated, 1);
    EXPECT_TRUE(r.notices.isEmpty());
    // The message ends with the counts, with no reminder about GST rates, because that one is
    // added only when a run stores new items.
    EXPECT_EQ(endMessage(r, false), countsMessage(0, 1));
    EXPECT_EQ(column("Tap", "Code || '|' || ItemCode || '|' || MRP || '|' || SP || '|' || Specification1"),
              "1|T1|99.0|40.0|kept");
    EXPECT_EQ(items(), 1);
}

// A row that gives no model number, or one that no stored item of its name has, under a
// name that is stored: the one item of the name without a model number is rewritten,
// any other such row is left out and named, with why, in the end message. The rows
// around it are a rewrite (row 2) and a new item (row 4) that must go through whatever
// the row between them does.
struct StoredItem {
    int code;
    const char* name;
    const char* modelNo;  // nullptr: NULL
};

// One stored situation and the row that meets it. The expected outcome follows from the left-out
// text: when it is empty the stored item must be rewritten, otherwise it must be unchanged.
struct LeftOutCase {
    const char* name;
    QList<StoredItem> stored;
    const char* modelNo;  // of the row "Tap"
    const char* leftOut;  // the end message's line on row 3, "" when it rewrites the item
    // Whether the run also gives the "already exists" notice, which is expected for a row with a
    // model number of its own and not for one without.
    bool notice;
};

class KnownName : public ItemImportTest, public ::testing::WithParamInterface<LeftOutCase> {};

TEST_P(KnownName, RewritesTheOnlyItemWithoutAModelNumberElseLeavesTheRowOutAndNamesIt)
{
    const LeftOutCase& c = GetParam();
    for (const StoredItem& s : c.stored) {
        addItem(s.code, QString::fromUtf8(s.name), QString(), 40);
        // The model number is set in a second step so that it can be a real NULL, through an empty
        // QVariant, as well as blanks or an empty text.
        sql("UPDATE MItemMaster SET ModelNo = ? WHERE Code = ?",
            {s.modelNo ? QVariant(QString::fromUtf8(s.modelNo)) : QVariant(), s.code});
    }
    // Code 20 keeps the valve, and the new item numbered after it, out of the query below, which
    // looks at codes under 20.
    addItem(20, "Valve", "", 40);
    const auto itemsOfTheName = [this] {
        // NULL is written out as "null", since group_concat would pass over an item whose joined
        // text is NULL, and the item would seem to be gone.
        return value("SELECT group_concat(Code || ':' || Name || ':' || ifnull(ModelNo, 'null') || ':' || MRP || ':' "
                     "|| ItemCode, '/') FROM (SELECT * FROM MItemMaster WHERE Code < 20 ORDER BY Code)")
            .toString();
    };
    // Taken before the import, as the state that a left-out row must leave behind.
    const QString before = itemsOfTheName();
    const ImportResult r = importWorkbook(workbook({{T("Name"), T("ModelNo"), T("ItemCode"), T("MRP")},
                                                    {T("Valve"), Value(), T("V1"), N(99)},
                                                    {T("Tap"), T(QString::fromUtf8(c.modelNo)), T("T9"), N(99)},
                                                    {T("Cock"), Value(), T("C1"), N(99)}}));
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    const bool rewrites = !*c.leftOut;
    // Cock is the one item added in each case. The valve is a rewrite each time, and the tap makes
    // it two when its row goes through.
    EXPECT_EQ(endMessage(r, false), countsMessage(1, rewrites ? 2 : 1) + QString::fromUtf8(c.leftOut)
                                        + "\r\n\r\nImported items carry no GST rates: set each item's CGST, SGST "
                                          "and IGST in Master > Item.");
    EXPECT_EQ(r.notices, c.notice ? QStringList{"Item : Tap " + QString::fromUtf8(c.modelNo)
                                                + " already exists. Could not save."}
                                  : QStringList());
    EXPECT_EQ(column("Valve", "MRP || '|' || SP || '|' || ItemCode"), "99.0|40.0|V1");
    EXPECT_EQ(column("Cock", "MRP || '|' || ItemCode"), "99.0|C1");
    if (rewrites) {
        // The rewritten item takes the row's spelling, so "TAP" becomes "Tap", and its model
        // number ends up as empty text whether it was NULL or blanks before.
        EXPECT_EQ(itemsOfTheName(), "1:Tap::99.0:T9");
    } else {
        // Nothing of the row is written, neither into the items of its name nor as a new one.
        EXPECT_EQ(itemsOfTheName(), before);
        // The item code T9 occurs in the tap's row alone, so finding it anywhere would mean that
        // part of the row was written.
        EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMaster WHERE ItemCode = 'T9'").toInt(), 0);
    }
}

// Row 3 in both texts is the tap, after the headings and the valve.
const char* const kWantsModelNo = "\r\n\r\n1 row was left out for want of a ModelNo: an item of the same name is "
                                  "stored with a model number, or more than one is stored: row 3 of sheet \"Items\".";
const char* const kUnknownModelNo = "\r\n\r\n1 row was left out: an item of the same name is stored, but none with "
                                    "the row's model number: row 3 of sheet \"Items\".";

// Stored names that differ in letter case count as the same name, which is why "Tap" and "tap"
// together make two. In the last case the row's Name and ModelNo join to "Tap T-2", a name that is
// stored, but with the model number T-1.
INSTANTIATE_TEST_SUITE_P(
    Rows, KnownName,
    ::testing::Values(
        LeftOutCase{"OneStoredWithoutAModelNumberIsRewritten", {{1, "TAP", nullptr}}, "", "", false},
        LeftOutCase{"OneStoredWithABlankModelNumberIsRewritten", {{1, "Tap", "  "}}, "", "", false},
        LeftOutCase{"TwoStoredOfTheName", {{1, "Tap", ""}, {2, "tap", nullptr}}, "", kWantsModelNo, false},
        LeftOutCase{"OneStoredWithAModelNumber", {{1, "Tap", "T-1"}}, "", kWantsModelNo, false},
        LeftOutCase{"AModelNumberNoStoredItemOfTheNameHas", {{1, "Tap T-2", "T-1"}}, "T-2", kUnknownModelNo, true}),
    caseName<LeftOutCase>);

// Rows left out are named sheet by sheet in runs, each reason on its own, after the
// rows skipped; a run that wrote nothing says so first.
TEST_F(ItemImportTest, RowsLeftOutAloneImportNothingAndAreNamedSheetBySheet)
{
    addItem(1, "Tap", "T-1");
    addItem(2, "Tap T-2", "X");
    const QList<Value> heading{T("Name"), T("ModelNo"), T("ItemCode")};
    const QString path = QDir(folder()).filePath("two.xlsx");
    // Row 5 of the first sheet lacks both its item code and its model number. It must be counted
    // once, as skipped for the missing item code, and not again among the rows that want a model
    // number.
    ASSERT_TRUE(writeXlsx(path, {TestSheet{"Taps", {heading,
                                                    {T("Tap"), Value(), T("A")},
                                                    {T("tap"), Value(), T("B")},
                                                    {T("Tap"), T("T-2"), T("C")},
                                                    {T("Tap"), Value(), Value()}}},
                                 TestSheet{"More",
                                           {heading, {T("Tap"), T("T-2"), T("D")}, {T("Tap"), Value(), T("E")}}}}));
    const ImportResult r = importWorkbook(path);
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    // One notice for each row refused over its model number, even when the texts are the same.
    EXPECT_EQ(r.notices, QStringList({"Item : Tap T-2 already exists. Could not save.",
                                      "Item : Tap T-2 already exists. Could not save."}));
    // Neighbouring rows of one sheet are drawn together, as in "rows 2-3", and sheets are parted
    // by semicolons. The count in front covers both sheets: two rows in the first and one in the
    // second make 3.
    EXPECT_EQ(endMessage(r, false),
              "Nothing was imported.\r\n\r\n"
              "1 row was skipped for want of an ItemCode: row 5 of sheet \"Taps\".\r\n\r\n"
              "3 rows were left out for want of a ModelNo: an item of the same name is stored with a model number, "
              "or more than one is stored: rows 2-3 of sheet \"Taps\"; row 3 of sheet \"More\".\r\n\r\n"
              "2 rows were left out: an item of the same name is stored, but none with the row's model number: "
              "row 4 of sheet \"Taps\"; row 2 of sheet \"More\".");
    EXPECT_EQ(value("SELECT group_concat(Name || ':' || ModelNo || ':' || ItemCode || ':' || MRP, '/') "
                    "FROM (SELECT * FROM MItemMaster ORDER BY Code)")
                  .toString(),
              "Tap:T-1:IC1:1.0/Tap T-2:X:IC2:1.0");
}

TEST_F(ItemImportTest, TextsLongerThanTheItemWindowTakesStopTheRun)
{
    // 151 letters are one more than the 150 allowed. The row has no model number, so the length is
    // that of the Name cell alone, and the good row before it must be undone too.
    const ImportResult r = importWorkbook(workbook({{T("Name"), T("ItemCode")},
                                                    {T("Tap"), T("T1")},
                                                    {T(QString(151, u'n')), T("T2")}}));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure.description.toStdString(),
              "Name is longer than 150 characters in row 3 of sheet \"Items\". Nothing was imported.");
    EXPECT_EQ(items(), 0);
}

TEST_F(ItemImportTest, PicturesOfNewAndUpdatedItems)
{
    // The stored picture is PicturePath followed by ItemPicture. The valve has a path but no
    // picture name, the case in which adding and updating differ.
    const QList<QList<Value>> rows{{T("Name"), T("ModelNo"), T("ItemCode"), T("PicturePath"), T("ItemPicture")},
                                   {T("Tap"), T("M1"), T("T1"), T("\\Pictures\\"), T("a.jpg")},
                                   {T("Valve"), T("M2"), T("V1"), T("\\Pictures\\"), Value()}};
    ASSERT_TRUE(importWorkbook(workbook(rows)).ok);
    EXPECT_EQ(column("Tap M1", "ItemPicture"), "\\Pictures\\a.jpg");
    EXPECT_EQ(column("Valve M2", "ItemPicture"), "");  // a new item without a picture name
    // The same rows again, so both items are now found by name and model number and take the
    // update path.
    ASSERT_TRUE(importWorkbook(workbook(rows)).ok);
    EXPECT_EQ(column("Valve M2", "ItemPicture"), "\\Pictures\\");  // an update stores the path alone
}

struct PictureCase {
    const char* name;
    const char* joined;
    const char* stored;
};

// Needs no database, as the function under test only turns one text into another.
class ImportedPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(ImportedPicture, StaysInsidePictures)
{
    EXPECT_EQ(importedPicture(QString::fromUtf8(GetParam().joined)), QString::fromUtf8(GetParam().stored));
}

// The result begins with "\Pictures\" or is empty. Forward slashes become backslashes, and a
// folder below Pictures is kept. A path with a drive or with parent folders loses all its folders
// and keeps the last name alone, so "\Pictures\..\data\Stock.db" gives "\Pictures\Stock.db",
// without "data". Where no name is left after parent folders, nothing is stored.
INSTANTIATE_TEST_SUITE_P(
    Paths, ImportedPicture,
    ::testing::Values(PictureCase{"Nothing", "", ""},
                      PictureCase{"InPictures", "\\Pictures\\tap.jpg", "\\Pictures\\tap.jpg"},
                      PictureCase{"ForwardSlashes", "/pictures/taps/tap.jpg", "\\Pictures\\taps\\tap.jpg"},
                      PictureCase{"ANameAlone", "tap.jpg", "\\Pictures\\tap.jpg"},
                      PictureCase{"AFolderBelowPictures", "Taps\\tap.jpg", "\\Pictures\\Taps\\tap.jpg"},
                      PictureCase{"TheFolderAlone", "\\Pictures\\", "\\Pictures\\"},
                      PictureCase{"AnotherDrive", "D:\\Photos\\tap.jpg", "\\Pictures\\tap.jpg"},
                      PictureCase{"AnotherDriveFolderAlone", "D:\\Photos\\", "\\Pictures\\"},
                      PictureCase{"ParentFolders", "\\Pictures\\..\\data\\Stock.db", "\\Pictures\\Stock.db"},
                      PictureCase{"OnlyParentFolders", "..\\..", ""}),
    caseName<PictureCase>);

TEST_F(ItemImportTest, ProgressCountsEveryRowOfEverySheet)
{
    QList<std::pair<int, int>> calls;
    const ImportResult r =
        ExtractFile(db, fixturePath("items.xlsx"), context(), [&](int done, int total) { calls << std::pair{done, total}; });
    ASSERT_TRUE(r.ok);
    // Stops the test before first() and last(), which must not be called on an empty list.
    ASSERT_FALSE(calls.isEmpty());
    // The total covers both sheets and is known before the first row is imported.
    EXPECT_EQ(calls.first(), (std::pair{0, 3}));
    EXPECT_EQ(calls.last(), (std::pair{3, 3}));
}

TEST_F(ItemImportTest, FilesThatCannotBeReadAreReportedAndImportNothing)
{
    ImportResult r = importWorkbook(QDir(folder()).filePath("missing.xls"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.failure.description.contains("missing.xls")) << r.failure.description.toStdString();
    // The content decides, not the extension: this is comma-separated text under a workbook's
    // name.
    r = importWorkbook(textFile("Name,ItemCode\r\nTap,T1\r\n", "text.xls"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.failure.description.contains("not an Excel workbook")) << r.failure.description.toStdString();
    r = importWorkbook(textFile(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'), "empty.xlsx"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.failure.description.contains("not an Excel workbook")) << r.failure.description.toStdString();
    EXPECT_EQ(items(), 0);
}

// The example sheet of the README, read from the README itself so that the two stay in
// step: the indented rows after "An example sheet".
QList<QStringList> readmeExample()
{
    QFile f(QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../../README.md")));
    // A README that cannot be opened gives no rows, which the callers turn into a failure by
    // asking for four.
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    // Moves to the line that introduces the example, then to the first indented line after it. If
    // either is not found, the position runs to the end and the result is empty.
    qsizetype at = 0;
    while (at < lines.size() && !lines[at].startsWith(QLatin1String("An example sheet"))) ++at;
    while (at < lines.size() && !lines[at].startsWith(QLatin1String("    "))) ++at;
    QList<QStringList> rows;
    // The block ends at the first line without the four-blank indent. Cells are split at each
    // comma with no regard for quotes, so the example must not have commas inside a cell.
    for (; at < lines.size() && lines[at].startsWith(QLatin1String("    ")); ++at)
        rows << lines[at].mid(4).split(u',');
    return rows;
}

// As a spreadsheet program keeps typed cells: numbers as numbers, empty cells empty.
QList<QList<Value>> asCells(const QList<QStringList>& rows)
{
    QList<QList<Value>> cells;
    for (const QStringList& row : rows) {
        QList<Value> r;
        for (const QString& text : row) {
            bool number = false;
            const double d = text.toDouble(&number);
            // The empty text is tested first so that it becomes an empty cell and not a text cell
            // of no length. "2450" becomes a number cell, "CF-48" stays text, and a row without
            // cells stays a row without cells.
            r << (text.isEmpty() ? Value() : number ? N(d) : T(text));
        }
        cells << r;
    }
    return cells;
}

enum class SheetFormat { Csv, Xlsx, Xls };

struct SheetCase {
    const char* name;
    SheetFormat format;
};

class ReadmeExample : public ItemImportTest, public ::testing::WithParamInterface<SheetCase> {
protected:
    // The rows imported from a file of the case's format.
    ImportResult importRows(const QList<QStringList>& rows)
    {
        // The same rows reach the import by three routes. The text route joins cells with bare
        // commas and no quotes, which suits rows whose cells have none, and the two workbook
        // routes share the typed cells of asCells.
        if (GetParam().format == SheetFormat::Csv) {
            QStringList lines;
            for (const QStringList& row : rows) lines << row.join(u',');
            // LibreOffice ends the lines of its CSV with a line feed alone.
            return ExtractCsvFile(db, textFile(lines.join(u'\n').toUtf8() + '\n'), context());
        }
        if (GetParam().format == SheetFormat::Xlsx) return importWorkbook(workbook(asCells(rows)));
        const QString path = QDir(folder()).filePath("items.xls");
        EXPECT_TRUE(writeXls(path, {TestSheet{QStringLiteral("Items"), asCells(rows)}}));
        return importWorkbook(path);
    }
};

TEST_P(ReadmeExample, AddsItsThreeItemsWithoutGstRatesAndSaysSo)
{
    const QList<QStringList> rows = readmeExample();
    // Without this check, a README that was moved or reworded would show up as a confusing
    // difference in the items further down.
    ASSERT_EQ(rows.size(), 4) << "the README's example sheet: a heading row and three items";
    const ImportResult r = importRows(rows);
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    EXPECT_EQ(r.added, 3);
    EXPECT_EQ(r.updated, 0);
    EXPECT_TRUE(r.missingHeadings.isEmpty());
    // The last part of each item is a comparison, which SQLite gives as 1 when all three GST rates
    // are zero or NULL. The SP figures are the sheet's MRPs, as for any new item.
    EXPECT_EQ(value("SELECT group_concat(Name || '|' || ItemCode || '|' || SP || '|' || (ifnull(CGST, 0) = 0 "
                    "AND ifnull(SGST, 0) = 0 AND ifnull(IGST, 0) = 0), '/') "
                    "FROM (SELECT * FROM MItemMaster ORDER BY Code)")
                  .toString(),
              "Ceiling fan CF-48|FAN48|2450.0|1/LED bulb|LED9|120.0|1/Switch board SB-6|SB6|350.0|1");
    EXPECT_EQ(endMessage(r, false),
              "Item Updated successfully.\r\nAdded : 3\r\nUpdated : 0\r\n\r\nImported items carry no GST rates: set "
              "each item's CGST, SGST and IGST in Master > Item.");
}

// The LED bulb has no model number: the second run rewrites it as the one item of its
// name, beside the two found by name and model number.
TEST_P(ReadmeExample, ImportedAgainWithNewPricesRewritesItsThreeItems)
{
    QList<QStringList> rows = readmeExample();
    ASSERT_EQ(rows.size(), 4) << "the README's example sheet: a heading row and three items";
    // The column is found by its heading, so the README may reorder its columns without breaking
    // the test.
    const qsizetype mrp = rows[0].indexOf(QStringLiteral("MRP"));
    // indexOf gives -1 for a missing heading, which must not be used as an index below.
    ASSERT_GE(mrp, 0);
    ASSERT_TRUE(importRows(rows).ok);
    const QString firstPrices = value("SELECT group_concat(SP, '/') FROM (SELECT * FROM MItemMaster ORDER BY Code)")
                                    .toString();
    EXPECT_EQ(firstPrices, "2450.0/120.0/350.0");

    // Row 0 is the headings, so 1 to 3 are the items in the README's order.
    rows[1][mrp] = QStringLiteral("2600");
    rows[2][mrp] = QStringLiteral("130");
    rows[3][mrp] = QStringLiteral("380");
    const ImportResult r = importRows(rows);
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    EXPECT_TRUE(r.notices.isEmpty());
    EXPECT_EQ(endMessage(r, false), "Item Updated successfully.\r\nAdded : 0\r\nUpdated : 3");
    // The codes 1 to 3 stay and the MRPs are the new ones, while the selling prices are still
    // those of the first run.
    EXPECT_EQ(value("SELECT group_concat(Code || '|' || Name || '|' || MRP || '|' || SP, '/') "
                    "FROM (SELECT * FROM MItemMaster ORDER BY Code)")
                  .toString(),
              "1|Ceiling fan CF-48|2600.0|2450.0/2|LED bulb|130.0|120.0/3|Switch board SB-6|380.0|350.0");
}

INSTANTIATE_TEST_SUITE_P(Sheets, ReadmeExample,
                         ::testing::Values(SheetCase{"Csv", SheetFormat::Csv}, SheetCase{"Xlsx", SheetFormat::Xlsx},
                                           SheetCase{"Xls", SheetFormat::Xls}),
                         caseName<SheetCase>);

// A sheet whose headings the import does not know reads no row: the run says which
// headings it lacks and which the import reads, and stores nothing.
struct HeadingsCase {
    const char* name;
    const char* file;  // "" for the rows below, written as .csv and as .xlsx
    bool csv;
    // The headings in the order the message names them, ItemCode before Name.
    QStringList missing;
};

class UnknownHeadings : public ItemImportTest, public ::testing::WithParamInterface<HeadingsCase> {};

TEST_P(UnknownHeadings, NameWhatTheSheetLacksAndStoreNothing)
{
    const HeadingsCase& c = GetParam();
    const QList<QStringList> rows{{"Item Name", "Item Code", "Price"}, {"Ceiling fan", "FAN48", "2450"}, {}};
    QString path;
    if (*c.file) {
        path = QDir(folder()).filePath(QLatin1String(c.file));
        // The import is given a copy in the test's own folder, and the checked-in file stays out
        // of its reach.
        ASSERT_TRUE(QFile::copy(fixturePath(QLatin1String(c.file)), path));
    } else if (c.csv) {
        path = textFile("Item Name,Item Code,Price\nCeiling fan,FAN48,2450\n\n");
    } else {
        path = workbook(asCells(rows));
    }
    const ImportResult r = c.csv ? ExtractCsvFile(db, path, context()) : importWorkbook(path);
    // Unknown headings are no failure: the run ends well with nothing added, and the reason is
    // carried by missingHeadings and the end message.
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    EXPECT_EQ(r.added + r.updated, 0);
    EXPECT_EQ(r.missingHeadings, c.missing);
    // The list and its order are part of the result, and the end message repeats it; its last
    // three names are looked for below.
    EXPECT_EQ(r.headingsRead, QStringList({"Name", "BrandCode", "ItemCode", "ModelNo", "Specification", "Capacity",
                                           "MRP", "CategoryCode", "NLC", "ItemPicture", "PicturePath", "SessionCode",
                                           "CompanyCode", "MeasurementCode", "QuotationQtycol", "QuotationTotalCol",
                                           "IsService", "VAT"}));
    EXPECT_EQ(items(), 0);
    const QString message = endMessage(r, false);
    EXPECT_TRUE(message.startsWith("Nothing was imported.\r\n\r\n")) << message.toStdString();
    EXPECT_FALSE(message.contains("successfully")) << message.toStdString();
    EXPECT_TRUE(message.contains("no column headed " + c.missing.join(", ") + ".")) << message.toStdString();
    EXPECT_TRUE(message.contains("QuotationTotalCol, IsService, VAT.")) << message.toStdString();
    // The reminder about GST rates would make no sense after a run that added no item.
    EXPECT_FALSE(message.contains("GST rates")) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, UnknownHeadings,
    ::testing::Values(HeadingsCase{"Csv", "", true, {"ItemCode", "Name"}},
                      HeadingsCase{"Xlsx", "", false, {"ItemCode", "Name"}},
                      // Saved by LibreOffice as .xls, made for the names import: no Name nor ModelNo.
                      HeadingsCase{"XlsWithoutName", "prices-formulas.xls", false, {"Name"}}),
    caseName<HeadingsCase>);

// Headings count for the rows of their own sheet: one sheet read is a run that read rows.
TEST_F(ItemImportTest, ASheetWithoutTheHeadingsBesideOneWithThemImportsTheOther)
{
    const QString path = QDir(folder()).filePath("two.xlsx");
    // The second sheet has "Item" and "Code", which the import does not read, so its bulb cannot
    // become an item.
    ASSERT_TRUE(writeXlsx(path, {TestSheet{"Good", {{T("Name"), T("ItemCode")}, {T("Fan"), T("F1")}}},
                                 TestSheet{"Other", {{T("Item"), T("Code")}, {T("Bulb"), T("B1")}}}}));
    const ImportResult r = importWorkbook(path);
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    EXPECT_EQ(r.added, 1);
    // Since the first sheet was read, the run as a whole reports no missing headings, even though
    // the second one lacks both.
    EXPECT_TRUE(r.missingHeadings.isEmpty());
    EXPECT_EQ(items(), 1);
}

}  // namespace

// Rows without what every row needs are skipped, and the end message says how many and
// which (the sheet's own row numbers, empty rows not counted), and names the columns the
// import does not read; a run that wrote nothing says so and nothing of success.
struct SkippedCase {
    const char* name;
    bool csv;
    // Decides whether the fan and the valve get their item codes. Without them the run has no row
    // it can import.
    bool anyItem;       // else every row lacks something
    const char* where;  // what follows the row numbers: the sheet, or nothing for a text file
};

class SkippedRows : public ItemImportTest, public ::testing::WithParamInterface<SkippedCase> {};

TEST_P(SkippedRows, AreCountedAndNamedWithTheColumnsLeftOut)
{
    const SkippedCase& c = GetParam();
    // In the sheet's numbering the fan is row 2 and the valve row 8. Row 4 is empty: it is not
    // counted as skipped, but it still takes its number. Row 5 has an item code and neither a name
    // nor a model number, so it is the only one skipped for that reason.
    QList<QStringList> rows{{"Name", "ModelNo", "ItemCode", "GST", "HSN", "MRP"},
                            {"Ceiling fan", "CF-48", c.anyItem ? "FAN48" : "", "18", "8414", "2450"},
                            {"LED bulb", "", "", "12", "8539", "120"},
                            {},
                            {"", "", "SB6", "18", "8536", "350"},
                            {"Tap", "", "", "18", "8481", "250"},
                            {"Pipe", "", "", "18", "3917", "90"},
                            {"Ball valve", "", c.anyItem ? "VL9" : "", "18", "8481", "99"}};
    QStringList lines;
    // The empty row joins to an empty line, so the text file has the same gap as the workbook and
    // the same row numbers.
    for (const QStringList& row : rows) lines << row.join(u',');
    const ImportResult r = c.csv ? ExtractCsvFile(db, textFile(lines.join("\r\n").toUtf8() + "\r\n"), context())
                                 : importWorkbook(workbook(asCells(rows)));
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    EXPECT_EQ(items(), c.anyItem ? 2 : 0);

    const QString where = QString::fromUtf8(c.where);
    // With codes on the fan and the valve, rows 3, 6 and 7 lack one, which makes three. Without
    // them rows 2 and 8 join in, so the runs grow to 2-3 and 6-8 and the count to five.
    const QString skipped = c.anyItem
                                ? "3 rows were skipped for want of an ItemCode: rows 3, 6-7" + where + ".\r\n\r\n"
                                : "5 rows were skipped for want of an ItemCode: rows 2-3, 6-8" + where + ".\r\n\r\n";
    // The parts come in a fixed order: the outcome, the skipped rows by reason, the columns not
    // read, and the reminder about GST rates, which appears only if items were added.
    const QString expected = (c.anyItem ? QString("Item Updated successfully.\r\nAdded : 2\r\nUpdated : 0\r\n\r\n")
                                        : QString("Nothing was imported.\r\n\r\n"))
                             + skipped + "1 row was skipped for want of a Name or ModelNo: row 5" + where + ".\r\n\r\n"
                             + "Columns left out (the import does not read them): \"GST\", \"HSN\"."
                             + (c.anyItem ? "\r\n\r\nImported items carry no GST rates: set each item's CGST, SGST and "
                                            "IGST in Master > Item."
                                          : "");
    EXPECT_EQ(endMessage(r, false), expected);
}

INSTANTIATE_TEST_SUITE_P(Sheets, SkippedRows,
                         ::testing::Values(SkippedCase{"Csv", true, true, ""},
                                           SkippedCase{"Xlsx", false, true, " of sheet \"Items\""},
                                           SkippedCase{"CsvWithNoItem", true, false, ""},
                                           SkippedCase{"XlsxWithNoItem", false, false, " of sheet \"Items\""}),
                         caseName<SkippedCase>);

// A long list of skipped rows shows its first runs and how many more there are.
TEST_F(ItemImportTest, ALongListOfSkippedRowsEndsWithHowManyMore)
{
    QByteArray text = "Name,ItemCode\r\n";
    // Item i stands in row i + 2, and the even ones lack their item code. The skipped rows are
    // thus 2, 4 and so on up to 60, each between two good rows, so none of them can be joined into
    // a run.
    for (int i = 0; i < 60; ++i) text += i % 2 ? "Item " + QByteArray::number(i) + ",IC" + QByteArray::number(i) + "\r\n"
                                               : "Item " + QByteArray::number(i) + ",\r\n";
    const ImportResult r = ExtractCsvFile(db, textFile(text), context());
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    EXPECT_EQ(r.added, 30);
    const QString message = endMessage(r, false);
    // Of the 30 skipped rows the first 20 are listed, 2 to 40, and the remaining ten, 42 to 60,
    // are only counted.
    EXPECT_TRUE(message.contains("30 rows were skipped for want of an ItemCode: rows 2, 4, 6, 8, 10, 12, 14, 16, 18, "
                                 "20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, and 10 more.\r\n"))
        << message.toStdString();
}
