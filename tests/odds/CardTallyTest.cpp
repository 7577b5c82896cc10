/*
 * Checks CardTally's category against ReferenceHand, reported as CardDraw, on every five-card
 * hand, on random hands of 6 to 54 cards, and on named hands where a rule has a quirk. Larger
 * hands are built two ways: Added applies With to each card from an empty tally, and TakenAway
 * removes the rest of the pack from a full one, so both directions must agree. Disagreements
 * counts mismatches and keeps text only for the first ten, printed when the count check fails.
 */
#include "ReferenceHand.h"

#include "CardTally.h"
#include "HandNotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The result of each With is assigned back, so the tally grows one card per step.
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
    CardTally tally = CardTally::Of(CardSet::FullPack());
    for (const std::int32_t card : ReferenceHand::Rest(cards))
        tally = tally.Without(card);
    return tally;
}

// Each index is followed by a space, so {3, 17} gives "3 17 ", which the message then continues
// with "CardDraw".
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
    // Equal results are ignored. Each mismatch raises count, but only the first ten are written to
    // shown, so even millions of failures give a short message.
    void Check(const std::vector<std::int32_t> &cards, int expected, int found)
    {
        if (expected == found)
            return;
        if (++count <= 10)
            shown << "cards " << Listed(cards) << "CardDraw " << expected << ", tally " << found << '\n';
    }
    // Every mismatch, including those not written out.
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
    // 3162510 is the number of ways to choose 5 of 54 cards (54·53·52·51·50/120), so the walk
    // covered as many hands as exist.
    EXPECT_EQ(hands, 3162510);
    EXPECT_EQ(disagreements.count, 0) << disagreements.shown.str();
}

// Random hands of every size from 6 to 54, each reached by adding its cards
// and by taking the others away from a full pack.
TEST(CardTally, AgreesWithCardDrawOnRandomLargerHands)
{
    ReferenceHand reference;
    Disagreements disagreements;
    // A fixed seed gives the same hands on every run, so a failure can be reproduced.
    std::mt19937 random(20261214);
    std::vector<std::int32_t> pack(54);
    // Indices 0 to 53; the first size cards after a shuffle form a random hand without repeats.
    std::iota(pack.begin(), pack.end(), 0);
    for (std::int32_t size = 6; size <= 54; ++size) {
        // 4000 hands for each of 49 sizes, 196000 in all, each checked twice.
        for (int round = 0; round < 4000; ++round) {
            std::shuffle(pack.begin(), pack.end(), random);
            std::vector<std::int32_t> cards(pack.begin(), pack.begin() + size);
            // Sorted before evaluation, so the hand passed on and listed is in ascending index
            // order.
            std::sort(cards.begin(), cards.end());
            const int expected = reference.Category(cards);
            disagreements.Check(cards, expected, Added(cards).Category());
            disagreements.Check(cards, expected, TakenAway(cards).Category());
        }
    }
    EXPECT_EQ(disagreements.count, 0) << disagreements.shown.str();
}

// A description, the hand in card notation, and the category every evaluator should give for it.
struct NamedHand
{
    const char *name;
    const char *hand;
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
    const std::vector<std::int32_t> cards = CardIndices(hand.hand);
    ReferenceHand reference;
    // The reference is checked too and labelled, so a failure shows which side departs from the
    // rule.
    EXPECT_EQ(reference.Category(cards), hand.category) << "CardDraw";
    EXPECT_EQ(Added(cards).Category(), hand.category) << "tally built up";
    EXPECT_EQ(TakenAway(cards).Category(), hand.category) << "tally taken down";
}

INSTANTIATE_TEST_SUITE_P(
    Quirks, CardTallyRules,
    testing::Values(NamedHand{"three pairs are two pairs, not a full house", "2C 2H 5C 5S 9D 9H KC", 4},
                    NamedHand{"two pairs and a joker are a full house", "4C 4H JC JS 6D 9H RJ", 8},
                    NamedHand{"two threes of a kind are a full house", "7C 7H 7S 9C 9D 9S", 8},
                    NamedHand{"no run wraps from King over Ace to Two", "JC QD KH AS 2C 3D", 1},
                    NamedHand{"a suited wrap is only a flush", "QC KC AC 2C 3C 9H", 7},
                    NamedHand{"jokers fill the gaps of a straight flush", "3H 4H 7H QS 2D BJ RJ", 10},
                    NamedHand{"a joker completes a royal flush of spades", "TS JS QS AS 3C BJ", 11},
                    NamedHand{"Ace to Five of one suit is a straight flush", "AD 2D 3D 4D 5D KD", 10},
                    NamedHand{"jokers do not stand in for the Dead Man Hand", "AC 8C AS 8S 3H BJ RJ", 9},
                    NamedHand{"the Dead Man Hand beats the royal flush beside it", "AC 8C JD AS 8S TH JH QH KH AH", 12},
                    NamedHand{"a pair of Aces is no longer just an Ace", "AC AH 3D 6S 9C QD", 3},
                    NamedHand{"four of a kind beats the full house it holds", "6C 6D 6H 6S KC KH KS", 9},
                    NamedHand{"a joker with a low card and a high card pairs the high one", "3C KD 7H 9S JC 2D RJ", 3}),
    [](const testing::TestParamInfo<NamedHand> &info) {
        std::string name = info.param.name;
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes '_', turning "a suited wrap is only a flush" into
        // "a_suited_wrap_is_only_a_flush".
        const auto notAlphanumeric = [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); };
        std::replace_if(name.begin(), name.end(), notAlphanumeric, '_');
        return name;
    });

}  // namespace
