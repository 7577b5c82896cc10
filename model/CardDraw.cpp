/*
 * Builds and checks the hand that Deck::Draw fills. Reset clears every position and table, then
 * sizes the hand. SetCard places cards only inside that size. Validate is reached through Check in
 * the header, and records whether the hand can be evaluated.
 */
#include "CardDraw.h"

#include "TextError.h"

#include <algorithm>
#include <cstring>
#include <iterator>

CardDraw::CardDraw()
{
    jokersWild = true;
    deadManCountsJokers = false;
    // Reset(0) cannot throw, so construction always ends with an empty, unvalidated hand.
    Reset(0);
    deadManEnabled = true;
}

void CardDraw::ClearTables()
{
    // sizeof on the arrays gives their whole size in bytes, so every entry is zeroed, not just the
    // first.
    std::memset(cardCount, 0, sizeof cardCount);
    std::memset(rankCount, 0, sizeof rankCount);
    std::memset(suitCount, 0, sizeof suitCount);
}

void CardDraw::Reset(std::int32_t number)
{
    // Clear first, so that a refused number still leaves an empty hand.
    std::fill(std::begin(cards), std::end(cards), nullptr);
    ClearTables();
    validated = false;
    atLeastFive = false;
    count = 0;
    if (number < 0)
        throw TextError("CardDraw::Negative number of cards to draw!");
    if (number > Capacity)
        throw TextError("CardDraw::Too many cards to draw!");
    // The count is set only after both checks pass: Reset(60) throws and leaves count at 0.
    count = number;
}

void CardDraw::SetCard(std::int32_t position, Card *card)
{
    if (position < 0)
        throw TextError("CardDraw::Negative card position");
    // After Reset(3), only positions 0, 1 and 2 are accepted.
    if (position >= count)
        throw TextError("CardDraw::Card above draw");
    cards[position] = card;
}

void CardDraw::Validate()
{
    for (std::int32_t position = 0; position < count; ++position) {
        if (cards[position] == nullptr) {
            // Left false on failure so that the next Check runs Validate again instead of trusting
            // an incomplete hand.
            validated = false;
            throw TextError("CardDraw::Invalid hand (missing cards)");
        }
    }
    validated = true;
    // Recorded only here; later Checks read it and throw for a short hand without rescanning.
    atLeastFive = count >= 5;
}

void CardDraw::ThrowLessThanFive()
{
    throw TextError("CardDraw::Less than five cards");
}
