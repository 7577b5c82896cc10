#include "Deck.h"
#include "ScriptedRandom.h"
#include "TextError.h"
#include "Tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

std::vector<std::int32_t> Order(const Deck &deck)
{
    return {std::begin(deck.order), std::end(deck.order)};
}

std::vector<std::int32_t> Identity()
{
    std::vector<std::int32_t> order(54);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

std::vector<std::int32_t> HandIndices(const Deck &deck)
{
    std::vector<std::int32_t> indices;
    for (std::int32_t position = 0; position < deck.hand.Count(); ++position)
        indices.push_back(deck.hand.GetCard(position)->index);
    return indices;
}

TEST(Swap, ExchangesAndLeavesOneAddressAlone)
{
    std::int32_t a = 3, b = -7;
    Swap(&a, &b);
    EXPECT_EQ(a, -7);
    EXPECT_EQ(b, 3);
    Swap(&a, &a);
    EXPECT_EQ(a, -7);
}

TEST(Deck, NewDeckIsInCardIndexOrder)
{
    const Deck deck;
    EXPECT_EQ(Order(deck), Identity());
    for (std::int32_t k = 0; k < 54; ++k)
        EXPECT_EQ(deck.cards[k].index, k);
    EXPECT_EQ(deck.drawn, 0);
    EXPECT_FALSE(deck.blackJokerDrawn);
    EXPECT_EQ(deck.hand.Count(), 0);
}

TEST(Deck, DrawDealsFromTheTopInOrder)
{
    Deck deck;
    EXPECT_EQ(deck.Draw(5), 5);
    EXPECT_EQ(HandIndices(deck), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(deck.hand.GetCard(0), &deck.cards[0]) << "the hand points at the deck's own cards";
    EXPECT_TRUE(deck.blackJokerDrawn);
    EXPECT_EQ(deck.drawn, 5);

    EXPECT_EQ(deck.Draw(3), 3);
    EXPECT_EQ(HandIndices(deck), (std::vector<std::int32_t>{5, 6, 7}));
    EXPECT_TRUE(deck.blackJokerDrawn) << "kept through draws without the black joker";
    EXPECT_EQ(deck.drawn, 8);
}

struct ShortDraw
{
    const char *name;
    std::int32_t before;  // cards drawn first
    std::int32_t asked;
    std::int32_t dealt;
    std::int32_t drawnAfter;
};

void PrintTo(const ShortDraw &row, std::ostream *out)
{
    *out << row.name;
}

class DeckDraw : public testing::TestWithParam<ShortDraw>
{
};

TEST_P(DeckDraw, DealsWhatIsLeft)
{
    const ShortDraw row = GetParam();
    Deck deck;
    deck.Draw(row.before);
    EXPECT_EQ(deck.Draw(row.asked), row.dealt);
    EXPECT_EQ(deck.hand.Count(), row.dealt);
    EXPECT_EQ(deck.drawn, row.drawnAfter);
    // The dealt cards are the next ones of the order, in order.
    std::vector<std::int32_t> expected(deck.order + row.drawnAfter - row.dealt, deck.order + row.drawnAfter);
    EXPECT_EQ(HandIndices(deck), expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, DeckDraw,
                         testing::Values(ShortDraw{"WholeFreshDeck", 0, 54, 54, 54},
                                         ShortDraw{"ExhaustedDeckDealsNothing", 54, 1, 0, 54},
                                         ShortDraw{"TenLeftOf54Asked", 44, 54, 10, 54},
                                         ShortDraw{"FourLeftOfTenAsked", 50, 10, 4, 54},
                                         ShortDraw{"ZeroEmptiesTheHand", 7, 0, 0, 7}),
                         [](const auto &info) { return info.param.name; });

TEST(Deck, DrawOfMoreThan54ChangesNothing)
{
    Deck deck;
    deck.Draw(6);
    const std::vector<std::int32_t> hand = HandIndices(deck);
    EXPECT_EQ(deck.Draw(55), 0);
    EXPECT_EQ(HandIndices(deck), hand);
    EXPECT_EQ(deck.drawn, 6);
    EXPECT_TRUE(deck.blackJokerDrawn);
}

TEST(Deck, NegativeDrawEmptiesTheHandAndThrows)
{
    Deck deck;
    deck.Draw(3);
    try {
        deck.Draw(-1);
        FAIL() << "a negative draw must throw";
    } catch (const TextError &error) {
        EXPECT_STREQ(error.what(), "CardDraw::Negative number of cards to draw!");
    }
    EXPECT_EQ(deck.hand.Count(), 0);
    EXPECT_EQ(deck.drawn, 3);
    EXPECT_TRUE(deck.blackJokerDrawn);
}

TEST(Deck, SortRestoresTheOrderAndKeepsTheHand)
{
    ScriptedRandom random({5, 9, 40, 2});
    Deck deck;
    deck.Shuffle();
    deck.Draw(20);
    deck.jokerCount = 2;
    const std::vector<std::int32_t> hand = HandIndices(deck);
    deck.Sort();
    EXPECT_EQ(Order(deck), Identity());
    EXPECT_EQ(deck.drawn, 0);
    EXPECT_FALSE(deck.blackJokerDrawn);
    EXPECT_EQ(deck.jokerCount, 0);
    EXPECT_EQ(HandIndices(deck), hand);
}

TEST(Deck, ShuffleExchangesThePositionsTheGeneratorGives)
{
    // Pairs (a, b) taken modulo 54; the same four pairs come round again
    // and again, more often than one shuffle asks for.
    ScriptedRandom random;
    for (int round = 0; round < 54 / 4 + 1; ++round)
        random.Then({1, 2, 54 + 3, 2147483647, 10, 10, 0, 53});
    Deck deck;
    deck.Shuffle();
    EXPECT_EQ(random.Taken(), 108u) << "two values per exchange, 54 exchanges";

    std::vector<std::int32_t> expected = Identity();
    const int pairs[4][2] = {{1, 2}, {3, 2147483647 % 54}, {10, 10}, {0, 53}};
    for (int exchange = 0; exchange < 54; ++exchange)
        std::swap(expected[pairs[exchange % 4][0]], expected[pairs[exchange % 4][1]]);
    EXPECT_EQ(Order(deck), expected);
}

TEST(Deck, ShuffleWithAnAllZeroGeneratorKeepsTheOrderButResets)
{
    ScriptedRandom random({0});
    Deck deck;
    deck.Draw(10);
    deck.jokerCount = 1;
    deck.Shuffle();
    EXPECT_EQ(Order(deck), Identity());
    EXPECT_EQ(deck.drawn, 0);
    EXPECT_FALSE(deck.blackJokerDrawn);
    EXPECT_EQ(deck.jokerCount, 0);
    EXPECT_EQ(HandIndices(deck), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(Deck, ShufflesCarryOnAndKeepAPermutation)
{
    std::srand(12345);
    Deck deck;
    Deck fresh;
    for (int round = 0; round < 200; ++round) {
        deck.Shuffle();
        std::vector<std::int32_t> sorted = Order(deck);
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, Identity()) << "after shuffle " << round;
    }
    // The same generator sequence from a fresh deck gives the same order:
    // the shuffle depends on the current order and the generator alone.
    std::srand(12345);
    for (int round = 0; round < 200; ++round)
        fresh.Shuffle();
    EXPECT_EQ(Order(fresh), Order(deck));
}

TEST(Deck, BlackJokerFlagLastsUntilSortOrShuffle)
{
    ScriptedRandom random({0});
    Deck deck;
    deck.Draw(1);
    EXPECT_TRUE(deck.blackJokerDrawn);
    deck.Draw(52);  // everything but the red joker, without the black one
    EXPECT_TRUE(deck.blackJokerDrawn);
    deck.Shuffle();
    EXPECT_FALSE(deck.blackJokerDrawn);
    deck.Draw(1);
    deck.Sort();
    EXPECT_FALSE(deck.blackJokerDrawn);
}

TEST(Deck, RedJokerNeverSetsTheBlackJokerFlag)
{
    // One exchange of positions 0 and 53 puts the red joker on top.
    ScriptedRandom random({0, 53});
    Deck deck;
    deck.Shuffle();
    ASSERT_EQ(deck.order[0], 53);
    deck.Draw(53);
    EXPECT_EQ(deck.hand.GetCard(0)->index, 53);
    EXPECT_FALSE(deck.blackJokerDrawn);
    deck.Draw(1);
    EXPECT_EQ(HandIndices(deck), (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(deck.blackJokerDrawn);
}

}  // namespace
