/*
 * Checks how OddsOptions::Parse reads the odds program's arguments. Bad ones throw a TextError
 * whose message names the argument. Good ones fill the card counts, method, samples, seed,
 * threads, csv and help flags, and the pack to draw from. Counts and options may come in any
 * order, and an option's value may follow it as the next argument or after an equals sign.
 */
#include "OddsOptions.h"

#include "TextError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Refused
{
    // As typed after the program name; the first row's list is empty.
    std::vector<std::string> arguments;
    std::string message;
};

// Rows show by their message in parameter output.
void PrintTo(const Refused &row, std::ostream *out)
{
    *out << "'" << row.message << "'";
}

class OddsOptionsRefuse : public testing::TestWithParam<Refused>
{
};

TEST_P(OddsOptionsRefuse, BadArgumentsWithAMessageThatNamesThem)
{
    const Refused &row = GetParam();
    try {
        OddsOptions::Parse(row.arguments);
        FAIL() << "accepted";
    } catch (const TextError &error) {
        EXPECT_EQ(std::string(error.what()), row.message);
    }
}

// The prefix shared by rejected card counts; the rejected text follows it in single quotes.
const std::string CardsFrom5To54 = "the number of cards must be a whole number from 5 to 54, not ";

// A count must be plain ASCII digits in range, with no sign, exponent or suffix. Samples run from
// 1 to 10^12, threads from 1 to 256, and seeds over the whole of 64 bits, with 2^64 refused. Four
// cards out leave 50, so the top count drops from 54 to 50. Naming 50 cards leaves 4, fewer than a
// hand.
INSTANTIATE_TEST_SUITE_P(
    Arguments, OddsOptionsRefuse,
    testing::Values(
        Refused{{}, "no number of cards given"}, Refused{{"--csv"}, "no number of cards given"},
        Refused{{"4"}, CardsFrom5To54 + "'4'"}, Refused{{"7", "55"}, CardsFrom5To54 + "'55'"},
        Refused{{"seven"}, CardsFrom5To54 + "'seven'"}, Refused{{"7x"}, CardsFrom5To54 + "'7x'"},
        Refused{{"-5"}, CardsFrom5To54 + "'-5'"}, Refused{{"-"}, CardsFrom5To54 + "'-'"},
        Refused{{"+7"}, CardsFrom5To54 + "'+7'"},
        Refused{{"\xEF\xBC\x97"}, CardsFrom5To54 + "'\xEF\xBC\x97'"},  // a full-width 7
        Refused{{"--threads", "\xEF\xBC\x92", "7"},
                "--threads must be a whole number from 1 to 256, not '\xEF\xBC\x92'"},
        Refused{{"99999999999999999999999"}, CardsFrom5To54 + "'99999999999999999999999'"},
        Refused{{"--frobnicate", "5"}, "unknown option '--frobnicate'"}, Refused{{"-x", "5"}, "unknown option '-x'"},
        Refused{{"--samples", "0", "10"}, "--samples must be a whole number from 1 to 1000000000000, not '0'"},
        Refused{{"--samples=", "10"}, "--samples must be a whole number from 1 to 1000000000000, not ''"},
        Refused{{"--samples", "1e6", "10"}, "--samples must be a whole number from 1 to 1000000000000, not '1e6'"},
        Refused{{"10", "--samples"}, "--samples needs a value"},
        Refused{{"--threads", "0", "5"}, "--threads must be a whole number from 1 to 256, not '0'"},
        Refused{{"--threads=257", "5"}, "--threads must be a whole number from 1 to 256, not '257'"},
        Refused{{"--seed", "-1", "10"}, "--seed must be a whole number from 0 to 18446744073709551615, not '-1'"},
        Refused{{"--seed", "18446744073709551616", "10"},
                "--seed must be a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
        Refused{{"--exact", "--estimate", "7"}, "--exact and --estimate exclude each other"},
        Refused{{"--csv=yes", "5"}, "--csv takes no value"},
        // What only random hands read, given for an exact count.
        Refused{{"--samples", "1000", "7"}, "--samples needs --estimate"},
        Refused{{"7", "--exact", "--seed=3"}, "--seed needs --estimate"},
        Refused{{"--threads", "2", "7"}, "--threads needs --estimate"},
        // Cards left out.
        Refused{{"7", "--without", "10d 3h xx"}, "--without: unknown card 'xx'"},
        Refused{{"7", "--without", "10d 3h 10\u2666"}, "--without: the card '10\u2666' is named twice"},
        Refused{{"7", "--without", "10d", "--without=3h,10d"}, "--without: the card '10d' is named twice"},
        Refused{{"7", "--without", " , "}, "--without names no card"},
        Refused{{"51", "--without", "10d 3h rj Qs"},
                "the number of cards from the 50 left after --without must be a whole number from 5 to 50, not '51'"},
        Refused{{"5", "--without",
                 "bj rj ac 2c 3c 4c 5c 6c 7c 8c 9c 10c jc qc kc ad 2d 3d 4d 5d 6d 7d 8d 9d 10d jd qd kd "
                 "ah 2h 3h 4h 5h 6h 7h 8h 9h 10h jh qh kh as 2s 3s 4s 5s 6s 7s 8s 9s"},
                "--without leaves 4 cards, fewer than a hand of 5"}));

TEST(OddsOptions, DefaultsLeaveTheChoicesToTheProgram)
{
    // With no --exact given the method is still Exact; threads of 0 and no seed leave those
    // choices to the program.
    const OddsOptions options = OddsOptions::Parse({"5", "7", "10"});
    EXPECT_EQ(options.cardCounts, (std::vector<std::int32_t>{5, 7, 10}));
    EXPECT_EQ(options.method, OddsOptions::Method::Exact);
    EXPECT_EQ(options.samples, OddsOptions::DefaultSamples);
    EXPECT_FALSE(options.seed.has_value());
    EXPECT_EQ(options.threads, 0);
    EXPECT_FALSE(options.csv);
    EXPECT_FALSE(options.help);
}

TEST(OddsOptions, ReadsEveryOptionInBothSpellings)
{
    const OddsOptions options = OddsOptions::Parse(
        {"--estimate", "--samples", "5000", "54", "--seed=18446744073709551615", "--threads", "3", "--csv", "5"});
    // Counts keep the order typed, 54 before 5, with options between them.
    EXPECT_EQ(options.cardCounts, (std::vector<std::int32_t>{54, 5}));
    EXPECT_EQ(options.method, OddsOptions::Method::Estimate);
    EXPECT_EQ(options.samples, 5000u);
    // The largest 64-bit value, 2^64 − 1, is taken as a seed.
    EXPECT_EQ(options.seed, 18446744073709551615u);
    EXPECT_EQ(options.threads, 3);
    EXPECT_TRUE(options.csv);

    EXPECT_EQ(options.pack, CardSet::FullPack());

    // --exact may be repeated, and -h alone is read without any count.
    EXPECT_EQ(OddsOptions::Parse({"--exact", "8", "--exact"}).method, OddsOptions::Method::Exact);
    EXPECT_TRUE(OddsOptions::Parse({"-h"}).help) << "help needs no number of cards";
}

// The cards left out leave the rest to draw from, the whole of every
// --without, wherever it stands.
TEST(OddsOptions, DrawsFromThePackLessTheCardsWithout)
{
    const OddsOptions options = OddsOptions::Parse({"7", "--without", "10d 3h", "46", "--without=rj,Qs"});
    EXPECT_EQ(options.cardCounts, (std::vector<std::int32_t>{7, 46}));
    CardSet expected = CardSet::FullPack();
    // By the pack's index order, 10d is 23, 3h is 29, the red joker is 53 and Qs is 51. Both
    // --without options add to the cards left out.
    for (const std::int32_t card : {23, 29, 53, 51})
        expected = expected.Without(card);
    EXPECT_EQ(options.pack, expected);
    // Four out of 54 leave 50.
    EXPECT_EQ(OddsOptions::Parse({"50", "--without", "10d 3h rj Qs"}).pack.Size(), 50);
}

}  // namespace
