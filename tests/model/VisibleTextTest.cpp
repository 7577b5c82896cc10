/*
 * Checks VisibleText against a table of typed strings and the exact text each should show.
 * Characters that print stay as typed, while controls, separators, zero-width and other invisible
 * characters become a <U+...> form, and each byte that is not valid UTF-8 becomes a <0x..> form of
 * its own. One parameterized test runs every row, named after the row.
 */
#include "VisibleText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One table row: a case name used for the test and its failure output, the input, and the exact
// expected result.
struct Shown
{
    const char *name;
    std::string typed;  // UTF-8, or bytes that are not
    std::string shown;
};

// gtest calls this to describe a parameter, so a failing row is reported by its name rather than
// by bytes that may not print.
void PrintTo(const Shown &row, std::ostream *out)
{
    *out << row.name;
}

class VisibleTextTest : public testing::TestWithParam<Shown>
{
};

TEST_P(VisibleTextTest, ShowsWhatPrintsAsNothingAndKeepsTheRest)
{
    // Whole strings are compared, so any extra, missing or misplaced escape fails the row.
    EXPECT_EQ(VisibleText(GetParam().typed), GetParam().shown);
}

using namespace std::string_literals;

// Some literals are split into adjacent pieces because a hex escape would otherwise swallow a
// following hex digit such as 5. The NUL row uses the s suffix so the std::string keeps its
// embedded zero and has length three instead of ending there. The final lambda turns each row's
// name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Kinds, VisibleTextTest,
    testing::Values(
        // What prints stays exactly as typed.
        Shown{"PlainText", "abc 12a -3 1.5", "abc 12a -3 1.5"},
        Shown{"LettersDigitsAndSymbolsOfOtherScripts",
              "\xC3\xA9 \xEF\xBC\x97 \xD7\xA9\xD7\x9C \xF0\x9F\x82\xA1 \xC2\xBD",
              "\xC3\xA9 \xEF\xBC\x97 \xD7\xA9\xD7\x9C \xF0\x9F\x82\xA1 \xC2\xBD"},
        Shown{"CombiningMarkOnALetter", "e\xCC\x81", "e\xCC\x81"},
        Shown{"TheFormItselfTyped", "<U+200B>5", "<U+200B>5"}, Shown{"Empty", "", ""},
        // C0 and C1 controls and delete, NUL included.
        Shown{"Nul",
              "5\0"s
              "5",
              "5<U+0000>5"},
        Shown{"TabLineFeedCarriageReturn", "\t1\n2\r", "<U+0009>1<U+000A>2<U+000D>"},
        Shown{"EscapeSequence", "\x1B[31mRED\x1B[0m", "<U+001B>[31mRED<U+001B>[0m"},
        Shown{"Delete", "1\x7F", "1<U+007F>"},
        Shown{"C1ControlsNextLineAndCsi",
              "\xC2\x85"
              "5\xC2\x9B",
              "<U+0085>5<U+009B>"},
        // Line and paragraph separators.
        Shown{"LineAndParagraphSeparators",
              "\xE2\x80\xA8"
              "5\xE2\x80\xA9",
              "<U+2028>5<U+2029>"},
        // Zero-width characters and the byte-order mark.
        Shown{"ZeroWidthSpace",
              "\xE2\x80\x8B"
              "5",
              "<U+200B>5"},
        Shown{"ZeroWidthJoinersAndWordJoiner", "\xE2\x80\x8C\xE2\x80\x8D\xE2\x81\xA0", "<U+200C><U+200D><U+2060>"},
        Shown{"ByteOrderMark",
              "\xEF\xBB\xBF"
              "7",
              "<U+FEFF>7"},
        // Spaces other than the plain one.
        Shown{"NoBreakSpaces",
              "1\xC2\xA0"
              "2\xE2\x80\xAF"
              "3\xE2\x80\x87",
              "1<U+00A0>2<U+202F>3<U+2007>"},
        Shown{"WideSpaces", "\xE2\x80\x83\xE3\x80\x80", "<U+2003><U+3000>"},
        // Other format characters and default-ignorables.
        Shown{"SoftHyphen",
              "1\xC2\xAD"
              "2",
              "1<U+00AD>2"},
        Shown{"DirectionMarksOverridesAndIsolates",
              "\xE2\x80\x8E\xE2\x80\xAE"
              "21\xE2\x81\xA6",
              "<U+200E><U+202E>21<U+2066>"},
        Shown{"VariationSelectorAndHangulFiller", "\xEF\xB8\x8F\xE3\x85\xA4", "<U+FE0F><U+3164>"},
        Shown{"TagCharacterBeyondTheBasicPlane",
              "\xF3\xA0\x80\x81"
              "5",
              "<U+E0001>5"},
        // Bytes that are no valid UTF-8, one by one.
        Shown{"StrayByte", "5\xFF", "5<0xFF>"}, Shown{"CutShortSequence", "\xE2\x80", "<0xE2><0x80>"},
        Shown{"OverlongSlash", "\xC0\xAF", "<0xC0><0xAF>"},
        Shown{"EncodedSurrogate", "\xED\xA0\x80", "<0xED><0xA0><0x80>"},
        Shown{"AboveTheLastCodePoint", "\xF4\x90\x80\x80", "<0xF4><0x90><0x80><0x80>"}),
    [](const testing::TestParamInfo<Shown> &info) { return std::string(info.param.name); });

}  // namespace
