// The showroom quotation's line and total arithmetic: amounts rounded half away from zero
// to two decimals, each step starting from what the step before wrote.
#include "quotations/showroomcalc.h"

#include <gtest/gtest.h>

using namespace quotations;
using C = ShowroomCol;

namespace {

// The texts before edited go into the row as typed; those after it are what the cells must hold
// once formatEditedCell and calculateRow have both run.
struct LineCase {
    const char* name;
    const char* qty;
    const char* rate;
    const char* discountPercent;
    const char* discountAmount;
    const char* vatPercent;
    C edited;  // the cell whose edit ended
    const char* shownQty;
    const char* amount;
    const char* totalQty;
    const char* discountPercentShown;
    const char* discount;
    const char* net;
    const char* vat;
    const char* netTotal;
};

class ShowroomLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ShowroomLineTest, AnEndedEditWorksTheLineOut)
{
    const LineCase& c = GetParam();
    ShowroomRow line;
    line[C::Qty] = c.qty;
    line[C::Rate] = c.rate;
    line[C::DiscountPercent] = c.discountPercent;
    line[C::DiscountAmount] = c.discountAmount;
    line[C::VATPercent] = c.vatPercent;
    // Formatting comes before the arithmetic, and it touches Qty only where Qty is the edited
    // cell: "3 Nos" turns into 3.00, while an unedited "1" is still 1 afterwards.
    formatEditedCell(line, c.edited);
    calculateRow(line);
    EXPECT_EQ(line[C::Qty], c.shownQty);
    EXPECT_EQ(line[C::Amount], c.amount);
    // TotalQty is written as a bare number, so a Qty of 2.00 gives a TotalQty of 2.
    EXPECT_EQ(line[C::TotalQty], c.totalQty);
    EXPECT_EQ(line[C::DiscountPercent], c.discountPercentShown);
    EXPECT_EQ(line[C::DiscountAmount], c.discount);
    EXPECT_EQ(line[C::NetAmount], c.net);
    EXPECT_EQ(line[C::VATAmount], c.vat);
    EXPECT_EQ(line[C::NetTotal], c.netTotal);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ShowroomLineTest,
    ::testing::Values(
        LineCase{"DiscountAndVATFromTwoDecimalFigures", "2.00", "61.73", "10", "", "12.5", C::DiscountPercent, "2.00",
                 "123.46", "2", "10.00", "12.35", "111.11", "13.89", "125.00"},
        LineCase{"ATypedDiscountStandsWhileThePercentIsZero", "1", "1000", "0", "50", "", C::DiscountAmount, "1",
                 "1000.00", "1", "0.00", "50.00", "950.00", "0.00", "950.00"},
        LineCase{"LettersInQtyReadAsZero", "abc", "100", "", "", "5", C::Qty, "0.00", "0.00", "0", "0.00", "0.00",
                 "0.00", "0.00", "0.00"},
        LineCase{"AQtyWithAUnitWordReadsAsItsNumber", "3 Nos", "10", "", "", "", C::Qty, "3.00", "30.00", "3", "0.00",
                 "0.00", "30.00", "0.00", "30.00"},
        LineCase{"ADiscountPercentCountsAsItShowsToTwoDecimals", "1", "1000", "12.345", "", "", C::DiscountPercent,
                 "1", "1000.00", "1", "12.35", "123.50", "876.50", "0.00", "876.50"},
        LineCase{"NoVATPercentGivesNoVAT", "1", "200", "", "", "0", C::Rate, "1", "200.00", "1", "0.00", "0.00",
                 "200.00", "0.00", "200.00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShowroomRow, APercentSetLaterReplacesATypedDiscount)
{
    ShowroomRow line;
    line[C::Qty] = "1";
    line[C::Rate] = "1000";
    line[C::DiscountAmount] = "50";
    // The percent cell is still empty here, so the typed 50 is kept as the discount: 1000 - 50 =
    // 950.00.
    calculateRow(line);
    ASSERT_EQ(line[C::NetAmount], "950.00");
    // A percent above zero takes over from the amount cell: 10 % of 1000 overwrites the 50.00 left
    // by the first calculation.
    line[C::DiscountPercent] = "10";
    calculateRow(line);
    EXPECT_EQ(line[C::DiscountAmount], "100.00");
    EXPECT_EQ(line[C::NetAmount], "900.00");
}

struct TotalsCase {
    const char* name;
    double gridTotal;
    const char* concessionPercent;
    const char* vatPercent;
    // This is the text in the round-off box, while roundOff below is the switch. With the switch
    // on the text is replaced by the computed amount; with it off the text is added to the net as
    // typed.
    const char* typedRoundOff;
    bool roundOff;
    const char* concession;
    const char* vat;
    const char* shownRoundOff;
    const char* net;
};

class ShowroomTotalsTest : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(ShowroomTotalsTest, TheBoxesFollowTheLines)
{
    const TotalsCase& c = GetParam();
    ShowroomAmountTexts boxes;
    boxes.concessionPercent = c.concessionPercent;
    boxes.vatPercent = c.vatPercent;
    boxes.roundOff = c.typedRoundOff;
    const ShowroomAmountTexts a = calcTotals(c.gridTotal, boxes, c.roundOff);
    // The total box only repeats the sum of the lines with two decimals; the concession, VAT and
    // round-off act on the net amount.
    EXPECT_EQ(a.total, QString::number(c.gridTotal, 'f', 2));
    EXPECT_EQ(a.concessionAmount, c.concession);
    EXPECT_EQ(a.vatAmount, c.vat);
    EXPECT_EQ(a.roundOff, c.shownRoundOff);
    EXPECT_EQ(a.netAmount, c.net);
    // The percents keep what was typed.
    EXPECT_EQ(a.concessionPercent, c.concessionPercent);
}

// VAT is taken on what the concession leaves: 1000 - 100 = 900, 5 % of 900 is 45, and the net is
// 945.00. Rounding off goes up to the next whole amount whatever the fraction, so 999.30 gains
// 0.70 and 999.70 gains 0.30, and a net that is already whole gains nothing.
INSTANTIATE_TEST_SUITE_P(
    Totals, ShowroomTotalsTest,
    ::testing::Values(
        TotalsCase{"ConcessionThenVATOnTheRest", 1000, "10", "5", "", false, "100.00", "45.00", "0.00", "945.00"},
        TotalsCase{"AWholeNetIsNotRounded", 1000, "10", "5", "", true, "100.00", "45.00", "0.00", "945.00"},
        TotalsCase{"RoundOffRaisesSeventyPaise", 999.30, "", "", "", true, "0.00", "0.00", "0.70", "1000.00"},
        TotalsCase{"RoundOffRaisesThirtyPaise", 999.70, "", "", "", true, "0.00", "0.00", "0.30", "1000.00"},
        TotalsCase{"RoundOffRaisesHalfARupee", 999.50, "", "", "", true, "0.00", "0.00", "0.50", "1000.00"},
        TotalsCase{"RoundOffReplacesWhatWasTyped", 999.30, "", "", "5", true, "0.00", "0.00", "0.70", "1000.00"},
        TotalsCase{"WithoutRoundOffATypedAmountIsAdded", 1000, "", "", "2.5", false, "0.00", "0.00", "2.50",
                   "1002.50"},
        TotalsCase{"NoLinesGiveZero", 0, "", "", "", false, "0.00", "0.00", "0.00", "0.00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShowroomTotals, AConcessionTypedAsAnAmountStandsWhileThePercentIsZero)
{
    ShowroomAmountTexts boxes;
    boxes.concessionAmount = "50";
    EXPECT_EQ(calcTotals(1000, boxes, false).concessionAmount, "50.00");
    // The amount box still holds the typed 50, yet 10 % of 1000 now decides and gives 100.00, the
    // same precedence a line's discount follows.
    boxes.concessionPercent = "10";
    EXPECT_EQ(calcTotals(1000, boxes, false).concessionAmount, "100.00");
}

TEST(ShowroomTotals, TheGridTotalAddsTheLineTotals)
{
    // The middle line keeps an empty NetTotal and counts as zero: 125.00 + 0 + 10.5 = 135.5.
    QVector<ShowroomRow> lines(3);
    lines[0][C::NetTotal] = "125.00";
    lines[2][C::NetTotal] = "10.5";
    EXPECT_DOUBLE_EQ(getGridTotal(lines), 135.5);
}

TEST(ShowroomEntry, DeleteEmptiesANameWithItsCodeAndOtherCellsAlone)
{
    ShowroomRow line;
    // Filling the cells from column 1 up with a marker makes a cleared cell tell apart from one
    // that was left alone.
    for (int c = 1; c < kShowroomColumns; ++c) line.cells[size_t(c)] = "x";
    ShowroomRow description = line;
    // The item key goes with the description, so the row no longer names an item. The amounts stay
    // as they are, since deleteCell does not recalculate the row.
    deleteCell(description, C::Description);
    EXPECT_EQ(description[C::Description], "");
    EXPECT_EQ(description[C::ItemKey], "");
    EXPECT_EQ(description[C::NetTotal], "x");
    ShowroomRow itemCode = line;
    deleteCell(itemCode, C::ItemCode);
    EXPECT_EQ(itemCode[C::ItemCode], "");
    EXPECT_EQ(itemCode[C::ItemKey], "x");  // the line keeps its item
    ShowroomRow area = line;
    // The area's name and code are separate cells, and clearing the name must take the code along,
    // or a save would still read the old area code.
    deleteCell(area, C::Area);
    EXPECT_EQ(area[C::AreaCode], "");
}

TEST(ShowroomEntry, ATypedCodeBringsTheItemsOwnBrandAndAListKeepsTheLines)
{
    ShowroomItem item;
    item.key = "7";
    item.name = "BASIN";
    item.specification = "WHITE";
    item.brandCode = "2";
    item.brandName = "CERA";
    item.price = "";
    item.vat = "12.5";
    ShowroomRow line;
    line[C::BrandCode] = "3";
    line[C::Brand] = "HINDWARE";
    line[C::AreaCode] = "4";
    // Each way of filling starts from its own copy of the line, so no result carries over into the
    // next.
    ShowroomRow listed = line;
    // Picking from the description list joins the specification to the name, keeps the brand
    // already on the line and sets the quantity to one.
    fillFromItem(listed, item, ItemFill::DescriptionList);
    EXPECT_EQ(listed[C::Description], "BASIN - WHITE");
    EXPECT_EQ(listed[C::Brand], "HINDWARE");
    EXPECT_EQ(listed[C::Rate], "0.00");  // an empty price
    EXPECT_EQ(listed[C::VATPercent], "12.50");
    EXPECT_EQ(listed[C::Qty], "1.00");
    EXPECT_EQ(listed[C::AreaCode], "4");
    ShowroomRow typed = line;
    // A typed code takes the bare name, and the item's brand CERA replaces HINDWARE on the line.
    fillFromItem(typed, item, ItemFill::TypedCode);
    EXPECT_EQ(typed[C::Description], "BASIN");
    EXPECT_EQ(typed[C::Brand], "CERA");
    ShowroomRow model = line;
    // The model list also gives the bare name, but leaves the quantity for the user to enter.
    fillFromItem(model, item, ItemFill::ModelList);
    EXPECT_EQ(model[C::Description], "BASIN");
    EXPECT_EQ(model[C::Qty], "");
}

}  // namespace
