// The hand's evaluation: one pass fills the counting tables and their
// bit summaries, then the classification steps run best first.

#include "../model/CardDraw.h"
#include "../model/TextError.h"

#include <algorithm>

namespace {

constexpr std::int32_t BackCard = 54;

constexpr std::uint64_t Bit(std::int32_t position)
{
    return std::uint64_t{1} << position;
}

// Ranks Two to Ace, and the ranks of the pair steps.
constexpr std::uint16_t SuitRanks = 0x7FFC;
constexpr std::uint16_t JackToAce = 0x7800;
constexpr std::uint16_t TwoToTen = 0x07FC;

// The Ace and Eight of clubs, the Jack of diamonds, the Ace and Eight of spades.
constexpr std::uint64_t DeadManCards = Bit(1) | Bit(8) | Bit(24) | Bit(40) | Bit(47);
// Ten, Jack, Queen, King and Ace of clubs; shift by 13 per suit.
constexpr std::uint64_t RoyalClubs = Bit(10) | Bit(11) | Bit(12) | Bit(13) | Bit(1);
// First cards of the straight flush windows: the Ace to the Nine of each suit.
constexpr std::uint64_t StraightFlushStarts = 0x1FFull << 1 | 0x1FFull << 14 | 0x1FFull << 27 | 0x1FFull << 40;
// Straights over rank bits with the Ace also at bit 1: Ace-Five (bit 1) to Ten-Ace (bit 10).
constexpr std::uint64_t StraightStarts = 0x3FFull << 1;

// Bit p of the result: bits p..p+4 of `bits` hold at least `need` ones.
// The five shifted copies are summed lane by lane as a three-bit number.
std::uint64_t RunsOfFive(std::uint64_t bits, std::int32_t need)
{
    if (need <= 0)
        return ~std::uint64_t{0};
    const std::uint64_t a0 = bits, a1 = bits >> 1, a2 = bits >> 2, a3 = bits >> 3, a4 = bits >> 4;
    const std::uint64_t low = a0 ^ a1 ^ a2;
    const std::uint64_t lowCarry = (a0 & a1) | (a0 & a2) | (a1 & a2);
    const std::uint64_t high = a3 ^ a4;
    const std::uint64_t highCarry = a3 & a4;
    const std::uint64_t ones = low ^ high;
    const std::uint64_t onesCarry = low & high;
    const std::uint64_t twos = lowCarry ^ highCarry ^ onesCarry;
    const std::uint64_t fours = (lowCarry & highCarry) | (lowCarry & onesCarry) | (highCarry & onesCarry);
    switch (need) {
    case 1: return ones | twos | fours;
    case 2: return twos | fours;
    case 3: return (twos & ones) | fours;
    case 4: return fours;
    case 5: return fours & ones;
    default: return 0;
    }
}

int PopCount(std::uint64_t bits)
{
    return __builtin_popcountll(bits);
}

} // namespace

std::uint16_t CardDraw::RanksWithAtLeast(std::int32_t number) const
{
    return ranksHeld[std::max(number, 0)];
}

// Cards of the window held by the hand, counted as cardCount counts them.
std::int32_t CardDraw::HeldIn(std::uint64_t window) const
{
    if (!repeatedCard)
        return PopCount(heldCards & window);
    std::int32_t held = 0;
    for (std::int32_t index = 0; index < 54; ++index)
        if (window & Bit(index))
            held += cardCount[index];
    return held;
}

// Whether some five consecutive cards of one suit, starting at one of
// `starts`, hold at least `need` cards between them.
bool CardDraw::HoldsRun(std::uint64_t starts, std::int32_t need) const
{
    if (!repeatedCard)
        return (RunsOfFive(heldCards, need) & starts) != 0;
    for (std::int32_t start = 0; start < 54; ++start)
        if ((starts & Bit(start)) && HeldIn(0x1Full << start) >= need)
            return true;
    return false;
}

bool CardDraw::IsDeadManHand()
{
    Check();
    return deadManEnabled && HeldIn(DeadManCards) + (deadManCountsJokers ? Wild() : 0) >= 5;
}

bool CardDraw::IsRoyalFlush()
{
    Check();
    for (std::int32_t suit = 0; suit < 4; ++suit)
        if (HeldIn(RoyalClubs << 13 * suit) + Wild() >= 5)
            return true;
    return false;
}

bool CardDraw::IsStraightFlush()
{
    Check();
    return HoldsRun(StraightFlushStarts, 5 - Wild());
}

bool CardDraw::IsFourOfAKind()
{
    Check();
    return (RanksWithAtLeast(4 - Wild()) & SuitRanks) != 0;
}

bool CardDraw::IsFullHouse()
{
    Check();
    const int threes = PopCount(ranksHeld[3] & SuitRanks);
    const int pairs = PopCount(ranksHeld[2] & ~ranksHeld[3] & SuitRanks);
    return threes >= 2 || (threes == 1 && pairs >= 1) || (pairs >= 2 && Wild() >= 1);
}

bool CardDraw::IsFlush()
{
    Check();
    const std::int32_t most = std::max({suitCount[1], suitCount[2], suitCount[3], suitCount[4]});
    return most + Wild() >= 5;
}

bool CardDraw::IsStraight()
{
    Check();
    const std::uint64_t ranks = ranksHeld[1] & SuitRanks;
    const std::uint64_t withLowAce = ranks | (ranks >> 13 & 0x2);
    return (RunsOfFive(withLowAce, 5 - Wild()) & StraightStarts) != 0;
}

bool CardDraw::IsThreeOfAKind()
{
    Check();
    return (RanksWithAtLeast(3 - Wild()) & SuitRanks) != 0;
}

bool CardDraw::IsTwoPairs()
{
    Check();
    return PopCount(ranksHeld[2] & SuitRanks) >= 2;
}

bool CardDraw::IsPairOfJacksOrBetter()
{
    Check();
    return (RanksWithAtLeast(2 - Wild()) & JackToAce) != 0;
}

bool CardDraw::IsLowPair()
{
    Check();
    return (RanksWithAtLeast(2 - Wild()) & TwoToTen) != 0;
}

bool CardDraw::IsJustAnAce()
{
    Check();
    return rankCount[14] == 1;
}

std::int8_t CardDraw::Evaluate(std::int32_t &jokers)
{
    jokers = 0;
    ClearTables();
    Check();
    if (Count() < 5)
        return -1;

    for (std::int32_t position = 0; position < count; ++position) {
        const Card &card = *cards[position];
        if (card.index == BackCard)
            throw TextError("Back card found!");
        jokers += card.suit == 0;
        ++suitCount[card.suit];
        const std::int32_t ofRank = ++rankCount[card.rank];
        ranksHeld[std::min(ofRank, 4)] |= static_cast<std::uint16_t>(1u << card.rank);
        repeatedCard |= cardCount[card.index]++ != 0;
        heldCards |= Bit(card.index);
    }

    if (!jokersWild) {
        // No step may see a joker; the steps read jokers only through these.
        suitCount[0] = 0;
        rankCount[1] = rankCount[15] = 0;
        cardCount[0] = cardCount[53] = 0;
    }

    if (deadManEnabled && IsDeadManHand())
        return 12;
    if (IsRoyalFlush())
        return 11;
    if (IsStraightFlush())
        return 10;
    if (IsFourOfAKind())
        return 9;
    if (IsFullHouse())
        return 8;
    if (IsFlush())
        return 7;
    if (IsStraight())
        return 6;
    if (IsThreeOfAKind())
        return 5;
    if (IsTwoPairs())
        return 4;
    if (IsPairOfJacksOrBetter())
        return 3;
    if (IsLowPair())
        return 2;
    if (IsJustAnAce())
        return 1;
    return 0;
}
