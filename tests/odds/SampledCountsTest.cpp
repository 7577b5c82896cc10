#include "Binomial.h"
#include "OddsTable.h"
#include "SampledCounts.h"
#include "exact/ExactCount.h"

#include "Deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>

namespace {

const CountProgress Quiet = [](std::uint64_t) {};

TEST(SampledCounts, OneSeedGivesTheSameCountsOnAnyNumberOfThreads)
{
    // Several blocks of samples and a part of one.
    const std::uint64_t samples = 200'001;
    const CategoryCounts onOne = *SampledCounts(CardSet::FullPack(), 9, samples, 42, 1, Quiet);

    EXPECT_EQ(std::accumulate(onOne.begin(), onOne.end(), std::uint64_t{0}), samples);
    EXPECT_EQ(*SampledCounts(CardSet::FullPack(), 9, samples, 42, 2, Quiet), onOne);
    EXPECT_EQ(*SampledCounts(CardSet::FullPack(), 9, samples, 42, 5, Quiet), onOne);
    EXPECT_NE(*SampledCounts(CardSet::FullPack(), 9, samples, 43, 2, Quiet), onOne) << "the seed is not used";
}

TEST(SampledCounts, GivesNoCountsOnceCancelled)
{
    const std::atomic<bool> cancelled{true};
    EXPECT_FALSE(SampledCounts(CardSet::FullPack(), 9, 200'000, 42, 2, Quiet, &cancelled));
}

class SampledCountsEstimates : public testing::TestWithParam<std::int32_t>
{
};

// Each estimate lies within twice its 95% half-width of the exact chance
// (about four standard deviations): a sampler that favours some cards or
// some orders fails by far more. The seed is fixed, so the test is too.
TEST_P(SampledCountsEstimates, LieWithinTheirConfidenceOfTheExactChances)
{
    const std::int32_t cards = GetParam();
    OddsTable exact;
    exact.cards = cards;
    exact.counts = *ExactCount(CardSet::FullPack(), cards);
    exact.hands = Binomial(Deck::Size, cards);

    OddsTable sampled;
    sampled.cards = cards;
    sampled.exact = false;
    sampled.hands = 1'000'000;
    sampled.seed = 20261214;
    sampled.counts = *SampledCounts(CardSet::FullPack(), cards, sampled.hands, sampled.seed, 2, Quiet);

    for (std::int8_t category = 0; category <= BestCategory; ++category) {
        const double chance = sampled.Chance(category);
        const OddsTable::Interval interval = sampled.ChanceInterval(category);
        const double halfWidth = std::max(chance - interval.low, interval.high - chance);
        EXPECT_LE(std::fabs(chance - exact.Chance(category)), 2 * halfWidth)
            << "category " << static_cast<int>(category);
    }
}

// 5 and 27 cards are drawn; for 50 the 4 cards left out are.
INSTANTIATE_TEST_SUITE_P(DrawnAndLeftOut, SampledCountsEstimates, testing::Values(5, 27, 50));

}  // namespace
