#include "OddsTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Z = 1.959963984540054;

OddsTable Sampled(std::uint64_t count, std::uint64_t samples)
{
    OddsTable table;
    table.exact = false;
    table.hands = samples;
    table.counts[5] = count;
    table.counts[0] = samples - count;
    return table;
}

struct Expected
{
    const char *name;
    std::uint64_t count;
    std::uint64_t samples;
    double low;
    double high;
    double tolerance;
};

void PrintTo(const Expected &row, std::ostream *out)
{
    *out << row.name;
}

class OddsTableInterval : public testing::TestWithParam<Expected>
{
};

TEST_P(OddsTableInterval, IsTheNinetyFivePercentWilsonInterval)
{
    const Expected &row = GetParam();
    const OddsTable::Interval interval = Sampled(row.count, row.samples).ChanceInterval(5);
    EXPECT_NEAR(interval.low, row.low, row.tolerance);
    EXPECT_NEAR(interval.high, row.high, row.tolerance);
    // At the ends of the range, the ends themselves, not a hair beside them.
    EXPECT_TRUE(row.low != 0.0 || interval.low == 0.0) << interval.low;
    EXPECT_TRUE(row.high != 1.0 || interval.high == 1.0) << interval.high;
    EXPECT_GE(interval.low, 0.0);
    EXPECT_LE(interval.high, 1.0);
}

// Common counts give the textbook 1.96 standard errors either side; rare
// ones an interval that starts above zero however few were seen, where the
// textbook one reached below it (6 in 1000 read "0.60% +/- 0.70%"). A
// category never, or always, seen still gets the width z squared over
// n + z squared instead of a false certainty, and ends at 0 or 1 exactly.
INSTANTIATE_TEST_SUITE_P(Counts, OddsTableInterval,
                         testing::Values(Expected{"half of a million", 500'000, 1'000'000,
                                                  0.5 - Z *std::sqrt(0.25 / 1e6), 0.5 + Z *std::sqrt(0.25 / 1e6), 1e-6},
                                         Expected{"a tenth of ten million", 1'000'000, 10'000'000,
                                                  0.1 - Z *std::sqrt(0.09 / 1e7), 0.1 + Z *std::sqrt(0.09 / 1e7), 1e-6},
                                         Expected{"6 in a thousand", 6, 1000, 0.002753, 0.013028, 1e-6},
                                         Expected{"once in a thousand", 1, 1000, 0.000177, 0.005643, 1e-6},
                                         Expected{"never seen", 0, 1'000'000, 0.0, Z *Z / (1e6 + Z * Z), 1e-12},
                                         Expected{"always seen", 1'000'000, 1'000'000, 1e6 / (1e6 + Z * Z), 1.0,
                                                  1e-12}));

TEST(OddsTable, ExactChancesAreTheirOwnInterval)
{
    OddsTable table;
    table.hands = 10;
    table.counts[12] = 1;
    table.counts[3] = 4;
    table.counts[0] = 5;

    EXPECT_DOUBLE_EQ(table.Chance(3), 0.4);
    EXPECT_DOUBLE_EQ(table.ChanceAtLeast(3), 0.5);
    EXPECT_DOUBLE_EQ(table.ChanceAtLeast(0), 1.0);
    for (std::int8_t category = 0; category <= BestCategory; ++category) {
        EXPECT_EQ(table.ChanceInterval(category).low, table.Chance(category));
        EXPECT_EQ(table.ChanceInterval(category).high, table.Chance(category));
        EXPECT_EQ(table.ChanceIntervalAtLeast(category).low, table.ChanceAtLeast(category));
        EXPECT_EQ(table.ChanceIntervalAtLeast(category).high, table.ChanceAtLeast(category));
    }
}

TEST(OddsTable, AtLeastNothingIsCertainEvenWhenSampled)
{
    const OddsTable table = Sampled(300, 1000);
    EXPECT_DOUBLE_EQ(table.ChanceAtLeast(0), 1.0);
    EXPECT_EQ(table.ChanceIntervalAtLeast(0).low, 1.0);
    EXPECT_EQ(table.ChanceIntervalAtLeast(0).high, 1.0);
    EXPECT_LT(table.ChanceIntervalAtLeast(1).low, table.ChanceIntervalAtLeast(1).high);
}

}  // namespace
