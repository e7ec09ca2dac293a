// Line amounts, the tax split and the bill's totals.
#include "core/money.h"
#include "purchases/purchasecalc.h"
#include "purchases/purchasecolumns.h"
#include "support/params.h"

#include <gtest/gtest.h>

using namespace purchases;

namespace {

// One typed line and the texts its cells must show. The values are given by position, and
// neighbouring fields share a type, so a swapped pair would compile. The rate vat is read for a
// plain purchase and the other rates for a GST one.
struct LineCase {
    const char* name;
    PurchaseKind kind;
    bool otherState;
    double cgst, sgst, igst, cess, vat;
    const char* qty;
    const char* cp;
    const char* discPercent;
    const char* discAmount;
    // expected texts
    const char* taxPercent;
    // The net amount comes before the discount shown, while the test compares them the other way
    // round; table rows follow the order here.
    const char* netAmount;
    const char* discAmountShown;
    const char* taxAmount;
    const char* cgstAmount;
    const char* sgstAmount;
    const char* igstAmount;
    const char* cessAmount;
    const char* netTotal;
};

// A line as the fill leaves it, then Qty, CP and the discount typed and committed.
PurchaseLine enter(const LineCase& c)
{
    // The order matters: rates first, then quantity and price, whose product computeAmount sets as
    // the amount, and the discount last, since recomputeLine works from that amount.
    PurchaseLine l;
    l.itemCode = CellNumber::plain(1);
    if (c.kind == PurchaseKind::GST) {
        l.taxPercent = CellNumber::fixed(gstTaxPercent(c.cgst, c.sgst, c.igst, c.cess, c.otherState));
        // Sales within the state split the tax into CGST and SGST, those to another state use IGST
        // alone, so the rates that do not apply are set to zero.
        l.cgstPercent = CellNumber::fixed(c.otherState ? 0 : c.cgst);
        l.sgstPercent = CellNumber::fixed(c.otherState ? 0 : c.sgst);
        l.igstPercent = CellNumber::fixed(c.otherState ? c.igst : 0);
        l.cessPercent = CellNumber::fixed(c.cess);
    } else {
        l.taxPercent = CellNumber::fixed(c.vat);
    }
    l.qty = CellNumber::fromText(QString::fromLatin1(c.qty));
    l.cp = CellNumber::fromText(QString::fromLatin1(c.cp));
    formatEditedNumber(l, PurchaseCol::Qty);
    // The price is rounded before it is multiplied: 12.345 becomes 12.35 and two pieces cost
    // 24.70, where the unrounded price would give 24.69.
    formatEditedNumber(l, PurchaseCol::CP);
    computeAmount(l);
    // Both discounts may be filled. With 10 percent of 1000 and a typed 25, the percent wins and
    // the amount becomes 100.00; with percent 0 the typed 25 stands.
    l.discPercent = CellNumber::fromText(QString::fromLatin1(c.discPercent));
    l.discAmount = CellNumber::fromText(QString::fromLatin1(c.discAmount));
    recomputeLine(l, c.kind, c.otherState);
    return l;
}

class LineAmounts : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineAmounts, FollowTheTypedValues)
{
    const LineCase& c = GetParam();
    const PurchaseLine l = enter(c);
    EXPECT_EQ(l.taxPercent.text(), c.taxPercent);
    EXPECT_EQ(l.discAmount.text(), c.discAmountShown);
    EXPECT_EQ(l.netAmount.text(), c.netAmount);
    EXPECT_EQ(l.taxAmount.text(), c.taxAmount);
    EXPECT_EQ(l.netTotal.text(), c.netTotal);
    // Plain cases leave the split texts empty in the table, so there is nothing to compare them
    // with.
    if (c.kind == PurchaseKind::GST) {
        EXPECT_EQ(l.cgstAmount.text(), c.cgstAmount);
        EXPECT_EQ(l.sgstAmount.text(), c.sgstAmount);
        EXPECT_EQ(l.igstAmount.text(), c.igstAmount);
        EXPECT_EQ(l.cessAmount.text(), c.cessAmount);
    }
}

using K = PurchaseKind;
// In the first case cess is charged on the tax: 9 + 9 = 18, and 12 percent of 18 is 2.16, which
// gives 20.16. On a net amount of 95 that is 19.15, split into 8.55, 8.55 and 2.05, and the total
// is 114.15. The second case reaches the same total with 17.10 as IGST.
INSTANTIATE_TEST_SUITE_P(
    Purchase, LineAmounts,
    ::testing::Values(
        LineCase{"SameStateWithCessOnTheTax", K::GST, false, 9, 9, 0, 12, 0, "1", "100", "5", "", "20.16", "95.00",
                 "5.00", "19.15", "8.55", "8.55", "0.00", "2.05", "114.15"},
        LineCase{"OtherStateTakesIgst", K::GST, true, 0, 0, 18, 12, 0, "1", "100", "5", "", "20.16", "95.00", "5.00",
                 "19.15", "0.00", "0.00", "17.10", "2.05", "114.15"},
        LineCase{"PercentWinsOverTypedAmount", K::GST, false, 0, 0, 0, 0, 0, "10", "100", "10", "25", "0.00",
                 "900.00", "100.00", "0.00", "0.00", "0.00", "0.00", "0.00", "900.00"},
        LineCase{"TypedAmountStandsWithoutPercent", K::GST, false, 0, 0, 0, 0, 0, "10", "100", "0", "25", "0.00",
                 "975.00", "25.00", "0.00", "0.00", "0.00", "0.00", "0.00", "975.00"},
        LineCase{"NoTaxGivesZeroAmounts", K::GST, false, 0, 0, 0, 0, 0, "2", "12.345", "", "", "0.00", "24.70",
                 "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "24.70"},
        LineCase{"PlainVatOnNetAmount", K::Plain, false, 0, 0, 0, 0, 5, "3", "10", "", "", "5.00", "30.00", "0.00",
                 "1.50", "", "", "", "", "31.50"}),
    caseName<LineCase>);

TEST(PurchaseLine, QuantityBelowTheSoldQuantityIsPutBack)
{
    PurchaseLine l;
    l.soldQty = CellNumber::plain(8);
    l.cp = CellNumber::fixed(10);
    l.qty = CellNumber::fromText("5");
    // The guard returns the message and also sets the quantity back to the 8 already sold.
    EXPECT_EQ(guardSoldQuantity(l), "Sold Qty is 8");
    formatEditedNumber(l, PurchaseCol::Qty);
    computeAmount(l);
    EXPECT_EQ(l.qty.text(), "8.00");
    // 8 times 10: the amount has to be computed after the guard, or it would still be that of the
    // typed 5.
    EXPECT_EQ(l.amount.text(), "80.00");

    l.qty = CellNumber::fromText("8");
    EXPECT_EQ(guardSoldQuantity(l), "") << "the sold quantity itself passes";

    PurchaseLine fresh;
    fresh.qty = CellNumber::fromText("-1");
    // A negative quantity is also below the sold one, even when nothing was sold, so both messages
    // appear, joined by a carriage return.
    EXPECT_EQ(guardSoldQuantity(fresh), "Qty cannot be negative\rSold Qty is 0");
    formatEditedNumber(fresh, PurchaseCol::Qty);
    EXPECT_EQ(fresh.qty.text(), "0.00");

    l.qty = CellNumber::fromText("-2");
    EXPECT_EQ(guardSoldQuantity(l), "Qty cannot be negative\rSold Qty is 8");
    // The quantity put back is plain text until formatEditedNumber gives it two decimals, as in
    // the first block.
    EXPECT_EQ(l.qty.text(), "8");
}

TEST(PurchaseLine, TotalQuantityIsPlainAndFreeGoodsAreNotCharged)
{
    PurchaseLine l;
    l.qty = CellNumber::fromText("12");
    l.cp = CellNumber::fromText("2.5");
    computeAmount(l);
    EXPECT_EQ(l.totalQty.text(), "12");
    l.freeQty = CellNumber::fromText("0.5");
    computeAmount(l);
    EXPECT_EQ(l.totalQty.text(), "12.5");
    // Still 12 times 2.5. The free 0.5 counts in the total quantity but not in the amount.
    EXPECT_EQ(l.amount.text(), "30.00");
}

TEST(PurchaseLine, TypedSplitRateSetsTheTaxPercentAgain)
{
    PurchaseLine l;
    l.itemCode = CellNumber::plain(1);
    l.amount = CellNumber::fixed(100);
    l.taxPercent = CellNumber::fixed(18);
    l.cgstPercent = CellNumber::fixed(9);
    l.sgstPercent = CellNumber::fixed(9);
    l.cgstPercent = CellNumber::fromText("6");
    // The tax percent is still 18 after the typed 6. It must become 6 + 9 = 15 before
    // recomputeLine, which takes the tax amount from it.
    retotalTaxPercent(l, false);
    recomputeLine(l, PurchaseKind::GST, false);
    EXPECT_EQ(l.taxPercent.text(), "15.00");
    EXPECT_EQ(l.taxAmount.text(), "15.00");
    // Compares the values instead of the texts, so the two halves must add up to the tax without a
    // rounding remainder.
    EXPECT_EQ(l.cgstAmount.value + l.sgstAmount.value, l.taxAmount.value);
}

TEST(PurchaseLine, StoredMrpShowsAsStoredUntilEdited)
{
    PurchaseLine l;
    l.mrp = CellNumber::plain(250);
    // A plain number shows without decimals; formatting it as an edited cell turns 250 into
    // 250.00.
    EXPECT_EQ(cellText(l, PurchaseCol::MRP), "250");
    formatEditedNumber(l, PurchaseCol::MRP);
    EXPECT_EQ(cellText(l, PurchaseCol::MRP), "250.00");
    setCellText(l, PurchaseCol::SP, "12abc");
    EXPECT_EQ(cellText(l, PurchaseCol::SP), "12abc") << "the selling price keeps its text as typed";
}

// The sum of the line totals, the three boxes as typed, and the four amounts expected from them.
struct TotalsCase {
    const char* name;
    double lines;
    const char* percent;
    const char* amount;
    const char* other;
    const char* total;
    const char* concession;
    const char* otherShown;
    const char* net;
};

class BillTotalsTable : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(BillTotalsTable, FollowTheBoxes)
{
    const TotalsCase& c = GetParam();
    const BillTotals t = calculateTotal(c.lines, c.percent, c.amount, c.other);
    EXPECT_EQ(money(t.totalAmount), c.total);
    EXPECT_EQ(money(t.concessionAmount), c.concession);
    EXPECT_EQ(money(t.otherExpenses), c.otherShown);
    EXPECT_EQ(money(t.netAmount), c.net);
}

// In the first case 2 percent of 114.15 is 2.28, and 114.15 - 2.28 + 50 = 161.87. With percent 0
// the typed concession of 40 is kept, and empty boxes count as zero.
INSTANTIATE_TEST_SUITE_P(
    Purchase, BillTotalsTable,
    ::testing::Values(TotalsCase{"PercentSetsTheConcession", 114.15, "2", "0", "50", "114.15", "2.28", "50.00", "161.87"},
                      TotalsCase{"TypedConcessionStandsWithoutPercent", 500, "0", "40", "", "500.00", "40.00", "0.00",
                                 "460.00"},
                      TotalsCase{"EmptyBoxesReadZero", 0, "", "", "", "0.00", "0.00", "0.00", "0.00"}),
    caseName<TotalsCase>);

TEST(PurchaseTotals, RowWithoutItemAddsNothing)
{
    PurchaseLine kept;
    kept.itemCode = CellNumber::plain(4);
    kept.netTotal = CellNumber::fixed(100);
    // The copy keeps its net total of 100, so the sum would be 200 if the amount alone decided.
    PurchaseLine dropped = kept;
    // Delete on "Item Description" empties the key; the line's amounts stay on screen.
    clearCell(dropped, PurchaseCol::Description);
    // The empty item code is what takes the row out of the total.
    clearCell(dropped, PurchaseCol::ItemCode);
    PurchaseLine blank;
    EXPECT_DOUBLE_EQ(gridTotal({kept, dropped, blank}), 100);
}

}  // namespace
