#include "ReferenceHand.h"

#include "odds/CardTally.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

CardTally Added(const std::vector<std::int32_t> &cards)
{
    CardTally tally = CardTally::Empty();
    for (const std::int32_t card : cards)
        tally = tally.With(card);
    return tally;
}

// The same hand reached the other way: the rest of the pack taken away.
CardTally TakenAway(const std::vector<std::int32_t> &cards)
{
    CardTally tally = CardTally::FullPack();
    for (const std::int32_t card : ReferenceHand::Rest(cards))
        tally = tally.Without(card);
    return tally;
}

std::string Listed(const std::vector<std::int32_t> &cards)
{
    std::ostringstream text;
    for (const std::int32_t card : cards)
        text << card << ' ';
    return text.str();
}

// Collects disagreements and shows the first few, rather than millions.
class Disagreements
{
public:
    void Check(const std::vector<std::int32_t> &cards, int expected, int found)
    {
        if (expected == found)
            return;
        if (++count <= 10)
            shown << "cards " << Listed(cards) << "CardDraw " << expected << ", tally " << found << '\n';
    }
    std::int64_t count = 0;
    std::ostringstream shown;
};

TEST(CardTally, AgreesWithCardDrawOnEveryFiveCardHand)
{
    ReferenceHand reference;
    Disagreements disagreements;
    std::int64_t hands = 0;
    ReferenceHand::ForEachCardSet(5, [&](const std::vector<std::int32_t> &cards) {
        ++hands;
        disagreements.Check(cards, reference.Category(cards), Added(cards).Category());
    });
    EXPECT_EQ(hands, 3162510);
    EXPECT_EQ(disagreements.count, 0) << disagreements.shown.str();
}

// Random hands of every size from 6 to 54, each reached by adding its cards
// and by taking the others away from a full pack.
TEST(CardTally, AgreesWithCardDrawOnRandomLargerHands)
{
    ReferenceHand reference;
    Disagreements disagreements;
    std::mt19937 random(20261214);
    std::vector<std::int32_t> pack(54);
    std::iota(pack.begin(), pack.end(), 0);
    for (std::int32_t size = 6; size <= 54; ++size) {
        for (int round = 0; round < 4000; ++round) {
            std::shuffle(pack.begin(), pack.end(), random);
            std::vector<std::int32_t> cards(pack.begin(), pack.begin() + size);
            std::sort(cards.begin(), cards.end());
            const int expected = reference.Category(cards);
            disagreements.Check(cards, expected, Added(cards).Category());
            disagreements.Check(cards, expected, TakenAway(cards).Category());
        }
    }
    EXPECT_EQ(disagreements.count, 0) << disagreements.shown.str();
}

struct NamedHand
{
    const char *name;
    std::vector<std::int32_t> cards;
    int category;
};

void PrintTo(const NamedHand &hand, std::ostream *out)
{
    *out << hand.name;
}

class CardTallyRules : public testing::TestWithParam<NamedHand>
{
};

// Hands of more than five cards where a rule has a quirk that a fast
// evaluation could easily get wrong; CardDraw is asked as well, so that a
// disagreement shows which side departs from the rule.
TEST_P(CardTallyRules, GivesTheRuleCategory)
{
    const NamedHand &hand = GetParam();
    ReferenceHand reference;
    EXPECT_EQ(reference.Category(hand.cards), hand.category) << "CardDraw";
    EXPECT_EQ(Added(hand.cards).Category(), hand.category) << "tally built up";
    EXPECT_EQ(TakenAway(hand.cards).Category(), hand.category) << "tally taken down";
}

INSTANTIATE_TEST_SUITE_P(Quirks, CardTallyRules, testing::Values(
    NamedHand{"three pairs are two pairs, not a full house",
              {Of(2, Clubs), Of(2, Hearts), Of(5, Clubs), Of(5, Spades), Of(9, Diamonds), Of(9, Hearts), Of(King, Clubs)}, 4},
    NamedHand{"two pairs and a joker are a full house",
              {Of(4, Clubs), Of(4, Hearts), Of(Jack, Clubs), Of(Jack, Spades), Of(6, Diamonds), Of(9, Hearts), Joker(Red)}, 8},
    NamedHand{"two threes of a kind are a full house",
              {Of(7, Clubs), Of(7, Hearts), Of(7, Spades), Of(9, Clubs), Of(9, Diamonds), Of(9, Spades)}, 8},
    NamedHand{"no run wraps from King over Ace to Two",
              {Of(Jack, Clubs), Of(Queen, Diamonds), Of(King, Hearts), Of(Ace, Spades), Of(2, Clubs), Of(3, Diamonds)}, 1},
    NamedHand{"a suited wrap is only a flush",
              {Of(Queen, Clubs), Of(King, Clubs), Of(Ace, Clubs), Of(2, Clubs), Of(3, Clubs), Of(9, Hearts)}, 7},
    NamedHand{"jokers fill the gaps of a straight flush",
              {Of(3, Hearts), Of(4, Hearts), Of(7, Hearts), Of(Queen, Spades), Of(2, Diamonds), Joker(Black), Joker(Red)}, 10},
    NamedHand{"a joker completes a royal flush of spades",
              {Of(10, Spades), Of(Jack, Spades), Of(Queen, Spades), Of(Ace, Spades), Of(3, Clubs), Joker(Black)}, 11},
    NamedHand{"Ace to Five of one suit is a straight flush",
              {Of(Ace, Diamonds), Of(2, Diamonds), Of(3, Diamonds), Of(4, Diamonds), Of(5, Diamonds), Of(King, Diamonds)}, 10},
    NamedHand{"jokers do not stand in for the Dead Man Hand",
              {Of(Ace, Clubs), Of(8, Clubs), Of(Ace, Spades), Of(8, Spades), Of(3, Hearts), Joker(Black), Joker(Red)}, 9},
    NamedHand{"the Dead Man Hand beats the royal flush beside it",
              {Of(Ace, Clubs), Of(8, Clubs), Of(Jack, Diamonds), Of(Ace, Spades), Of(8, Spades),
               Of(10, Hearts), Of(Jack, Hearts), Of(Queen, Hearts), Of(King, Hearts), Of(Ace, Hearts)}, 12},
    NamedHand{"a pair of Aces is no longer just an Ace",
              {Of(Ace, Clubs), Of(Ace, Hearts), Of(3, Diamonds), Of(6, Spades), Of(9, Clubs), Of(Queen, Diamonds)}, 3},
    NamedHand{"four of a kind beats the full house it holds",
              {Of(6, Clubs), Of(6, Diamonds), Of(6, Hearts), Of(6, Spades), Of(King, Clubs), Of(King, Hearts), Of(King, Spades)}, 9},
    NamedHand{"a joker with a low card and a high card pairs the high one",
              {Of(3, Clubs), Of(King, Diamonds), Of(7, Hearts), Of(9, Spades), Of(Jack, Clubs), Of(2, Diamonds), Joker(Red)}, 3}),
    [](const testing::TestParamInfo<NamedHand> &info) {
        std::string name = info.param.name;
        const auto notAlphanumeric = [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); };
        std::replace_if(name.begin(), name.end(), notAlphanumeric, '_');
        return name;
    });

} // namespace
