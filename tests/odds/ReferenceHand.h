#pragma once

#include "Deck.h"

#include <cstdint>
#include <functional>
#include <vector>

// The reference the odds are checked against: CardDraw::Evaluate on a deck's
// own cards, with the options a new hand has.
class ReferenceHand
{
public:
    std::int8_t Category(const std::vector<std::int32_t> &cards);

    // Every ascending set of `size` card indices of the pack, one at a time.
    using Visit = std::function<void(const std::vector<std::int32_t> &)>;
    static void ForEachCardSet(std::int32_t size, const Visit &visit);

    // The cards of the pack that are not among `cards`, ascending.
    static std::vector<std::int32_t> Rest(const std::vector<std::int32_t> &cards);

private:
    Deck deck;
};
