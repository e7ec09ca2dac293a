// Rounding of amounts: half away from zero on the decimal text, whether the amount sits
// on a half (read from its text) or clear of one (rounded by arithmetic).
#include "core/money.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

TEST(Money, RoundsHalfAwayOnTheDecimalText)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{2.675, "2.68"},  {1.005, "1.01"},   {-1.005, "-1.01"}, {99.567, "99.57"}, {12.346, "12.35"},
                 {0.005, "0.01"},  {-5, "-5.00"},     {-0.001, "0.00"},  {0.125, "0.13"},   {1.0049999, "1.00"},
                 {12.5, "12.50"},  {123456.785, "123456.79"}, {0, "0.00"}, {1e10 + 0.555, "10000000000.56"}};
    for (const auto& c : cases) EXPECT_EQ(fixed(c.value).toStdString(), c.text) << c.value;
    EXPECT_EQ(roundHalfEven(0.125), 0.12);
    EXPECT_EQ(roundHalfEven(0.135), 0.14);
    EXPECT_EQ(roundHalfAway(0.125), 0.13);
}

// Every amount of three decimals from -50 to 50: a 5 in the third place is a half in its
// text and goes away from zero; the others go to the nearer cent.
TEST(Money, EveryThirdDecimalRoundsAsItsTextSays)
{
    for (int k = -50000; k <= 50000; ++k) {
        const double value = k / 1000.0;
        const int cents = (k >= 0 ? k + 5 : k - 5) / 10;
        const double expected = cents / 100.0;
        ASSERT_EQ(roundHalfAway(value), expected) << value;
    }
}

// An amount's text is the rounded amount as Qt writes it, for every count of places.
TEST(Money, TextsAreTheRoundedAmountAsQtWritesIt)
{
    std::vector<double> values{0, -0.0, 0.004, -0.004, 0.5, -0.5, 1e-9, 999999999999.99, -999999999999.99, 1e12, 123456789.125,
                               -7.005, 2.675, 1e15, std::numeric_limits<double>::infinity()};
    for (int k = -20000; k <= 20000; k += 7) values.push_back(k / 997.0);
    for (double v = 1; v < 1e13; v *= 3.7) values.push_back(v + 0.123456), values.push_back(-v - 0.5);
    for (const double v : values)
        for (int decimals : {0, 1, 2, 3, 6, 7}) {
            double r = roundHalfAway(v, decimals);
            if (r == 0) r = 0;
            EXPECT_EQ(fixed(v, decimals), QString::number(r, 'f', decimals)) << v << " " << decimals;
        }
}

}  // namespace
