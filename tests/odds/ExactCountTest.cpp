#include "EnumeratedCounts.h"
#include "ReferenceHand.h"

#include "Binomial.h"
#include "OddsTable.h"
#include "exact/ExactCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace {

const CountProgress Quiet = [](std::uint64_t) {};

#ifdef QUILLMERE_SANITIZED
// The hand-by-hand count runs four times slower under the sanitizers, where
// 8 and 46 cards would take half a minute each: the Release build alone
// checks those, and with more random hands.
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

// Where visiting every hand takes a test's time: up to 8 cards and from 46,
// through the cards left out.
std::vector<std::int32_t> HandByHandSizes()
{
    std::vector<std::int32_t> sizes{5, 6, 7};
    if (!Sanitized)
        sizes.push_back(8);
    for (std::int32_t cards = Sanitized ? 47 : 46; cards <= Deck::Size; ++cards)
        sizes.push_back(cards);
    return sizes;
}

std::vector<std::int32_t> SizesBetween(std::int32_t first, std::int32_t last)
{
    std::vector<std::int32_t> sizes(static_cast<std::size_t>(last - first + 1));
    std::iota(sizes.begin(), sizes.end(), first);
    return sizes;
}

std::string SizeName(const testing::TestParamInfo<std::int32_t> &info)
{
    return std::to_string(info.param) + "Cards";
}

class ExactCountByHand : public testing::TestWithParam<std::int32_t>
{
};

TEST_P(ExactCountByHand, EqualsTheHandByHandCount)
{
    const std::int32_t cards = GetParam();
    EXPECT_EQ(*ExactCount(CardSet::FullPack(), cards), EnumeratedCounts(cards, 2, Quiet));
}

INSTANTIATE_TEST_SUITE_P(SmallAndLargeHands, ExactCountByHand, testing::ValuesIn(HandByHandSizes()), SizeName);

class ExactCountSampled : public testing::TestWithParam<std::int32_t>
{
};

// Random hands put through CardDraw::Evaluate, where counting hand by hand
// would take too long. Each exact chance lies within 2.5 times the 95%
// half-width of the sampled one (five standard deviations or so: over these
// 37 sizes of 13 categories an honest sample strays that far about once in
// two thousand seeds), and a category the exact count never meets is never
// seen.
TEST_P(ExactCountSampled, AgreesWithRandomHandsEvaluatedByCardDraw)
{
    const std::int32_t cards = GetParam();
    OddsTable exact;
    exact.cards = cards;
    exact.hands = Binomial(Deck::Size, cards);
    exact.counts = *ExactCount(CardSet::FullPack(), cards);

    OddsTable sampled;
    sampled.cards = cards;
    sampled.exact = false;
    sampled.hands = Sanitized ? 20'000 : 100'000;
    ReferenceHand reference;
    std::mt19937 random(static_cast<std::uint32_t>(20261214 + cards));
    std::vector<std::int32_t> pack(Deck::Size);
    std::iota(pack.begin(), pack.end(), 0);
    for (std::uint64_t sample = 0; sample < sampled.hands; ++sample) {
        std::shuffle(pack.begin(), pack.end(), random);
        const std::vector<std::int32_t> hand(pack.begin(), pack.begin() + cards);
        ++sampled.counts[static_cast<std::size_t>(reference.Category(hand))];
    }

    for (std::int8_t category = 0; category <= BestCategory; ++category) {
        const double chance = sampled.Chance(category);
        const OddsTable::Interval interval = sampled.ChanceInterval(category);
        const double halfWidth = std::max(chance - interval.low, interval.high - chance);
        EXPECT_LE(std::fabs(exact.Chance(category) - chance), 2.5 * halfWidth)
            << "category " << static_cast<int>(category) << ": exactly " << exact.Chance(category);
        if (exact.Count(category) == 0) {
            EXPECT_EQ(sampled.Count(category), 0u) << "category " << static_cast<int>(category);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MiddleSizes, ExactCountSampled, testing::ValuesIn(SizesBetween(9, 45)), SizeName);

// No count wrapped round below zero on the way: each is at most the hands
// there are, and together they are all of them.
TEST(ExactCount, CountsOfEverySizeAddUpToItsHands)
{
    for (std::int32_t cards = 5; cards <= Deck::Size; ++cards) {
        const std::uint64_t hands = Binomial(Deck::Size, cards);
        const CategoryCounts counts = *ExactCount(CardSet::FullPack(), cards);
        for (const std::uint64_t count : counts)
            EXPECT_LE(count, hands) << cards << " cards";
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), std::uint64_t{0}), hands) << cards << " cards";
    }
}

}  // namespace
