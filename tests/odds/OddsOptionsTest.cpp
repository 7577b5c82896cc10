#include "OddsOptions.h"

#include "TextError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Refused
{
    std::vector<std::string> arguments;
    std::string message;
};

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

const std::string CardsFrom5To54 = "the number of cards must be a whole number from 5 to 54, not ";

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
        Refused{{"--csv=yes", "5"}, "--csv takes no value"}));

TEST(OddsOptions, DefaultsLeaveTheChoicesToTheProgram)
{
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
    EXPECT_EQ(options.cardCounts, (std::vector<std::int32_t>{54, 5}));
    EXPECT_EQ(options.method, OddsOptions::Method::Estimate);
    EXPECT_EQ(options.samples, 5000u);
    EXPECT_EQ(options.seed, 18446744073709551615u);
    EXPECT_EQ(options.threads, 3);
    EXPECT_TRUE(options.csv);

    EXPECT_EQ(OddsOptions::Parse({"--exact", "8", "--exact"}).method, OddsOptions::Method::Exact);
    EXPECT_TRUE(OddsOptions::Parse({"-h"}).help) << "help needs no number of cards";
}

}  // namespace
