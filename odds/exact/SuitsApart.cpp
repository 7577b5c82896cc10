#include "exact/SuitsApart.h"

#include "exact/RunWatch.h"

#include <array>
#include <vector>

namespace {

// Coefficient n: the sets of n cards.
using Polynomial = std::vector<std::uint64_t>;

constexpr std::size_t WatchStates = 32;

// The sets of one suit's cards, taken from the places `pack`, that hold the
// `required` places and in which `watch` sees no run.
Polynomial OneSuit(const RunWatch &watch, std::uint16_t pack, std::uint16_t required)
{
    using ByCards = std::array<std::uint64_t, RunWatch::Places + 1>;
    std::array<ByCards, WatchStates> ways{};
    ways[RunWatch::Start][0] = 1;
    for (std::int32_t place = 0; place < RunWatch::Places; ++place) {
        std::array<ByCards, WatchStates> next{};
        const bool mustHold = (required >> place & 1) != 0;
        const bool mayHold = (pack >> place & 1) != 0;
        for (std::uint8_t state = 0; state < WatchStates; ++state) {
            for (const bool held : {false, true}) {
                if ((mustHold && !held) || (held && !mayHold))
                    continue;
                const std::uint8_t after = watch.Next(state, place, held);
                if (after == RunWatch::Completed)
                    continue;
                for (std::int32_t cards = 0; cards + (held ? 1 : 0) <= RunWatch::Places; ++cards)
                    next[after][static_cast<std::size_t>(cards + (held ? 1 : 0))] +=
                        ways[state][static_cast<std::size_t>(cards)];
            }
        }
        ways = next;
    }
    Polynomial sets(RunWatch::Places + 1, 0);
    for (std::uint8_t state = 0; state < WatchStates; ++state)
        if (watch.Clear(state))
            for (std::size_t cards = 0; cards < sets.size(); ++cards)
                sets[cards] += ways[state][cards];
    return sets;
}

Polynomial Product(const Polynomial &a, const Polynomial &b)
{
    Polynomial product(a.size() + b.size() - 1, 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            product[i + j] += a[i] * b[j];
    return product;
}

RunWatch::Runs RunsBelow(std::int8_t category)
{
    // Below the Dead Man Hand no run counts; below the royal flush only the
    // top one; below the straight flush any.
    constexpr std::int8_t RoyalFlush = 11;
    if (category > RoyalFlush)
        return RunWatch::Runs::None;
    return category == RoyalFlush ? RunWatch::Runs::TopOnly : RunWatch::Runs::All;
}

}  // namespace

std::uint64_t SuitsApartCount(const SuitCardQuery &query)
{
    const RunWatch watch(query.wild, RunsBelow(query.category));
    Polynomial sets{1};
    for (std::size_t suit = 0; suit < query.pack.size(); ++suit)
        sets = Product(sets, OneSuit(watch, query.pack[suit], query.required[suit]));
    return query.cards >= 0 && static_cast<std::size_t>(query.cards) < sets.size()
        ? sets[static_cast<std::size_t>(query.cards)]
        : 0;
}
