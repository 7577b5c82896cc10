#pragma once

#include "Card.h"
#include "CardDraw.h"

#include <cstdint>
#include <string>

// One pack of the 54 playing cards (indices 0..53), its order, what has been
// dealt since the last sort or shuffle, and the hand of the last draw. The
// hand points into `cards`, so a deck is never copied or moved.
class Deck
{
public:
    static constexpr std::int32_t Size = 54;

    Card cards[Size];          // card k is card index k
    std::int32_t order[Size];  // a permutation of 0..53; position 0 is dealt first
    CardDraw hand;
    std::int8_t category;     // of the last evaluation
    std::int32_t jokerCount;  // of the last evaluation; 0 after a sort or shuffle
    bool blackJokerDrawn;     // card 0 dealt since the last sort or shuffle
    std::int32_t drawn;       // cards dealt since the last sort or shuffle

    Deck();
    Deck(const Deck &) = delete;
    Deck &operator=(const Deck &) = delete;

    // Card-index order, nothing dealt. The hand is kept.
    void Sort();

    // A new random order, each as likely: position k (0 to 53) is exchanged
    // with a position drawn evenly from k to 53 (RandomBelow), carrying on
    // from the current order; nothing dealt. The hand is kept.
    void Shuffle();

    // Deals up to `number` cards into the hand and returns how many it dealt:
    // 0 and no change for more than 54, fewer than asked from a short deck.
    // A negative number empties the hand and throws.
    std::int32_t Draw(std::int32_t number);

    // Evaluates the hand into `category` and `jokerCount`, gives the
    // category's text and the jokers, and returns the category.
    std::int8_t Evaluate(std::string &text, std::int32_t &jokers);
};
