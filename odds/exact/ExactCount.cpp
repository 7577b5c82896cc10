// The best category of a hand is the highest code whose rule holds. So the
// hands of category k are those below k + 1 less those below k, a hand being
// below k when no rule of code k or above holds: a conjunction of limits that
// each look at little of the hand, easier to count than "the best is k".
//
// A hand is its jokers, none, one of the two or both, and a set of suit
// cards. The rules see the jokers only through their number, so the hands
// below k with j jokers are C(2, j) times the sets of N - j suit cards that
// are below k with j jokers wild.
//
// The Dead Man Hand's rule holds exactly when the set holds its five cards.
// So the sets below k (k up to 12, where that rule is among those ruled out)
// are the sets in which no other rule of code k or above holds, less those
// of them that hold the five cards: the same count with those five required.
// Below 12 no other rule is left, and that is every set less those holding
// the five, C(49, N - 5) hands in all with the jokers.
//
// Below 10, 11 and 12 what is ruled out are runs within one suit, which each
// suit holds or not by itself: the suits are counted apart and multiplied
// (SuitsApart). From 9 down, rules on ranks bind the suits together, and the
// count sweeps the ranks (RankSweep).

#include "exact/ExactCount.h"

#include "Binomial.h"
#include "exact/RankSweep.h"
#include "exact/SuitCardQuery.h"
#include "exact/SuitsApart.h"

#include "Deck.h"

#include <array>

namespace {

constexpr std::int32_t Jokers = 2;
constexpr std::int32_t SuitCards = Deck::Size - Jokers;
constexpr std::int8_t FourOfAKind = 9;

std::uint64_t SuitCardSets(const SuitCardQuery &query)
{
    return query.category <= FourOfAKind ? RankSweep::Count(query) : SuitsApart::Count(query);
}

}  // namespace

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
