// The arithmetic of an agent bill: a line's total and balance, and the bill's total,
// concession, round-off and net amount, as texts the way the boxes and cells show them.
#include "support/params.h"
#include "trades/agentbilltotals.h"

#include <gtest/gtest.h>

using namespace trades;

namespace {

// Four typed cells and the two worked-out cells expected from them, all as texts, because blanks
// and stray letters are part of what is tested.
struct LineCase {
    const char* name;
    const char* serviceCharge;
    const char* ticketCancel;
    const char* discount;
    const char* paid;
    const char* total;
    const char* balance;
};

class LineArithmetic : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineArithmetic, WorksOutTotalAndBalanceFromTheLeadingNumbers)
{
    const LineCase& c = GetParam();
    AgentBillRow line;
    line[AgentCol::ServiceCharge] = c.serviceCharge;
    line[AgentCol::TicketCancel] = c.ticketCancel;
    line[AgentCol::Discount] = c.discount;
    line[AgentCol::Paid] = c.paid;
    // Total and Balance start empty, so the texts checked below come from this call, and an
    // expected blank means that the result was zero.
    calculateRow(line);
    EXPECT_EQ(line[AgentCol::Total], c.total);
    EXPECT_EQ(line[AgentCol::Balance], c.balance);
}

// Total is charge plus ticket cancellation, and balance is total less discount and paid: 500 +
// 250.5 = 750.50, less 100 leaves 650.50. A zero shows as blank in a line. Reading stops at the
// first character that cannot belong to the number, so "1,500" counts as 1.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineArithmetic,
    ::testing::Values(LineCase{"PaidInFullLeavesABlankBalance", "500", "", "100", "400", "500.00", ""},
                      LineCase{"DiscountAloneGivesABlankTotalAndANegativeBalance", "", "", "100", "", "", "-100.00"},
                      LineCase{"TicketCancellationAddsToTheServiceCharge", "500", "250.5", "", "100", "750.50",
                               "650.50"},
                      LineCase{"ThousandsSeparatorStopsTheNumber", "1,500", "", "", "", "1.00", "1.00"},
                      LineCase{"LettersCountAsZero", "abc", "", "", "", "", ""},
                      LineCase{"LeadingBlanksAndTrailingTextAreIgnored", "  12abc", "", "", "", "12.00", "12.00"},
                      LineCase{"PaidMoreThanDueShowsTheSign", "100", "", "", "150", "100.00", "-50.00"}),
    caseName<LineCase>);

// The lines and the three typed header texts go in, and the four texts after roundOffSetting are
// expected back. The percent has no expected text of its own, as it must come back unchanged.
struct TotalCase {
    const char* name;
    QList<std::pair<const char*, const char*>> lines;  // service charge, discount
    const char* percent;
    const char* concession;
    const char* roundOff;
    bool roundOffSetting;
    const char* total;
    const char* concessionAfter;
    const char* roundOffAfter;
    const char* net;
};

class BillArithmetic : public ::testing::TestWithParam<TotalCase> {};

TEST_P(BillArithmetic, WorksOutTheHeaderAmounts)
{
    const TotalCase& c = GetParam();
    QVector<AgentBillRow> lines;
    // The rows' Total cells are left blank, so the sums expected can only come from the charges
    // and discounts themselves.
    for (const auto& [sc, disc] : c.lines) {
        AgentBillRow l;
        l[AgentCol::ServiceCharge] = sc;
        l[AgentCol::Discount] = disc;
        l[AgentCol::Paid] = "5";  // paid amounts never change the bill's total
        lines << l;
    }
    AgentBillAmountTexts a;
    a.concessionPercent = c.percent;
    a.concessionAmount = c.concession;
    a.roundOff = c.roundOff;
    calculateTotal(lines, a, c.roundOffSetting);
    EXPECT_EQ(a.totalAmount, c.total);
    EXPECT_EQ(a.concessionAmount, c.concessionAfter);
    EXPECT_EQ(a.roundOff, c.roundOffAfter);
    EXPECT_EQ(a.netAmount, c.net);
    EXPECT_EQ(a.concessionPercent, c.percent);  // never rewritten
}

INSTANTIATE_TEST_SUITE_P(
    Bills, BillArithmetic,
    ::testing::Values(
        TotalCase{"LinesCountTheirTotalsLessDiscounts", {{"600", "100"}, {"300", ""}}, "", "", "", false, "800.00",
                  "0.00", "0.00", "800.00"},
        TotalCase{"TenPercentConcession", {{"600", "100"}, {"300", ""}}, "10", "", "", false, "800.00", "80.00",
                  "0.00", "720.00"},
        TotalCase{"ZeroPercentKeepsTheTypedConcession", {{"800", ""}}, "0", "50", "", false, "800.00", "50.00",
                  "0.00", "750.00"},
        TotalCase{"EmptyPercentKeepsTheTypedConcession", {{"800", ""}}, "", "50.5", "", false, "800.00", "50.50",
                  "0.00", "749.50"},
        TotalCase{"NegativePercentKeepsTheTypedConcession", {{"800", ""}}, "-10", "50", "", false, "800.00",
                  "50.00", "0.00", "750.00"},
        TotalCase{"RoundOffDownToWholeRupees", {{"100.40", ""}}, "", "", "", true, "100.40", "0.00", "-0.40",
                  "100.00"},
        TotalCase{"RoundOffUpAtHalfARupee", {{"100.50", ""}}, "", "", "", true, "100.50", "0.00", "0.50", "101.00"},
        TotalCase{"RoundOffSettingOffKeepsThePaise", {{"100.40", ""}}, "", "", "", false, "100.40", "0.00", "0.00",
                  "100.40"},
        TotalCase{"TypedRoundOffAddsToTheNet", {{"900", ""}}, "", "100", "25", false, "900.00", "100.00", "25.00",
                  "825.00"},
        TotalCase{"RoundingAddsToTheTypedRoundOff", {{"900.30", ""}}, "", "", "25", true, "900.30", "0.00", "24.70",
                  "925.00"},
        TotalCase{"NoLinesGiveZeroes", {}, "", "", "", true, "0.00", "0.00", "0.00", "0.00"}),
    caseName<TotalCase>);

TEST(BillArithmeticRuns, ASecondRunAddsNoFurtherRounding)
{
    QVector<AgentBillRow> lines(1);
    lines[0][AgentCol::ServiceCharge] = "100.40";
    AgentBillAmountTexts a;
    calculateTotal(lines, a, true);
    // The first run leaves "-0.40" in the round-off box, and the second reads it as if typed.
    // 100.40 - 0.40 is already 100, so nothing is added. Otherwise each recalculation of a bill
    // would shift its net.
    calculateTotal(lines, a, true);
    EXPECT_EQ(a.roundOff, "-0.40");
    EXPECT_EQ(a.netAmount, "100.00");
}

TEST(StoredAmounts, AreTheLeadingNumberRoundedToPaise)
{
    EXPECT_EQ(storedAmount("1,250.5"), 1.0);
    EXPECT_EQ(storedAmount("abc"), 0.0);
    // In binary 2.675 lies slightly below its decimal value, so rounding the bare double would
    // give 2.67. The stored amount must follow the decimal the user typed.
    EXPECT_EQ(storedAmount("2.675"), 2.68);
    EXPECT_EQ(storedAmount(""), 0.0);
}

}  // namespace
