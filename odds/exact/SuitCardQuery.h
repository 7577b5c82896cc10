#pragma once

#include <array>
#include <cstdint>

// Which sets of suit cards (jokers aside) a count takes: those of `cards`
// cards whose best category, with `wild` jokers beside them, is below
// `category`, the Dead Man Hand's own rule left aside; with `deadMan`, only
// the sets that hold the Dead Man Hand's five cards.
struct SuitCardQuery
{
    static constexpr std::int32_t Suits = 4;

    std::int8_t category;
    std::int32_t wild;
    bool deadMan;
    std::int32_t cards;

    // For each suit, clubs first, the places it must hold: bit p for place p
    // of RunWatch (bit 0 the Ace, bits 1 to 12 the Two to the King).
    std::array<std::uint16_t, Suits> Required() const;
};
