/*
 * Tests CardDraw's reset, card placement and Check. Check passes a full hand every time, fails a
 * hand with an empty position until it is filled, and passes a short hand only on its first check
 * after each reset. Each failure is compared by its TextError message.
 */
#include "CardDraw.h"
#include "Deck.h"
#include "TextError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The message of the TextError that `action` throws, or "" when it throws none.
template <typename Action>
std::string ThrownText(Action action)
{
    // Only TextError is caught; any other exception escapes and fails the test.
    try {
        action();
    } catch (const TextError &error) {
        return error.what();
    }
    return "";
}

bool AllPositionsEmpty(const CardDraw &hand)
{
    return std::all_of(std::begin(hand.cards), std::end(hand.cards), [](const Card *card) { return card == nullptr; });
}

// A hand of `size` positions filled with the first cards of a sorted deck.
class CardDrawTest : public testing::Test
{
protected:
    Deck deck;
    CardDraw hand;

    void Fill(std::int32_t size, std::int32_t filled)
    {
        // Position p gets deck.cards[p + 1], so deck.cards[0] is never placed.
        hand.Reset(size);
        for (std::int32_t position = 0; position < filled; ++position)
            hand.SetCard(position, &deck.cards[position + 1]);
    }
};

TEST_F(CardDrawTest, NewHandIsEmptyWithTheOptionsSet)
{
    EXPECT_EQ(hand.Count(), 0);
    EXPECT_TRUE(AllPositionsEmpty(hand));
    EXPECT_TRUE(hand.jokersWild);
    EXPECT_FALSE(hand.deadManCountsJokers);
    EXPECT_TRUE(hand.deadManEnabled);
    EXPECT_FALSE(hand.validated);
    EXPECT_FALSE(hand.atLeastFive);

    // An empty hand passes its first check and is short from then on.
    EXPECT_EQ(ThrownText([&] { hand.Check(); }), "");
    // The same empty hand now fails, so Check's result depends on earlier calls and not only on
    // the cards.
    EXPECT_EQ(ThrownText([&] { hand.Check(); }), "CardDraw::Less than five cards");
}

TEST_F(CardDrawTest, RefusedResetLeavesAnEmptyUnvalidatedHand)
{
    // 55 is one past the largest size accepted; the later test shows 54 works.
    for (const auto &refused : {std::pair{55, "CardDraw::Too many cards to draw!"},
                                std::pair{-1, "CardDraw::Negative number of cards to draw!"}}) {
        // The hand is filled and checked first, so the test shows that a refused reset also clears
        // the validation and the cards.
        Fill(6, 6);
        hand.Check();
        EXPECT_EQ(ThrownText([&] { hand.Reset(refused.first); }), refused.second);
        EXPECT_EQ(hand.Count(), 0);
        EXPECT_TRUE(AllPositionsEmpty(hand));
        EXPECT_FALSE(hand.validated);
        EXPECT_FALSE(hand.atLeastFive);
        EXPECT_TRUE(hand.jokersWild) << "options survive a reset";
    }
}

TEST_F(CardDrawTest, SetCardChecksThePosition)
{
    Fill(5, 0);
    EXPECT_EQ(ThrownText([&] { hand.SetCard(5, &deck.cards[1]); }), "CardDraw::Card above draw");
    EXPECT_EQ(ThrownText([&] { hand.SetCard(-1, &deck.cards[1]); }), "CardDraw::Negative card position");
    EXPECT_TRUE(AllPositionsEmpty(hand));

    // At size 54 the last valid position is 53, and position 54 is refused.
    Fill(54, 54);
    EXPECT_EQ(ThrownText([&] { hand.SetCard(54, &deck.cards[1]); }), "CardDraw::Card above draw");
    EXPECT_EQ(hand.Count(), 54);
    // Position 53 holds deck.cards[54] because Fill shifts each card by one.
    EXPECT_EQ(hand.GetCard(53), &deck.cards[54]);
}

TEST_F(CardDrawTest, MissingCardFailsEveryCheckUntilSet)
{
    // Position 4 is left empty.
    Fill(5, 4);
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(ThrownText([&] { hand.Check(); }), "CardDraw::Invalid hand (missing cards)");
        EXPECT_FALSE(hand.validated);
    }
    // Once the gap is filled, the next Check passes and marks the hand as at least five.
    hand.SetCard(4, &deck.cards[5]);
    EXPECT_EQ(ThrownText([&] { hand.Check(); }), "");
    EXPECT_TRUE(hand.validated);
    EXPECT_TRUE(hand.atLeastFive);
}

TEST_F(CardDrawTest, ShortHandPassesOnlyItsFirstCheckAfterEachReset)
{
    for (int round = 0; round < 2; ++round) {
        Fill(4, 4);
        EXPECT_EQ(ThrownText([&] { hand.Check(); }), "");
        EXPECT_TRUE(hand.validated);
        EXPECT_FALSE(hand.atLeastFive);
        EXPECT_EQ(ThrownText([&] { hand.Check(); }), "CardDraw::Less than five cards");
        // Setting a card changes no state: still validated and short.
        hand.SetCard(0, &deck.cards[7]);
        EXPECT_EQ(ThrownText([&] { hand.Check(); }), "CardDraw::Less than five cards");
    }
}

TEST_F(CardDrawTest, FullHandPassesEveryCheck)
{
    // Five filled positions is the smallest hand that never counts as short.
    Fill(5, 5);
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_EQ(ThrownText([&] { hand.Check(); }), "");
}

}  // namespace
