/*
 * Checks the window that lists a purchase bill's lines in a grid. Each test stores two versions of
 * bill 17, Codes 4 and 5, then calls getDetail with a key and reads msgItem. The key is the
 * version's Code, and getDetail returns a false value in each call here, even when no bill
 * matches.
 */
#include "core/ui/flexgrid.h"
#include "printing/ui/viewbarcodewindow.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

namespace {

class ViewBarCodeTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        insertRow("MItemMaster", {{"Code", 31}, {"Name", "SOAP"}, {"ItemCode", "8901"}});
        insertRow("MItemMaster", {{"Code", 32}, {"Name", "OIL"}, {"ItemCode", "8902"}});
        // Bill 17 saved twice: version Code 4 replaced by Code 5.
        insertRow("PurchaseMain", {{"Code", 4}, {"Name", 17}, {"IsInUse", 0}});
        insertRow("PurchaseMain", {{"Code", 5}, {"Name", 17}, {"IsInUse", 1}});
        insertRow("PurchaseSub", {{"Code", 4}, {"Name", 17}, {"SlNo", 1}, {"ItemCode", 32}, {"Qty", 9}, {"Rate", 1}});
        insertRow("PurchaseSub", {{"Code", 5}, {"Name", 17}, {"SlNo", 2}, {"ItemCode", 32}, {"Qty", 1}, {"Rate", 3}, {"Amount", 3}});
        insertRow("PurchaseSub", {{"Code", 5}, {"Name", 17}, {"SlNo", 1}, {"ItemCode", 31}, {"Qty", 5}, {"Rate", 12.5}, {"Amount", 62.5}});
    }
};

TEST_F(ViewBarCodeTest, ListsTheLinesOfTheBillVersionInLineOrder)
{
    printing::ui::frmViewBarCode w;
    EXPECT_EQ(w.windowTitle(), "View Bar Code");
    ASSERT_FALSE(w.getDetail("5", db));
    ASSERT_EQ(w.msgItem->rows(), 3);
    EXPECT_EQ(w.msgItem->textMatrix(0, 0), "SlNo.");
    const QStringList first{"1", "SOAP", "5.00", "12.50", "62.50", "31"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(w.msgItem->textMatrix(1, c), first[c]) << c;
    EXPECT_EQ(w.msgItem->textMatrix(2, 1), "OIL");
    // Column 5 holds the item's Code, 31 for SOAP, as hidden data.
    EXPECT_TRUE(w.msgItem->colHidden(5));
    EXPECT_EQ(w.msgItem->fixedCols(), 1);
}

TEST_F(ViewBarCodeTest, AnUnknownBillLeavesTheHeadingsOnly)
{
    printing::ui::frmViewBarCode w;
    ASSERT_FALSE(w.getDetail("5", db));
    // Loading bill 5 first proves that a failed lookup clears the earlier rows.
    ASSERT_FALSE(w.getDetail("17", db));  // a purchase number is not a key
    EXPECT_EQ(w.msgItem->rows(), 1);
    EXPECT_EQ(w.msgItem->textMatrix(0, 4), "Amount");
    EXPECT_EQ(w.msgItem->fixedCols(), 0);
}

}  // namespace
