// Texts of dates as lists show them and as the data file stores them; an address on one
// line; numbers as whole numbers.
#include "core/storedvalues.h"
#include "core/text.h"
#include "core/value.h"
#include "support/params.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(DateText, WritesDayMonthAndFourDigitYearAsQtDoes)
{
    // Qt's own formatting is the yardstick, so the odd years count most: below 1000, where zeros
    // must pad to four digits, past 9999 and negative. The fixed texts further down guard against
    // both sides being wrong together.
    for (const QDate& d : {QDate(2024, 1, 5), QDate(2024, 12, 31), QDate(999, 3, 9), QDate(1, 1, 1), QDate(9999, 12, 31),
                           QDate(10000, 1, 1), QDate(-5, 6, 7), QDate(2000, 2, 29)}) {
        EXPECT_EQ(dateText(d), d.toString(kDateFormat)) << d.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(isoDate(d), d.toString(Qt::ISODate)) << d.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(isoDate(QDate(2024, 7, 1)), "2024-07-01");
    EXPECT_EQ(isoDate(QDate()), "");
    EXPECT_EQ(dateText(QDate(2024, 7, 1)), "01/07/2024");
    EXPECT_EQ(dateText(QDate(999, 3, 9)), "09/03/0999");
    EXPECT_EQ(dateText(QDate()), "");
}

TEST(DateText, StoredDatesReadAsQtReadsTheirFirstTenCharacters)
{
    for (const char* stored : {"2024-07-15", "2024-07-15 10:30:00", "2024-07-15T10:30:00", "2024-02-30", "0000-01-01",
                               "2024-7-15", "2024/07/15", "", "2024-07-1", "abcd-ef-gh", "+024-07-15", "2024-13-01",
                               "9999-12-31"}) {
        const QString text = QString::fromLatin1(stored);
        // Only the first ten characters count: "2024-07-15 10:30:00" is read as "2024-07-15",
        // while "2024-07-1" is too short to be cut. Impossible dates such as "2024-02-30" must
        // give whatever Qt gives for them.
        EXPECT_EQ(storedIsoDate(text), QDate::fromString(text.left(10), Qt::ISODate)) << stored;
    }
    EXPECT_EQ(storedIsoDate(u"2024-07-15 10:30"), QDate(2024, 7, 15));
}

struct AddressCase {
    const char* name;
    QStringList parts;
    const char* joined;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the type's namespace.
// Failures then show the case name.
void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

class JoinedAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(JoinedAddress, SeparatesTheNonEmptyPartsWithACommaAndABlank)
{
    EXPECT_EQ(joinedAddress(GetParam().parts), QString::fromUtf8(GetParam().joined));
}

// Each part loses blanks and commas at its ends before joining, and a part with nothing left is
// skipped: " ,Jayanagar , " becomes "Jayanagar" and ", " vanishes. A comma inside a part, as in
// "Shop 4, Main Bazar", is kept.
INSTANTIATE_TEST_SUITE_P(
    Parts, JoinedAddress,
    ::testing::Values(
        AddressCase{"LineAndCity", {"12 Market Road", "", "", "Bengaluru", ""}, "12 Market Road, Bengaluru"},
        AddressCase{"EveryPart", {"12 Market Road", "Jayanagar", "4th Block", "Bengaluru", "Karnataka"},
                    "12 Market Road, Jayanagar, 4th Block, Bengaluru, Karnataka"},
        AddressCase{"BlanksCountAsEmpty", {"  ", "Flat 3 ", " Pune", "\t"}, "Flat 3, Pune"},
        AddressCase{"OnlyTheLastPart", {"", "", "", "", "Kerala"}, "Kerala"},
        AddressCase{"NothingAtAll", {"", " ", ""}, ""},
        AddressCase{"NoParts", {}, ""},
        AddressCase{"CommaInsideAPartStays", {"Shop 4, Main Bazar", "Kota"}, "Shop 4, Main Bazar, Kota"},
        AddressCase{"TypedSeparatorsAreNotDoubled", {"12 Market Road,", ", ", " ,Jayanagar , ", "Bengaluru"},
                    "12 Market Road, Jayanagar, Bengaluru"}),
    caseName<AddressCase>);

// A double cannot hold this value exactly; converted, it rounds up to 2^63, which is one too many.
// A range check done in doubles therefore has to treat 2^63 itself as out of range.
constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
constexpr qint64 kSmallest = std::numeric_limits<qint64>::min();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct WholeCase {
    const char* name;
    Value value;
    qint64 expected;
};

void PrintTo(const WholeCase& c, std::ostream* os) { *os << c.name; }

class WholeNumber : public ::testing::TestWithParam<WholeCase> {};

// A number beyond the 64-bit range gets its end, not whatever the machine's cast gives; a
// typed text the same through the code and number boxes' reading.
TEST_P(WholeNumber, DropsTheFractionAndStopsAtTheEndsOfTheRange)
{
    const Value& v = GetParam().value;
    EXPECT_EQ(v.toInt(), GetParam().expected);
    if (v.kind() == Value::Kind::Text) EXPECT_EQ(wholeNumber(v.toText()), GetParam().expected);
}

// Fractions are cut towards zero, so -12.9 gives -12 and not -13. Typed text is read up to where
// the number ends: "  7.99 pcs" gives 7, and "abc" gives 0. At the upper end 2^63 must stop at the
// largest value, whereas 9223372036854774784, the next double below it (2^63 - 1024), must come
// through unchanged. -2^63 fits exactly. NaN has no nearest end and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Numbers, WholeNumber,
    ::testing::Values(WholeCase{"Fraction", Value::number(12.9), 12},
                      WholeCase{"NegativeFraction", Value::number(-12.9), -12},
                      WholeCase{"TypedFraction", Value::text("  7.99 pcs"), 7},
                      WholeCase{"TypedHuge", Value::text("1e30"), kLargest},
                      WholeCase{"TypedHugeNegative", Value::text("-1e30"), kSmallest},
                      WholeCase{"TypedBeyondAnyDouble", Value::text("1e999"), kLargest},
                      WholeCase{"NotANumber", Value::number(std::numeric_limits<double>::quiet_NaN()), 0},
                      WholeCase{"Infinity", Value::number(kInfinity), kLargest},
                      WholeCase{"NegativeInfinity", Value::number(-kInfinity), kSmallest},
                      WholeCase{"TwoToThe63", Value::number(9223372036854775808.0), kLargest},
                      WholeCase{"LargestBelowTwoToThe63", Value::number(9223372036854774784.0), 9223372036854774784},
                      WholeCase{"MinusTwoToThe63", Value::number(-9223372036854775808.0), kSmallest},
                      WholeCase{"NotANumberText", Value::text("abc"), 0}),
    caseName<WholeCase>);

}  // namespace
