// Line entry of the GST sale bill on its models, over a data file: an item by its
// code, the default quantity, the batches of the period and of the bill under
// modification, service lines, the labels and the lists' fills.
#include "core/money.h"
#include "sales/saleentry.h"
#include "salestest.h"
#include "support/params.h"

using namespace sales;

namespace {

// The working period of these tests. The stock, the default purchase batches and the entry context
// share it, so a row stored under another period is foreign to the bill.
const QString kPeriod = QStringLiteral("3");

// Runs line entry without a window. A test sets the context, types through type(), and reads back
// the line model, the batch model and the returned outcome. The texts read from the models are the
// formatted ones, so rounding to two decimals is under test as well.
class SaleEntryTest : public SaleTest {
protected:
    void SetUp() override
    {
        SaleTest::SetUp();
        insertRow("MMeasurement", {{"Code", 2}, {"Name", "PCS"}});
        insertRow("MBrand", {{"Code", 4}, {"Name", "STANLEY"}});
        insertRow("MCategory", {{"Code", 5}, {"Name", "TOOLS"}});
        // The cess is charged on the tax, not on the price: 9 + 9 = 18, and 18 x 112 / 100 gives
        // the whole rate of 20.16 that the cases below expect.
        makeItem(7, {{"Name", "HAMMER"}, {"SP", 100}, {"CGST", 9}, {"SGST", 9}, {"IGST", 18}, {"CessTax", 12},
                     {"MeasurementCode", 2}, {"BrandCode", 4}, {"CategoryCode", 5}, {"ModelNo", "H-1"}});
        makeItem(8, {{"Name", "FITTING"}, {"SP", 40}, {"IsService", 1}});
        stock(7, 50);
        // The test of the last row counts on exactly five rows here.
        lines.appendBlankRows(5);
        ctx.db = db;
        ctx.period = kPeriod;
        ctx.billDate = QDate(2026, 12, 17);
    }
    void TearDown() override
    {
        ctx = {};  // the connection goes with the data file
        SaleTest::TearDown();
    }
    void stock(qint64 item, double qty) { insertRow("MItemStock", {{"ItemCode", item}, {"ExhibitionCode", kPeriod}, {"QtyInHand", qty}}); }
    // The number serves as both Code and Name of the purchase, so the batch list can be checked by
    // that one number.
    void purchaseBatch(qint64 name, qint64 item, double balance, double sp, const QString& period = kPeriod)
    {
        insertRow("PurchaseSub", {{"Code", name}, {"Name", name}, {"SlNo", 1}, {"ItemCode", item}, {"IsInUse", 1},
                                  {"ExhibitionCode", period}, {"BalanceQty", balance}, {"SellingPrice", sp}});
    }
    // Types a text into a cell and lets entry follow, as the grid's after-edit does.
    SaleEditOutcome type(int row, SaleCol col, const QString& text)
    {
        // Rows count from 1 here and in the after-edit call, while a model index counts from 0.
        // Only the index is shifted.
        lines.setData(lines.index(row - 1, int(col)), text);
        return msgItem_AfterEdit(lines, batches, row, col, ctx);
    }
    QString cell(int row, SaleCol col) const { return lines.text(row, col); }
    // Gives the filled lines as "quantity@rate" and passes over rows without an item key. A
    // quantity cut over two batches shows as two entries, and blank rows do not disturb the
    // comparison.
    QStringList parts() const
    {
        QStringList out;
        for (const SaleLine& l : lines.lines())
            if (l.itemKey != 0) out << money(l.qty) + QLatin1Char('@') + money(l.rate);
        return out;
    }

    SaleLineModel lines;
    SaleBatchModel batches;
    // SetUp fills the connection, the period and the date. A test sets what it needs beyond that,
    // such as the member discount or the edited bill, before its first type() call.
    SaleEntryContext ctx;
};

// ---- an entered line ----------------------------------------------------------------

struct EntryCase {
    const char* name;
    bool outsideState;
    // Compared as cell texts, so "0.00" and an empty cell are different results.
    std::vector<std::pair<SaleCol, const char*>> expected;
};

class SaleEntryLineTest : public SaleEntryTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SaleEntryLineTest, TwoAtAHundredWithTenPercentOff)
{
    // Set before the item is typed, so that every step of the entry sees the same kind of sale.
    ctx.outsideState = GetParam().outsideState;
    type(1, SaleCol::ItemCode, "IC7");
    type(1, SaleCol::Qty, "2");
    type(1, SaleCol::DiscountPercent, "10");
    for (const auto& [col, text] : GetParam().expected) EXPECT_EQ(cell(1, col), text) << int(col);
}

using C = SaleCol;
INSTANTIATE_TEST_SUITE_P(
    Entry, SaleEntryLineTest,
    ::testing::Values(
        EntryCase{"WithinTheState", false,
                  {{C::Amount, "200.00"}, {C::DiscountAmount, "20.00"}, {C::NetAmount, "180.00"},
                   {C::TaxPercent, "20.16"}, {C::TaxAmount, "36.29"}, {C::CGSTAmount, "16.20"},
                   {C::SGSTAmount, "16.20"}, {C::IGSTAmount, "0.00"}, {C::CessAmount, "3.89"},
                   {C::NetTotal, "216.29"}, {C::Description, "HAMMER"}, {C::Unit, "PCS"}, {C::Brand, "STANLEY"},
                   {C::BrandKey, "4"}, {C::Category, "TOOLS"}, {C::ModelNo, "H-1"}, {C::Rate, "100.00"}}},
        EntryCase{"OutsideTheState", true,
                  {{C::CGSTPercent, "0.00"}, {C::SGSTPercent, "0.00"}, {C::IGSTPercent, "18.00"},
                   {C::TaxPercent, "20.16"}, {C::IGSTAmount, "32.40"}, {C::CGSTAmount, "0.00"}}}),
    caseName<EntryCase>);

TEST_F(SaleEntryTest, AStockedItemGetsOneAndTheMemberDiscountAndTheCursorGoesDown)
{
    ctx.toMembers = true;
    // The discount reaches the line with the item itself, without an edit of the discount cell:
    // 100 less 5 percent is 95.00.
    ctx.memberDiscount = QStringLiteral("5");
    const SaleEditOutcome out = type(1, SaleCol::ItemCode, "IC7");
    EXPECT_EQ(cell(1, SaleCol::Qty), "1.00");
    EXPECT_EQ(cell(1, SaleCol::DiscountPercent), "5.00");
    EXPECT_EQ(cell(1, SaleCol::NetAmount), "95.00");
    EXPECT_EQ(out.nextRow, 2);
    ASSERT_TRUE(out.labels);
    // The label shows the stock on hand as a plain number, and the one piece just entered is not
    // taken off it.
    EXPECT_EQ(out.labels->balanceQty, "50");
    EXPECT_EQ(out.labels->itemBarCode, "IC7");
    EXPECT_EQ(out.labels->itemName, "HAMMER");
    EXPECT_FALSE(out.failure.failed());
}

// The amount of 30.00 was not stored with the line; it comes from 3 x 10, so the line is worked
// out again even though the code was refused. A next row of 0 means the cursor stays. The labels
// are present but blank, which clears the display, whereas absent labels leave it as it was.
TEST_F(SaleEntryTest, AnUnknownCodeEmptiesOnlyTheItemCode)
{
    SaleLine line;
    line.description = QStringLiteral("OLD");
    line.qty = 3;
    line.rate = 10;
    lines.setLine(2, line);
    const SaleEditOutcome out = type(2, SaleCol::ItemCode, "NOPE");
    EXPECT_EQ(cell(2, SaleCol::ItemCode), "");
    EXPECT_EQ(cell(2, SaleCol::Description), "OLD");
    EXPECT_EQ(cell(2, SaleCol::Qty), "3.00");
    EXPECT_EQ(cell(2, SaleCol::Amount), "30.00");
    EXPECT_EQ(out.nextRow, 0);
    ASSERT_TRUE(out.labels);
    EXPECT_EQ(*out.labels, ItemLabels{});
}

// Row 5 is the last of the fixture's rows. The new rows must exist by the time the cursor is sent
// to row 6.
TEST_F(SaleEntryTest, ACodeOnTheLastRowAddsFiveRowsAndMovesDown)
{
    const SaleEditOutcome out = type(5, SaleCol::ItemCode, "IC7");
    EXPECT_EQ(lines.lineCount(), 10);
    EXPECT_EQ(out.nextRow, 6);
}

// The second entry joins the line above it: 1 + 1 = 2 at 40, so 80.00. The outcome then names row
// 1 as the edited row, not row 2 where the code was typed, and row 2 is free again for the next
// code.
TEST_F(SaleEntryTest, AServiceGetsOneWithoutStockAndTwiceOnAdjacentRowsIsOneRow)
{
    type(1, SaleCol::ItemCode, "IC8");
    EXPECT_EQ(cell(1, SaleCol::Qty), "1.00");
    const SaleEditOutcome out = type(2, SaleCol::ItemCode, "IC8");
    EXPECT_EQ(parts(), QStringList({"2.00@40.00"}));
    EXPECT_EQ(out.row, 1);
    EXPECT_EQ(out.nextRow, 2);
    EXPECT_EQ(cell(1, SaleCol::Amount), "80.00");
    EXPECT_FALSE(out.labels);  // a service leaves the labels as they were
    EXPECT_EQ(batches.rowCount(), 0);
}

// Ten pieces take all 4 of the first batch at 50 and 6 of the second at 55, so one typed line
// becomes two. In the batch list column 2 is the purchase number, column 5 what is left and column
// 7 what is taken: 0/4, then 20 - 6 = 14 and 6. The two batches that must stay out carry the price
// 40, which would show up in the parts if either were used.
TEST_F(SaleEntryTest, AStockedItemOfTenIsCutAtTheBatchOfTheWorkingPeriod)
{
    purchaseBatch(1, 7, 4, 50);
    purchaseBatch(2, 7, 20, 55);
    purchaseBatch(0, 7, 100, 40, QStringLiteral("2"));  // another period's batch is not offered
    purchaseBatch(3, 8, 100, 40);                       // nor another item's
    type(1, SaleCol::ItemCode, "IC7");
    type(1, SaleCol::Qty, "10");
    EXPECT_EQ(parts(), QStringList({"4.00@50.00", "6.00@55.00"}));
    ASSERT_EQ(batches.rowCount(), 2);
    EXPECT_EQ(batches.text(1, 2), "1");
    EXPECT_EQ(batches.text(1, 5) + "/" + batches.text(1, 7), "0/4");
    EXPECT_EQ(batches.text(2, 5) + "/" + batches.text(2, 7), "14/6");
    EXPECT_EQ(cell(2, SaleCol::Amount), "330.00");
}

// The batch the stored bill used offers 5 + 1 = 6, so 8 pieces are cut into 6 at 50 and 2 at 55,
// leaving 10 - 2 = 8 in the second. If the retired row counted too, the second batch would offer
// 13 and leave 11.
TEST_F(SaleEntryTest, EditTakesBackWhatTheStoredBillTookBeforeTheOpenBatches)
{
    purchaseBatch(1, 7, 1, 50);  // A: 5 taken by the stored bill, 1 left
    purchaseBatch(2, 7, 10, 55);  // B
    insertRow("SalesSubPurchase", {{"Code", 5}, {"Name", 9}, {"SlNo", 1}, {"ItemCode", 7}, {"PurchaseSubName", 1},
                                   {"PurchaseSubSlNo", 1}, {"Qty", 5}, {"IsInUse", 1}});
    insertRow("SalesSubPurchase", {{"Code", 4}, {"Name", 9}, {"SlNo", 1}, {"ItemCode", 7}, {"PurchaseSubName", 2},
                                   {"PurchaseSubSlNo", 1}, {"Qty", 3}, {"IsInUse", 0}});  // a retired version
    SaleLine line;
    line.itemKey = 7;
    line.itemCode = QStringLiteral("IC7");
    line.description = QStringLiteral("HAMMER");
    line.rate = 50;
    // Placed straight into the model, as a line loaded from a stored bill would be, so that the
    // quantity is the first edit made on it.
    lines.setLine(1, line);
    // These two match Code and Name of the stored row in use. The retired row has the same Name
    // but Code 4.
    ctx.editedCode = 5;
    ctx.editedName = 9;
    type(1, SaleCol::Qty, "8");
    EXPECT_EQ(parts(), QStringList({"6.00@50.00", "2.00@55.00"}));
    // A stands once, with the 5 taken back and the 1 left.
    ASSERT_EQ(batches.rowCount(), 2);
    EXPECT_EQ(batches.text(1, 2) + ":" + batches.text(1, 5) + "/" + batches.text(1, 7), "1:0/6");
    EXPECT_EQ(batches.text(2, 2) + ":" + batches.text(2, 5) + "/" + batches.text(2, 7), "2:8/2");
}

TEST_F(SaleEntryTest, ATypedSplitRateSetsTheWholeRateAgain)
{
    type(1, SaleCol::ItemCode, "IC7");
    type(1, SaleCol::CGSTPercent, "6");
    // (6 + 9) x 112 / 100
    EXPECT_EQ(cell(1, SaleCol::TaxPercent), "16.80");
    EXPECT_EQ(cell(1, SaleCol::CGSTAmount), "6.00");
    EXPECT_EQ(cell(1, SaleCol::TaxAmount), "16.80");
}

// At a petrol pump the brand cells hold the nozzle, so the item's own brand, STANLEY with key 4,
// must not overwrite them. The category is still filled. For the same reason the item list's
// condition leaves the brand key out at a pump: a nozzle's key would otherwise be compared with
// brand codes.
TEST_F(SaleEntryTest, APetrolPumpKeepsTheChosenNozzle)
{
    ctx.petrolPump = true;
    SaleLine line;
    line.brandKey = 3;
    line.brand = QStringLiteral("NOZZLE 3");
    lines.setLine(1, line);
    type(1, SaleCol::ItemCode, "IC7");
    EXPECT_EQ(cell(1, SaleCol::Brand), "NOZZLE 3");
    EXPECT_EQ(cell(1, SaleCol::BrandKey), "3");
    EXPECT_EQ(cell(1, SaleCol::Category), "TOOLS");
    EXPECT_EQ(saleItemListCondition(lines.line(1), true).where, "CategoryCode = ?");
    EXPECT_EQ(saleItemListCondition(lines.line(1), false).where, "BrandCode = ? AND CategoryCode = ?");

    // The choice from the item list must keep the nozzle just as a typed code does.
    SaleLine picked = lines.line(2);
    picked.brandKey = 3;
    applyItemPick(picked, "7", "HAMMER", ctx);
    EXPECT_EQ(picked.brandKey, 3);
}

// ---- the lists ---------------------------------------------------------------------

TEST_F(SaleEntryTest, TheItemListKeepsTheLinesKeysAndNothingChangesWithoutAChoice)
{
    SaleLine line;
    line.brandKey = 9;
    line.brand = QStringLiteral("OTHER");
    line.qty = 4;
    SaleLine before = line;
    // An empty key stands for a list closed without a choice.
    EXPECT_FALSE(okValue(applyItemPick(line, "", "", ctx)).chosen);
    EXPECT_EQ(line, before);

    const PickedItem picked = okValue(applyItemPick(line, "7", "HAMMER", ctx));
    EXPECT_TRUE(picked.chosen);
    EXPECT_FALSE(picked.isService);
    // The item's own brand is 4, yet the key already on the line stays. The category was empty, so
    // it is taken from the item.
    EXPECT_EQ(line.brandKey, 9);
    EXPECT_EQ(line.brand, "OTHER");
    EXPECT_EQ(line.categoryKey, 5);
    EXPECT_EQ(line.itemCode, "IC7");
    EXPECT_EQ(money(line.rate), "100.00");
    EXPECT_EQ(line.qty, 4);  // the quantity comes after the dialogs
    // The values must follow the order of the placeholders, brand first and then category.
    EXPECT_EQ(saleItemListCondition(line, false).binds, QVariantList({qint64(9), qint64(5)}));
}

// Both steps append to the description, so calling them the other way round would put the size
// before the text. The typed values are also kept apart, without the added punctuation.
TEST_F(SaleEntryTest, DescriptionAndSizeAreAddedInOrder)
{
    SaleLine line;
    line.description = QStringLiteral("GLASS");
    takeDescription(line, QStringLiteral("frosted"));
    takeWidthHeight(line, QStringLiteral("2"), QStringLiteral("3"));
    EXPECT_EQ(line.description, "GLASS : frosted( 2 * 3 )");
    EXPECT_EQ(line.takenDescription, "frosted");
    EXPECT_EQ(line.takenWidth, "2");
    EXPECT_EQ(line.takenHeight, "3");
}

TEST_F(SaleEntryTest, TheModelListFillsTheLineButNotItsQuantity)
{
    SaleLine line;
    line.qty = 6;
    applyModelPick(line, "7", "H-1", ctx);
    EXPECT_EQ(line.itemKey, 7);
    EXPECT_EQ(line.description, "HAMMER");
    EXPECT_EQ(line.modelNo, "H-1");
    EXPECT_EQ(money(line.taxPercent), "20.16");
    EXPECT_EQ(line.qty, 6);

    // An empty choice here does change the line, unlike one in the item list: it clears the key,
    // the code and the model number but leaves the description standing.
    applyModelPick(line, "", "", ctx);
    EXPECT_EQ(line.itemKey, 0);
    EXPECT_EQ(line.modelNo, "");
    EXPECT_EQ(line.itemCode, "");
    EXPECT_EQ(line.description, "HAMMER");
}

TEST_F(SaleEntryTest, DeleteEmptiesTheCellAndItsKeyOnly)
{
    type(1, SaleCol::ItemCode, "IC7");
    // A copy of the row, so the deletions below do not touch the model.
    SaleLine line = lines.line(1);
    deleteCell(line, SaleCol::Description);
    EXPECT_EQ(line.description, "");
    EXPECT_EQ(line.itemKey, 0);
    EXPECT_EQ(money(line.netTotal), "120.16");  // nothing worked out again
    // The line still holds its 120.16, but with its item gone the grid total no longer counts it.
    EXPECT_EQ(money(getGridTotal({line})), "0.00");
    deleteCell(line, SaleCol::Brand);
    EXPECT_EQ(line.brandKey, 0);
    EXPECT_EQ(line.brand, "");
    deleteCell(line, SaleCol::Amount);
    EXPECT_EQ(line.amount, 0);
    EXPECT_EQ(line.itemCode, "IC7");
}

// The setting comes first: with it off the firm's code does not matter. With it on, firm "1"
// truncates and "5" rounds to the nearest.
TEST(SaleRoundOffRule, FollowsTheSettingAndTheFirm)
{
    EXPECT_EQ(roundOffRule(false, "1"), RoundOff::Off);
    EXPECT_EQ(roundOffRule(true, "1"), RoundOff::Truncating);
    EXPECT_EQ(roundOffRule(true, "5"), RoundOff::Nearest);
}

}  // namespace
