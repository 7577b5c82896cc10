#include "ReferenceHand.h"

#include "Binomial.h"
#include "EnumeratedCounts.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>

namespace {

// Counted the plain way: every hand through CardDraw::Evaluate. Above half
// the pack the hands are found as the rest of each set of left-out cards.
CategoryCounts ReferenceCounts(std::int32_t cards)
{
    static std::map<std::int32_t, CategoryCounts> known;
    const auto found = known.find(cards);
    if (found != known.end())
        return found->second;

    ReferenceHand reference;
    CategoryCounts counts{};
    const bool byLeftOut = 2 * cards > Deck::Size;
    ReferenceHand::ForEachCardSet(byLeftOut ? Deck::Size - cards : cards, [&](const std::vector<std::int32_t> &set) {
        ++counts[static_cast<std::size_t>(reference.Category(byLeftOut ? ReferenceHand::Rest(set) : set))];
    });
    return known[cards] = counts;
}

struct Counted
{
    std::int32_t cards;
    std::int32_t threads;
};

void PrintTo(const Counted &counted, std::ostream *out)
{
    *out << counted.cards << " cards on " << counted.threads << " threads";
}

class EnumeratedCountsTest : public testing::TestWithParam<Counted>
{
};

TEST_P(EnumeratedCountsTest, MatchCardDrawOnEveryHand)
{
    const Counted counted = GetParam();
    std::uint64_t reported = 0;
    const CategoryCounts counts =
        EnumeratedCounts(counted.cards, counted.threads, [&](std::uint64_t done) { reported = done; });

    EXPECT_EQ(counts, ReferenceCounts(counted.cards));
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), std::uint64_t{0}), Binomial(Deck::Size, counted.cards));
    EXPECT_LE(reported, Binomial(Deck::Size, counted.cards));
}

// 5 and 6 cards are built up; from 49 cards on, the left-out cards are
// taken away, 54 leaving none to take, 53 one, 52 two: the three ways the
// work is shared out among the threads.
INSTANTIATE_TEST_SUITE_P(SmallAndLargeHands, EnumeratedCountsTest,
                         testing::Values(Counted{5, 1}, Counted{5, 3}, Counted{6, 2}, Counted{49, 2}, Counted{52, 3},
                                         Counted{53, 2}, Counted{54, 1}),
                         [](const testing::TestParamInfo<Counted> &info) {
                             return std::to_string(info.param.cards) + "Cards" + std::to_string(info.param.threads)
                                 + "Threads";
                         });

}  // namespace
