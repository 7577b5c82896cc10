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
    // Summaries of the tables, kept beside them so that the steps test whole
    // windows at once instead of walking the tables. suitRuns holds one
    // 16-bit lane per suit (clubs lowest): bit 0 the Ace, bits 1..12 the Two
    // to the King, bit 13 the Ace again, so that every run of five consecutive
    // cards of a suit, the Ace low or high, is five adjacent bits.
    std::uint64_t suitRuns;
    // Entry k, bit r: rankCount[r] >= k. Entry 0, every rank, is kept so that
    // the steps look a level up without a branch.
    std::uint16_t ranksHeld[5];
    bool repeatedCard;           // some cardCount entry above 1; suitRuns then undercounts

    void ClearTables();
    bool CountEachCard();
    void CountHeld(std::uint64_t held);
    void CountRankLevels(bool repeated);
    void Validate();
    [[noreturn]] static void ThrowLessThanFive();

    std::int32_t Wild() const { return suitCount[0]; }
    std::uint16_t RanksWithAtLeast(std::int32_t number) const;
    std::int32_t HeldIn(std::uint64_t lanes) const;
    std::int32_t CountedIn(std::uint64_t lanes) const;
    bool HoldsCountedRun(std::uint64_t starts, std::int32_t need) const;
    bool HoldsRun(std::uint64_t starts, std::int32_t need) const;
};
