// Hands are visited in the order of nested loops over ascending card
// indices, each loop adding its card to the tally of the loop around it, so
// the innermost loop only adds one card to a finished tally per hand. Above
// half the pack the cards left out are visited instead, taken away from the
// full pack: there are fewer of them.

#include "HandEnumeration.h"

#include "Binomial.h"
#include "CardTally.h"

#include "model/Deck.h"

#include <algorithm>
#include <vector>

namespace {

template <CardTally::Step step>
void Visit(const CardTally &tally, std::int32_t first, std::int32_t left, CategoryCounts &counts)
{
    if (left == 0) {
        ++counts[tally.Category()];
        return;
    }
    if (left == 1) {
        for (std::int32_t card = first; card < Deck::Size; ++card)
            ++counts[(tally.*step)(card).Category()];
        return;
    }
    for (std::int32_t card = first; card <= Deck::Size - left; ++card)
        Visit<step>((tally.*step)(card), card + 1, left - 1, counts);
}

// The tasks share out the hands by their first (up to) two cards: about
// fourteen hundred tasks, small enough to keep every thread busy to the end.
std::vector<std::vector<std::int32_t>> Openings(std::int32_t chosen)
{
    const std::int32_t length = std::min(chosen, 2);
    std::vector<std::vector<std::int32_t>> openings;
    std::vector<std::int32_t> opening(static_cast<std::size_t>(length));
    // Ascending openings, each leaving room for the cards still to choose.
    const auto extend = [&](const auto &self, std::int32_t position, std::int32_t first) -> void {
        if (position == length) {
            openings.push_back(opening);
            return;
        }
        for (std::int32_t card = first; card <= Deck::Size - (chosen - position); ++card) {
            opening[static_cast<std::size_t>(position)] = card;
            self(self, position + 1, card + 1);
        }
    };
    extend(extend, 0, 0);
    return openings;
}

template <CardTally::Step step>
CategoryCounts CountChosen(CardTally start, std::int32_t chosen, std::int32_t threads,
                           const ParallelCount::Progress &progress)
{
    const auto openings = Openings(chosen);
    const auto task = [&](std::uint64_t index, CategoryCounts &counts) {
        CardTally tally = start;
        std::int32_t next = 0;
        for (const std::int32_t card : openings[index]) {
            tally = (tally.*step)(card);
            next = card + 1;
        }
        const std::int32_t left = chosen - static_cast<std::int32_t>(openings[index].size());
        Visit<step>(tally, next, left, counts);
        return Binomial(Deck::Size - next, left);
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
