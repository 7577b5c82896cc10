// Hands are visited in the order of nested loops, each loop adding its card
// to the tally of the loop around it, so the innermost loop only adds one
// card to a finished tally per hand. Above half the pack the cards left out
// are visited instead, taken away from the full pack: there are fewer of
// them, and the symmetries below hold for them just as well.
//
// The rules are symmetric in two ways, so one hand of each kind is counted
// and weighted by the hands it stands for:
// - the two jokers are interchangeable: a hand with one joker is counted
//   with the black one, twice;
// - exchanging clubs and spades maps the Dead Man Hand onto itself, and no
//   other rule names a suit: of a hand and its mirror image, only the one
//   whose first rank (Ace, Two, ..., King) holding just one of its club and
//   spade holds the club is counted, twice; a hand that is its own mirror
//   image, once.

#include "EnumeratedCounts.h"

#include "CardTally.h"

#include "Deck.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr std::int32_t BlackJoker = 0, RedJoker = 53;
constexpr std::int32_t SuitCards = 52;

// The loops' order of the 52 suit cards: the club and the spade of each
// rank side by side, so that the mirror image swaps neighbours, then the
// diamonds and the hearts.
constexpr std::int32_t Paired = 26;
struct LoopOrder
{
    std::int32_t cards[SuitCards];
    constexpr LoopOrder() : cards()
    {
        for (std::int32_t offset = 0; offset < 13; ++offset) {
            cards[2 * offset] = 1 + offset;       // clubs, Ace to King
            cards[2 * offset + 1] = 40 + offset;  // spades
        }
        for (std::int32_t place = Paired; place < SuitCards; ++place)
            cards[place] = 14 + place - Paired;  // diamonds, then hearts
    }
};
constexpr LoopOrder Order;

// Where a hand stands against its mirror image, from the cards chosen so far.
enum class Mirror {
    Even,       // every rank so far holds both or neither of its club and spade
    ClubAhead,  // even until the last card, a club, whose spade is next in order
    Counted,    // the first rank that differs holds the club: this hand is counted for both
    Skipped,    // the first rank that differs holds the spade: the mirror image counts this one
};

// The standing after choosing the card at `place`, `first` being the
// place just after the previous card.
constexpr Mirror After(Mirror standing, std::int32_t place, std::int32_t first)
{
    switch (standing) {
    case Mirror::Even:
        if (place >= Paired)
            return Mirror::Even;
        return place % 2 == 0 ? Mirror::ClubAhead : Mirror::Skipped;
    case Mirror::ClubAhead:
        // The spade of the last club is chosen now, or passed over.
        return place == first ? Mirror::Even : Mirror::Counted;
    default:
        return standing;
    }
}

// A finished hand: a club still waiting for its spade never gets it.
constexpr std::uint64_t Weight(Mirror standing)
{
    return standing == Mirror::Even ? 1 : 2;
}

// The loop that runs once per hand: each card that can still come last.
template <CardTally::Step step>
void CountLastCards(const CardTally &tally, Mirror standing, std::int32_t first, std::uint64_t weight,
                    CategoryCounts &counts)
{
    for (std::int32_t place = first; place < SuitCards; ++place) {
        const Mirror last = After(standing, place, first);
        if (last != Mirror::Skipped)
            counts[(tally.*step)(Order.cards[place]).Category()] += weight * Weight(last);
    }
}

template <CardTally::Step step>
void Visit(const CardTally &tally, Mirror standing, std::int32_t first, std::int32_t left, std::uint64_t weight,
           CategoryCounts &counts)
{
    if (left == 0) {
        counts[tally.Category()] += weight * Weight(standing);
        return;
    }
    if (left == 1) {
        CountLastCards<step>(tally, standing, first, weight, counts);
        return;
    }
    for (std::int32_t place = first; place <= SuitCards - left; ++place) {
        const Mirror next = After(standing, place, first);
        if (next != Mirror::Skipped)
            Visit<step>((tally.*step)(Order.cards[place]), next, place + 1, left - 1, weight, counts);
    }
}

// One task: a hand begun with its jokers and its first (up to) two suit cards.
struct Opening
{
    CardTally tally;
    Mirror standing;
    std::int32_t first;    // the place after the last card chosen
    std::int32_t left;     // suit cards still to choose
    std::uint64_t weight;  // 2 with one joker: the other joker's hands
};

// About 2,500 tasks, small enough to keep every thread busy to the end.
// Openings whose mirror image is counted instead are left out.
template <CardTally::Step step>
std::vector<Opening> Openings(const CardTally &start, std::int32_t chosen)
{
    std::vector<Opening> openings;
    const std::int32_t jokerCards[] = {BlackJoker, RedJoker};
    CardTally withJokers = start;
    for (std::int32_t jokers = 0; jokers <= std::min(chosen, 2); ++jokers) {
        if (jokers > 0)
            withJokers = (withJokers.*step)(jokerCards[jokers - 1]);
        const std::int32_t suited = chosen - jokers;
        if (suited > SuitCards)
            continue;
        const std::int32_t leftAfter = suited - std::min(suited, 2);
        const auto extend = [&](const auto &self, const Opening &opening) -> void {
            if (opening.left == leftAfter) {
                openings.push_back(opening);
                return;
            }
            for (std::int32_t place = opening.first; place <= SuitCards - opening.left; ++place) {
                const Mirror next = After(opening.standing, place, opening.first);
                if (next != Mirror::Skipped)
                    self(self,
                         Opening{(opening.tally.*step)(Order.cards[place]), next, place + 1, opening.left - 1,
                                 opening.weight});
            }
        };
        extend(extend, Opening{withJokers, Mirror::Even, 0, suited, jokers == 1 ? 2u : 1u});
    }
    return openings;
}

template <CardTally::Step step>
CategoryCounts CountChosen(const CardTally &start, std::int32_t chosen, std::int32_t threads,
                           const CountProgress &progress)
{
    const auto openings = Openings<step>(start, chosen);
    const auto task = [&](std::uint64_t index, CategoryCounts &counts) {
        const Opening &opening = openings[index];
        const auto total = [&counts] { return std::accumulate(counts.begin(), counts.end(), std::uint64_t{0}); };
        const std::uint64_t before = total();
        Visit<step>(opening.tally, opening.standing, opening.first, opening.left, opening.weight, counts);
        return total() - before;
    };
    return CountInParallel(openings.size(), threads, task, progress);
}

// Every way to add `left` more of `pack`'s cards, from `first` on, to `tally`.
void VisitFrom(const std::vector<std::int32_t> &pack, const CardTally &tally, std::size_t first, std::int32_t left,
               CategoryCounts &counts)
{
    if (left == 0) {
        ++counts[tally.Category()];
        return;
    }
    for (std::size_t place = first; place + static_cast<std::size_t>(left) <= pack.size(); ++place)
        VisitFrom(pack, tally.With(pack[place]), place + 1, left - 1, counts);
}

}  // namespace

CategoryCounts EnumeratedCountsFrom(const CardSet &pack, std::int32_t cards)
{
    CategoryCounts counts{};
    VisitFrom(pack.Indices(), CardTally::Empty(), 0, cards, counts);
    return counts;
}

CategoryCounts EnumeratedCounts(std::int32_t cards, std::int32_t threads, const CountProgress &progress)
{
    if (2 * cards <= Deck::Size)
        return CountChosen<&CardTally::With>(CardTally::Empty(), cards, threads, progress);
    return CountChosen<&CardTally::Without>(CardTally::Of(CardSet::FullPack()), Deck::Size - cards, threads, progress);
}
