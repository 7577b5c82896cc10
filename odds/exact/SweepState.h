#pragma once

#include "exact/SuitCardQuery.h"

#include <array>
#include <cstdint>

// What RankSweep keeps of a partial set of suit cards: each suit's state (a
// RunWatch state or its number of cards), the ranks held three times or more
// and those held exactly twice, each capped at two, and a RunWatch of the
// ranks held. Packed in one word, five bits for each line state.
struct SweepState
{
    std::array<std::uint8_t, SuitCardQuery::Suits> suits{};
    std::uint8_t threes = 0;
    std::uint8_t pairs = 0;
    std::uint8_t ranks = 0;

    std::uint32_t Key() const
    {
        std::uint32_t key = 0;
        for (std::size_t suit = 0; suit < suits.size(); ++suit)
            key |= std::uint32_t{suits[suit]} << 5 * suit;
        return key | std::uint32_t{threes} << 20 | std::uint32_t{pairs} << 22 | std::uint32_t{ranks} << 24;
    }

    static SweepState Of(std::uint32_t key)
    {
        SweepState state;
        for (std::size_t suit = 0; suit < state.suits.size(); ++suit)
            state.suits[suit] = static_cast<std::uint8_t>(key >> 5 * suit & 0x1F);
        state.threes = static_cast<std::uint8_t>(key >> 20 & 3);
        state.pairs = static_cast<std::uint8_t>(key >> 22 & 3);
        state.ranks = static_cast<std::uint8_t>(key >> 24 & 0x1F);
        return state;
    }
};
