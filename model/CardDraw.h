#pragma once

#include "Card.h"

#include <cstdint>

// The hand of one deck: up to 54 ordered positions, each pointing at one of
// the owning deck's cards, with the counting tables that evaluation fills.
//
// Validation states (validated, atLeastFive): construction and every Reset
// give (false, false); the first Check of a hand without empty positions
// passes and records whether it holds five or more cards; a later Check of a
// short hand throws "CardDraw::Less than five cards".
class CardDraw
{
public:
    static constexpr std::int32_t Capacity = 54;

    Card *cards[Capacity];
    std::int32_t count;
    std::int32_t cardCount[54];  // by card index
    std::int32_t rankCount[16];  // by rank
    std::int32_t suitCount[5];   // by suit; entry 0 counts the jokers
    bool jokersWild;
    bool deadManCountsJokers;
    bool atLeastFive;
    bool validated;
    bool deadManEnabled;

    CardDraw();

    // Empties the hand, then sizes it; throws for a number outside 0..54,
    // leaving the hand empty.
    void Reset(std::int32_t number);

    std::int32_t Count() const { return count; }

    // Throws for a position outside 0..count-1; changes nothing else.
    void SetCard(std::int32_t position, Card *card);

    // The card at the position, null for an empty one; the position is not checked.
    Card *GetCard(std::int32_t position) const { return cards[position]; }

    // Makes sure the hand can be evaluated; see the states above.
    void Check()
    {
        if (validated) {
            if (!atLeastFive)
                ThrowLessThanFive();
            return;
        }
        Validate();
    }

    // Fills the tables and gives the best category of the hand (0..12), or
    // -1 for a first evaluation of fewer than five cards. Throws what Check
    // throws, and "Back card found!".
    std::int8_t Evaluate(std::int32_t &jokers);

    // The classification steps, valid once Evaluate has filled the tables.
    bool IsDeadManHand();
    bool IsRoyalFlush();
    bool IsStraightFlush();
    bool IsFourOfAKind();
    bool IsFullHouse();
    bool IsFlush();
    bool IsStraight();
    bool IsThreeOfAKind();
    bool IsTwoPairs();
    bool IsPairOfJacksOrBetter();
    bool IsLowPair();
    bool IsJustAnAce();

private:
    void ClearTables();
    void Validate();
    [[noreturn]] static void ThrowLessThanFive();

    // What the steps read: the wild jokers, and sums and tests over a range
    // of the tables.
    std::int32_t Wild() const { return suitCount[0]; }
    std::int32_t CardsHeld(std::int32_t firstIndex, std::int32_t lastIndex) const;
    std::int32_t RanksPresent(std::int32_t firstRank, std::int32_t lastRank) const;
    std::int32_t RanksHeldAtLeast(std::int32_t held) const;
    bool SomeRankWithWildReaches(std::int32_t firstRank, std::int32_t lastRank, std::int32_t need) const;
};
