#pragma once

#include "exact/RunWatch.h"
#include "exact/SuitCardQuery.h"
#include "exact/SweepState.h"

#include <array>
#include <cstdint>

// What the rules below a category ask of the sets RankSweep builds up rank
// by rank, with a number of jokers beside them.
class SweepRules
{
public:
    explicit SweepRules(const SuitCardQuery &query);

    // The most cards a set may hold: below the flush, four suits of at most
    // 4 - wild cards each.
    std::int32_t MostCards() const;

    // The most suits that may hold the rank at `place` (RunWatch's places).
    std::int32_t MostAt(std::int32_t place) const;

    // Whether `held` cards of the rank at `place`, at most MostAt(place),
    // may join a set in `state`, whose ranks it brings up to date; the
    // suits are SuitStep's.
    bool TakeRank(SweepState &state, std::int32_t place, std::int32_t held) const;

    // Whether a suit's state is its number of cards (below the flush), so
    // that a set's state tells its number of cards.
    bool SuitsCountCards() const;

    // Whether a suit's state keeps whether it holds its Ace (above the
    // flush), for the straight flushes from the Ace and the royal flush.
    bool SuitsKeepAces() const;

    // A suit's next state once it holds the rank at `place` or not;
    // RunWatch::Completed when that breaks a rule.
    std::uint8_t SuitStep(std::uint8_t suit, std::int32_t place, bool held) const
    {
        return suitSteps[static_cast<std::size_t>(place)][suit][held ? 1 : 0];
    }

    // Whether a set swept to the end holds no run with the Ace at the top.
    bool Clear(const SweepState &state) const;

    // A line's next state at each place, held or not, worked out once: the
    // sweep, which asks it for every suit of every partial set, took half as
    // long again working it out each time.
    static constexpr std::size_t LineStates = 32;
    using LineSteps = std::array<std::array<std::array<std::uint8_t, 2>, LineStates>, RunWatch::Places>;

private:
    std::int8_t category;
    std::int32_t wild;
    RunWatch straights;
    RunWatch suitRuns;
    LineSteps rankSteps;
    LineSteps suitSteps;
};
