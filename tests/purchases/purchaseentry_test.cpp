// Line entry on the database: the item fill, the picks and the rows of the line model.
#include "purchases/purchasecolumns.h"
#include "purchases/purchaselinemodel.h"
#include "purchasestest.h"

using namespace purchases;

namespace {

// The tests run against a database holding one item, 7, whose prices, rates, unit, brand and
// category feed the line under test. A test puts text into a PurchaseLine, calls afterEdit or
// applyItemPick with ctx, and reads the cells back. GoogleTest builds a new fixture for each test,
// so a ctx changed in one does not reach the next.
class PurchaseEntryTest : public PurchaseTest {
protected:
    void SetUp() override
    {
        // The override replaces the base SetUp, so it has to be called by hand, ahead of the rows
        // and of the copy of db into ctx.
        PurchaseTest::SetUp();
        insertRow("MMeasurement", {{"Code", 2}, {"Name", "PCS"}});
        insertRow("MBrand", {{"Code", 3}, {"Name", "ACME"}});
        insertRow("MBrand", {{"Code", 4}, {"Name", "ZENITH"}});
        insertRow("MCategory", {{"Code", 5}, {"Name", "TOOLS"}});
        makeItem(7, {{"Name", "HAMMER"}, {"MRP", 250}, {"NLC", 180}, {"SP", 236}, {"CGST", 9}, {"SGST", 9},
                     {"IGST", 18}, {"CessTax", 12}, {"VAT", 5}, {"MeasurementCode", 2}, {"BrandCode", 3},
                     {"CategoryCode", 5}, {"ModelNo", "H-1"}});
        // ctx.kind keeps its default here, which gives the GST results; the VAT test sets Plain
        // itself.
        ctx.db = db;
        ctx.period = kPeriod;
        ctx.billDate = QDate(2026, 12, 17);
    }

    EntryContext ctx;
};

// The cost price comes from NLC (180). The tax percent is built up: CGST 9 + SGST 9 = 18, cess is
// 12% of that 18 = 2.16, together 20.16. IGST stays 0.00 because ctx is not marked as another
// state.
TEST_F(PurchaseEntryTest, TypedCodeFillsTheLine)
{
    PurchaseLine l;
    l.itemCodeText = "IC7";
    const EditOutcome out = afterEdit(l, PurchaseCol::Code, ctx);
    EXPECT_TRUE(out.itemFilled);
    EXPECT_EQ(cellText(l, PurchaseCol::ItemCode), "7");
    EXPECT_EQ(l.description, "HAMMER");
    EXPECT_EQ(l.unit, "PCS");
    EXPECT_EQ(cellText(l, PurchaseCol::CP), "180.00");
    EXPECT_EQ(cellText(l, PurchaseCol::MRP), "250") << "MRP shows as stored";
    EXPECT_EQ(cellText(l, PurchaseCol::TaxPercent), "20.16");
    EXPECT_EQ(cellText(l, PurchaseCol::CGSTPercent), "9.00");
    EXPECT_EQ(cellText(l, PurchaseCol::IGSTPercent), "0.00");
    EXPECT_EQ(cellText(l, PurchaseCol::CessPercent), "12.00");
    EXPECT_EQ(l.brand, "ACME");
    EXPECT_EQ(l.category, "TOOLS");
    EXPECT_EQ(l.modelNo, "H-1");
    EXPECT_EQ(cellText(l, PurchaseCol::Qty), "0.00");
    EXPECT_EQ(cellText(l, PurchaseCol::SP), "236.00");
    EXPECT_EQ(cellText(l, PurchaseCol::Amount), "") << "the fill computes no amount";
    EXPECT_EQ(cellText(l, PurchaseCol::NetTotal), "0.00");
}

// The line is filled and given a quantity first, so that a failed lookup has values it could
// disturb; the copy in before is what they are compared with.
TEST_F(PurchaseEntryTest, UnknownCodeEmptiesOnlyTheCode)
{
    PurchaseLine l;
    l.itemCodeText = "IC7";
    afterEdit(l, PurchaseCol::Code, ctx);
    setCellText(l, PurchaseCol::Qty, "2");
    afterEdit(l, PurchaseCol::Qty, ctx);
    const PurchaseLine before = l;

    setCellText(l, PurchaseCol::Code, "NOSUCH");
    const EditOutcome out = afterEdit(l, PurchaseCol::Code, ctx);
    EXPECT_FALSE(out.itemFilled);
    EXPECT_EQ(l.itemCodeText, "");
    EXPECT_EQ(l.description, before.description);
    EXPECT_EQ(l.qty, before.qty);
    EXPECT_EQ(l.cp, before.cp);
    EXPECT_EQ(l.taxPercent, before.taxPercent);
    EXPECT_EQ(l.netTotal, before.netTotal);
}

TEST_F(PurchaseEntryTest, OtherStateFillsIgst)
{
    ctx.fromOtherState = true;
    PurchaseLine l;
    l.itemCodeText = "IC7";
    afterEdit(l, PurchaseCol::Code, ctx);
    EXPECT_EQ(cellText(l, PurchaseCol::IGSTPercent), "18.00");
    EXPECT_EQ(cellText(l, PurchaseCol::CGSTPercent), "0.00");
    EXPECT_EQ(cellText(l, PurchaseCol::TaxPercent), "20.16");
}

// On a plain bill the item's VAT of 5 is the tax percent, and its cess of 12 adds nothing. With
// spIncludesVAT on, the composite scheme decides whether the selling price is divided by 1.05.
TEST_F(PurchaseEntryTest, PlainBillTakesVatUnderCompositeAndPriceWithoutTax)
{
    ctx.kind = PurchaseKind::Plain;
    ctx.prices.spIncludesVAT = true;
    ctx.prices.compositeScheme = true;
    PurchaseLine composite;
    composite.itemCodeText = "IC7";
    afterEdit(composite, PurchaseCol::Code, ctx);
    EXPECT_EQ(cellText(composite, PurchaseCol::TaxPercent), "5.00");
    EXPECT_EQ(cellText(composite, PurchaseCol::SP), "236.00") << "no tax is taken out under the composite scheme";

    ctx.prices.compositeScheme = false;
    PurchaseLine l;
    l.itemCodeText = "IC7";
    afterEdit(l, PurchaseCol::Code, ctx);
    EXPECT_EQ(cellText(l, PurchaseCol::SP), "224.76");  // 236 / 1.05
}

TEST_F(PurchaseEntryTest, BrandOnTheLineNarrowsTheItemList)
{
    PurchaseLine l;
    // A line without brand and category puts no condition on the list.
    EXPECT_EQ(itemListCondition(l).where, "");
    l.brandCode = CellNumber::fromText("3");
    ItemListCondition c = itemListCondition(l);
    EXPECT_EQ(c.where, "BrandCode = ?");
    // The code is bound as a double, not as the typed text "3".
    EXPECT_EQ(c.binds, QVariantList{3.0});
    l.categoryCode = CellNumber::fromText("5");
    c = itemListCondition(l);
    EXPECT_EQ(c.where, "BrandCode = ? AND CategoryCode = ?");
}

// The line starts with brand 4 while the item has brand 3, so the pick must choose between them.
// The category is blank and is therefore taken from the item.
TEST_F(PurchaseEntryTest, PickByNameFillsAndCancelEmptiesTheItemCells)
{
    PurchaseLine l;
    l.brandCode = CellNumber::fromText("4");
    l.brand = "ZENITH";
    applyItemPick(l, PickBy::Name, "7", "HAMMER", ctx);
    EXPECT_EQ(l.itemCodeText, "IC7");
    EXPECT_EQ(l.description, "HAMMER");
    EXPECT_EQ(l.brand, "ZENITH") << "a brand already on the line stays";
    EXPECT_EQ(l.category, "TOOLS");
    EXPECT_EQ(cellText(l, PurchaseCol::MRP), "250");
    EXPECT_EQ(cellText(l, PurchaseCol::TaxPercent), "20.16");

    // A cancelled pick arrives as an empty code and name. The unit stays, so isBillLine cannot be
    // judging the row by that cell.
    applyItemPick(l, PickBy::Name, "", "", ctx);
    EXPECT_EQ(l.description, "");
    EXPECT_EQ(l.itemCodeText, "");
    EXPECT_EQ(cellText(l, PurchaseCol::ItemCode), "");
    EXPECT_EQ(l.unit, "PCS") << "every other cell keeps its value";
    EXPECT_FALSE(l.isBillLine());
}

// Picking by model number fills the cost price but leaves the item code text and the selling price
// blank, unlike a typed code, which sets both.
TEST_F(PurchaseEntryTest, PickByModelNumberLeavesCodeAndPrice)
{
    PurchaseLine l;
    applyItemPick(l, PickBy::ModelNo, "7", "H-1", ctx);
    EXPECT_EQ(l.modelNo, "H-1");
    EXPECT_EQ(l.description, "HAMMER");
    EXPECT_EQ(l.itemCodeText, "");
    EXPECT_EQ(cellText(l, PurchaseCol::SP), "");
    EXPECT_EQ(cellText(l, PurchaseCol::CP), "180.00");
}

// The rows of a line model, each row named by its hidden serial.
QStringList serials(const PurchaseLineModel& m)
{
    // An entry reads "position:serial". A blank row has no serial, so its entry ends at the colon,
    // as in "1:".
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r) out << m.text(r, PurchaseCol::SN) + ":" + m.text(r, PurchaseCol::SlNo);
    return out;
}

// The cells derive from the two arguments, so a row can be recognised after it moves:
// storedLine(2, 2) has item code 20, sold 2 and balance 5 - 2 = 3.
PurchaseLine storedLine(int slNo, double sold)
{
    PurchaseLine l;
    l.slNo = CellNumber::plain(slNo);
    l.itemCode = CellNumber::plain(slNo * 10);
    l.soldQty = CellNumber::plain(sold);
    l.balanceQty = CellNumber::plain(5 - sold);
    return l;
}

TEST(PurchaseLineRows, RemovingMovesTheRowsBelowUpWithTheirHiddenColumns)
{
    PurchaseLineModel m(PurchaseKind::GST);
    m.setLines({storedLine(1, 0), storedLine(2, 2), storedLine(3, 1)});
    m.removeGridRow(0);
    EXPECT_EQ(serials(m), (QStringList{"1:2", "2:3"}));
    EXPECT_EQ(m.text(0, PurchaseCol::SoldQty), "2");
    EXPECT_EQ(m.text(0, PurchaseCol::BalanceQty), "3");
    EXPECT_EQ(m.text(0, PurchaseCol::ItemCode), "20");
    EXPECT_TRUE(m.isSold(0));
    EXPECT_FALSE(PurchaseLineModel(PurchaseKind::GST).rowCount());
}

TEST(PurchaseLineRows, InsertingAtTheFirstAndTheLastRow)
{
    PurchaseLineModel m(PurchaseKind::GST);
    m.setLines({storedLine(1, 0), storedLine(2, 0), storedLine(3, 0)});
    m.insertBlankRow(0);
    EXPECT_EQ(serials(m), (QStringList{"1:", "2:1", "3:2", "4:3"}));
    // Inserting at row 3 puts the blank above the last line, which moves from position 4 to 5.
    m.insertBlankRow(3);
    EXPECT_EQ(serials(m), (QStringList{"1:", "2:1", "3:2", "4:", "5:3"}));
}

// Rows count from 0 and positions from 1, so row 54 shows "55". Column 21 carries the VAT caption
// because the model is of the Plain kind.
TEST(PurchaseLineRows, AddItemAppendsFiveNumberedRows)
{
    PurchaseLineModel m(PurchaseKind::Plain);
    m.appendBlankRows(50);
    m.appendBlankRows(5);
    EXPECT_EQ(m.rowCount(), 55);
    EXPECT_EQ(m.text(54, PurchaseCol::SN), "55");
    EXPECT_EQ(m.columnCount(), 27);
    EXPECT_EQ(m.headerData(21, Qt::Horizontal).toString(), "VAT%");
}

// A width of 0 is how an optional column is hidden; switching its setting on gives it a real
// width.
TEST(PurchaseColumns, SettingsWidenTheOptionalColumns)
{
    GridSettings s;
    EXPECT_EQ(columnWidthTwips(PurchaseCol::Category, s), 0);
    EXPECT_EQ(columnWidthTwips(PurchaseCol::Description, s), 3500);
    s.showCategory = true;
    s.showSerialNo = true;
    EXPECT_EQ(columnWidthTwips(PurchaseCol::Category, s), 1000);
    EXPECT_EQ(columnWidthTwips(PurchaseCol::SerialNo, s), 1200);
    for (PurchaseCol c : {PurchaseCol::Unit, PurchaseCol::Amount, PurchaseCol::TaxPercent, PurchaseCol::TaxAmount})
        EXPECT_FALSE(purchaseColumn(c).editable()) << columnCaption(c, PurchaseKind::GST).toStdString();
    EXPECT_EQ(columnCaption(PurchaseCol::TaxAmount, PurchaseKind::Plain), "VAT Amt");
}

}  // namespace
