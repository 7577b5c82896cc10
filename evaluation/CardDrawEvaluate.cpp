// The hand's evaluation: the counting tables are filled together with bit
// summaries of them, then the classification steps run best first, each
// testing whole windows of cards or ranks with a few bit operations.

#include "../model/CardDraw.h"
#include "../model/TextError.h"
#include "HandBits.h"

#include <algorithm>
#include <iterator>

using namespace HandBits;

namespace {

// Lane bits of the suit runs (see CardDraw::suitRuns).
constexpr int LaneWidth = 16;
constexpr std::uint64_t EveryLane(std::uint64_t bits)
{
    return bits | bits << LaneWidth | bits << 2 * LaneWidth | bits << 3 * LaneWidth;
}
constexpr std::uint64_t AceLow = 1, AceHigh = Bit(13);
constexpr std::uint64_t Rank(int rank) { return Bit(rank - 1); }  // ranks 2..13
// The Ace and Eight of clubs, the Jack of diamonds, the Ace and Eight of spades.
constexpr std::uint64_t DeadManCards = (AceLow | Rank(8)) | Rank(11) << LaneWidth | (AceLow | Rank(8)) << 3 * LaneWidth;
// Runs of five start at the Ace (Ace to Five) up to the Nine (Nine to King);
// the run from the Ten ends on the Ace: the royal flush.
constexpr std::uint64_t StraightFlushStarts = EveryLane(0x1FF);
constexpr std::uint64_t RoyalFlushStarts = EveryLane(Bit(9));
// Straights over the rank lane of all suits: Ace-Five (bit 0) to Ten-Ace (bit 9).
constexpr std::uint64_t StraightStarts = 0x3FF;

// Entry i: the lane bits of card index i; the Ace takes both of its bits.
struct LaneBitsOfCards
{
    std::uint64_t bits[Card::BackCard + 1];
    constexpr LaneBitsOfCards() : bits()
    {
        for (int index = 1; index <= 52; ++index) {
            const int suit = (index - 1) / 13, offset = (index - 1) % 13;
            const std::uint64_t lane = offset == 0 ? AceLow | AceHigh : Bit(offset);
            bits[index] = lane << LaneWidth * suit;
        }
    }
};
constexpr LaneBitsOfCards LaneBits;

// The card index of a lane bit.
constexpr std::int32_t CardOfLaneBit(int bit)
{
    return 13 * (bit / LaneWidth) + 1 + bit % LaneWidth % 13;
}

// Row n: the four counts that the bits of the nibble n stand for.
struct NibbleCounts
{
    std::int32_t counts[16][4];
    constexpr NibbleCounts() : counts()
    {
        for (int nibble = 0; nibble < 16; ++nibble)
            for (int bit = 0; bit < 4; ++bit)
                counts[nibble][bit] = nibble >> bit & 1;
    }
};
constexpr NibbleCounts Nibbles;

// Entry b: the eight bits of b spread to one nibble each.
struct SpreadBits
{
    std::uint32_t nibbles[256];
    constexpr SpreadBits() : nibbles()
    {
        for (int byte = 0; byte < 256; ++byte)
            for (int bit = 0; bit < 8; ++bit)
                nibbles[byte] |= static_cast<std::uint32_t>(byte >> bit & 1) << 4 * bit;
    }
};
constexpr SpreadBits Spread;

// Entry b: the two nibbles of b as numbers, low first.
struct ByteNibbles
{
    std::int32_t values[256][2];
    constexpr ByteNibbles() : values()
    {
        for (int byte = 0; byte < 256; ++byte) {
            values[byte][0] = byte & 0xF;
            values[byte][1] = byte >> 4;
        }
    }
};
constexpr ByteNibbles Unpacked;

// Counts the ones; written out because the baseline x86-64 target has no
// popcount instruction and the library call would dominate the steps. GCC
// knows the pattern and uses the instruction where it may.
inline int PopCount(std::uint64_t bits)
{
    bits = bits - ((bits >> 1) & 0x5555555555555555ull);
    bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((bits * 0x0101010101010101ull) >> 56);
}

} // namespace

std::uint16_t CardDraw::RanksWithAtLeast(std::int32_t number) const
{
    return ranksHeld[std::max(number, 0)];
}

// Cards of the lane bits held by the hand, counted as cardCount counts them.
inline std::int32_t CardDraw::HeldIn(std::uint64_t lanes) const
{
    return repeatedCard ? CountedIn(lanes) : PopCount(suitRuns & lanes);
}

// Whether five consecutive cards of one suit, from one of the lane bits
// `starts` on, hold at least `need` cards between them.
inline bool CardDraw::HoldsRun(std::uint64_t starts, std::int32_t need) const
{
    return repeatedCard ? HoldsCountedRun(starts, need) : (RunsOfFive(suitRuns, need) & starts) != 0;
}

// The slow ways, from the table, for hands that hold a card more than once;
// kept out of the flattened Evaluate, which they would only make longer.
[[gnu::cold, gnu::noinline]] std::int32_t CardDraw::CountedIn(std::uint64_t lanes) const
{
    std::int32_t held = 0;
    for (int bit = 0; bit < 64; ++bit)
        if (lanes & Bit(bit))
            held += cardCount[CardOfLaneBit(bit)];
    return held;
}

[[gnu::cold, gnu::noinline]] bool CardDraw::HoldsCountedRun(std::uint64_t starts, std::int32_t need) const
{
    for (int start = 0; start < 64; ++start)
        if ((starts & Bit(start)) && CountedIn(0x1Full << start) >= need)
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
    return HoldsRun(RoyalFlushStarts, 5 - Wild());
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
    const std::uint16_t threes = RanksWithAtLeast(3) & SuitRanks;
    const std::uint16_t pairs = RanksWithAtLeast(2) & ~threes & SuitRanks;
    return SeveralBits(threes) || (threes && pairs) || (SeveralBits(pairs) && Wild() >= 1);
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
    // A rank counts once however many suits hold it.
    std::uint64_t ranks = suitRuns;
    ranks |= ranks >> 2 * LaneWidth;
    ranks |= ranks >> LaneWidth;
    return (RunsOfFive(ranks & 0x3FFF, 5 - Wild()) & StraightStarts) != 0;
}

bool CardDraw::IsThreeOfAKind()
{
    Check();
    return (RanksWithAtLeast(3 - Wild()) & SuitRanks) != 0;
}

bool CardDraw::IsTwoPairs()
{
    Check();
    return SeveralBits(RanksWithAtLeast(2) & SuitRanks);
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

// Fills the tables card by card, for hands that hold a card twice or the
// back card. Stops at the back card, with the cards before it counted, and
// says whether it counted the whole hand.
[[gnu::cold, gnu::noinline]] bool CardDraw::CountEachCard()
{
    ClearTables();
    std::uint64_t runs = 0;
    std::int32_t countedBefore = 0;
    std::int32_t position = 0;
    for (; position < count && cards[position]->index != Card::BackCard; ++position) {
        const Card &card = *cards[position];
        ++suitCount[card.suit];
        ++rankCount[card.rank];
        countedBefore |= cardCount[card.index]++;
        runs |= LaneBits.bits[card.index];
    }
    suitRuns = runs;
    CountRankLevels(countedBefore != 0);
    return position == count;
}

// Fills the tables of a hand that holds each card of `held` (bit i: card
// index i) once, writing every entry straight from the bits.
void CardDraw::CountHeld(std::uint64_t held)
{
    for (int nibble = 0; nibble < 13; ++nibble)
        std::copy_n(Nibbles.counts[held >> 4 * nibble & 0xF], 4, cardCount + 4 * nibble);
    cardCount[52] = held >> 52 & 1;
    cardCount[53] = held >> 53 & 1;

    std::uint64_t perRank = 0;  // nibble k: the cards of rank k + 1, for k = 1..13
    suitRuns = 0;
    for (int suit = 0; suit < 4; ++suit) {
        const auto cardsOfSuit = static_cast<std::uint32_t>(held >> (13 * suit + 1) & 0x1FFF);
        const std::uint32_t lane = cardsOfSuit | (cardsOfSuit & 1) << 13;
        suitRuns |= std::uint64_t{lane} << LaneWidth * suit;
        perRank += Spread.nibbles[lane & 0xFF] | std::uint64_t{Spread.nibbles[lane >> 8]} << 32;
    }

    // The cards of each suit, counted in all four lanes at once.
    std::uint64_t perSuit = suitRuns & EveryLane(0x1FFF);
    perSuit -= perSuit >> 1 & EveryLane(0x5555);
    perSuit = (perSuit & EveryLane(0x3333)) + (perSuit >> 2 & EveryLane(0x3333));
    perSuit = (perSuit + (perSuit >> 4)) & EveryLane(0x0F0F);
    perSuit = (perSuit + (perSuit >> 8)) & EveryLane(0x00FF);
    for (int suit = 0; suit < 4; ++suit)
        suitCount[suit + 1] = static_cast<std::int32_t>(perSuit >> LaneWidth * suit & 0xFF);

    const std::int32_t blackJoker = held & 1;
    const std::int32_t redJoker = held >> 53 & 1;
    suitCount[0] = blackJoker + redJoker;
    // Nibble 0, the low Ace, lands on rank 1 and gives way to the black joker.
    for (int pair = 0; pair < 7; ++pair)
        std::copy_n(Unpacked.values[perRank >> 8 * pair & 0xFF], 2, rankCount + 1 + 2 * pair);
    rankCount[0] = 0;
    rankCount[1] = blackJoker;
    rankCount[15] = redJoker;
    CountRankLevels(false);
}

// Fills ranksHeld. Without repeated cards a rank is held as often as suits
// hold it, which the lanes tell for all ranks at once.
inline void CardDraw::CountRankLevels(bool repeated)
{
    repeatedCard = repeated;
    if (repeated) {
        std::fill(std::begin(ranksHeld) + 1, std::end(ranksHeld), 0);
        for (int rank = 2; rank <= 14; ++rank)
            for (int level = 1; level <= std::min(rankCount[rank], 4); ++level)
                ranksHeld[level] |= static_cast<std::uint16_t>(1u << rank);
        return;
    }
    const auto a = static_cast<std::uint32_t>(suitRuns), b = static_cast<std::uint32_t>(suitRuns >> LaneWidth);
    const auto c = static_cast<std::uint32_t>(suitRuns >> 2 * LaneWidth), d = static_cast<std::uint32_t>(suitRuns >> 3 * LaneWidth);
    // Lane bit k is rank k + 1; the low Ace at bit 0 falls out with the mask.
    const auto ranks = [](std::uint32_t lanes) { return static_cast<std::uint16_t>(lanes << 1 & SuitRanks); };
    ranksHeld[1] = ranks(a | b | c | d);
    ranksHeld[2] = ranks((a & b) | (c & d) | ((a | b) & (c | d)));
    ranksHeld[3] = ranks((a & b & (c | d)) | (c & d & (a | b)));
    ranksHeld[4] = ranks(a & b & c & d);
}

// Also built for processors with a popcount instruction, nearly every x86-64
// since 2008, and chosen when the program loads: counting bits is much of the
// work, and the baseline target has to spell it out.
#if defined(__x86_64__) && defined(__ELF__)
#define POPCOUNT_CLONES gnu::target_clones("popcnt", "default")
#else
#define POPCOUNT_CLONES
#endif

// Flattened: the steps and the counting are small, and calls would cost as much as they do.
[[gnu::flatten, POPCOUNT_CLONES]] std::int8_t CardDraw::Evaluate(std::int32_t &jokers)
{
    jokers = 0;
    if (!(validated && atLeastFive)) {
        // Only a hand that may fail the check needs its tables emptied first.
        ClearTables();
        Check();
        if (Count() < 5)
            return -1;
    }

    std::uint64_t held = 0;
    for (std::int32_t position = 0; position < count; ++position)
        held |= Bit(cards[position]->index);
    // A hand with the back card or a card held twice is counted card by card.
    const bool plain = (held & Bit(Card::BackCard)) == 0 && PopCount(held) == count;
    bool counted = true;
    if (plain)
        CountHeld(held);
    else
        counted = CountEachCard();
    jokers = suitCount[0];
    if (!counted)
        throw TextError("Back card found!");

    // What every step checks first, checked once more where it cannot fail:
    // past it the compiler drops the steps' own checks, which it otherwise
    // repeats because counting card by card is a call that, as far as it can
    // tell, might change the hand's state.
    if (!validated || !atLeastFive)
        ThrowLessThanFive();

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
