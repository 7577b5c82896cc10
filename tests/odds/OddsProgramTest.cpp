/*
 * Runs the odds program in process through RunOddsProgram, with string streams for its output and
 * errors, and checks its exit codes and what it writes. Bad arguments give 2 with a message and a
 * hint, an output that refuses writing gives 1, and a good run gives 0. RunWith gathers the code,
 * output and errors of one run. Tables are checked by their plain heading or by CSV lines, whose
 * leading fields are the cards, the cards drawn from, the method, the hands counted or sampled,
 * and the seed, which is empty for an exact count.
 */
#include "OddsProgram.h"

#include "CategoryText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

struct Outcome
{
    int code;
    std::string out;
    std::string err;
};

// noticeSeconds passes through as the forecast threshold; LongEstimateSaysFirstHowLong sets it to
// 0 to bring the forecast out.
Outcome RunWith(const std::vector<std::string> &arguments, double noticeSeconds = OddsNoticeSeconds)
{
    std::ostringstream out, err;
    const int code = RunOddsProgram(arguments, out, err, false, noticeSeconds);
    return {code, out.str(), err.str()};
}

// An output that takes nothing, as a full disk or a closed pipe.
class RefusingBuffer : public std::streambuf
{
protected:
    // With overflow answering end of file and xsputn taking nothing, every write fails and the
    // stream sets its badbit, as a full disk would.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char *, std::streamsize) override { return 0; }
};

class OddsProgramRefuses : public testing::TestWithParam<std::vector<std::string>>
{
};

TEST_P(OddsProgramRefuses, BadArgumentsOnStandardErrorWithCodeTwo)
{
    const Outcome outcome = RunWith(GetParam());
    EXPECT_EQ(outcome.code, 2);
    EXPECT_EQ(outcome.out, "");
    // rfind at position 0 tests a prefix: the message must begin with the program's name.
    EXPECT_EQ(outcome.err.rfind("quillmere-odds: ", 0), 0u) << outcome.err;
    EXPECT_NE(outcome.err.find("Try 'quillmere-odds --help'"), std::string::npos) << outcome.err;
}

// Bad arguments after good ones: nothing is counted before they are read.
INSTANTIATE_TEST_SUITE_P(Arguments, OddsProgramRefuses,
                         testing::Values(std::vector<std::string>{}, std::vector<std::string>{"5", "4"},
                                         std::vector<std::string>{"5", "ten"}, std::vector<std::string>{"5", "--bogus"},
                                         std::vector<std::string>{"5", "--samples", "0"},
                                         std::vector<std::string>{"--samples", "1000", "7"},
                                         std::vector<std::string>{"7", "--without", "10d 3h 1c"},
                                         std::vector<std::string>{"7", "--without", "10d 3h 10D"},
                                         std::vector<std::string>{"51", "--without", "10d 3h rj Qs"}));

// An argument holding escape sequences reaches the terminal as text: no
// byte of the message is a control character but its line end.
TEST(OddsProgram, ArgumentsCannotDriveTheTerminal)
{
    for (const std::vector<std::string> &arguments :
         {std::vector<std::string>{"\x1B[31mRED\x1B[0m"}, std::vector<std::string>{"--\x1B]0;title\x07", "5"},
          std::vector<std::string>{"5", "--without", "\x1B[2J\x9B"}}) {
        // Each list is refused, so its odd text can only reach the error message.
        const Outcome outcome = RunWith(arguments);
        EXPECT_EQ(outcome.code, 2);
        for (const char byte : outcome.err)
            EXPECT_TRUE(byte == '\n' || static_cast<unsigned char>(byte) >= 0x20) << outcome.err;
        // The escape byte must show written out as <U+001B>.
        EXPECT_NE(outcome.err.find("<U+001B>"), std::string::npos) << outcome.err;
    }
}

TEST(OddsProgram, HelpGoesToStandardOutput)
{
    const Outcome outcome = RunWith({"--help", "5"});
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.out.rfind("Usage: quillmere-odds [options] N...\n", 0), 0u);
    EXPECT_EQ(outcome.err, "");
}

class OddsProgramOutputFails : public testing::TestWithParam<std::vector<std::string>>
{
};

TEST_P(OddsProgramOutputFails, SaysSoWithCodeOne)
{
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    // Exit code 1 and a single line on the errors, even with two tables to write or with --help.
    EXPECT_EQ(RunOddsProgram(GetParam(), out, err, false), 1);
    EXPECT_EQ(err.str(), "quillmere-odds: could not write the output\n");
}

// One message: the run stops at the first table that could not be written.
INSTANTIATE_TEST_SUITE_P(Arguments, OddsProgramOutputFails,
                         testing::Values(std::vector<std::string>{"5"}, std::vector<std::string>{"--csv", "5"},
                                         std::vector<std::string>{"--help"}, std::vector<std::string>{"5", "6"}));

TEST(OddsProgram, DoubleHyphenEndsTheOptions)
{
    const Outcome outcome = RunWith({"--csv", "--", "5"});
    EXPECT_EQ(outcome.code, 0);
    // 3,162,510 is C(54, 5), every five-card hand of a full pack. The --csv before -- is still
    // read as an option.
    EXPECT_NE(outcome.out.find("\n5,54,exact,3162510,,12,"), std::string::npos) << outcome.out;

    // After --, --help is a count that is not a number: it is refused with code 2, and nothing is
    // written to the output.
    const Outcome refused = RunWith({"--", "--help"});
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.out, "") << "--help after -- is not an option";
}

// Forecast above the threshold, the estimate says how long it will take
// before it starts; below it, it says nothing.
TEST(OddsProgram, LongEstimateSaysFirstHowLong)
{
    const std::vector<std::string> arguments{"--estimate", "--samples", "200000", "--seed", "3", "9"};
    // A threshold of 0 seconds puts any forecast above it.
    const Outcome told = RunWith(arguments, 0.0);
    EXPECT_EQ(told.code, 0);
    EXPECT_EQ(told.err.rfind("quillmere-odds: estimating from 200,000 random hands of 9 cards will take about ", 0), 0u)
        << told.err;
    // The same seed gives the same counts, so the two runs' outputs compare equal.
    EXPECT_EQ(told.out, RunWith(arguments).out) << "the forecast leaves the counts alone";
    EXPECT_EQ(RunWith(arguments).err, "");
}

TEST(OddsProgram, FiveCardsAreCountedAndListedBestFirst)
{
    const Outcome outcome = RunWith({"5"});
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.err, "") << "no progress bar off a terminal";
    EXPECT_EQ(outcome.out.rfind("5 cards from a full pack of 54, jokers wild\nExact: all 3,162,510 hands counted\n", 0),
              0u);
    std::size_t previous = 0;
    // From best to worst, each category's line must come after the one before it.
    for (std::int8_t category = BestCategory; category >= 0; --category) {
        // Two spaces end the text: "a straight" must not find "a straight flush".
        const std::size_t found = outcome.out.find(std::string("\n") + CategoryText(category) + "  ");
        ASSERT_NE(found, std::string::npos) << CategoryText(category);
        EXPECT_GT(found, previous) << CategoryText(category);
        previous = found;
    }
}

TEST(OddsProgram, EstimatesRepeatWithTheirSeed)
{
    // With two threads and a fixed seed, a second run must still give byte-for-byte the same
    // output.
    const std::vector<std::string> arguments{"--csv", "--estimate", "--seed", "7", "--samples",
                                             "20000", "--threads",  "2",      "5", "12"};
    const Outcome first = RunWith(arguments);
    EXPECT_EQ(first.code, 0);
    EXPECT_EQ(first.err, "");
    EXPECT_NE(first.out.find("\n5,54,estimate,20000,7,12,"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("\n12,54,estimate,20000,7,12,"), std::string::npos) << first.out;
    EXPECT_EQ(RunWith(arguments).out, first.out);
}

TEST(OddsProgram, EverySizeIsCountedExactlyUnlessAskedToEstimate)
{
    // Sizes between 9 and 45 are counted exactly without --estimate. Both 9 and 45 give
    // 5,317,936,260 hands, since C(54, 9) equals C(54, 45).
    const Outcome outcome = RunWith({"--csv", "9", "30", "45"});
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.err, "");
    for (const char *table :
         {"\n9,54,exact,5317936260,,12,", "\n30,54,exact,1402659561581460,,12,", "\n45,54,exact,5317936260,,12,"})
        EXPECT_NE(outcome.out.find(table), std::string::npos) << table;
}

TEST(OddsProgram, EstimateAskedForWhereCountingIsCheap)
{
    const Outcome outcome = RunWith({"--estimate", "--samples", "1000", "--seed", "1", "6"});
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.out.rfind(
                  "6 cards from a full pack of 54, jokers wild\nEstimated from 1,000 random hands (seed 1)\n", 0),
              0u)
        << outcome.out;
}

// The pack less the cards named: the heading says how many are left, and
// every way of writing the table reads the same cards.
TEST(OddsProgram, DrawsFromThePackWithoutTheCardsNamed)
{
    // Four cards named leave 50, and 99,884,400 is C(50, 7). The same cards in letters, or named
    // before the count, give the same output.
    const Outcome table = RunWith({"7", "--without", "10\u2666 3\u2665 red joker Q\u2660"});
    EXPECT_EQ(table.code, 0);
    EXPECT_EQ(table.out.rfind("7 cards from the 50 cards left of a pack of 54, jokers wild\n"
                              "Exact: all 99,884,400 hands counted\n",
                              0),
              0u)
        << table.out;
    EXPECT_EQ(RunWith({"--without", "10d 3h rj Qs", "7"}).out, table.out);

    const Outcome csv = RunWith({"--csv", "7", "--without=10d,3h,rj,Qs"});
    EXPECT_NE(csv.out.find("\n7,50,exact,99884400,,12,"), std::string::npos) << csv.out;
    // Leaving out only the red joker leaves 53 cards.
    const Outcome estimate = RunWith({"--estimate", "--samples", "1000", "--seed", "2", "7", "--without", "rj"});
    EXPECT_EQ(estimate.out.rfind("7 cards from the 53 cards left of a pack of 54, jokers wild\n"
                                 "Estimated from 1,000 random hands (seed 2)\n",
                                 0),
              0u)
        << estimate.out;
}

// A newcomer's terminal: every line of every table, exact or estimated, and
// of the help fits in 80 columns. Estimates of every size and both ends of
// --samples, since the intervals' decimals follow the samples.
TEST(OddsProgram, EveryTableAndTheHelpFitEightyColumns)
{
    std::vector<std::string> sizes;
    for (int cards = 5; cards <= 54; ++cards)
        sizes.push_back(std::to_string(cards));
    const auto with = [&sizes](std::vector<std::string> options) {
        options.insert(options.end(), sizes.begin(), sizes.end());
        return options;
    };
    // Every size from 5 to 54 exact, a short list with one card left out, estimates from 3000
    // samples with the largest seed and from 1 sample with seed 1, then the help.
    for (const std::vector<std::string> &arguments :
         {with({}), std::vector<std::string>{"--without", "ac", "5", "27", "53"},
          with({"--estimate", "--samples", "3000", "--seed", "18446744073709551615"}),
          with({"--estimate", "--samples", "1", "--seed", "1"}), std::vector<std::string>{"--help"}}) {
        const Outcome outcome = RunWith(arguments);
        ASSERT_EQ(outcome.code, 0) << outcome.err;
        std::istringstream lines(outcome.out);
        std::size_t widest = 0;
        std::string widestLine;
        for (std::string line; std::getline(lines, line);) {
            if (line.size() > widest) {
                widest = line.size();
                widestLine = line;
            }
        }
        // line.size() counts bytes, so a suit symbol of several bytes counts as more than one
        // column.
        EXPECT_LE(widest, 80u) << arguments.front() << ": " << widestLine;
    }
}

}  // namespace
