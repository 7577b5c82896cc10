#pragma once

#include "CardSet.h"

#include <array>
#include <cstdint>

// Which sets of suit cards (jokers aside) a count takes: those of `cards`
// cards taken from the places `pack`, holding the places `required`, whose
// best category, with `wild` jokers beside them, is below `category`, the
// Dead Man Hand's own rule left aside.
struct SuitCardQuery
{
    static constexpr std::int32_t Suits = 4;

    // For each suit, clubs first, a set of places: bit p for place p of
    // RunWatch (bit 0 the Ace, bits 1 to 12 the Two to the King).
    using Places = std::array<std::uint16_t, Suits>;

    std::int8_t category;
    std::int32_t wild;
    std::int32_t cards;
    Places pack;      // the places of the cards the sets are taken from
    Places required;  // within `pack`; none unless the Dead Man Hand is asked for

    // The places of the suit cards among `cards`; the jokers have none.
    static Places PlacesOf(const CardSet &cards);
};
