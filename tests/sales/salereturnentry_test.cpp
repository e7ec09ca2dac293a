/*
 * Drives the typing of cells in a sale return directly on the line model. A typed text goes into
 * the model first, and afterReturnEdit then looks up the item, limits the quantity, recalculates
 * and reports where the cursor goes next. The fixture starts with one row that has a sale quantity
 * and two blank ones, so both kinds of row can be edited.
 */
#include "core/money.h"
#include "sales/salereturnlines.h"
#include "salereturntest.h"

using namespace sales;
using C = SaleReturnCol;

namespace {

// Line entry on the return's lines, without the window.
class ReturnEntry : public SaleReturnTest {
protected:
    void SetUp() override
    {
        SaleReturnTest::SetUp();
        makeItem(9, {{"SP", 120}, {"VAT", 12}, {"ModelNo", "M-9"}});
        ctx.db = db;
        ctx.period = QString::number(kPeriod);
        ctx.returnDate = QDate(2024, 3, 5);
        SaleReturnLine fromBill = line(7, 0, 50);
        fromBill.saleQty = 3;
        fromBill.discountPercent = 10;
        fromBill.cgstPercent = 9;
        lines.setLines({fromBill, SaleReturnLine{}, SaleReturnLine{}});
    }
    // Rows are counted from 1 here and in afterReturnEdit, but from 0 in the model's index. The
    // text must be stored before the call, which works from what the model holds.
    void typeInto(int row, C col, const QString& text)
    {
        lines.setData(lines.index(row - 1, int(col)), text);
        out = afterReturnEdit(lines, row, col, ctx);
    }
    SaleReturnLineModel lines;
    SaleReturnEntryContext ctx;
    SaleReturnEditOutcome out;
};

TEST_F(ReturnEntry, AnItemTypedIntoABlankRowIsPricedButReturnsNothingWithoutASaleQty)
{
    typeInto(2, C::ItemCode, "IC9");
    const SaleReturnLine& l = lines.line(2);
    EXPECT_EQ(QStringList({QString::number(l.itemKey), l.description, money(l.rate), money(l.taxPercent), l.modelNo,
                           money(l.qty)}),
              QStringList({"9", "ITEM 9", "120.00", "12.00", "M-9", "0.00"}));
    EXPECT_EQ(out.nextRow, 3);
    EXPECT_EQ(lines.lineCount(), 3);
    // The sale quantity has to come first, since the cap would cut the returned one to 0. Then 120
    // plus 12% is 134.40.
    typeInto(2, C::SaleQty, "2");
    typeInto(2, C::ReturnQty, "1");
    EXPECT_EQ(lines.text(2, C::NetTotal), "134.40");
}

TEST_F(ReturnEntry, AnItemTypedIntoTheLastRowBringsFiveMoreAndAnUnknownCodeIsEmptied)
{
    // Filling the last of 3 rows adds five, giving 8, so there is still a blank row to move to.
    typeInto(3, C::ItemCode, "IC9");
    EXPECT_EQ(lines.lineCount(), 8);
    EXPECT_EQ(out.nextRow, 4);
    typeInto(4, C::ItemCode, "NOPE");
    EXPECT_EQ(lines.text(4, C::ItemCode), "");
    EXPECT_EQ(lines.line(4).itemKey, 0);
}

TEST_F(ReturnEntry, ABillsRowKeepsItsSaleQtyAndSplitWhenAnotherItemIsTypedOverIt)
{
    EXPECT_FALSE(lines.flags(lines.index(0, int(C::SaleQty))) & Qt::ItemIsEditable);
    // Switching editing on must open the sale quantity of the blank row but not that of the first
    // row.
    lines.setEditing(true);
    EXPECT_FALSE(lines.flags(lines.index(0, int(C::SaleQty))) & Qt::ItemIsEditable);
    EXPECT_TRUE(lines.flags(lines.index(1, int(C::SaleQty))) & Qt::ItemIsEditable);
    EXPECT_FALSE(lines.flags(lines.index(0, int(C::Rate))) & Qt::ItemIsEditable);
    typeInto(1, C::ItemCode, "IC9");
    const SaleReturnLine& l = lines.line(1);
    EXPECT_EQ(l.saleQty, 3);
    EXPECT_EQ(QStringList({money(l.qty), money(l.discountPercent), money(l.cgstPercent), money(l.rate)}),
              QStringList({"1.00", "10.00", "9.00", "120.00"}));
    SaleReturnLine edited = l;
    // Delete on the sale quantity is ignored here, while on the description it removes the item
    // from the row.
    deleteReturnCell(edited, C::SaleQty);
    EXPECT_EQ(edited.saleQty, 3);
    deleteReturnCell(edited, C::Description);
    EXPECT_EQ(edited.itemKey, 0);
    EXPECT_EQ(edited.description, "");
}

}  // namespace
