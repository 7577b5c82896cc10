// The best category of a hand is the highest code whose rule holds. So the
// hands of category k are those below k + 1 less those below k, a hand being
// below k when no rule of code k or above holds: a conjunction of limits that
// each look at little of the hand, easier to count than "the best is k".
//
// A hand is its jokers, none, one or two of those the pack holds, and a set
// of the pack's suit cards. The rules see the jokers only through their
// number, so the hands below k with j jokers are C(J, j) times the sets of
// N - j suit cards that are below k with j jokers wild, J being the jokers
// the pack holds.
//
// The Dead Man Hand's rule holds exactly when the set holds its five cards.
// So the sets below k (k up to 12, where that rule is among those ruled out)
// are the sets in which no other rule of code k or above holds, less those
// of them that hold the five cards: the same count with those five required.
// A pack without all five has no such set, and nothing to take away.
//
// Below 10, 11 and 12 what is ruled out are runs within one suit, which each
// suit holds or not by itself: the suits are counted apart and multiplied
// (SuitsApart). From 9 down, rules on ranks bind the suits together, and the
// count sweeps the ranks (RankSweep).
//
// None of this asks the suits to hold the same cards. Each count of suit
// cards takes each suit's cards from the places the pack holds it at, and
// where a count treats suits as interchangeable it does so only for suits
// the pack holds at the same places (RankSweep says why that stays exact).
// So a pack with any cards gone is counted as exactly as the full one.

#include "exact/ExactCount.h"

#include "Binomial.h"
#include "CardTally.h"
#include "exact/RankSweep.h"
#include "exact/SuitCardQuery.h"
#include "exact/SuitsApart.h"

#include "Card.h"

#include <array>

namespace {

constexpr std::int8_t FourOfAKind = 9;

std::optional<std::uint64_t> SuitCardSets(const SuitCardQuery &query, CountStop &stop)
{
    if (query.category <= FourOfAKind)
        return RankSweepCount(query, stop);
    return SuitsApartCount(query);
}

std::int32_t JokersIn(const CardSet &pack)
{
    std::int32_t jokers = 0;
    for (const std::int32_t index : pack.Indices())
        jokers += Card(index).suit == 0 ? 1 : 0;
    return jokers;
}

}  // namespace

std::optional<CategoryCounts> ExactCount(const CardSet &pack, std::int32_t cards, CountStop stop)
{
    CategoryCounts counts{};
    if (cards < FewestCards || cards > pack.Size())
        return counts;

    const CardSet deadManHand{CardTallyBits::DeadManCards};
    const bool deadManInPack = (pack.bits & deadManHand.bits) == deadManHand.bits;
    const SuitCardQuery::Places places = SuitCardQuery::PlacesOf(pack);
    const SuitCardQuery::Places deadManPlaces = SuitCardQuery::PlacesOf(deadManHand);
    const std::int32_t jokers = JokersIn(pack);
    const std::int32_t suitCards = pack.Size() - jokers;

    // below[k]: the hands below category k. None is below 0, each is below 13.
    std::array<std::uint64_t, BestCategory + 2> below{};
    below[BestCategory + 1] = Binomial(pack.Size(), cards);
    for (std::int8_t category = 1; category <= BestCategory; ++category) {
        for (std::int32_t wild = 0; wild <= jokers; ++wild) {
            const std::int32_t suited = cards - wild;
            if (suited < 0 || suited > suitCards)
                continue;
            const auto sets = SuitCardSets({category, wild, suited, places, {}}, stop);
            const auto deadManSets = deadManInPack ? SuitCardSets({category, wild, suited, places, deadManPlaces}, stop)
                                                   : std::optional<std::uint64_t>(0);
            if (!sets || !deadManSets)
                return std::nullopt;
            below[static_cast<std::size_t>(category)] += Binomial(jokers, wild) * (*sets - *deadManSets);
        }
    }
    for (std::size_t category = 0; category < counts.size(); ++category)
        counts[category] = below[category + 1] - below[category];
    return counts;
}
