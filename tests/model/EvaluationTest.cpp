/*
 * Puts a hand into a Deck from card notation, evaluates it, and checks the category code, 0 to 12
 * or -1 when the hand cannot be evaluated, along with its text and joker count. Every result is
 * compared with ReferenceCategory. Rows pin particular hands under each set of options. An
 * exhaustive pass checks every five-card hand with zero, one or both jokers against known totals.
 * Random hands of up to thirty cards with random options follow. Separate tests cover short hands,
 * the back card, empty positions and codes outside the categories.
 */
#include "HandNotation.h"
#include "ReferenceCategory.h"

#include "CategoryText.h"
#include "Deck.h"
#include "TextError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <string>

namespace {

// One row: a test name, the hand in notation, the expected code, text and joker count, and the
// options, with the defaults unless given.
struct Classification
{
    const char *name;
    const char *hand;
    std::int8_t category;
    const char *text;
    std::int32_t jokers;
    EvaluationOptions options = {};
};

// Rows print as their hand, which is what a failure needs to show.
void PrintTo(const Classification &row, std::ostream *out)
{
    *out << row.hand;
}

constexpr EvaluationOptions JokersNotWild{false, false, true};
constexpr EvaluationOptions NoDeadMan{true, false, false};
constexpr EvaluationOptions DeadManWithJokers{true, true, true};
constexpr EvaluationOptions DeadManWithJokersNotWild{false, true, true};

// The flags must be set before SetHand so that evaluation reads them.
void SetOptions(Deck &deck, EvaluationOptions options)
{
    deck.hand.jokersWild = options.jokersWild;
    deck.hand.deadManCountsJokers = options.deadManCountsJokers;
    deck.hand.deadManEnabled = options.deadManEnabled;
}

class Evaluation : public testing::TestWithParam<Classification>
{
};

// Each row pins what Deck::Evaluate gives, its category's text included;
// the reference must read the hand the same way.
TEST_P(Evaluation, NamesTheBestCategory)
{
    const Classification row = GetParam();
    Deck deck;
    // Index 54 lies past the pack; SetHand gets it for any BK in the notation.
    Card back(54);
    SetOptions(deck, row.options);
    SetHand(deck, CardIndices(row.hand), &back);

    std::string text;
    // Starting from -5 shows that Evaluate writes the count even when the hand has no jokers.
    std::int32_t jokers = -5;
    EXPECT_EQ(int(deck.Evaluate(text, jokers)), int(row.category));
    EXPECT_EQ(text, row.text);
    EXPECT_EQ(jokers, row.jokers);
    // The deck keeps the category and joker count as well as returning them.
    EXPECT_EQ(int(deck.category), int(row.category));
    EXPECT_EQ(deck.jokerCount, row.jokers);
    EXPECT_EQ(int(ReferenceCategory(CardIndices(row.hand), row.options)), int(row.category))
        << "the reference disagrees";
}

// With the defaults, a joker does not complete the Dead Man Hand, no straight wraps over the Ace,
// and a joker turns a pair into three of a kind rather than two pairs. Larger hands are judged by
// their best five cards.
INSTANTIATE_TEST_SUITE_P(
    Hands, Evaluation,
    testing::Values(Classification{"DeadManHand", "AC 8C JD AS 8S", 12, "the Dead Man Hand", 0},
                    Classification{"DeadManHandSwitchedOff", "AC 8C JD AS 8S", 4, "two pairs", 0, NoDeadMan},
                    Classification{"JokerDoesNotCompleteDeadMan", "AC 8C AS 8S RJ", 8, "a full house", 1},
                    Classification{"JokerCompletesDeadManWhenAllowed", "AC 8C AS 8S RJ", 12, "the Dead Man Hand", 1,
                                   DeadManWithJokers},
                    Classification{"OnlyAWildJokerCompletesDeadMan", "AC 8C AS 8S RJ", 4, "two pairs", 1,
                                   DeadManWithJokersNotWild},
                    Classification{"RoyalFlushWithTwoJokers", "TH JH QH BJ RJ", 11, "a Royal Flush !!!", 2},
                    Classification{"RoyalFlushPlain", "AS KS QS JS TS", 11, "a Royal Flush !!!", 0},
                    Classification{"AceLowStraightFlush", "AC 2C 3C 4C 5C", 10, "a straight flush", 0},
                    Classification{"NineToKingStraightFlush", "9D TD JD QD KD", 10, "a straight flush", 0},
                    Classification{"NoWrapOverTheAce", "KC AC 2C 3C 4C", 7, "a flush", 0},
                    Classification{"StraightFlushAmongSix", "2S 3S 4S 5S 6S 6C", 10, "a straight flush", 0},
                    Classification{"FourAcesAndAJoker", "AC AD AH AS BJ", 9, "four of a kind", 1},
                    Classification{"PairAndTwoJokersMakeFour", "7C 7D 2H BJ RJ", 9, "four of a kind", 2},
                    Classification{"TwoPairsAndAJoker", "7C 7D 9H 9S RJ", 8, "a full house", 1},
                    Classification{"TwoThrees", "7C 7D 7H 9C 9D 9H", 8, "a full house", 0},
                    Classification{"ThreeAndAPairAmongEight", "QC 3D QH 8S 3C 5H QS KD", 8, "a full house", 0},
                    Classification{"FlushWithAJoker", "2H 5H 9H KH BJ", 7, "a flush", 1},
                    Classification{"StraightWithAJoker", "2C 3D 4H 5S RJ", 6, "a straight", 1},
                    Classification{"AceLowStraight", "AC 2D 3H 4S 5C", 6, "a straight", 0},
                    Classification{"AceHighStraight", "TC JD QH KS AC", 6, "a straight", 0},
                    Classification{"NoStraightOverKingAceTwo", "QC KD AH 2S 3C", 1, "just an Ace", 0},
                    Classification{"ThreeWithTwoJokers", "2C 7D 9H BJ RJ", 5, "three of a kind", 2},
                    Classification{"PairAndAJokerAreThreeNotTwoPairs", "4C 4D 9H QS RJ", 5, "three of a kind", 1},
                    Classification{"TwoPairs", "4C 4D 9H 9S QC", 4, "two pairs", 0},
                    Classification{"PairOfJacks", "JC JD 2H 5S 7C", 3, "a pair of Jacks or better", 0},
                    Classification{"PairOfTens", "TC TD 2H 5S 7C", 2, "a low pair", 0},
                    Classification{"KingWithAJoker", "KC 2D 4H 6S BJ", 3, "a pair of Jacks or better", 1},
                    Classification{"TenWithAJoker", "TC 2D 4H 6S RJ", 2, "a low pair", 1},
                    Classification{"JustAnAce", "AC 3D 5H 7S 9C", 1, "just an Ace", 0},
                    Classification{"TwoAcesAreAPair", "AC AD 5H 7S 9C", 3, "a pair of Jacks or better", 0},
                    Classification{"Nothing", "2C 4D 6H 8S TC", 0, "nothing", 0},
                    Classification{"JokersNotWildPair", "7C 7D 2H BJ RJ", 2, "a low pair", 2, JokersNotWild},
                    Classification{"JokersNotWildTwoPairs", "4C 4D 9H 9S BJ", 4, "two pairs", 1, JokersNotWild},
                    Classification{"JokersNotWildNothing", "2C 7D 9H BJ RJ", 0, "nothing", 2, JokersNotWild}),
    [](const auto &info) { return info.param.name; });

TEST(EvaluationOfTheWholePack, IsTheDeadManHandWithTwoJokers)
{
    Deck deck;
    // Every card is dealt, both jokers included.
    ASSERT_EQ(deck.Draw(54), 54);
    std::string text;
    std::int32_t jokers = 0;
    EXPECT_EQ(deck.Evaluate(text, jokers), 12);
    EXPECT_EQ(text, "the Dead Man Hand");
    EXPECT_EQ(jokers, 2);
}

TEST(EvaluationOfAShortHand, GivesMinusOneThenThrows)
{
    Deck deck;
    Card back(54);
    SetHand(deck, CardIndices("BJ 2C 3C 4C"), &back);
    std::string text = "previous";
    std::int32_t jokers = 7;
    EXPECT_EQ(deck.Evaluate(text, jokers), -1);
    EXPECT_EQ(text, "#unable to evaluate hand#");
    // A short hand reports no jokers even though it holds one.
    EXPECT_EQ(jokers, 0) << "a short hand counts no jokers";
    EXPECT_EQ(deck.category, -1);

    try {
        // A second evaluation of the same short hand throws instead of giving -1 again.
        deck.Evaluate(text, jokers);
        FAIL() << "the second evaluation must throw";
    } catch (const TextError &error) {
        EXPECT_STREQ(error.what(), "CardDraw::Less than five cards");
    }

    // A new draw makes the first evaluation pass again.
    SetHand(deck, CardIndices("BJ 2C 3C 4C"), &back);
    EXPECT_EQ(deck.Evaluate(text, jokers), -1);
}

TEST(EvaluationWithTheBackCard, ThrowsForFiveAndKeepsThePreviousResult)
{
    Deck deck;
    Card back(54);
    SetHand(deck, CardIndices("AC AD 5H 7S 9C"), &back);
    std::string text;
    std::int32_t jokers = 0;
    ASSERT_EQ(deck.Evaluate(text, jokers), 3);

    // The red joker comes before BK, so it is counted before the throw, while the category and
    // text keep the earlier pair.
    SetHand(deck, CardIndices("RJ 2C BK 4C 5C"), &back);
    try {
        deck.Evaluate(text, jokers);
        FAIL() << "the back card must be refused";
    } catch (const TextError &error) {
        EXPECT_STREQ(error.what(), "Back card found!");
    }
    EXPECT_EQ(deck.category, 3);
    EXPECT_EQ(text, "a pair of Jacks or better");
    EXPECT_EQ(deck.jokerCount, 1) << "the joker before the back card was counted";

    // With four cards, the short-hand result of -1 comes first and the back card is never reached.
    SetHand(deck, CardIndices("2C BK 4C 5C"), &back);
    EXPECT_EQ(deck.Evaluate(text, jokers), -1);
}

TEST(EvaluationOfAnEmptyPosition, ThrowsWhateverTheSize)
{
    for (const std::int32_t size : {3, 5}) {
        Deck deck;
        // Reset leaves the positions empty, so the missing-card error comes before any check of
        // size.
        deck.hand.Reset(size);
        std::int32_t jokers = 0;
        try {
            deck.hand.Evaluate(jokers);
            FAIL() << "size " << size;
        } catch (const TextError &error) {
            EXPECT_STREQ(error.what(), "CardDraw::Invalid hand (missing cards)");
        }
    }
}

// The hands above pin the texts of the codes 0 to 12 and of -1.
TEST(CategoryTexts, EveryCodeOutsideTheCategoriesReadsAsMinusOne)
{
    for (const std::int8_t code : {13, 100, 127, -2, -128})
        EXPECT_EQ(CategoryText(code), CategoryText(-1)) << int(code);
}

// Every five-card hand of the pack with a given number of jokers, counted by
// category: the evaluation must agree with the reference on each.
struct EveryFiveCardHand
{
    std::int32_t jokers;
    std::array<std::int64_t, 13> totals;  // by category code, 0 (nothing) to 12 (the Dead Man Hand)
};

void PrintTo(const EveryFiveCardHand &hands, std::ostream *out)
{
    *out << hands.jokers << " jokers";
}

class EvaluationOfEveryFiveCardHand : public testing::TestWithParam<EveryFiveCardHand>
{
};

TEST_P(EvaluationOfEveryFiveCardHand, AgreesWithTheReferenceAndGivesTheKnownTotals)
{
    const EveryFiveCardHand hands = GetParam();
    // Indexed by joker count: no jokers; the black joker (0) or the red one (53); or both.
    const std::vector<std::vector<std::int32_t>> jokerSets[] = {{{}}, {{0}, {53}}, {{0, 53}}};
    Deck deck;
    std::array<std::int64_t, 13> counted{};
    std::vector<std::int32_t> hand;
    std::int32_t jokers = 0;
    // The jokers, then the other cards from the Ace of clubs to the King of spades.
    const auto choose = [&](const auto &self, std::int32_t first) -> void {
        if (hand.size() == 5) {
            // No back card can occur here, so none is passed.
            SetHand(deck, hand, nullptr);
            const std::int8_t category = deck.hand.Evaluate(jokers);
            // The count is indexed by the code, which must lie between 0 and 12.
            ++counted[static_cast<std::size_t>(category)];
            // A failed ASSERT returns only from the lambda, so the loop below stops on
            // HasFatalFailure.
            ASSERT_EQ(int(category), int(ReferenceCategory(hand))) << HandText(hand);
            return;
        }
        for (std::int32_t index = first; index <= 52 && !testing::Test::HasFatalFailure(); ++index) {
            hand.push_back(index);
            self(self, index + 1);
            hand.pop_back();
        }
    };
    for (const std::vector<std::int32_t> &jokerSet : jokerSets[hands.jokers]) {
        hand = jokerSet;
        choose(choose, 1);
    }
    EXPECT_EQ(counted, hands.totals);
}

// Without jokers these are the well-known counts of the 2,598,960 poker
// hands: 4 royal flushes, 36 straight flushes, 624 fours, 3,744 full houses,
// 5,108 flushes, 10,200 straights, 54,912 threes, 123,552 two pairs (less the
// one Dead Man Hand), 1,098,240 pairs and 1,302,540 hands with none of these.
// With jokers, four of a kind, for one, is 2 * (2,496 + 13) hands with one
// joker (three alike, or four) and 3,744 + 52 with both (a pair, or four).
INSTANTIATE_TEST_SUITE_P(ByJokers, EvaluationOfEveryFiveCardHand,
                         testing::Values(EveryFiveCardHand{0,
                                                           {799680, 502860, 760320, 337920, 123551, 54912, 10200, 5108,
                                                            3744, 624, 36, 4, 1}},
                                         EveryFiveCardHand{
                                             1, {0, 0, 52920, 286776, 0, 164736, 20664, 5392, 5616, 5018, 288, 40, 0}},
                                         EveryFiveCardHand{2, {0, 0, 0, 0, 0, 13320, 3840, 888, 0, 3796, 216, 40, 0}}),
                         [](const auto &info) { return "With" + std::to_string(info.param.jokers) + "Jokers"; });

// A hand drawn from a shuffled pack, with options drawn at random too.
struct RandomHand
{
    std::vector<std::int32_t> cards;
    EvaluationOptions options;
};

RandomHand DrawRandomHand(std::mt19937 &generator, std::size_t size)
{
    // Shuffling the whole pack and keeping the front gives distinct cards.
    std::vector<std::int32_t> pack(54);
    std::iota(pack.begin(), pack.end(), 0);
    std::shuffle(pack.begin(), pack.end(), generator);
    pack.resize(size);
    // Braced-list elements are evaluated left to right, so the three options draw in a fixed
    // order: true three times in four, once in four, and three times in four.
    return {pack, {generator() % 4 != 0, generator() % 4 == 0, generator() % 4 != 0}};
}

// Evaluates the hand in the deck with its options and checks the result
// against the reference, and the tables that evaluation fills.
void ExpectAgreement(Deck &deck, const RandomHand &hand)
{
    SetOptions(deck, hand.options);
    SetHand(deck, hand.cards, nullptr);
    std::int32_t jokers = 0;
    const std::int8_t category = deck.hand.Evaluate(jokers);
    const std::string context = HandText(hand.cards) + " (wild " + std::to_string(hand.options.jokersWild)
        + ", Dead Man " + std::to_string(hand.options.deadManEnabled) + " with jokers "
        + std::to_string(hand.options.deadManCountsJokers) + ")";
    ASSERT_EQ(int(category), int(ReferenceCategory(hand.cards, hand.options))) << context;
    // Index 0 is the black joker and index 53 the red one.
    const auto counted = std::count_if(hand.cards.begin(), hand.cards.end(),
                                       [](std::int32_t index) { return index == 0 || index == 53; });
    ASSERT_EQ(jokers, counted) << context;
    // Jokers are tallied in suitCount[0] only when they are wild.
    ASSERT_EQ(deck.hand.suitCount[0], hand.options.jokersWild ? counted : 0) << context;
    // cardCount[1] to cardCount[52] together count every card that is not a joker.
    ASSERT_EQ(std::accumulate(deck.hand.cardCount + 1, deck.hand.cardCount + 53, 0),
              static_cast<int>(hand.cards.size() - counted))
        << context;
}

// Hands of 5 to 12 cards, with every option: where the best five of a
// larger hand and the rules that read the whole hand meet.
TEST(EvaluationAgainstTheReference, AgreesOnRandomHandsOfFiveToTwelve)
{
    std::mt19937 generator(2024);
    Deck deck;
    // Hands of 5 to 12 cards. The loop stops after the first fatal failure inside ExpectAgreement.
    for (int trial = 0; trial < 6000 && !testing::Test::HasFatalFailure(); ++trial)
        ExpectAgreement(deck, DrawRandomHand(generator, 5 + generator() % 8));
}

// A few large hands, up to the whole pack.
TEST(EvaluationAgainstTheReference, AgreesOnLargeHands)
{
    std::mt19937 generator(54);
    Deck deck;
    // Four hands of each of five sizes, twenty in all.
    for (const std::size_t size : {13, 16, 20, 24, 30})
        for (int trial = 0; trial < 4 && !testing::Test::HasFatalFailure(); ++trial)
            ExpectAgreement(deck, DrawRandomHand(generator, size));
}

}  // namespace
