// Fixed-width text layout, amounts in words, printer codes and spreadsheet columns.
#include "core/textlayout.h"

#include "support/params.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// ---- Layout helpers -----------------------------------------------------------------

struct LayoutCase {
    // PrintTo writes this name when a case is printed, so it should tell which rule the row holds.
    const char* name;
    // The call is kept and made only inside the test body, which lets helpers with different
    // parameters share one table.
    std::function<QString()> run;
    // Blanks before and after count: the texts are compared character by character, so "ab " and
    // "ab" differ.
    const char* expected;
};

// GoogleTest finds this overload through the namespace of LayoutCase, so it has to stay beside the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class TextLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TextLayout, GivesTheDocumentedColumnText)
{
    const LayoutCase& c = GetParam();
    EXPECT_EQ(c.run().toStdString(), c.expected);
}

// The blanks put before the text are half the difference, with a half going to the even number: 10
// - 3 = 7 gives 3.5 and so 4, 10 - 5 = 5 gives 2.5 and so 2, 3 gives 2 and 1 gives 0. The rest
// goes after. The difference is taken after trimming, unless the third argument keeps the blanks:
// " ab" in 6 then counts as three characters, gets two before and one after. Text longer than the
// width is not cut.
INSTANTIATE_TEST_SUITE_P(
    Centring, TextLayout,
    ::testing::Values(
        LayoutCase{"ThreeInTenPutsFourBefore", [] { return strCenter("abc", 10); }, "    abc   "},
        LayoutCase{"FiveInTenPutsTwoBefore", [] { return strCenter("abcde", 10); }, "  abcde   "},
        LayoutCase{"OddDifferenceOfThreePutsTwoBefore", [] { return strCenter("abcdefg", 10); }, "  abcdefg "},
        LayoutCase{"DifferenceOfOnePutsNoneBefore", [] { return strCenter("ab", 3); }, "ab "},
        LayoutCase{"TrimsUnlessKeepingBlanks", [] { return strCenter("  ab", 6); }, "  ab  "},
        LayoutCase{"KeepsBlanksWhenAsked", [] { return strCenter(" ab", 6, true); }, "   ab "},
        LayoutCase{"LongerThanWidthComesBackWholeAndTrimmed", [] { return strCenter(" abcdefgh ", 4); },
                   "abcdefgh"},
        LayoutCase{"LongerThanWidthKeepsBlanksWhenAsked", [] { return strCenter(" abcdefgh ", 4, true); },
                   " abcdefgh "}),
    caseName<LayoutCase>);

// PadString gives exactly the width asked for, cutting on the right when the text is longer.
// strRepeatChar repeats its whole text, not one character, so "-=" three times is six characters
// long.
INSTANTIATE_TEST_SUITE_P(
    Padding, TextLayout,
    ::testing::Values(LayoutCase{"LongerTextIsCut", [] { return PadString("ABCDEF", 4); }, "ABCD"},
                      LayoutCase{"ShorterTextGetsBlanks", [] { return PadString("AB", 4); }, "AB  "},
                      LayoutCase{"ExactTextUnchanged", [] { return PadString("ABCD", 4); }, "ABCD"},
                      LayoutCase{"NothingTrimmed", [] { return PadString("  A", 4); }, "  A "},
                      LayoutCase{"RepeatedText", [] { return strRepeatChar("-=", 3); }, "-=-=-="},
                      LayoutCase{"RepeatedZeroTimes", [] { return strRepeatChar("-", 0); }, ""}),
    caseName<LayoutCase>);

INSTANTIATE_TEST_SUITE_P(
    NumberColumns, TextLayout,
    ::testing::Values(
        LayoutCase{"BlankValueGivesWidthBlanks", [] { return StrLen(Value::text("   "), 5, "C"); }, "     "},
        LayoutCase{"EmptyValueGivesWidthBlanks", [] { return StrLen(Value(), 3, "C"); }, "   "},
        LayoutCase{"NegativeAmountRightAligned", [] { return StrLen(Value::text("-5"), 8, "C"); }, "   -5.00"},
        LayoutCase{"OneDecimal", [] { return StrLen(Value::text("12.5kg"), 6, "D"); }, "  12.5"},
        LayoutCase{"WholeNumberReadsUpToComma", [] { return StrLen(Value::text("1,234"), 4, "N"); }, "   1"},
        LayoutCase{"TextThatIsNoNumberPrintsZero", [] { return StrLen(Value::text("abc"), 6, "C"); }, "  0.00"},
        LayoutCase{"HalfRoundsAwayFromZero", [] { return StrLen(Value::number(2.675), 6, "C"); }, "  2.68"},
        LayoutCase{"NegativeHalfRoundsAwayFromZero", [] { return StrLen(Value::number(-2.5), 4, "X"); }, "  -3"},
        LayoutCase{"NumberWiderThanFieldComesBackWhole",
                   [] { return StrLen(Value::text("123456.789"), 6, "C"); }, "123456.79"},
        LayoutCase{"AmountExactlyTheWidth", [] { return StrLen(Value::number(1234.5), 7, "C"); }, "1234.50"}),
    caseName<LayoutCase>);

// Unlike PadString, StrAlign keeps a text that is longer than the width. The letter is matched
// with its case, and one it doesn't know gives an empty text, not the value without padding.
INSTANTIATE_TEST_SUITE_P(
    Alignment, TextLayout,
    ::testing::Values(
        LayoutCase{"RightPutsBlanksBefore", [] { return StrAlign(Value::text("ab"), 5, "R"); }, "   ab"},
        LayoutCase{"LeftPutsBlanksAfter", [] { return StrAlign(Value::text("ab"), 5, "L"); }, "ab   "},
        LayoutCase{"RightNeverCuts", [] { return StrAlign(Value::text("abcdef"), 3, "R"); }, "abcdef"},
        LayoutCase{"LeftNeverCuts", [] { return StrAlign(Value::text("abcdef"), 3, "L"); }, "abcdef"},
        LayoutCase{"ValueNotTrimmed", [] { return StrAlign(Value::text(" a"), 4, "L"); }, " a  "},
        LayoutCase{"NumberAsItsOrdinaryText", [] { return StrAlign(Value::number(12.5), 6, "R"); }, "  12.5"},
        LayoutCase{"AlignmentComparedExactly", [] { return StrAlign(Value::text("ab"), 5, "r"); }, ""}),
    caseName<LayoutCase>);

// ---- Amounts in words ---------------------------------------------------------------

struct WordsCase {
    const char* name;
    // Whole amounts up to 1e14 are held exactly by a double, so the large rows test the wording
    // and not the precision.
    double amount;
    // The blank that ends most of these texts is part of the result; "Zero" comes without one.
    const char* expected;
};

void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.name; }

// The two wordings need a fixture each although they share WordsCase, because a suite's test body
// runs on each row given to that suite. 0.5 is "Fifty " here but "Zero and Paise Fifty " from
// NumberToWordsInDecimal.
class NumberToWordsTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(NumberToWordsTest, ReadsTheAmount)
{
    EXPECT_EQ(NumberToWords(GetParam().amount).toStdString(), GetParam().expected);
}

// Digits are grouped the Indian way, three at the right and then pairs: 123456789 is 12 crore, 34
// lakh, 56 thousand, 789. An amount below one rupee gives its paise as bare words, so 0.45 reads
// the same as 45. Zero itself has a word, but 0.001, which rounds to no paise, gives an empty
// text.
INSTANTIATE_TEST_SUITE_P(
    Documented, NumberToWordsTest,
    ::testing::Values(
        WordsCase{"ZeroIsAWordWithoutBlank", 0, "Zero"}, WordsCase{"Ten", 10, "Ten "},
        WordsCase{"TwentyOne", 21, "Twenty One "}, WordsCase{"Teen", 17, "Seventeen "},
        WordsCase{"NoAndAfterHundred", 105, "One Hundred Five "},
        WordsCase{"ThousandSkipsZeroChunks", 1005, "One Thousand Five "},
        WordsCase{"OneLakh", 100000, "One Lakh "},
        WordsCase{"Crores", 123456789, "Twelve Crore Thirty Four Lakh Fifty Six Thousand Seven Hundred Eighty Nine "},
        WordsCase{"AllNines", 999999999,
                  "Ninety Nine Crore Ninety Nine Lakh Ninety Nine Thousand Nine Hundred Ninety Nine "},
        WordsCase{"PaiseAloneBelowOneRupee", 0.45, "Forty Five "},
        WordsCase{"FivePaise", 0.05, "Five "}, WordsCase{"FiftyPaise", 0.5, "Fifty "},
        WordsCase{"RoundsToNothing", 0.001, ""}),
    caseName<WordsCase>);

// Rounding to paise comes before the split into rupees: 12.999 becomes 1300 paise, thus thirteen
// rupees and no paise, and 10.125 becomes 1013 paise. The double blank before "and" comes from the
// rupee words ending in one and the joining words starting with one. From ten digits on, the
// crores are themselves put into words: 1234567890 is 123 crore and 4567890 over, and 1e14 is a
// crore of crores. "Minus" is left out when the rounded amount is zero.
INSTANTIATE_TEST_SUITE_P(
    Mended, NumberToWordsTest,
    ::testing::Values(
        WordsCase{"RupeesAndPaise", 1234.5, "One Thousand Two Hundred Thirty Four  and Paise Fifty "},
        WordsCase{"RupeesAndFivePaise", 12.05, "Twelve  and Paise Five "},
        WordsCase{"ThirdDecimalRoundsHalfAway", 10.125, "Ten  and Paise Thirteen "},
        WordsCase{"FractionRoundingToARupeeCarries", 12.999, "Thirteen "},
        WordsCase{"PaiseRoundingToARupee", 0.995, "One "},
        WordsCase{"TinyFractionDropped", 12.001, "Twelve "},
        WordsCase{"TenCrore", 100000000, "Ten Crore "},
        WordsCase{"TenDigitsKeepTheCrore", 1234567890,
                  "One Hundred Twenty Three Crore Forty Five Lakh Sixty Seven Thousand Eight Hundred Ninety "},
        WordsCase{"ThousandCrore", 10000000000.0, "One Thousand Crore "},
        WordsCase{"CroresOfCroresRecurse", 1e14, "One Crore Crore "},
        WordsCase{"LakhCroreWithRest", 1000000000005.0, "One Lakh Crore Five "},
        WordsCase{"NegativeWhole", -5, "Minus Five "},
        WordsCase{"NegativeWithPaise", -1234.5, "Minus One Thousand Two Hundred Thirty Four  and Paise Fifty "},
        WordsCase{"NegativeRoundingToZero", -0.001, ""}),
    caseName<WordsCase>);

class NumberToWordsInDecimalTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(NumberToWordsInDecimalTest, ReadsRupeesAndPaise)
{
    EXPECT_EQ(NumberToWordsInDecimal(GetParam().amount).toStdString(), GetParam().expected);
}

// Here an amount below one rupee keeps its "Zero", and because that word has no blank after it,
// only one stands before "and". What rounds to nothing is "Zero" too, where NumberToWords gives an
// empty text. 12.05 and 100.1 tell five paise from ten.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberToWordsInDecimalTest,
    ::testing::Values(WordsCase{"Whole", 1234, "One Thousand Two Hundred Thirty Four "},
                      WordsCase{"FivePaise", 12.05, "Twelve  and Paise Five "},
                      WordsCase{"TenPaise", 100.1, "One Hundred  and Paise Ten "},
                      WordsCase{"OnlyPaise", 0.5, "Zero and Paise Fifty "}, WordsCase{"Zero", 0, "Zero"},
                      WordsCase{"FractionRoundingToARupeeCarries", 12.999, "Thirteen "},
                      WordsCase{"RoundsToNothing", 0.001, "Zero"},
                      WordsCase{"Negative", -12.05, "Minus Twelve  and Paise Five "},
                      WordsCase{"CroresWithPaise", 1234567890.25,
                                "One Hundred Twenty Three Crore Forty Five Lakh Sixty Seven Thousand Eight Hundred "
                                "Ninety  and Paise Twenty Five "}),
    caseName<WordsCase>);

TEST(ConvertNumberTest, ChunkOfZerosGivesNoPlaceWord)
{
    // A group of zeros must give nothing at all, since a place word left alone would read as
    // "Thousand" with no count before it.
    EXPECT_EQ(ConvertNumber("00", 5), "");
    EXPECT_EQ(ConvertNumber("0", 3), "");
    EXPECT_EQ(ConvertNumber(".", 3), "");
    // The second argument picks the place word and agrees with the length of a number that starts
    // with this group: 40 lakh, 4000000, has seven digits, and 9 crore has eight.
    EXPECT_EQ(ConvertNumber("40", 7), "Forty Lakh ");
    EXPECT_EQ(ConvertNumber("9", 8), "Nine Crore ");
    // Position 10 has no place word, so the group is read bare.
    EXPECT_EQ(ConvertNumber("15", 10), "Fifteen ");
}

// ---- Printer codes ------------------------------------------------------------------

struct PrnCase {
    const char* name;
    const char* code;
    bool toPort;
    // Character codes are kept as numbers so that control characters can be compared and show up
    // readably in a failure.
    std::vector<int> chars;
};

void PrintTo(const PrnCase& c, std::ostream* os) { *os << c.name; }

class PrnCtrlTest : public ::testing::TestWithParam<PrnCase> {};

TEST_P(PrnCtrlTest, GivesTheEscPCharacters)
{
    const QString out = PrnCtrl(GetParam().code, GetParam().toPort);
    std::vector<int> chars;
    // Each character is taken by its code, with no text encoding in between that could change it.
    for (QChar c : out) chars.push_back(c.unicode());
    EXPECT_EQ(chars, GetParam().chars);
}

// The code asked for is matched in any case ("co", "dhf"), but the letter sent after the escape
// character 27 is not free: 'W' sets the width and 'w' the height. The 49 and 48 that follow are
// the characters '1' and '0', not the values 1 and 0. "PRE" sends two sequences in a row. An
// unknown code, or output not meant for the port, gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Codes, PrnCtrlTest,
    ::testing::Values(PrnCase{"CondensedInAnyCase", "co", true, {15}}, PrnCase{"CondensedOff", "COF", true, {18}},
                      PrnCase{"DoubleWidth", "DW", true, {27, 'W', 49}},
                      PrnCase{"DoubleHeightOff", "dhf", true, {27, 'w', 48}},
                      PrnCase{"BoldOn", "BO", true, {27, 'E'}}, PrnCase{"EmphasisedOff", "EOF", true, {27, 'F'}},
                      PrnCase{"FormFeed", "E", true, {12}}, PrnCase{"UnderlineOn", "UO", true, {27, 45, 49}},
                      PrnCase{"CharacterTable", "PRE", true, {27, 't', 49, 27, 54}},
                      PrnCase{"UnknownCode", "XY", true, {}}, PrnCase{"NotToPort", "DW", false, {}}),
    caseName<PrnCase>);

// ---- Spreadsheet columns ------------------------------------------------------------

struct ColumnCase {
    const char* name;
    // A double, because rounding of a fractional index is part of what is tested.
    double index;
    const char* letters;
};

void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.name; }

class ColumnLetters : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnLetters, NameTheColumn)
{
    EXPECT_EQ(getColumnLetters(GetParam().index).toStdString(), GetParam().letters);
}

// Indexes start at 0 and the letters have no zero digit, so after Z (25) comes AA (26) and after
// ZZ (701) comes AAA (702). 156 is 26 + 5 * 26, the start of the sixth group of two letters, hence
// FA. A half goes to the even index: 2.5 is 2 and gives C, where rounding up would give D. A
// negative index gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Indexes, ColumnLetters,
    ::testing::Values(ColumnCase{"First", 0, "A"}, ColumnCase{"LastSingle", 25, "Z"},
                      ColumnCase{"FirstDouble", 26, "AA"}, ColumnCase{"EndOfA", 51, "AZ"},
                      ColumnCase{"StartOfB", 52, "BA"}, ColumnCase{"StartOfF", 156, "FA"},
                      ColumnCase{"EndOfF", 181, "FZ"}, ColumnCase{"PastF", 182, "GA"},
                      ColumnCase{"LastDouble", 701, "ZZ"}, ColumnCase{"FirstTriple", 702, "AAA"},
                      ColumnCase{"HalfRoundsToEven", 2.5, "C"}, ColumnCase{"Negative", -1, ""}),
    caseName<ColumnCase>);

}  // namespace
