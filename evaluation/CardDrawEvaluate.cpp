// The hand's evaluation: the counting tables are filled in one pass over the
// cards, then the classification steps run best first, each a short loop
// over the tables. Jokers take part only through Wild().

#include "CardDraw.h"
#include "TextError.h"

namespace {

constexpr std::int32_t Ace = 14;
constexpr std::int32_t Jack = 11;
constexpr std::int32_t Two = 2;
constexpr std::int32_t Five = 5;
constexpr std::int32_t Ten = 10;

// The Ace and Eight of clubs, the Jack of diamonds, the Ace and Eight of spades.
constexpr std::int32_t DeadManCards[] = {1, 8, 24, 40, 47};

// The card index before the suit's Ace: the suit's Ace is base + 1, its
// Two to King base + 2 to base + 13.
constexpr std::int32_t SuitBase(std::int32_t suit)
{
    return 13 * (suit - 1);
}

}  // namespace

std::int32_t CardDraw::CardsHeld(std::int32_t firstIndex, std::int32_t lastIndex) const
{
    std::int32_t held = 0;
    for (std::int32_t index = firstIndex; index <= lastIndex; ++index)
        held += cardCount[index];
    return held;
}

std::int32_t CardDraw::RanksPresent(std::int32_t firstRank, std::int32_t lastRank) const
{
    std::int32_t present = 0;
    for (std::int32_t rank = firstRank; rank <= lastRank; ++rank)
        present += rankCount[rank] > 0;
    return present;
}

// How many ranks, Two to Ace, the hand holds `held` times or more.
std::int32_t CardDraw::RanksHeldAtLeast(std::int32_t held) const
{
    std::int32_t ranks = 0;
    for (std::int32_t rank = Two; rank <= Ace; ++rank)
        ranks += rankCount[rank] >= held;
    return ranks;
}

bool CardDraw::SomeRankWithWildReaches(std::int32_t firstRank, std::int32_t lastRank, std::int32_t need) const
{
    for (std::int32_t rank = firstRank; rank <= lastRank; ++rank)
        if (rankCount[rank] + Wild() >= need)
            return true;
    return false;
}

bool CardDraw::IsDeadManHand()
{
    Check();
    if (!deadManEnabled)
        return false;
    std::int32_t held = deadManCountsJokers ? Wild() : 0;
    for (const std::int32_t index : DeadManCards)
        held += cardCount[index];
    return held >= 5;
}

bool CardDraw::IsRoyalFlush()
{
    Check();
    for (std::int32_t suit = 1; suit <= 4; ++suit) {
        const std::int32_t base = SuitBase(suit);
        if (CardsHeld(base + 10, base + 13) + cardCount[base + 1] + Wild() >= 5)
            return true;
    }
    return false;
}

bool CardDraw::IsStraightFlush()
{
    Check();
    // From Ace-Two-Three-Four-Five (n = 1) to Nine-Ten-Jack-Queen-King (n = 9).
    for (std::int32_t suit = 1; suit <= 4; ++suit)
        for (std::int32_t n = 1; n <= 9; ++n)
            if (CardsHeld(SuitBase(suit) + n, SuitBase(suit) + n + 4) + Wild() >= 5)
                return true;
    return false;
}

bool CardDraw::IsFourOfAKind()
{
    Check();
    return SomeRankWithWildReaches(Two, Ace, 4);
}

bool CardDraw::IsFullHouse()
{
    Check();
    const std::int32_t threes = RanksHeldAtLeast(3);
    const std::int32_t pairs = RanksHeldAtLeast(2) - threes;
    return threes >= 2 || (threes == 1 && pairs >= 1) || (pairs >= 2 && Wild() >= 1);
}

bool CardDraw::IsFlush()
{
    Check();
    for (std::int32_t suit = 1; suit <= 4; ++suit)
        if (suitCount[suit] + Wild() >= 5)
            return true;
    return false;
}

bool CardDraw::IsStraight()
{
    Check();
    // The Ace counts low in Ace to Five and high in Ten to Ace; no run wraps.
    if ((rankCount[Ace] > 0) + RanksPresent(Two, Five) + Wild() >= 5)
        return true;
    for (std::int32_t low = Two; low <= Ten; ++low)
        if (RanksPresent(low, low + 4) + Wild() >= 5)
            return true;
    return false;
}

bool CardDraw::IsThreeOfAKind()
{
    Check();
    return SomeRankWithWildReaches(Two, Ace, 3);
}

bool CardDraw::IsTwoPairs()
{
    Check();
    return RanksHeldAtLeast(2) >= 2;
}

bool CardDraw::IsPairOfJacksOrBetter()
{
    Check();
    return SomeRankWithWildReaches(Jack, Ace, 2);
}

bool CardDraw::IsLowPair()
{
    Check();
    return SomeRankWithWildReaches(Two, Ten, 2);
}

bool CardDraw::IsJustAnAce()
{
    Check();
    return rankCount[Ace] == 1;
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
        if (card.index == Card::BackCard)
            throw TextError("Back card found!");
        if (card.suit == 0)
            ++jokers;
        ++suitCount[card.suit];
        ++rankCount[card.rank];
        ++cardCount[card.index];
    }

    if (!jokersWild) {
        // No step may see a joker; the steps read jokers only through these.
        suitCount[0] = 0;
        rankCount[1] = rankCount[15] = 0;
        cardCount[0] = cardCount[53] = 0;
    }

    // Best first; the Dead Man Hand's step answers false when it is not enabled.
    static constexpr struct
    {
        bool (CardDraw::*holds)();
        std::int8_t category;
    } Steps[] = {
        {&CardDraw::IsDeadManHand, 12},   {&CardDraw::IsRoyalFlush, 11},
        {&CardDraw::IsStraightFlush, 10}, {&CardDraw::IsFourOfAKind, 9},
        {&CardDraw::IsFullHouse, 8},      {&CardDraw::IsFlush, 7},
        {&CardDraw::IsStraight, 6},       {&CardDraw::IsThreeOfAKind, 5},
        {&CardDraw::IsTwoPairs, 4},       {&CardDraw::IsPairOfJacksOrBetter, 3},
        {&CardDraw::IsLowPair, 2},        {&CardDraw::IsJustAnAce, 1},
    };
    for (const auto &step : Steps)
        if ((this->*step.holds)())
            return step.category;
    return 0;
}
