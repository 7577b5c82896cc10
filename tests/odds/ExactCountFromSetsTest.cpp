#include "EnumeratedCounts.h"

#include "Binomial.h"
#include "exact/ExactCount.h"

#include "HandNotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

#ifdef QUILLMERE_SANITIZED
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

const char *const DeadManHand = "AC 8C JD AS 8S";

std::string Named(const CardSet &pack)
{
    return HandText(pack.Indices());
}

// Sets small enough that every hand of every size can be visited. Where the
// suits hold different cards the sweep can put fewer suits in order, the
// Dead Man Hand counts only with its five cards, and a missing joker changes
// what the jokers multiply: random sets turn all of these over. Random sets
// rarely hold runs in a suit, so some are built around them.
std::vector<CardSet> SmallSets()
{
    std::vector<CardSet> sets = {
        CardSetOf("AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC BJ RJ"),     // one suit and the jokers
        CardSetOf("TC JC QC KC AC TD JD QD KD AD TH JH QH KH AH RJ"),  // royal flushes, one joker
        CardSetOf("AC 2C 3C 4C 5C AD 2D 3D 4D AS 2S 3S 5S 6S BJ"),     // low runs, unalike suits
        CardSetOf(std::string(DeadManHand) + " BJ RJ"),
        CardSetOf(std::string(DeadManHand) + " AD AH 8D 8H JC JS JH 7C 9S"),  // Aces, Eights and Jacks
        CardSetOf("AC 8C JD AS BJ RJ 8D 8H 9C TC QC"),                        // one card short of the Dead Man Hand
    };
    std::mt19937 random(20261214);
    const std::vector<std::int32_t> deadMan = CardIndices(DeadManHand);
    const std::int32_t count = Sanitized ? 12 : 36;
    for (std::int32_t number = 0; number < count; ++number) {
        CardSet set;
        // No joker, the black or the red one, or both; the Dead Man Hand's
        // five cards in every other set.
        const std::int32_t jokers = number % 4;
        if (jokers == 1 || jokers == 3)
            set = set.With(CardIndex("BJ"));
        if (jokers == 2 || jokers == 3)
            set = set.With(CardIndex("RJ"));
        if (number % 2 == 0)
            for (const std::int32_t card : deadMan)
                set = set.With(card);
        const std::int32_t size = 7 + number % (Sanitized ? 11 : 14);
        while (set.Size() < size)
            set = set.With(1 + static_cast<std::int32_t>(random() % 52));
        sets.push_back(set);
    }
    return sets;
}

TEST(ExactCountFromSets, EqualsTheHandByHandCountForEverySizeOfSmallSets)
{
    // Every category met somewhere, or the sets test too little.
    CategoryCounts met{};
    for (const CardSet &pack : SmallSets()) {
        for (std::int32_t cards = 5; cards <= pack.Size(); ++cards) {
            const CategoryCounts byHand = EnumeratedCountsFrom(pack, cards);
            ASSERT_EQ(ExactCount(pack, cards), byHand) << cards << " cards from " << Named(pack);
            EXPECT_EQ(std::accumulate(byHand.begin(), byHand.end(), std::uint64_t{0}), Binomial(pack.Size(), cards));
            for (std::size_t category = 0; category < met.size(); ++category)
                met[category] += byHand[category];
        }
    }
    for (std::size_t category = 0; category < met.size(); ++category)
        EXPECT_GT(met[category], 0u) << "category " << category << " never met";
}

// Large sets, where visiting every hand takes a test's time only for the
// fewest cards and for the most, the rest few: a pack a draw or two has
// gone through.
TEST(ExactCountFromSets, EqualsTheHandByHandCountForFewCardsAndForNearlyAllFromLargeSets)
{
    std::mt19937 random(54);
    const std::int32_t count = Sanitized ? 2 : 6;
    for (std::int32_t number = 0; number < count; ++number) {
        CardSet pack = CardSet::FullPack();
        const std::int32_t gone = 1 + number * 2;
        while (pack.Size() > CardSet::PackSize - gone)
            pack = pack.Without(static_cast<std::int32_t>(random() % CardSet::PackSize));
        for (const std::int32_t cards : {5, pack.Size() - 3, pack.Size() - 1, pack.Size()})
            ASSERT_EQ(ExactCount(pack, cards), EnumeratedCountsFrom(pack, cards))
                << cards << " cards from " << Named(pack);
    }
}

// Without each of the Dead Man Hand's five cards in turn, no hand is one.
TEST(ExactCountFromSets, CountsNoDeadManHandWhenOneOfItsCardsIsMissing)
{
    for (const std::int32_t card : CardIndices(DeadManHand)) {
        const CardSet pack = CardSet::FullPack().Without(card);
        EXPECT_EQ((*ExactCount(pack, 9))[BestCategory], 0u) << "without " << CardIndexName(card);
    }
    EXPECT_GT((*ExactCount(CardSet::FullPack().Without(CardIndex("KH")), 9))[BestCategory], 0u);
}

TEST(ExactCountFromSets, CountsNothingBelowFiveCardsOrAboveTheSetsSize)
{
    const CardSet pack = CardSetOf(std::string(DeadManHand) + " BJ RJ");
    for (const std::int32_t cards : {-1, 0, 4, 8, 55})
        EXPECT_EQ(ExactCount(pack, cards), CategoryCounts{}) << cards << " cards";
    EXPECT_EQ(ExactCount(CardSet{}, 5), CategoryCounts{});
}

// The work a count needs is the same each time, and it gives up with any
// less, or when another thread asks it to.
TEST(ExactCountFromSets, GivesUpWhenAskedToOrOutOfWork)
{
    const CardSet pack = CardSetOf(std::string(DeadManHand) + " BJ RJ AD AH 8D 8H JC JS JH 7C 9S 2D 3D 4D");
    std::uint64_t needed = 1;
    while (!ExactCount(pack, 9, {nullptr, needed}))
        needed *= 2;
    std::uint64_t least = needed / 2;  // not enough
    while (needed - least > 1) {
        const std::uint64_t middle = least + (needed - least) / 2;
        (ExactCount(pack, 9, {nullptr, middle}) ? needed : least) = middle;
    }
    EXPECT_EQ(ExactCount(pack, 9, {nullptr, needed}), ExactCount(pack, 9));
    EXPECT_FALSE(ExactCount(pack, 9, {nullptr, needed - 1}));

    const std::atomic<bool> cancelled{true};
    EXPECT_FALSE(ExactCount(pack, 9, {&cancelled}));
    const std::atomic<bool> going{false};
    EXPECT_TRUE(ExactCount(pack, 9, {&going}));
}

}  // namespace
