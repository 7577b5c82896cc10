#pragma once

#include "model/Deck.h"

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

// Card indices by name, for readable hands: Of(7, Hearts), Joker(Black).
enum Suit { Clubs = 1, Diamonds, Hearts, Spades };
enum JokerColour { Black, Red };
constexpr std::int32_t Jack = 11, Queen = 12, King = 13, Ace = 14;

constexpr std::int32_t Of(std::int32_t rank, Suit suit)
{
    return 13 * (suit - 1) + (rank == Ace ? 1 : rank);
}

constexpr std::int32_t Joker(JokerColour colour)
{
    return colour == Black ? 0 : 53;
}
