// The best category of a hand is the highest code whose rule holds, so the
// hands of category k are those below k + 1 less those below k, a hand being
// below k when no rule of code k or above holds. Counting hands below each
// code is easier than counting each category, because "no rule holds" is a
// conjunction of limits that each look at little of the hand.
//
// A hand is its jokers (none, one of the two, or both) and a set of suit
// cards; the jokers count only by their number. Apart from the Dead Man Hand
// every rule looks at the suit cards through their ranks and suits alone,
// never at particular cards. The Dead Man Hand is the one rule that names
// cards, and it holds exactly when the hand holds its five, so the sets
// below k (k up to 12) are those below k with its rule left aside, less the
// sets among them that hold its five cards, counted the same way with those
// cards required.
//
// Below 10, 11 and 12 only each suit's own runs are limited, and the suits
// are counted apart (SuitsApart); below 9 or less the ranks bind the suits
// together, and the count sweeps the ranks (RankSweep).

#include "ExactCount.h"

#include "Binomial.h"
#include "RankSweep.h"
#include "SuitCardQuery.h"
#include "SuitsApart.h"

#include "model/Deck.h"

#include <array>

namespace {

constexpr std::int32_t Jokers = 2;
constexpr std::int32_t SuitCards = Deck::Size - Jokers;
constexpr std::int8_t FourOfAKind = 9;

std::uint64_t SuitCardSets(const SuitCardQuery &query)
{
    return query.category <= FourOfAKind ? RankSweep::Count(query) : SuitsApart::Count(query);
}

} // namespace

CategoryCounts ExactCount::Count(std::int32_t cards)
{
    // below[k]: the hands below category k. None is below 0, each is below 13.
    std::array<std::uint64_t, BestCategory + 2> below{};
    below[BestCategory + 1] = Binomial(Deck::Size, cards);
    for (std::int8_t category = 1; category <= BestCategory; ++category) {
        for (std::int32_t jokers = 0; jokers <= Jokers; ++jokers) {
            const std::int32_t suitCards = cards - jokers;
            if (suitCards < 0 || suitCards > SuitCards)
                continue;
            const std::uint64_t sets = SuitCardSets({category, jokers, false, suitCards});
            const std::uint64_t deadManSets = SuitCardSets({category, jokers, true, suitCards});
            below[static_cast<std::size_t>(category)] += Binomial(Jokers, jokers) * (sets - deadManSets);
        }
    }
    CategoryCounts counts{};
    for (std::size_t category = 0; category < counts.size(); ++category)
        counts[category] = below[category + 1] - below[category];
    return counts;
}
