// The workbook import with brand and category names: composite item codes, masters
// added by name, the log beside the workbook.
#include "masters/itemimport.h"
#include "support/fixture.h"
#include "support/params.h"
#include "support/workbookfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace items;

namespace {

// Every test here writes a workbook into the fixture's folder, imports it into the fixture's db,
// then reads the tables and the log back as text. The file names are fixed, so a second book() or
// import() in one test works on the same workbook path and the same log.
class NamesImportTest : public DbTest {
protected:
    QString book(const QList<QList<Value>>& rows)
    {
        const QString path = QDir(folder()).filePath("Prices.xlsx");
        // EXPECT instead of ASSERT, because fatal assertions in GoogleTest can only be used in
        // functions returning void.
        EXPECT_TRUE(writeXlsx(path, {TestSheet{"Sheet1", rows}}));
        return path;
    }
    ImportResult import(const QString& path)
    {
        return ExtractFileWithNames(db, path, ImportContext{"7", masters::MasterOwner{"1", "5", "7"}});
    }
    QString log()
    {
        QFile f(QDir(folder()).filePath("Prices.txt"));
        // The marker separates a log that was not written from one that is empty, so a test
        // expecting "" also proves that the file exists.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<none>");
    }
    QString all(const QString& sql) { return value(sql).toString(); }

    // Tests change cells by index: rows[0] holds the headings, rows[1] is JQ-SHW-123-A and column
    // 3 is MRP. Reordering rows or columns would make those edits hit other cells.
    const QList<QList<Value>> rows{
        {T("ItemCode"), T("Brand"), T("Category"), T("MRP"), T("Specification"), T("Name"), T("BrandCode")},
        {T("JQ-SHW-123-A"), T("Jaquar"), T("Showers"), N(1500), T("two  blanks   here"), T("ignored"), N(9)},
        {T("TAP-55"), T("Jaquar"), T("Glass Shower Panel set"), N(200), Value(), Value(), Value()},
        {T("TAP55"), T("  "), T("Shower Panel"), N(300), Value(), Value(), Value()},
        {T("AB  CD"), Value(), Value(), N(10), Value(), Value(), Value()}};
};

TEST_F(NamesImportTest, CutsItemCodesAddsMastersByNameAndLogsEveryItem)
{
    const ImportResult r = import(book(rows));
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    EXPECT_EQ(r.logFile, QDir(folder()).filePath("Prices.txt"));
    // Name keeps the whole code while ItemCode holds the cut part, and the double blank in "AB
    // CD" shrinks to one. An empty brand cell gives code 0, whereas a cell of two blanks gets a
    // brand of its own, code 2. The inner SELECT puts the rows in order before group_concat joins
    // them.
    EXPECT_EQ(all("SELECT group_concat(Name || '=' || ItemCode || ' b' || BrandCode || ' c' || CategoryCode, '/') "
                  "FROM (SELECT * FROM MItemMaster ORDER BY Code)"),
              "JQ-SHW-123-A=123-A b1 c1/TAP-55=55 b1 c2/TAP55=TAP55 b2 c2/AB CD=AB CD b0 c0");
    // "111" is IsService, SessionCode and CompanyCode, each 1: the item does not take company 5
    // from the MasterOwner, though the brands below do. SP comes from the sheet's MRP of 1500.
    EXPECT_EQ(all("SELECT Specification || '|' || SP || '|' || IsService || SessionCode || CompanyCode || '|' || UserCode "
                  "FROM MItemMaster WHERE Code = 1"),
              "two blanks here|1500.0|111|7");
    // A name of blanks is a name; the shower-panel category is added once, by its own name.
    EXPECT_EQ(all("SELECT group_concat(Code || ':' || Name || ':' || Tag || SessionCode || CompanyCode || UserCode, '/') "
                  "FROM MBrand"),
              "1:Jaquar:0157/2:  :0157");
    EXPECT_EQ(all("SELECT group_concat(Code || ':' || Name, '/') FROM MCategory"), "1:Showers/2:Shower Panels-GLASS");
    // An item new to the table is logged by its name alone, without prices.
    EXPECT_EQ(log(), "JQ-SHW-123-A\r\nTAP-55\r\nTAP55\r\nAB CD\r\n");
}

TEST_F(NamesImportTest, ASecondRunRewritesEveryItemAndLogsBothPrices)
{
    ASSERT_TRUE(import(book(rows)).ok);
    // SP and MRP are set apart to show which one the log calls the old price: the line "TAP-55, ,
    // 200" has a blank there, so it is the empty MRP and not 1234. The run then writes SP back to
    // 200.
    sql("UPDATE MItemMaster SET SP = 1234, MRP = NULL WHERE Code = 2");
    QList<QList<Value>> again = rows;
    again[1][3] = N(1600);
    const ImportResult r = import(book(again));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(all("SELECT COUNT(*) FROM MItemMaster"), "4");
    EXPECT_EQ(all("SELECT COUNT(*) FROM MBrand"), "2");
    EXPECT_EQ(all("SELECT group_concat(SP, '/') FROM (SELECT * FROM MItemMaster ORDER BY Code)"), "1600.0/200.0/300.0/10.0");
    EXPECT_EQ(log(), "JQ-SHW-123-A, 1500, 1600\r\nTAP-55, , 200\r\nTAP55, 300, 300\r\nAB CD, 10, 10\r\n");
}

TEST_F(NamesImportTest, ABadNumberLeavesNoItemNoMasterAndAnEmptyLog)
{
    QList<QList<Value>> bad = rows;
    // The bad price sits in the third item, after two good rows that name a brand and categories.
    // Zero in all three tables therefore shows that the work of earlier rows is undone as well.
    bad[3][3] = T("abc");
    const ImportResult r = import(book(bad));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure.number, 13);
    EXPECT_EQ(all("SELECT (SELECT COUNT(*) FROM MItemMaster) + (SELECT COUNT(*) FROM MBrand) + "
                  "(SELECT COUNT(*) FROM MCategory)"),
              "0");
    EXPECT_EQ(log(), "");
}

// Brands and categories are named by rows; a sheet without ItemCode has no row to read,
// so the names it holds are not kept either, and the run says what the sheet lacks.
TEST_F(NamesImportTest, ASheetWithoutItemCodesStoresNoItemNorMaster)
{
    const ImportResult r = import(book({{T("Name"), T("Brand"), T("Category")}, {T("Tap"), T("Cera"), T("Taps")}}));
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    EXPECT_EQ(r.missingHeadings, QStringList{"ItemCode"});
    EXPECT_FALSE(r.headingsRead.contains("Name"));
    EXPECT_TRUE(r.headingsRead.contains("Brand"));
    EXPECT_EQ(all("SELECT (SELECT COUNT(*) FROM MBrand) || '/' || (SELECT COUNT(*) FROM MCategory) || '/' || "
                  "(SELECT COUNT(*) FROM MItemMaster)"),
              "0/0/0");
    EXPECT_EQ(log(), "");
    EXPECT_TRUE(endMessage(r, true).contains("Every row needs ItemCode.\r\n"));
}

// A row with an empty ItemCode under the heading is read: its brand is kept as before.
TEST_F(NamesImportTest, ARowWithoutItemCodeUnderItsHeadingAddsOnlyItsMasters)
{
    const ImportResult r = import(book({{T("ItemCode"), T("Brand")}, {Value(), T("Cera")}}));
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.missingHeadings.isEmpty());
    EXPECT_EQ(all("SELECT COUNT(*) FROM MItemMaster"), "0");
    EXPECT_EQ(all("SELECT Name FROM MBrand"), "Cera");
    EXPECT_EQ(log(), "");
}

TEST_F(NamesImportTest, TwoRowsCutToOneItemCodeStopTheRun)
{
    // Both codes are cut to 123-A although the full names differ. The headings are row 1 of the
    // sheet, so the second item is reported as row 3, and the first item is not kept either.
    const ImportResult r = import(book({{T("ItemCode")}, {T("JQ-SHW-123-A")}, {T("XX-YY-123-A")}}));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure.description.toStdString(),
              "Item code 123-A is already used by another item in row 3 of sheet \"Sheet1\". Nothing was imported.");
    EXPECT_EQ(all("SELECT COUNT(*) FROM MItemMaster"), "0");
}

// A list saved by LibreOffice as .xls: prices computed by formulas, the service flags
// kept as the formulas TRUE() and FALSE(), a text formula, a formula error and a date.
TEST_F(NamesImportTest, ALibreOfficeXlsImportsFormulaResultsAndServiceFlags)
{
    const QString path = QDir(folder()).filePath("Prices.xls");
    // The sample is found relative to this source file, so the source tree must be present when
    // the test runs. Importing a copy keeps the log, which is written beside the workbook, out of
    // the data folder.
    ASSERT_TRUE(QFile::copy(
        QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("data/prices-formulas.xls")), path));
    const ImportResult r = import(path);
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    EXPECT_EQ(r.added, 3);
    // In SQLite, joining text with NULL gives NULL, and group_concat skips NULLs. Without ifnull,
    // an item lacking a Specification or Capacity would vanish from the result instead of showing
    // an empty field.
    EXPECT_EQ(all("SELECT group_concat(Name || '=' || SP || '/' || MRP || '/' || NLC || '/' || IsService || '/' || "
                  "ifnull(Specification, '') || '/' || ifnull(Capacity, ''), '|') "
                  "FROM (SELECT * FROM MItemMaster ORDER BY Code)").toStdString(),
              "JQ-TAP-101=125.0/125.0/100.0/0/Brass chrome/28/08/2024|"
              "JQ-SRV-9=50.5/50.5/40.0/1//fitting|"
              "HN-VAL-7=88.55/88.55/80.5/0/Ball valve/15");
}

struct CutCase {
    const char* name;
    const char* itemCode;
    const char* cut;
};

class ItemCodeCut : public ::testing::TestWithParam<CutCase> {};

// With fewer than two hyphens the rule falls back: "TAP-55" keeps what follows its only hyphen,
// and "TAP55" stays whole. A second hyphen at the very end leaves an empty code.
TEST_P(ItemCodeCut, KeepsWhatFollowsTheSecondHyphen)
{
    EXPECT_EQ(cutItemCode(GetParam().itemCode), GetParam().cut);
}

INSTANTIATE_TEST_SUITE_P(Codes, ItemCodeCut,
                         ::testing::Values(CutCase{"TwoHyphens", "JQ-SHW-123-A", "123-A"},
                                           CutCase{"OneHyphen", "TAP-55", "55"},
                                           CutCase{"NoHyphen", "TAP55", "TAP55"},
                                           CutCase{"EndsInAHyphen", "AB-CD-", ""}),
                         caseName<CutCase>);

struct LogCase {
    const char* name;
    const char* workbook;
    const char* log;
};

class LogFile : public ::testing::TestWithParam<LogCase> {};

TEST_P(LogFile, IsTheWorkbookWithTheExtensionTxt)
{
    EXPECT_EQ(logFilePath(GetParam().workbook), GetParam().log);
}

// Only the last full stop of the file name counts. The one in "/my.shop" must not be taken for an
// extension, so "/my.shop/Prices" gets ".txt" appended, and "Prices.2024.xls" keeps its "2024".
INSTANTIATE_TEST_SUITE_P(Names, LogFile,
                         ::testing::Values(LogCase{"Xls", "/shop/Prices.xls", "/shop/Prices.txt"},
                                           LogCase{"FolderWithAFullStop", "/my.shop/Prices.xlsx", "/my.shop/Prices.txt"},
                                           LogCase{"NoExtension", "/my.shop/Prices", "/my.shop/Prices.txt"},
                                           LogCase{"TwoFullStops", "/shop/Prices.2024.xls", "/shop/Prices.2024.txt"}),
                         caseName<LogCase>);

}  // namespace
