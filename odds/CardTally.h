#pragma once

#include "HandBits.h"

#include "CardSet.h"
#include "Deck.h"

#include <array>
#include <cstdint>

namespace CardTallyBits {

using namespace HandBits;

// What one card changes in the tables; built from the model's Card.
struct CardBits
{
    std::uint64_t card;      // bit of the card index
    std::uint64_t suitRun;   // bit of the rank in its suit's lane, the Ace at both ends
    std::uint32_t suitStep;  // one in its suit's byte
    std::uint16_t rank;      // bit of the rank, 0 for a joker
    std::int32_t joker;      // 1 for a joker
};

extern const std::array<CardBits, Deck::Size> ofCard;

constexpr std::uint16_t AceBit = 0x4000;
constexpr std::uint16_t StraightStarts = 0x07FE;  // Ace-Five (bit 1) to Ten-Ace (bit 10)

// The Ace and Eight of clubs, the Jack of diamonds, the Ace and Eight of spades.
constexpr std::uint64_t DeadManCards = Bit(1) | Bit(8) | Bit(24) | Bit(40) | Bit(47);
// In each suit's lane: runs from Ace-Five to Nine-King, and Ten-Ace.
constexpr std::uint64_t StraightFlushStarts = 0x03FE03FE03FE03FEull;
constexpr std::uint64_t RoyalStarts = 0x0400040004000400ull;

// The rank levels: 16 bits for each of the levels 1 to 4, level k holding
// bit r when at least k cards of rank r are held. EveryLevel gives the
// same ranks at all four levels.
constexpr int LevelWidth = 16;
constexpr std::uint64_t EveryLevel(std::uint16_t ranks)
{
    return std::uint64_t{ranks} * 0x0001000100010001ull;
}

}  // namespace CardTallyBits

// The counting tables of a set of distinct cards from one pack, kept as bit
// masks, so that adding or taking away a card costs a few instructions and
// the best category is read off without walking a table. Category() gives
// what CardDraw::Evaluate gives with a new hand's options: jokers wild, the
// Dead Man Hand enabled, jokers not standing in for it.
class CardTally
{
public:
    // With or Without: how a count moves from one tally to the next.
    using Step = CardTally (CardTally::*)(std::int32_t) const;

    static CardTally Empty();
    static CardTally Of(const CardSet &cards);

    // The card (0..53) must not be held yet.
    CardTally With(std::int32_t card) const;
    // The card (0..53) must be held.
    CardTally Without(std::int32_t card) const;

    // The category code 0..12 of a tally of five cards or more.
    std::int8_t Category() const;

private:
    std::uint64_t cards = 0;     // bit i: card index i is held
    std::uint64_t suitRuns = 0;  // 16 bits per suit: bit 1 Ace, 2..13 Two..King, 14 Ace again
    // The rank levels (see CardTallyBits::EveryLevel), one word so that
    // they stay in a register from one card to the next.
    std::uint64_t rankLevels = 0;
    std::uint32_t suitCounts = 0;  // one byte per suit, clubs lowest
    std::int32_t jokers = 0;

    template <std::int32_t wild>
    std::int8_t CategoryWithWild() const;

    // The ranks (2..14) held at least `held` times; every rank is held at
    // least zero times.
    std::uint16_t RanksHeldAtLeast(std::int32_t held) const
    {
        return held <= 0 ? CardTallyBits::SuitRanks
                         : static_cast<std::uint16_t>(rankLevels >> CardTallyBits::LevelWidth * (held - 1));
    }
};

inline CardTally CardTally::With(std::int32_t card) const
{
    const CardTallyBits::CardBits &bits = CardTallyBits::ofCard[card];
    CardTally tally = *this;
    tally.cards |= bits.card;
    tally.suitRuns |= bits.suitRun;
    tally.suitCounts += bits.suitStep;
    tally.jokers += bits.joker;
    // Each level takes the rank when the level below held it; level 1 always does.
    tally.rankLevels |= (rankLevels << CardTallyBits::LevelWidth | bits.rank) & CardTallyBits::EveryLevel(bits.rank);
    return tally;
}

inline CardTally CardTally::Without(std::int32_t card) const
{
    const CardTallyBits::CardBits &bits = CardTallyBits::ofCard[card];
    CardTally tally = *this;
    tally.cards &= ~bits.card;
    tally.suitRuns &= ~bits.suitRun;
    tally.suitCounts -= bits.suitStep;
    tally.jokers -= bits.joker;
    // A level keeps the rank when the level above held it; level 4 never does.
    tally.rankLevels &= ~CardTallyBits::EveryLevel(bits.rank) | rankLevels >> CardTallyBits::LevelWidth;
    return tally;
}

inline std::int8_t CardTally::Category() const
{
    // With the jokers fixed, what each rule needs is a constant.
    switch (jokers) {
    case 0:
        return CategoryWithWild<0>();
    case 1:
        return CategoryWithWild<1>();
    default:
        return CategoryWithWild<2>();
    }
}

// Every category's rule is tested without branches and the best that holds
// wins: cheaper than stopping at the first, whose branches the processor
// cannot predict from one hand to the next. Jokers are wild: each makes a
// rule need one card fewer.
template <std::int32_t wild>
std::int8_t CardTally::CategoryWithWild() const
{
    using namespace CardTallyBits;
    const std::uint64_t suitRunsHeld = RunsOfFive(suitRuns, 5 - wild);
    const std::uint16_t singles = RanksHeldAtLeast(1);
    const std::uint16_t doubles = RanksHeldAtLeast(2);
    const std::uint16_t threes = RanksHeldAtLeast(3);
    const std::uint16_t straightRanks = static_cast<std::uint16_t>(singles | ((singles >> 13) & 2));
    const std::uint16_t pairs = doubles & ~threes;
    const bool fullHouse = SeveralBits(threes) || (threes != 0 && pairs != 0) || (SeveralBits(pairs) && wild > 0);
    // A suit holds five with the jokers when its byte reaches 5 - wild:
    // adding 128 - (5 - wild) to every byte sets that byte's top bit.
    const std::uint32_t flushBytes = suitCounts + 0x01010101u * static_cast<std::uint32_t>(128 - (5 - wild));

    // Entry k: the rule of category k holds.
    const bool holds[] = {
        true,
        (singles & ~doubles & AceBit) != 0,  // exactly one Ace, jokers aside
        (RanksHeldAtLeast(2 - wild) & TwoToTen) != 0,
        (RanksHeldAtLeast(2 - wild) & JackToAce) != 0,
        SeveralBits(doubles),  // jokers do not make a second pair
        RanksHeldAtLeast(3 - wild) != 0,
        (RunsOfFive(straightRanks, 5 - wild) & StraightStarts) != 0,
        (flushBytes & 0x80808080u) != 0,
        fullHouse,
        RanksHeldAtLeast(4 - wild) != 0,
        (suitRunsHeld & StraightFlushStarts) != 0,
        (suitRunsHeld & RoyalStarts) != 0,
        (cards & DeadManCards) == DeadManCards,
    };
    std::int8_t best = 0;
    for (std::int8_t category = 1; category < static_cast<std::int8_t>(sizeof holds); ++category)
        best = holds[category] ? category : best;
    return best;
}
