/*
 * Checks how a grid shown on screen becomes an Excel sheet. Each test builds a GridSnapshot of
 * widths and texts, turns it into a sheet with viewSheet under one of the two export rules, writes
 * it to a real file and examines what is read back. Both rules start in column B under a heading,
 * but they treat hidden columns differently, and both must decide which texts become numbers.
 */
#include "registers/viewexport.h"
#include "core/sheets/workbook.h"
#include "core/sheets/xlsxwriter.h"
#include "support/workbookfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using registers::ExportRule;
using sheets::cellAt;

// Writes the sheet and reads it back as a user's spreadsheet program would find it.
sheets::Sheet roundTrip(const sheets::Sheet& sheet)
{
    // The folder and the file in it are deleted on return, so the sheet has to be read completely
    // before then.
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("view.xlsx"));
    QString error;
    error = sheets::writeXlsx(file, {sheet}).description;
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    QList<sheets::Sheet> read;
    EXPECT_TRUE(readBook(file, &read, &error)) << error.toStdString();
    // value(0) gives an empty sheet when reading failed, so the caller's row count assertion
    // reports it without an invalid access.
    return read.value(0);
}

TEST(ViewExport, RegisterPacksTheShownColumnsFromB)
{
    registers::GridSnapshot grid;
    // SN Date Particulars VchNo GSTNo Value AddCost Gross Code(hidden) Type, then a pair.
    grid.widths = {400, 1000, 3500, 1200, 2000, 1200, 1200, 1200, 0, 1200, 1000, 1000};
    grid.rows = {{"", "", "", "", "", "", "", "", "", "", "CGST", ""},
                 {"SN", "Date", "Particulars", "Vch. No", "GST No", "Value", "Add. Cost", "Gross Total", "Code",
                  "Type", "Taxable", "9.00"},
                 {"1", "01/05/2024", "=1+1", "12", "27AB", "100.00", "0.00", "100.00", "55", "Sale", "123.5", "18"}};
    // The caption's leading "View " does not reach the heading: "View Sales" becomes "Sales
    // Between".
    const QString heading = registers::registerHeading("", "View Sales", QDate(2024, 4, 1), QDate(2025, 3, 31));
    EXPECT_EQ(heading, "     (Sales Between 01/04/2024 - 31/03/2025 )");
    const sheets::Sheet s = roundTrip(registers::viewSheet(grid, ExportRule::Register, heading));
    // The heading takes the first row, so grid row n is found in sheet row n + 1.
    ASSERT_EQ(s.rows.size(), 4);
    EXPECT_EQ(cellAt(s.rows[0], 1).toText(), heading);
    EXPECT_TRUE(cellAt(s.rows[0], 0).isEmpty());
    const sheets::Row& caption = s.rows[2];
    EXPECT_EQ(cellAt(caption, 1).toText(), "SN");
    EXPECT_EQ(cellAt(caption, 8).toText(), "Gross Total");  // I
    EXPECT_EQ(cellAt(caption, 9).toText(), "Type");         // J: Code is skipped
    EXPECT_EQ(cellAt(caption, 10).toText(), "Taxable");     // K
    EXPECT_EQ(cellAt(caption, 11).kind(), Value::Kind::Number);  // L: 9.00
    EXPECT_EQ(cellAt(s.rows[1], 10).toText(), "CGST");
    const sheets::Row& bill = s.rows[3];
    // The particulars, grid column 2, stand at sheet column 3 because column A stays empty. From
    // Type on, the skipped Code cancels that shift, and grid column 10 is also sheet column 10.
    EXPECT_EQ(cellAt(bill, 3).kind(), Value::Kind::Text);  // a formula's text stays text
    EXPECT_EQ(cellAt(bill, 3).toText(), "=1+1");
    EXPECT_EQ(cellAt(bill, 2).toText(), "01/05/2024");
    EXPECT_EQ(cellAt(bill, 10).toDouble(), 123.5);
    EXPECT_EQ(cellAt(bill, 11).toDouble(), 18);
    EXPECT_EQ(cellAt(bill, 5).kind(), Value::Kind::Text);  // "27AB" is no number
}

TEST(ViewExport, TransactionListKeepsEachColumnsPlaceAndTheDateAsText)
{
    registers::GridSnapshot grid;
    grid.widths = {400, 1000, 3500, 1200, 0, 0};
    grid.rows = {{"SN", "Date", "Particulars", "Amount", "", ""},
                 {"1", "01/05/2024", "Sale - 1 : =1+1", "12.50", "77", "Sale"},
                 {"' 1", "2024", "Pen : 2", "4.00", "", ""},
                 {"", "", "Total", "16.50", "", ""}};
    // With party and brand empty, the four blanks between them and the one before the bracket
    // remain, which makes the five leading blanks.
    const QString heading =
        registers::listHeading("", "", "Sale", QDate(2024, 4, 1), QDate(2025, 3, 31));
    EXPECT_EQ(heading, "     (Sale Between 01/04/2024 - 31/03/2025 )");
    EXPECT_EQ(registers::listHeading("X", "Brand", "Sale Return", QDate(2024, 4, 1), QDate(2024, 4, 2)),
              "X    Brand (Sale Return Between 01/04/2024 - 02/04/2024 )");
    const sheets::Sheet s = roundTrip(registers::viewSheet(grid, ExportRule::TransactionList, heading));
    ASSERT_EQ(s.rows.size(), 5);
    const sheets::Row& doc = s.rows[2];
    EXPECT_EQ(cellAt(doc, 1).toDouble(), 1);        // SN in B
    EXPECT_EQ(cellAt(doc, 2).kind(), Value::Kind::Text);  // Date in C, as text
    EXPECT_EQ(cellAt(doc, 2).toText(), "01/05/2024");
    // The cell holds "2024", as an item code in a line row might, and must not turn into a number
    // because it stands in the date column.
    EXPECT_EQ(cellAt(s.rows[3], 2).kind(), Value::Kind::Text);  // a date column that reads as a number
    EXPECT_EQ(cellAt(doc, 3).toText(), "Sale - 1 : =1+1");
    EXPECT_EQ(cellAt(doc, 4).toDouble(), 12.5);  // Amount in E
    EXPECT_TRUE(cellAt(doc, 5).isEmpty());       // the hidden columns leave F and G empty
    EXPECT_TRUE(cellAt(doc, 6).isEmpty());
    // The mark makes this text, while the plain serial 1 above it is written as a number.
    EXPECT_EQ(cellAt(s.rows[3], 1).toText(), "' 1");
    EXPECT_EQ(cellAt(s.rows[4], 3).toText(), "Total");
}

}  // namespace
