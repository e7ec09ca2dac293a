// A purchase return line's amounts and tax split, the bound on the returned quantity,
// and the return's totals.
#include "core/money.h"
#include "core/text.h"
#include "purchases/purchasereturncalc.h"
#include "purchases/purchasereturncolumns.h"
#include "support/params.h"

#include <gtest/gtest.h>

using namespace purchases;

namespace {

QString text(const ReturnLine& l, ReturnCol c) { return returnCellText(l, c); }

// A row taken from purchase `name`, line `slNo` of item 7 in period 3, with `inHand` open.
ReturnLine batchRow(double inHand, qint64 name = 4, qint64 slNo = 1)
{
    ReturnLine l;
    l.itemCode = CellNumber::plain(7);
    l.purchaseMainName = CellNumber::plain(double(name));
    l.slNo = CellNumber::plain(double(slNo));
    l.batchPeriod = QStringLiteral("3");
    l.qtyInHand = CellNumber::plain(inHand);
    l.retQty = CellNumber::fixed(0);
    l.rate = CellNumber::plain(10);
    return l;
}

// The rates and quantities are text because they go through setReturnCellText as typed input
// would; an empty string is a blank cell.
struct LineCase {
    const char* name;
    const char* rate;
    const char* ret;
    const char* disc;
    const char* tax;
    const char* cgst;
    const char* sgst;
    const char* igst;
    const char* cess;
    // Amount, Disc. Amt, Net Amt., Tax Amt, CGST, SGST, IGST, Cess, Net Tot. Amt
    std::array<const char*, 9> expected;
};

class ReturnLineAmounts : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReturnLineAmounts, FollowFromQuantityRateDiscountAndRates)
{
    const LineCase& p = GetParam();
    // With 100 in hand the bound does not cut these quantities, the largest of which is 3.
    QVector<ReturnLine> lines{batchRow(100)};
    ReturnLine& l = lines[0];
    setReturnCellText(l, ReturnCol::Rate, p.rate);
    setReturnCellText(l, ReturnCol::DiscPercent, p.disc);
    setReturnCellText(l, ReturnCol::TaxPercent, p.tax);
    setReturnCellText(l, ReturnCol::CGSTPercent, p.cgst);
    setReturnCellText(l, ReturnCol::SGSTPercent, p.sgst);
    setReturnCellText(l, ReturnCol::IGSTPercent, p.igst);
    setReturnCellText(l, ReturnCol::CessPercent, p.cess);
    setReturnCellText(l, ReturnCol::RetQty, p.ret);
    // The other cells were set without a recalculation of their own, so this one edit has to
    // derive all nine amounts.
    afterReturnEdit(lines, 0, ReturnCol::RetQty);
    const ReturnCol shown[] = {ReturnCol::Amount,     ReturnCol::DiscAmount, ReturnCol::NetAmount,
                               ReturnCol::TaxAmount,  ReturnCol::CGSTAmount, ReturnCol::SGSTAmount,
                               ReturnCol::IGSTAmount, ReturnCol::CessAmount, ReturnCol::NetTotal};
    // The order of shown must match that of expected; the index in the message tells which amount
    // differs.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(text(lines[0], shown[i]), p.expected[size_t(i)]) << i;
}

// In the first case 3 x 120.50 = 361.50, less 10% (36.15) is 325.35, and 18% of that is 58.56.
// Cess is charged on the tax and not on the net amount: 12% of 70 + 70 is 16.80, so Tax Amt is
// 156.80. A blank tax rate gives no tax even where CGST and SGST hold 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReturnLineAmounts,
    ::testing::Values(
        LineCase{"IntraStateWithDiscount", "120.50", "3", "10", "18", "9", "9", "0", "0",
                 {"361.50", "36.15", "325.35", "58.56", "29.28", "29.28", "0.00", "0.00", "383.91"}},
        LineCase{"CessOnTheTax", "500", "1", "", "28", "14", "14", "0", "12",
                 {"500.00", "0.00", "500.00", "156.80", "70.00", "70.00", "0.00", "16.80", "656.80"}},
        LineCase{"InterState", "100", "2", "", "12", "0", "0", "12", "0",
                 {"200.00", "0.00", "200.00", "24.00", "0.00", "0.00", "24.00", "0.00", "224.00"}},
        LineCase{"InterStateKeepsItsCess", "100", "1", "", "18", "0", "0", "18", "12",
                 {"100.00", "0.00", "100.00", "20.16", "0.00", "0.00", "18.00", "2.16", "120.16"}},
        LineCase{"NoTaxRateNoTax", "50", "2", "", "", "9", "9", "0", "12",
                 {"100.00", "0.00", "100.00", "0.00", "0.00", "0.00", "0.00", "0.00", "100.00"}}),
    caseName<LineCase>);

// otherRow stands for a second return row drawing on the same batch, which lowers what the edited
// row may take.
struct BoundCase {
    const char* name;
    const char* inHand;  // "" for a row without a purchase line
    const char* otherRow;  // Ret. Qty of another row of the same batch ("" for none)
    const char* typed;
    const char* retQty;
    const char* amount;
};

class ReturnQtyBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(ReturnQtyBound, HoldsTheQuantityToWhatTheBatchStillHolds)
{
    const BoundCase& p = GetParam();
    // The quantity in hand is replaced from text on the next line, so that "" stays a blank cell
    // and does not become 0.
    QVector<ReturnLine> lines{batchRow(0)};
    lines[0].qtyInHand = CellNumber::fromText(p.inHand);
    // Tests the first character: an empty string means there is no other row.
    if (*p.otherRow) {
        // Prepending moves the edited row to index 1, so row is worked out from the size
        // afterwards.
        lines.prepend(batchRow(Val(p.inHand)));
        lines[0].retQty = CellNumber::fromText(p.otherRow);
    }
    const int row = int(lines.size()) - 1;
    setReturnCellText(lines[row], ReturnCol::RetQty, p.typed);
    afterReturnEdit(lines, row, ReturnCol::RetQty);
    EXPECT_EQ(text(lines[row], ReturnCol::RetQty), p.retQty);
    EXPECT_EQ(text(lines[row], ReturnCol::Amount), p.amount);
}

// The limit is the quantity in hand less what other rows of the batch return: 10 - 6 leaves 4, so
// a typed 6 becomes 4.00 and the amount 40.00. A row without a purchase line has its quantity
// emptied, whereas a negative one becomes 0.00.
INSTANTIATE_TEST_SUITE_P(Cases, ReturnQtyBound,
                         ::testing::Values(BoundCase{"WithinInHand", "10", "", "4", "4.00", "40.00"},
                                           BoundCase{"AboveInHandIsCut", "10.00", "", "12", "10.00", "100.00"},
                                           BoundCase{"NoPurchaseLineEmpties", "", "", "5", "", "0.00"},
                                           BoundCase{"NegativeIsRefused", "10", "", "-3", "0.00", "0.00"},
                                           BoundCase{"RowsOfOneBatchShareIt", "10", "6", "6", "4.00", "40.00"},
                                           BoundCase{"BatchUsedUpByAnotherRow", "10", "10", "1", "0.00", "0.00"}),
                         caseName<BoundCase>);

// The edited row shares neither purchase nor period with the others. Had it shared a bound with
// either, its 8 would have been cut to 10 - 8 = 2.
TEST(ReturnLine, RowsOfOtherBatchesDoNotShareTheBound)
{
    QVector<ReturnLine> lines{batchRow(10, 4, 1), batchRow(10, 4, 2), batchRow(10, 5, 1)};
    lines[2].batchPeriod = QStringLiteral("2");
    lines[0].retQty = CellNumber::fixed(8);
    lines[1].retQty = CellNumber::fixed(8);
    setReturnCellText(lines[2], ReturnCol::RetQty, "8");
    afterReturnEdit(lines, 2, ReturnCol::RetQty);
    EXPECT_EQ(text(lines[2], ReturnCol::RetQty), "8.00");
}

// One free piece alone leaves the total at 0; once 4 are returned it is 4 + 1 = 5. The amount is 4
// x 10, without the free piece.
TEST(ReturnLine, TotalQtyIsNothingUntilAQuantityIsReturned)
{
    QVector<ReturnLine> lines{batchRow(10)};
    setReturnCellText(lines[0], ReturnCol::FreeQty, "1");
    afterReturnEdit(lines, 0, ReturnCol::FreeQty);
    EXPECT_EQ(text(lines[0], ReturnCol::TotalQty), "0");
    setReturnCellText(lines[0], ReturnCol::RetQty, "4");
    afterReturnEdit(lines, 0, ReturnCol::RetQty);
    EXPECT_EQ(text(lines[0], ReturnCol::TotalQty), "5");
    EXPECT_EQ(text(lines[0], ReturnCol::Amount), "40.00");  // free goods carry no amount
}

// An edit of the rate must recalculate as an edit of the quantity does: 3 x 12.50 = 37.50. No tax
// or discount is set, so the net total is the same.
TEST(ReturnLine, ARateEditChangesTheAmount)
{
    QVector<ReturnLine> lines{batchRow(10)};
    setReturnCellText(lines[0], ReturnCol::RetQty, "3");
    afterReturnEdit(lines, 0, ReturnCol::RetQty);
    setReturnCellText(lines[0], ReturnCol::Rate, "12.50");
    afterReturnEdit(lines, 0, ReturnCol::Rate);
    EXPECT_EQ(text(lines[0], ReturnCol::Amount), "37.50");
    EXPECT_EQ(text(lines[0], ReturnCol::NetTotal), "37.50");
}

// On an amount of 10 x 10 = 100 a typed discount of 15 stays, until a percent of 5 replaces it
// with 5.00.
TEST(ReturnLine, ATypedDiscountAmountStandsOnlyWithoutAPercent)
{
    QVector<ReturnLine> lines{batchRow(10)};
    setReturnCellText(lines[0], ReturnCol::RetQty, "10");
    afterReturnEdit(lines, 0, ReturnCol::RetQty);
    setReturnCellText(lines[0], ReturnCol::DiscAmount, "15");
    afterReturnEdit(lines, 0, ReturnCol::DiscAmount);
    EXPECT_EQ(text(lines[0], ReturnCol::DiscAmount), "15.00");
    setReturnCellText(lines[0], ReturnCol::DiscPercent, "5");
    afterReturnEdit(lines, 0, ReturnCol::DiscPercent);
    EXPECT_EQ(text(lines[0], ReturnCol::DiscAmount), "5.00");
}

// lineTotal is the net total put on the first line; the texts hold the header's inputs and the
// results expected from them.
struct TotalsCase {
    const char* name;
    double lineTotal;
    const char* other;
    const char* percent;
    const char* amount;
    const char* total;
    const char* concession;
    const char* net;
};

class ReturnTotals : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(ReturnTotals, FollowTheLinesAndTheConcession)
{
    const TotalsCase& p = GetParam();
    QVector<ReturnLine> lines{batchRow(100), ReturnLine{}};
    // The net totals are set directly, so the header is tested apart from the line calculation.
    lines[0].netTotal = CellNumber::fixed(p.lineTotal);
    lines[1].netTotal = CellNumber::fixed(50);  // a row without an item adds nothing
    ReturnHeader h;
    h.concessionPercent = Val(p.percent);
    h.concessionAmount = Val(p.amount);
    h.otherExpenses = Val(p.other);
    applyReturnTotals(h, lines);
    EXPECT_EQ(money(h.totalAmount), p.total);
    EXPECT_EQ(money(h.concessionAmount), p.concession);
    // The other expenses go into the net amount and must come out unchanged themselves.
    EXPECT_EQ(money(h.otherExpenses), QString::number(QString::fromLatin1(p.other).toDouble(), 'f', 2));
    EXPECT_EQ(money(h.netAmount), p.net);
}

// Net is total less concession plus other expenses: 5% of 800 is 40, and 800 - 40 + 20 = 780. A
// percent above zero overrides the typed 30, while a blank or zero percent lets the typed amount
// stand. 10% of 123.47 is 12.347, kept as 12.35, which leaves 116.12.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReturnTotals,
    ::testing::Values(TotalsCase{"PercentSetsTheAmount", 800, "20", "5", "30", "800.00", "40.00", "780.00"},
                      TotalsCase{"TypedAmountStandsWithoutPercent", 800, "20", "", "30", "800.00", "30.00", "790.00"},
                      TotalsCase{"TenPercentOfAnOddTotalRoundsHalfUp", 123.47, "5", "10", "", "123.47", "12.35",
                                 "116.12"},
                      TotalsCase{"TypedFiftyStandsWithPercentZero", 123.47, "5", "0", "50", "123.47", "50.00",
                                 "78.47"}),
    caseName<TotalsCase>);

TEST(PlainReturnColumns, WithTheFourSettingsOffShowTheVatColumnsInOrder)
{
    const QVector<ReturnColumn>& columns = plainReturnColumns();
    // An ASSERT, because at() below needs these indexes to exist.
    ASSERT_EQ(columns.size(), kPlainReturnColumns);
    QStringList shown;
    // A width of 0 marks a hidden column, so the expected text covers both which columns show and
    // their order.
    for (const ReturnColumn& c : columns)
        if (c.width(GridSettings{}) > 0) shown << QString::fromLatin1(c.caption);
    EXPECT_EQ(shown.join('|'), "S.N.|Item Description|P. Qty|Qty In Hand|Ret. Qty|Unit|Rate|S. P.|Amount|Disc. %|"
                               "Disc. Amt|Net Amt.|VAT%|VAT Amt|Net Tot. Amt");
    // The hidden ones keep their places: the item code at 20 and the purchase line at 26.
    EXPECT_EQ(columns.at(20).col, ReturnCol::ItemCode);
    // The caption "SN" is the line number in the purchase; "S.N." above is another column.
    EXPECT_EQ(columns.at(26).col, ReturnCol::SlNo);
    EXPECT_EQ(QString::fromLatin1(columns.at(26).caption), "SN");
    // Lines come from the purchase: no column opens the item list.
    for (const ReturnColumn& c : columns) EXPECT_NE(c.keys, ColumnKeys::PickList) << c.caption;
    // The index is printed on failure, since the loop checks several columns with one statement.
    for (int locked : {4, 5, 7, 12, 21, 22}) EXPECT_FALSE(columns.at(locked).editable()) << locked;
}

}  // namespace
