#include "odds/OddsTable.h"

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

struct Interval
{
    const char *name;
    std::uint64_t count;
    std::uint64_t samples;
    double halfWidth;
    double tolerance;
};

void PrintTo(const Interval &row, std::ostream *out)
{
    *out << row.name;
}

class OddsTableHalfWidth : public testing::TestWithParam<Interval>
{
};

TEST_P(OddsTableHalfWidth, MatchesTheNinetyFivePercentInterval)
{
    const Interval &row = GetParam();
    EXPECT_NEAR(Sampled(row.count, row.samples).HalfWidth(5), row.halfWidth, row.tolerance);
}

// Common counts give the textbook 1.96 standard errors, within a
// half percent; a category never
// seen, or always seen, still gets the width of its Wilson interval
// (z squared over n + z squared) instead of a false certainty.
INSTANTIATE_TEST_SUITE_P(Counts, OddsTableHalfWidth, testing::Values(
    Interval{"half of a million", 500'000, 1'000'000, Z * std::sqrt(0.25 / 1e6), 1e-6},
    Interval{"a tenth of ten million", 1'000'000, 10'000'000, Z * std::sqrt(0.09 / 1e7), 1e-6},
    Interval{"never seen", 0, 1'000'000, Z * Z / (1e6 + Z * Z), 1e-12},
    Interval{"always seen", 1'000'000, 1'000'000, Z * Z / (1e6 + Z * Z), 1e-12},
    // Its Wilson interval runs from 0.000177 to 0.005643: the upper end is farther.
    Interval{"once in a thousand", 1, 1000, 0.005643 - 0.001, 0.000001}));

TEST(OddsTable, ExactChancesHaveNoHalfWidth)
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
        EXPECT_EQ(table.HalfWidth(category), 0.0);
        EXPECT_EQ(table.HalfWidthAtLeast(category), 0.0);
    }
}

TEST(OddsTable, AtLeastNothingIsCertainEvenWhenSampled)
{
    const OddsTable table = Sampled(300, 1000);
    EXPECT_DOUBLE_EQ(table.ChanceAtLeast(0), 1.0);
    EXPECT_EQ(table.HalfWidthAtLeast(0), 0.0);
    EXPECT_GT(table.HalfWidthAtLeast(1), 0.0);
}

} // namespace
