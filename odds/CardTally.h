#pragma once

#include "evaluation/HandBits.h"
#include "model/Deck.h"

#include <array>
#include <cstdint>

namespace CardTallyBits {

using namespace HandBits;

// What one card changes in the tables; built from the model's Card.
struct CardBits
{
    std::uint64_t card;       // bit of the card index
    std::uint64_t suitRun;    // bit of the rank in its suit's lane, the Ace at both ends
    std::uint32_t suitStep;   // one in its suit's byte
    std::uint16_t rank;       // bit of the rank, 0 for a joker
    std::int32_t joker;       // 1 for a joker
};

extern const std::array<CardBits, Deck::Size> ofCard;

constexpr std::uint16_t AceBit = 0x4000;
constexpr std::uint16_t StraightStarts = 0x07FE;  // Ace-Five (bit 1) to Ten-Ace (bit 10)

// The Ace and Eight of clubs, the Jack of diamonds, the Ace and Eight of spades.
constexpr std::uint64_t DeadManCards = Bit(1) | Bit(8) | Bit(24) | Bit(40) | Bit(47);
// In each suit's lane: runs from Ace-Five to Nine-King, and Ten-Ace.
constexpr std::uint64_t StraightFlushStarts = 0x03FE03FE03FE03FEull;
constexpr std::uint64_t RoyalStarts = 0x0400040004000400ull;

constexpr std::uint32_t Flag(bool holds, std::int32_t category)
{
    return static_cast<std::uint32_t>(holds) << category;
}

} // namespace CardTallyBits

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
    static CardTally FullPack();

    // The card (0..53) must not be held yet.
    CardTally With(std::int32_t card) const;
    // The card (0..53) must be held.
    CardTally Without(std::int32_t card) const;

    // The category code 0..12 of a tally of five cards or more.
    std::int8_t Category() const;

private:
    std::uint64_t cards = 0;       // bit i: card index i is held
    std::uint64_t suitRuns = 0;    // 16 bits per suit: bit 1 Ace, 2..13 Two..King, 14 Ace again
    std::uint32_t suitCounts = 0;  // one byte per suit, clubs lowest
    // Entry k, bit r: at least k cards of rank r (2..14); every rank is
    // held at least zero times.
    std::uint16_t ranks[5] = {CardTallyBits::SuitRanks, 0, 0, 0, 0};
    std::int32_t jokers = 0;
};

inline CardTally CardTally::With(std::int32_t card) const
{
    const CardTallyBits::CardBits &bits = CardTallyBits::ofCard[card];
    CardTally tally = *this;
    tally.cards |= bits.card;
    tally.suitRuns |= bits.suitRun;
    tally.suitCounts += bits.suitStep;
    tally.jokers += bits.joker;
    // Highest count first, so each level sees the one below as it was.
    tally.ranks[4] |= ranks[3] & bits.rank;
    tally.ranks[3] |= ranks[2] & bits.rank;
    tally.ranks[2] |= ranks[1] & bits.rank;
    tally.ranks[1] |= bits.rank;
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
    // A level keeps the rank when the level above held it.
    const std::uint16_t gone = bits.rank;
    tally.ranks[1] &= static_cast<std::uint16_t>(~gone | ranks[2]);
    tally.ranks[2] &= static_cast<std::uint16_t>(~gone | ranks[3]);
    tally.ranks[3] &= static_cast<std::uint16_t>(~gone | ranks[4]);
    tally.ranks[4] &= static_cast<std::uint16_t>(~gone);
    return tally;
}

// Every category's rule is tested without branches and the best that holds
// wins: cheaper than stopping at the first, whose branches the processor
// cannot predict from one hand to the next.
inline std::int8_t CardTally::Category() const
{
    using namespace CardTallyBits;
    // Jokers are wild: each makes a rule need one card fewer.
    const std::int32_t wild = jokers;
    const auto fewerBy = [wild](std::int32_t need) { return need > wild ? need - wild : 0; };

    const std::uint64_t suitRunsHeld = RunsOfFive(suitRuns, 5 - wild);
    const std::uint16_t straightRanks = static_cast<std::uint16_t>(ranks[1] | ((ranks[1] >> 13) & 2));
    const std::uint16_t threes = ranks[3];
    const std::uint16_t pairs = ranks[2] & ~ranks[3];
    const bool fullHouse = SeveralBits(threes) || (threes != 0 && pairs != 0) || (SeveralBits(pairs) && wild > 0);
    // A suit holds five with the jokers when its byte reaches 5 - wild:
    // adding 128 - (5 - wild) to every byte sets that byte's top bit.
    const std::uint32_t flushBytes = suitCounts + 0x01010101u * static_cast<std::uint32_t>(128 - (5 - wild));

    const std::uint32_t holds = 1u
        | Flag((cards & DeadManCards) == DeadManCards, 12)
        | Flag((suitRunsHeld & RoyalStarts) != 0, 11)
        | Flag((suitRunsHeld & StraightFlushStarts) != 0, 10)
        | Flag(ranks[fewerBy(4)] != 0, 9)
        | Flag(fullHouse, 8)
        | Flag((flushBytes & 0x80808080u) != 0, 7)
        | Flag((RunsOfFive(straightRanks, 5 - wild) & StraightStarts) != 0, 6)
        | Flag(ranks[fewerBy(3)] != 0, 5)
        | Flag(SeveralBits(ranks[2]), 4)  // jokers do not make a second pair
        | Flag((ranks[fewerBy(2)] & JackToAce) != 0, 3)
        | Flag((ranks[fewerBy(2)] & TwoToTen) != 0, 2)
        | Flag((ranks[1] & ~ranks[2] & AceBit) != 0, 1);  // exactly one Ace, jokers aside
    return static_cast<std::int8_t>(31 - __builtin_clz(holds));
}
