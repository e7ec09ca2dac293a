// A label sheet (labels across and down, with bar codes and empty positions) and a
// report of several documents, each with its lines from a linked table.
#include "helpers.h"
#include "reports/engine/barcode.h"
#include "reports/engine/reporttable.h"

#include <QDate>

using namespace reports;
using namespace reporttest;

namespace {

// Label rows as the bar-code label list writes them; rows 6 to 8 are empty positions.
ReportTable labelRows(int count)
{
    // Group counts from 1 while names and codes use the index from 0: the first row is Group 1,
    // "Item 0", code 8901000, and Group 9 is "Item 8". The texts expected by the label tests rest
    // on this offset.
    ReportTable t(QStringList{"Group", "Col1", "Col2", "Col3", "Col4"});
    for (int i = 0; i < count; ++i) {
        // Empty positions stay in the table as rows because a label's place on the sheet follows
        // from its row index. Leaving them out would move the later labels up by three places.
        if (i >= 5 && i < 8) t.addRow({i + 1, QString(), QString(), QString(), QStringLiteral("    ")});
        else
            t.addRow({i + 1, QStringLiteral("Item %1").arg(i), QStringLiteral("890%1").arg(1000 + i),
                      QStringLiteral("M.R.P. (Rs.) : 120.00"), QStringLiteral("Our price: 99.00")});
    }
    return t;
}

// Fifty rows, three of them empty, give 47 names. Text and place are both derived from the row
// index: index 8 is column 2 of row 2, counted from 0, so left is 300 + 7600 + 100 = 8000 and top
// is 400 + 2300 + 40 = 2740.
TEST(LabelSheetTest, LabelsFillTheSheetAcrossThenDownAndKeepEmptyPositions)
{
    Report report = loadReport("TestLabelSheet");
    report.setData(labelRows(50));
    const PageModel pages = render(report);
    savePng(pages, 0, "labels");
    // 3 across and 14 down: 42 positions on the first sheet, 8 on the second.
    ASSERT_EQ(pages.pageCount(), 2);
    const auto names = pages.itemsOf("fldName");
    ASSERT_EQ(names.size(), 47);
    int label = 0;
    for (const PageItem* it : names) {
        while (label >= 5 && label < 8) ++label;  // empty positions print nothing
        // Starts over on a full sheet: index 42 becomes 0, the top left place of the second page.
        const int onSheet = label % 42;
        EXPECT_EQ(it->text, QStringLiteral("Item %1").arg(label));
        EXPECT_DOUBLE_EQ(it->rect.left(), 300 + (onSheet % 3) * 3800 + 100) << label;
        EXPECT_DOUBLE_EQ(it->rect.top(), 400 + (onSheet / 3) * 1150 + 40) << label;
        ++label;
    }
    // Indexes 42 to 49. The page argument counts from 0, so 1 is the second sheet.
    EXPECT_EQ(pages.itemsOf("fldName", 1).size(), 8);
}

TEST(LabelSheetTest, BarCodeIsDrawnFromTheColumnWithItsValueUnderneath)
{
    Report report = loadReport("TestLabelSheet");
    report.setData(labelRows(4));
    const PageModel pages = render(report);
    QVector<const PageItem*> bars, texts;
    // One bar-code object yields two items per label, the bars and the readable value, so they are
    // sorted by kind. Both vectors have the same type, which lets the conditional pick the one to
    // append to.
    for (const PageItem* it : pages.itemsOf("bcCode"))
        (it->kind == PageItem::Kind::Bars ? bars : texts) << it;
    ASSERT_EQ(bars.size(), 4);
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(bars[0]->text, "8901000");
    EXPECT_EQ(texts[0]->text, "8901000");
    // Vertical positions grow downwards, so a top at or past the bars' bottom means the value
    // stands below them.
    EXPECT_GE(texts[0]->rect.top(), bars[0]->rect.bottom());
    // Code 128 of a value: many bars, all inside the object's box.
    ASSERT_TRUE(bars[0]->bars);
    EXPECT_GT(bars[0]->bars->size(), 10);
    for (const QRectF& b : *bars[0]->bars) {
        // Bar edges are compared with 0 and 1, as fractions of the box and not page units; the
        // upper bound leaves a little room for rounding.
        EXPECT_GE(b.left(), 0);
        EXPECT_LE(b.right(), 1.0001);
    }
    // Equal values share one encoded symbol.
    EXPECT_EQ(barcodeBars("code128", "8901000").get(), bars[0]->bars.get());
}

// EAN-13 carries digits, so "ABC" has no symbol and barcodeBars returns null. Rendering must still
// succeed and leave a single text item, where an encodable value leaves two items.
TEST(LabelSheetTest, ValueTheSymbologyCannotCarryPrintsAsTextOnly)
{
    EXPECT_EQ(barcodeBars("ean13", "ABC"), nullptr);
    const Fetched<Layout> read = loadLayoutFromJson(R"({"sections": [{"kind": "detail", "height": 800, "objects": [
        {"kind": "barcode", "name": "bc", "field": "Code", "symbology": "ean13", "left": 0, "top": 0, "width": 2000, "height": 800}]}]})",
                                   "Ean");
    ASSERT_TRUE(read.ok()) << read.failure.description.toStdString();
    Layout layout = read.value();
    Report report(layout);
    ReportTable t(QStringList{"Code"});
    t.addRow({QStringLiteral("ABC")});
    report.setData(t);
    const PageModel pages = render(report);
    const auto items = pages.itemsOf("bc");
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->kind, PageItem::Kind::Text);
    EXPECT_EQ(items[0]->text, "ABC");
}

// Ten rows less the three empty ones leave seven names, for indexes 0 to 4, 8 and 9. The list
// position therefore differs from the sheet position after the gap: names[5] is index 8, which at
// four across is column 0 of row 2.
TEST(LabelSheetTest, FourAcrossVariantUsesItsOwnColumnsAndDropsARemovedField)
{
    Report report = loadReport("TestLabelSheet4x14");
    report.setData(labelRows(10));
    const PageModel pages = render(report);
    const auto names = pages.itemsOf("fldName");
    ASSERT_EQ(names.size(), 7);
    // The step from one label to the next is 2750 + 70 = 2820, so the fourth starts at 300 + 8460
    // + 75 = 8835.
    EXPECT_DOUBLE_EQ(names[3]->rect.left(), 300 + 3 * (2750 + 70) + 75);  // fourth across
    EXPECT_DOUBLE_EQ(names[4]->rect.top(), 400 + 1150 + 40);              // fifth: second row
    EXPECT_EQ(names[5]->text, "Item 8");                                  // ninth: third row
    EXPECT_DOUBLE_EQ(names[5]->rect.left(), 300 + 75);
    EXPECT_DOUBLE_EQ(names[5]->rect.top(), 400 + 2 * 1150 + 40);
    EXPECT_TRUE(pages.itemsOf("fldSP").isEmpty());
}

// Renders three bills with a linked table of lines and an unlinked table of terms. GoogleTest
// builds a new fixture for each test, so a test may change the report without affecting the
// others.
class DocumentsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        report = loadReport("TestDocuments");
        ReportTable bills(QStringList{"Code", "Name", "Date", "PartyName"});
        // Dates come both as ISO text and, in the next row, as a QDate; the two must print in the
        // same dd/MM/yyyy form.
        bills.addRow({1, "101", "2024-04-02", "Asha Stores"});
        bills.addRow({2, "102", QDate(2024, 4, 3), "Bharat Agencies"});
        bills.addRow({3, "103", "2024-04-05", "Chetan & Sons"});
        ReportTable lines(QStringList{"Code", "Item", "Amount"});
        lines.addRow({1, "Rice", 450.5});
        lines.addRow({3, "Sugar", 10.0});
        // Belongs to bill 1 but follows a line of bill 3, so linking has to match on Code and
        // cannot rely on the lines being sorted. Bill 2 gets no line at all.
        lines.addRow({1, "Dal", 120.0});
        // With "Sugar" these make 41 lines for bill 3, enough to carry it onto a second page.
        for (int i = 0; i < 40; ++i) lines.addRow({3, QStringLiteral("Bulk item %1").arg(i), 100.0 + i});
        ReportTable terms(QStringList{"Col1", "Col2"});
        terms.addRow({"1", "Goods once sold will not be taken back."});
        terms.addRow({"2", "Subject to local jurisdiction."});
        report.setData(bills);
        report.setTable("lines", lines);
        report.setTable("terms", terms);
        pages = render(report);
        savePng(pages, 0, "documents");
    }

    Report report;
    PageModel pages;
};

TEST_F(DocumentsTest, EachDocumentStartsAPageAndCountsItsOwnPages)
{
    ASSERT_EQ(pages.pageCount(), 4);
    EXPECT_EQ(textsOf(pages, "fldBillNo"), QStringList({"101", "102", "103"}));
    EXPECT_EQ(pages.pageWithText("102"), 1);
    EXPECT_EQ(pages.pageWithText("103"), 2);
    // Both the page number and the page count restart with each bill: one page, one page, then two
    // for the long bill.
    EXPECT_EQ(textsOf(pages, "txtPage"), QStringList({"Page 1 of 1", "Page 1 of 1", "Page 1 of 2", "Page 2 of 2"}));
    EXPECT_EQ(textsOf(pages, "fldDate"), QStringList({"02/04/2024", "03/04/2024", "05/04/2024"}));
}

TEST_F(DocumentsTest, LinkedLinesPrintUnderTheirOwnDocumentWithTheirTotal)
{
    EXPECT_EQ(textsOf(pages, "fldLineItem").mid(0, 3), QStringList({"Rice", "Dal", "Sugar"}));
    EXPECT_EQ(pages.itemsOf("fldLineItem", 0).size(), 2);
    EXPECT_TRUE(pages.itemsOf("fldLineItem", 1).isEmpty());  // a bill without lines
    // Starts with the 10.00 of "Sugar"; the loop adds 100 to 139, which is 4780, for a total of
    // 4790.00. Bill 1 gives 450.50 + 120.00 = 570.50, and the bill without lines still prints 0.00
    // and a count of 0.
    double bulk = 10;
    for (int i = 0; i < 40; ++i) bulk += 100 + i;
    EXPECT_EQ(textsOf(pages, "sumLines"), QStringList({"570.50", "0.00", QString::number(bulk, 'f', 2)}));
    EXPECT_EQ(textsOf(pages, "countLines"), QStringList({"2", "0", "41"}));
    // The lines sit at the subreport's place, and what follows it moves below them.
    const PageItem* rice = pages.itemsOf("fldLineItem", 0)[0];
    EXPECT_DOUBLE_EQ(rice->rect.left(), 400 + 200);
    const PageItem* after = pages.itemsOf("txtAfterLines", 0)[0];
    const PageItem* total = pages.itemsOf("sumLines", 0)[0];
    EXPECT_GE(after->rect.top(), total->rect.bottom());
}

TEST_F(DocumentsTest, UnlinkedTableOfTermsPrintsOnceAtTheEnd)
{
    EXPECT_EQ(textsOf(pages, "fldTerm"),
              QStringList({"Goods once sold will not be taken back.", "Subject to local jurisdiction."}));
    // Both terms stand on the last page, and the full list above shows that they are not repeated
    // for each bill.
    EXPECT_EQ(pages.itemsOf("fldTerm", pages.pageCount() - 1).size(), 2);
}

}  // namespace
