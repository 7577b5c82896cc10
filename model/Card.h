#pragma once

#include <cstdint>

// One card of the 54-card pack, identified by its card index:
//
//   index    card                     suit  rank
//   0        black joker              0     1
//   1        Ace of clubs             1     14
//   2..13    Two to King of clubs     1     index
//   14       Ace of diamonds          2     14
//   15..26   Two to King of diamonds  2     index - 13
//   27       Ace of hearts            3     14
//   28..39   Two to King of hearts    3     index - 26
//   40       Ace of spades            4     14
//   41..52   Two to King of spades    4     index - 39
//   53       red joker                0     15
//   54       back card                -1    0
//
// The index is also the number of the card's picture.
class Card
{
public:
    // The index of the back card, which no deck holds.
    static constexpr std::int32_t BackCard = 54;

    std::int32_t index;
    std::int32_t suit;
    std::int32_t rank;

    explicit Card(std::int32_t cardIndex = 0);

    // Makes this card the given index; an index outside 0..54 becomes the
    // back card, 54. Always writes all three fields.
    void Set(std::int32_t cardIndex);
};
