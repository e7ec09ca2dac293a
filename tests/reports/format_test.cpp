// Display formats of report fields.
#include "reports/engine/format.h"

#include <QDate>
#include <gtest/gtest.h>

using reports::formatValue;

namespace {

// Runs a table of values through formatValue and compares the printed text, then checks which
// patterns isValidFormat accepts. A case travels from the table through GetParam into one shared
// test body, and its name becomes part of the test name, so names must be unique and made of
// letters, digits or underscores. The pattern passes through Latin-1, which suits the plain ASCII
// patterns used here.
struct FormatCase {
    const char* name;
    QVariant value;
    const char* format;
    const char* expected;
};

// GoogleTest finds this by argument lookup and prints the case name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FieldFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FieldFormatTest, PrintsTheValueAsTheFormatSays)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatValue(c.value, QString::fromLatin1(c.format)).toStdString(), c.expected);
}

// Some cases guard rounding. As a double 2.675 lies slightly below its decimal value, yet must
// print 2.68; 2.5 must give 3, not the even 2; and -0.001 must lose its minus sign along with its
// digits.
INSTANTIATE_TEST_SUITE_P(
    Formats, FieldFormatTest,
    ::testing::Values(FormatCase{"TwoDecimals", 1234.5, "0.00", "1234.50"},
                      FormatCase{"ThousandsSeparator", 1500.0, "###,##0.00", "1,500.00"},
                      FormatCase{"SeparatorNotNeeded", 250.5, "###,##0.00", "250.50"},
                      FormatCase{"NegativeWithSeparator", -1249.5, "###,##0.00", "-1,249.50"},
                      FormatCase{"LakhsAndCrores", 12345678.9, "##,##,##0.00", "1,23,45,678.90"},
                      FormatCase{"HalfRoundsAwayFromZero", 2.675, "0.00", "2.68"},
                      FormatCase{"WholeNumber", 2.5, "0", "3"},
                      FormatCase{"OptionalDecimals", 2.5, "0.##", "2.5"},
                      FormatCase{"NegativeZeroPrintsAsZero", -0.001, "0.00", "0.00"},
                      FormatCase{"AmountStoredAsText", QStringLiteral("12.5"), "0.00", "12.50"},
                      FormatCase{"TextThatIsNoNumberStays", QStringLiteral("N/A"), "0.00", "N/A"},
                      FormatCase{"NullPrintsNothing", QVariant(), "0.00", ""},
                      FormatCase{"StoredIsoDate", QStringLiteral("2024-04-05"), "dd/MM/yyyy", "05/04/2024"},
                      FormatCase{"UpperCaseDatePattern", QDate(2024, 4, 5), "DD/MM/YYYY", "05/04/2024"},
                      FormatCase{"DateAndTime", QStringLiteral("2024-04-05 14:30:00"), "dd/MM/yyyy hh:mm",
                                 "05/04/2024 14:30"},
                      FormatCase{"NumberWithoutFormat", 12.0, "", "12"},
                      FormatCase{"DateWithoutFormat", QDate(2024, 4, 5), "", "05/04/2024"},
                      FormatCase{"TextWithoutFormat", QStringLiteral("10+1"), "", "10+1"}),
    [](const ::testing::TestParamInfo<FormatCase>& i) { return std::string(i.param.name); });

// The table above runs as Formats/FieldFormatTest, so this plain test of the same name belongs to
// a separate suite.
TEST(FieldFormatTest, UnknownFormatsAreNotAccepted)
{
    EXPECT_TRUE(reports::isValidFormat(""));
    EXPECT_TRUE(reports::isValidFormat("###,##0.00"));
    EXPECT_TRUE(reports::isValidFormat("dd/MM/yyyy"));
    // One stray letter after a valid number pattern is enough to refuse the whole format.
    EXPECT_FALSE(reports::isValidFormat("0.0x"));
    EXPECT_FALSE(reports::isValidFormat("currency"));
}

}  // namespace
