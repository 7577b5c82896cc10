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
//   whose lowest rank holding just one of its club and spade holds the club
//   is counted, twice; a hand that is its own mirror image, once.

#include "HandEnumeration.h"

#include "CardTally.h"

#include "model/Deck.h"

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
            cards[place] = 14 + place - Paired;   // diamonds, then hearts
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

// One task: the jokers chosen and the first (up to) two suit cards.
struct Opening
{
    std::int32_t jokers;
    std::vector<std::int32_t> places;
};

// About four thousand tasks, small enough to keep every thread busy to the
// end. Openings whose mirror image is counted instead are left out.
std::vector<Opening> Openings(std::int32_t chosen)
{
    std::vector<Opening> openings;
    for (std::int32_t jokers = 0; jokers <= std::min(chosen, 2); ++jokers) {
        const std::int32_t suited = chosen - jokers;
        if (suited > SuitCards)
            continue;
        Opening opening{jokers, std::vector<std::int32_t>(static_cast<std::size_t>(std::min(suited, 2)))};
        const auto extend = [&](const auto &self, std::size_t position, std::int32_t first, Mirror standing) -> void {
            if (position == opening.places.size()) {
                openings.push_back(opening);
                return;
            }
            const auto room = static_cast<std::int32_t>(position);
            for (std::int32_t place = first; place <= SuitCards - (suited - room); ++place) {
                const Mirror next = After(standing, place, first);
                if (next == Mirror::Skipped)
                    continue;
                opening.places[position] = place;
                self(self, position + 1, place + 1, next);
            }
        };
        extend(extend, 0, 0, Mirror::Even);
    }
    return openings;
}

template <CardTally::Step step>
CategoryCounts CountChosen(CardTally start, std::int32_t chosen, std::int32_t threads,
                           const ParallelCount::Progress &progress)
{
    const auto openings = Openings(chosen);
    const CardTally withJokers[] = {start, (start.*step)(BlackJoker), ((start.*step)(BlackJoker).*step)(RedJoker)};
    const auto task = [&](std::uint64_t index, CategoryCounts &counts) {
        const Opening &opening = openings[index];
        CardTally tally = withJokers[opening.jokers];
        Mirror standing = Mirror::Even;
        std::int32_t first = 0;
        for (const std::int32_t place : opening.places) {
            standing = After(standing, place, first);
            tally = (tally.*step)(Order.cards[place]);
            first = place + 1;
        }
        const std::int32_t left = chosen - opening.jokers - static_cast<std::int32_t>(opening.places.size());
        const std::uint64_t jokerWeight = opening.jokers == 1 ? 2 : 1;
        const std::uint64_t before = std::accumulate(counts.begin(), counts.end(), std::uint64_t{0});
        Visit<step>(tally, standing, first, left, jokerWeight, counts);
        return std::accumulate(counts.begin(), counts.end(), std::uint64_t{0}) - before;
    };
    return ParallelCount::Run(openings.size(), threads, task, progress);
}

} // namespace

CategoryCounts HandEnumeration::Count(std::int32_t cards, std::int32_t threads,
                                      const ParallelCount::Progress &progress)
{
    if (2 * cards <= Deck::Size)
        return CountChosen<&CardTally::With>(CardTally::Empty(), cards, threads, progress);
    return CountChosen<&CardTally::Without>(CardTally::FullPack(), Deck::Size - cards, threads, progress);
}
