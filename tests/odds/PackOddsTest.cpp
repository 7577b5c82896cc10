#include "PackOdds.h"

#include "Binomial.h"
#include "exact/ExactCount.h"

#include "HandNotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// A pack a few draws have gone through: short of some cards in three suits
// and of the red joker.
CardSet PackLeft()
{
    return CardSet{CardSet::FullPack().bits & ~CardSetOf("KD QH JS 5C RJ").bits};
}

TEST(PackOdds, CountsEveryHandOfThePackExactly)
{
    const std::optional<OddsTable> table = PackOdds(PackLeft(), 9);
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->exact);
    EXPECT_FALSE(table->exactTooSlow);
    EXPECT_EQ(table->cards, 9);
    EXPECT_EQ(table->pack, PackLeft());
    EXPECT_EQ(table->hands, Binomial(49, 9));
    EXPECT_EQ(table->counts, ExactCount(PackLeft(), 9));
}

// With too little work allowed for the exact count the table is estimated,
// the same way each time for the same cards, and each chance lies within
// 2.5 times its 95% half-width of the exact one.
TEST(PackOdds, EstimatesWhereCountingTakesTooLongAndSaysSo)
{
    OddsLimits limits;
    limits.exactWork = 1'000;
    limits.estimateSamples = 200'000;
    const std::optional<OddsTable> estimate = PackOdds(PackLeft(), 9, limits);
    ASSERT_TRUE(estimate);
    EXPECT_FALSE(estimate->exact);
    EXPECT_TRUE(estimate->exactTooSlow);
    EXPECT_EQ(estimate->hands, 200'000u);
    EXPECT_EQ(PackOdds(PackLeft(), 9, limits)->counts, estimate->counts);

    const OddsTable exact = *PackOdds(PackLeft(), 9);
    for (std::int8_t category = 0; category <= BestCategory; ++category) {
        const double chance = estimate->Chance(category);
        const OddsTable::Interval interval = estimate->ChanceInterval(category);
        const double halfWidth = std::max(chance - interval.low, interval.high - chance);
        EXPECT_LE(std::fabs(exact.Chance(category) - chance), 2.5 * halfWidth)
            << "category " << static_cast<int>(category);
    }
}

TEST(PackOdds, GivesNoTableOnceCancelled)
{
    const std::atomic<bool> cancelled{true};
    OddsLimits limits;
    limits.cancelled = &cancelled;
    EXPECT_FALSE(PackOdds(PackLeft(), 20, limits));
    limits.exactWork = 0;
    EXPECT_FALSE(PackOdds(PackLeft(), 20, limits)) << "nor an estimate in its place";
}

TEST(PackOdds, HasNoHandOutsideFiveToThePacksSize)
{
    for (const std::int32_t cards : {4, 50}) {
        const std::optional<OddsTable> table = PackOdds(PackLeft(), cards);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->hands, 0u) << cards << " cards";
        EXPECT_EQ(table->counts, CategoryCounts{}) << cards << " cards";
    }
}

}  // namespace
