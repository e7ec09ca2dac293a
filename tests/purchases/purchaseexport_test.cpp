// The export of the bill on screen, written to a workbook and read back with the
// program's own reader.
#include "core/sheets/xlsxwriter.h"
#include "core/textlayout.h"
#include "purchases/purchaseexport.h"
#include "support/params.h"
#include "support/workbookfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace purchases;

namespace {

// The amounts are set by hand, as no calculation runs here. The codes carry leading zeros, which a
// cell stored as a number would lose, and the serial 4 differs from the row's position 1, so the
// two cannot be mistaken for each other. The second line is blank.
ExportSnapshot shownBill(const GridSettings& settings)
{
    PurchaseLine l;
    l.itemCodeText = QStringLiteral("0012");
    l.description = QStringLiteral("HAMMER");
    l.modelNo = QStringLiteral("007");
    l.serialNo = QStringLiteral("00A1");
    l.brand = QStringLiteral("ACME");
    l.itemCode = CellNumber::plain(7);
    l.qty = CellNumber::fixed(3);
    l.cp = CellNumber::fixed(12.5);
    l.amount = CellNumber::fixed(37.5);
    l.cessAmount = CellNumber::fixed(1.25);
    l.slNo = CellNumber::plain(4);
    return {QStringLiteral("7"), QDate(2024, 3, 5), QStringLiteral("SUPPLIER"), {l, PurchaseLine{}}, PurchaseKind::GST,
            settings};
}

// The checks are EXPECT because ASSERT needs a function returning void. The temporary directory is
// deleted on return, so the rows are handed back by value.
QList<sheets::Row> writtenAndReadBack(const ExportSnapshot& bill)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("bill.xlsx"));
    QString error;
    error = sheets::writeXlsx(file, {purchaseSheet(bill)}).description;
    EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
    QList<sheets::Sheet> read;
    EXPECT_TRUE(readBook(file, &read, &error)) << qPrintable(error);
    // first() must not be called on an empty list; a failed read gives no rows, and the caller's
    // size check then stops the test.
    return read.isEmpty() ? QList<sheets::Row>{} : read.first().rows;
}

QString text(const sheets::Row& row, int column) { return sheets::cellAt(row, column).toText(); }

// The column numbers count from 0 over the exported columns, so they shift when a setting shows
// another column.
struct ShownCase {
    const char* name;
    GridSettings settings;
    const char* lastLetters;  // of "Cess Amt"
    int codeColumn, modelColumn, descriptionColumn, amountColumn;  // -1: not exported
};

class PurchaseExport : public ::testing::TestWithParam<ShownCase> {};

TEST_P(PurchaseExport, FillsTheHeaderCellsAndPacksTheShownColumnsFromA)
{
    const ShownCase& c = GetParam();
    const QList<sheets::Row> rows = writtenAndReadBack(shownBill(c.settings));
    // An ASSERT, since the checks below index rows 0 to 7.
    ASSERT_EQ(rows.size(), 8) << "three header rows, two empty, the captions and the two grid rows";
    EXPECT_EQ(text(rows[0], 0), "Purchase No. 7");
    EXPECT_EQ(text(rows[1], 0), "Date : 05/03/2024");
    EXPECT_EQ(text(rows[2], 0), "Party SUPPLIER");
    EXPECT_TRUE(sheets::isEmptyRow(rows[3]) && sheets::isEmptyRow(rows[4]));

    const sheets::Row& captions = rows[5];
    // The last index gives the letters: 23 captions end at index 22, which is W.
    EXPECT_EQ(getColumnLetters(captions.size() - 1), QString::fromLatin1(c.lastLetters));
    EXPECT_EQ(text(captions, 0), "S.N.");
    EXPECT_EQ(text(captions, c.codeColumn), "Code");
    EXPECT_EQ(text(captions, c.descriptionColumn), "Item Description");
    EXPECT_EQ(text(captions, c.amountColumn), "Amount");
    EXPECT_EQ(captions.last(), Value::text("Cess Amt"));
    EXPECT_FALSE(captions.contains(Value::text("T. Qty"))) << "hidden columns are not exported";

    const sheets::Row& line = rows[6];
    // The first cell is the row's position, not the stored serial 4.
    EXPECT_EQ(line[0], Value::number(1));
    EXPECT_EQ(line[c.codeColumn], Value::text("0012")) << "codes keep their zeros";
    EXPECT_EQ(line[c.descriptionColumn], Value::text("HAMMER"));
    EXPECT_EQ(line[c.amountColumn], Value::number(37.5)) << "amounts are numbers";
    EXPECT_EQ(line.last(), Value::number(1.25));
    if (c.modelColumn >= 0) EXPECT_EQ(line[c.modelColumn], Value::text("007"));
    EXPECT_EQ(rows[7], sheets::Row{Value::number(2)}) << "a blank grid row is its position alone";
}

// The settings add four columns, 23 to 27, so the last letters go from W to AA. Two of them stand
// before the description (2 to 4) and the other two between it and Amount (8 to 12).
const ShownCase kShownCases[] = {
    {"SettingsOffFillAToW", {}, "W", 1, -1, 2, 8},
    {"SettingsOnFillAToAA", {true, true, true, true}, "AA", 1, 7, 4, 12},
};
INSTANTIATE_TEST_SUITE_P(Columns, PurchaseExport, ::testing::ValuesIn(kShownCases), caseName<ShownCase>);

// Six rows remain: three labels, two empty rows and the captions. The labels keep their trailing
// space when the number or party is empty.
TEST(PurchaseExportSheet, EmptyWindowGivesTheLabelsAndTheCaptionsAlone)
{
    ExportSnapshot none{QString(), QDate(2026, 12, 17), QString(), {}, PurchaseKind::GST, {}};
    const sheets::Sheet sheet = purchaseSheet(none);
    ASSERT_EQ(sheet.rows.size(), 6);
    EXPECT_EQ(sheet.rows[0][0], Value::text("Purchase No. "));
    EXPECT_EQ(sheet.rows[1][0], Value::text("Date : 17/12/2026"));
    EXPECT_EQ(sheet.rows[2][0], Value::text("Party "));
    EXPECT_EQ(sheet.rows[5].size(), 23);
}

}  // namespace
