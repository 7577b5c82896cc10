/*
 * Checks Deck on its own: the fresh card-index order, how Draw deals, replaces the hand and
 * counts, what short, oversized and negative draws do, and how Sort and Shuffle reset the counters
 * but keep the hand. Shuffle is driven through ScriptedRandom, which pins each exchange and each
 * value drawn again, and then through whole generators for a statistical fairness check. Helpers
 * copy the order and the hand into vectors so GoogleTest can compare and print them.
 */
#include "Deck.h"
#include "RandomNumber.h"
#include "ScriptedRandom.h"
#include "TextError.h"
#include "Tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <numeric>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Copies the deck's order array so it can be compared with Identity().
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

// GetCard gives a pointer into the deck's own cards, so the index read here is the card's own.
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
    // Swapping an address with itself must leave the value as it was.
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

// In card-index order card 0 comes first, so the first five cards include the black joker and set
// the flag.
TEST(Deck, DrawDealsFromTheTopInOrder)
{
    Deck deck;
    EXPECT_EQ(deck.Draw(5), 5);
    EXPECT_EQ(HandIndices(deck), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(deck.hand.GetCard(0), &deck.cards[0]) << "the hand points at the deck's own cards";
    EXPECT_TRUE(deck.blackJokerDrawn);
    EXPECT_EQ(deck.drawn, 5);

    // A second draw replaces the hand rather than adding to it, while drawn keeps counting: 5 + 3
    // = 8.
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
    // Unlike a count of zero, which empties the hand, a count above the pack returns 0 and leaves
    // the hand, drawn and the flag untouched.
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
        // The hand is emptied before the throw, but drawn and the flag keep their values.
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
    // The scripted values move cards off card-index order, so the Sort below has an order to
    // restore.
    ScriptedRandom random({5, 9, 40, 2});
    Deck deck;
    deck.Shuffle();
    deck.Draw(20);
    // Set by hand to show that Sort clears it as well.
    deck.jokerCount = 2;
    const std::vector<std::int32_t> hand = HandIndices(deck);
    deck.Sort();
    EXPECT_EQ(Order(deck), Identity());
    EXPECT_EQ(deck.drawn, 0);
    EXPECT_FALSE(deck.blackJokerDrawn);
    EXPECT_EQ(deck.jokerCount, 0);
    // The cards dealt before the sort stay in the hand.
    EXPECT_EQ(HandIndices(deck), hand);
}

// One shuffle from card-index order under a scripted generator: which
// exchanges its values make, which values it draws again, how many it takes.
struct ScriptedShuffle
{
    const char *name;
    std::deque<int> script;                  // then zeros, which exchange a position with itself
    int largest;                             // how far the generator reaches
    std::vector<std::pair<int, int>> moved;  // (position, card) that differ from card-index order
    // The number of values the shuffle took from the generator.
    std::size_t taken;
};

void PrintTo(const ScriptedShuffle &row, std::ostream *out)
{
    *out << row.name;
}

class DeckShuffle : public testing::TestWithParam<ScriptedShuffle>
{
};

TEST_P(DeckShuffle, ExchangesEachPositionWithOneDrawnFromThoseLeft)
{
    const ScriptedShuffle &row = GetParam();
    // The generator stays replaced while random is in scope.
    ScriptedRandom random(row.script, row.largest);
    Deck deck;
    deck.Shuffle();
    std::vector<std::int32_t> expected = Identity();
    for (const auto &[position, card] : row.moved)
        expected[static_cast<std::size_t>(position)] = card;
    EXPECT_EQ(Order(deck), expected);
    EXPECT_EQ(random.Taken(), row.taken);
}

constexpr int Rand15 = 32767;       // Windows' RAND_MAX
constexpr int Rand31 = 2147483647;  // glibc's RAND_MAX

// Step k exchanges position k with position k + value mod (54 - k). For example, 57 mod 54 = 3
// swaps 0 with 3, and at step 1, 105 mod 53 = 52 swaps 1 with 53. Rand15 rejects values of 32724
// and above, so two rejected values give 56 taken, and 32723 mod 54 = 53. For Rand31 the limit is
// Rand31 - 37, and Rand31 - 38 mod 54 = 53.
INSTANTIATE_TEST_SUITE_P(
    Script, DeckShuffle,
    testing::Values(
        ScriptedShuffle{"ZerosMoveNothingInFiftyFourValues", {}, Rand31, {}, 54},
        ScriptedShuffle{"FirstValueChoosesTheTopCard", {5}, Rand31, {{0, 5}, {5, 0}}, 54},
        ScriptedShuffle{
            "ValuesAreTakenModuloThePositionsLeft", {54 + 3, 53 + 52}, Rand31, {{0, 3}, {1, 53}, {3, 0}, {53, 1}}, 54},
        // Step 1 chooses among positions 1 to 53, where the top card of step 0 went.
        ScriptedShuffle{"EachStepDrawsFromThePositionsNotYetPlaced", {53, 52}, Rand31, {{0, 53}, {1, 0}, {53, 1}}, 54},
        // 32768 is 606 x 54 + 44: 32724 and above would favour 0 to 43.
        ScriptedShuffle{"Rand15AtTheLimitIsDrawnAgain", {32724, 32767, 2}, Rand15, {{0, 2}, {2, 0}}, 56},
        ScriptedShuffle{"Rand15JustBelowTheLimitIsTaken", {32723}, Rand15, {{0, 53}, {53, 0}}, 54},
        // 2^31 is 39768215 x 54 + 38.
        ScriptedShuffle{"Rand31AtTheLimitIsDrawnAgain", {Rand31 - 37, 1}, Rand31, {{0, 1}, {1, 0}}, 55},
        ScriptedShuffle{"Rand31JustBelowTheLimitIsTaken", {Rand31 - 38}, Rand31, {{0, 53}, {53, 0}}, 54},
        // The last position has one choice, which the largest value makes too.
        ScriptedShuffle{"TheLastStepNeverDrawsAgain",
                        [] {
                            // Zeros for positions 0 to 52, then the largest value for position 53.
                            // That value is taken, not drawn again, so 54 values are used in all.
                            std::deque<int> script(53, 0);
                            script.push_back(Rand15);
                            return script;
                        }(),
                        Rand15,
                        {},
                        54}),
    [](const testing::TestParamInfo<ScriptedShuffle> &info) { return std::string(info.param.name); });

// Each card's chance of each position after one shuffle from card-index
// order is 1/54, within a 99.9999 % interval for all 2,916 pairs together,
// under the C library's generator and a 15-bit one like Windows'.
struct Generator
{
    const char *name;
    // Called once for each value the shuffle needs; largest is the top of its range.
    int (*next)();
    int largest;
};

unsigned Lcg15State = 1;
int Lcg15()
{
    // Unsigned arithmetic wraps modulo 2^32. The output is bits 16 to 30 of the state, 0 to
    // 0x7FFF.
    Lcg15State = Lcg15State * 214013u + 2531011u;
    return static_cast<int>(Lcg15State >> 16 & 0x7FFF);
}

void PrintTo(const Generator &generator, std::ostream *out)
{
    *out << generator.name;
}

class DeckShuffleFairness : public testing::TestWithParam<Generator>
{
};

TEST_P(DeckShuffleFairness, EveryCardTakesEveryPositionEvenly)
{
    const Generator &generator = GetParam();
    // Both generators are seeded, so a failure repeats from run to run.
    std::srand(20261214);
    Lcg15State = 20261214;
    ScriptedRandom scripted;  // restores the program's generator afterwards
    // The global generator and its range now come from the row.
    RandomNumber = generator.next;
    RandomNumberLargest = generator.largest;

    constexpr int Shuffles = 200'000;
    std::vector<std::array<int, 54>> timesAt(54, std::array<int, 54>{});  // [card][position]
    Deck deck;
    for (int shuffle = 0; shuffle < Shuffles; ++shuffle) {
        // Sorting before each shuffle starts every run from card-index order.
        deck.Sort();
        deck.Shuffle();
        for (std::size_t position = 0; position < 54; ++position)
            ++timesAt[static_cast<std::size_t>(deck.order[position])][position];
    }
    // Binomial(200,000, 1/54): mean 3,703.7, standard deviation 60.3; 6.3 of
    // them leave a chance of 1 in a million that any of the 2,916 falls outside.
    const double mean = Shuffles / 54.0;
    // The square root is about 60.3, so counts may stray about 380 from 3,703.7.
    const double spread = 6.3 * std::sqrt(Shuffles * (1 / 54.0) * (53 / 54.0));
    int outside = 0;
    for (std::size_t card = 0; card < 54; ++card)
        for (std::size_t position = 0; position < 54; ++position)
            if (std::abs(timesAt[card][position] - mean) > spread) {
                // Only the first five cards outside the bound are reported, to keep the output
                // short; the count still includes every one.
                if (++outside <= 5)
                    ADD_FAILURE() << "card " << card << " at position " << position << ": " << timesAt[card][position]
                                  << " times, " << mean << " +- " << spread;
            }
    EXPECT_EQ(outside, 0);
}

INSTANTIATE_TEST_SUITE_P(Generators, DeckShuffleFairness,
                         testing::Values(Generator{"CLibraryRand", std::rand, RAND_MAX},
                                         Generator{"Rand15", Lcg15, 0x7FFF}),
                         [](const testing::TestParamInfo<Generator> &info) { return std::string(info.param.name); });

TEST(Deck, ShuffleWithAnAllZeroGeneratorKeepsTheOrderButResets)
{
    // An all-zero script exchanges each position with itself.
    ScriptedRandom random({0});
    Deck deck;
    deck.Draw(10);
    deck.jokerCount = 1;
    deck.Shuffle();
    EXPECT_EQ(Order(deck), Identity());
    EXPECT_EQ(deck.drawn, 0);
    EXPECT_FALSE(deck.blackJokerDrawn);
    EXPECT_EQ(deck.jokerCount, 0);
    // The hand still holds the ten cards dealt before the shuffle.
    EXPECT_EQ(HandIndices(deck), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(Deck, ShufflesCarryOnAndKeepAPermutation)
{
    std::srand(12345);
    Deck deck;
    Deck fresh;
    for (int round = 0; round < 200; ++round) {
        // Sorting a copy of the order back to Identity() proves that each card appears exactly
        // once.
        deck.Shuffle();
        std::vector<std::int32_t> sorted = Order(deck);
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, Identity()) << "after shuffle " << round;
    }
    // The same generator sequence from a fresh deck gives the same order:
    // the shuffle depends on the current order and the generator alone.
    std::srand(12345);
    // Both decks start in card-index order and take the same 200 shuffles, so their orders must
    // match.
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
    // After the shuffle of zeros, card 0 is on top again, so this draw sets the flag and Sort
    // alone clears it.
    deck.Draw(1);
    deck.Sort();
    EXPECT_FALSE(deck.blackJokerDrawn);
}

TEST(Deck, RedJokerNeverSetsTheBlackJokerFlag)
{
    // One exchange of positions 0 and 53 puts the red joker on top.
    ScriptedRandom random({53});
    Deck deck;
    deck.Shuffle();
    ASSERT_EQ(deck.order[0], 53);
    // The red joker at the top, followed by cards 1 to 52, leaves only the black joker, which now
    // sits at position 53.
    deck.Draw(53);
    EXPECT_EQ(deck.hand.GetCard(0)->index, 53);
    EXPECT_FALSE(deck.blackJokerDrawn);
    // The last card is the black joker, and only this draw sets the flag.
    deck.Draw(1);
    EXPECT_EQ(HandIndices(deck), (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(deck.blackJokerDrawn);
}

}  // namespace
