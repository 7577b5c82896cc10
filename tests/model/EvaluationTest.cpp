#include "HandNotation.h"
#include "ReferenceEvaluation.h"

#include "evaluation/CategoryText.h"
#include "model/Deck.h"
#include "model/TextError.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <random>
#include <string>

namespace {

struct Classification
{
    const char *name;
    const char *hand;
    std::int8_t category;
    std::int32_t jokers;
    EvaluationOptions options = {};
};

void PrintTo(const Classification &row, std::ostream *out)
{
    *out << row.hand;
}

// The texts of the category codes 0 to 12.
const char *const Texts[] = {
    "nothing",
    "just an Ace",
    "a low pair",
    "a pair of Jacks or better",
    "two pairs",
    "three of a kind",
    "a straight",
    "a flush",
    "a full house",
    "four of a kind",
    "a straight flush",
    "a Royal Flush !!!",
    "the Dead Man Hand",
};

constexpr EvaluationOptions JokersNotWild{false, false, true};
constexpr EvaluationOptions NoDeadMan{true, false, false};
constexpr EvaluationOptions DeadManWithJokers{true, true, true};

class Evaluation : public testing::TestWithParam<Classification>
{
};

TEST_P(Evaluation, NamesTheBestCategory)
{
    const Classification row = GetParam();
    Deck deck;
    Card back(54);
    deck.hand.jokersWild = row.options.jokersWild;
    deck.hand.deadManCountsJokers = row.options.deadManCountsJokers;
    deck.hand.deadManEnabled = row.options.deadManEnabled;
    SetHand(deck, CardIndices(row.hand), &back);

    std::string text;
    std::int32_t jokers = -5;
    EXPECT_EQ(deck.Evaluate(text, jokers), row.category);
    EXPECT_EQ(text, Texts[row.category]);
    EXPECT_EQ(jokers, row.jokers);
    EXPECT_EQ(deck.category, row.category);
    EXPECT_EQ(deck.jokerCount, row.jokers);
    EXPECT_EQ(ReferenceCategory(CardIndices(row.hand), row.options), row.category) << "the reference disagrees";
}

INSTANTIATE_TEST_SUITE_P(Hands, Evaluation, testing::Values(
    Classification{"DeadManHand", "AC 8C JD AS 8S", 12, 0},
    Classification{"DeadManHandSwitchedOff", "AC 8C JD AS 8S", 4, 0, NoDeadMan},
    Classification{"JokerDoesNotCompleteDeadMan", "AC 8C AS 8S RJ", 8, 1},
    Classification{"JokerCompletesDeadManWhenAllowed", "AC 8C AS 8S RJ", 12, 1, DeadManWithJokers},
    Classification{"RoyalFlushWithTwoJokers", "TH JH QH BJ RJ", 11, 2},
    Classification{"RoyalFlushPlain", "AS KS QS JS TS", 11, 0},
    Classification{"AceLowStraightFlush", "AC 2C 3C 4C 5C", 10, 0},
    Classification{"NineToKingStraightFlush", "9D TD JD QD KD", 10, 0},
    Classification{"NoWrapOverTheAce", "KC AC 2C 3C 4C", 7, 0},
    Classification{"StraightFlushAmongSix", "2S 3S 4S 5S 6S 6C", 10, 0},
    Classification{"FourAcesAndAJoker", "AC AD AH AS BJ", 9, 1},
    Classification{"PairAndTwoJokersMakeFour", "7C 7D 2H BJ RJ", 9, 2},
    Classification{"TwoPairsAndAJoker", "7C 7D 9H 9S RJ", 8, 1},
    Classification{"TwoThrees", "7C 7D 7H 9C 9D 9H", 8, 0},
    Classification{"FlushWithAJoker", "2H 5H 9H KH BJ", 7, 1},
    Classification{"StraightWithAJoker", "2C 3D 4H 5S RJ", 6, 1},
    Classification{"AceLowStraight", "AC 2D 3H 4S 5C", 6, 0},
    Classification{"AceHighStraight", "TC JD QH KS AC", 6, 0},
    Classification{"NoStraightOverKingAceTwo", "QC KD AH 2S 3C", 1, 0},
    Classification{"ThreeWithTwoJokers", "2C 7D 9H BJ RJ", 5, 2},
    Classification{"TwoPairs", "4C 4D 9H 9S QC", 4, 0},
    Classification{"PairOfJacks", "JC JD 2H 5S 7C", 3, 0},
    Classification{"PairOfTens", "TC TD 2H 5S 7C", 2, 0},
    Classification{"KingWithAJoker", "KC 2D 4H 6S BJ", 3, 1},
    Classification{"TenWithAJoker", "TC 2D 4H 6S RJ", 2, 1},
    Classification{"JustAnAce", "AC 3D 5H 7S 9C", 1, 0},
    Classification{"TwoAcesAreAPair", "AC AD 5H 7S 9C", 3, 0},
    Classification{"Nothing", "2C 4D 6H 8S TC", 0, 0},
    Classification{"JokersNotWildPair", "7C 7D 2H BJ RJ", 2, 2, JokersNotWild},
    Classification{"JokersNotWildNothing", "2C 7D 9H BJ RJ", 0, 2, JokersNotWild}),
    [](const auto &info) { return info.param.name; });

TEST(EvaluationOfTheWholePack, IsTheDeadManHandWithTwoJokers)
{
    Deck deck;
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
    EXPECT_EQ(jokers, 0) << "a short hand counts no jokers";
    EXPECT_EQ(deck.category, -1);

    try {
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

    SetHand(deck, CardIndices("2C BK 4C 5C"), &back);
    EXPECT_EQ(deck.Evaluate(text, jokers), -1);
}

TEST(EvaluationOfAnEmptyPosition, ThrowsWhateverTheSize)
{
    for (const std::int32_t size : {3, 5}) {
        Deck deck;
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

TEST(CategoryTexts, NameEveryCodeAndOutsideTheCodesAreUnableToEvaluate)
{
    for (std::int8_t code = 0; code <= 12; ++code)
        EXPECT_EQ(CategoryText(code), Texts[code]);
    for (const std::int8_t code : {-1, 13, 127, -128})
        EXPECT_EQ(CategoryText(code), "#unable to evaluate hand#");
}

// Every five-card hand of the pack, counted by category. The totals were
// counted once by the literal reading of the rules (ReferenceEvaluation.h)
// as well; four of a kind, for one, is 624 hands without a joker, 2 * (2496
// + 13) with one and 3744 + 52 with both.
TEST(EvaluationOfEveryFiveCardHand, GivesTheKnownTotals)
{
    // By category code, 0 (nothing) to 12 (the Dead Man Hand).
    const std::array<std::int64_t, 13> expected = {
        799680, 502860, 813240, 624696, 123551, 232968, 34704, 11388, 9360, 9438, 540, 84, 1};

    Deck deck;
    deck.hand.Reset(5);
    std::array<std::int64_t, 13> counted{};
    std::int32_t jokers = 0;
    const auto choose = [&](const auto &self, std::int32_t position, std::int32_t first) -> void {
        if (position == 5) {
            ++counted[static_cast<std::size_t>(deck.hand.Evaluate(jokers))];
            return;
        }
        for (std::int32_t index = first; index < 54; ++index) {
            deck.hand.SetCard(position, &deck.cards[index]);
            self(self, position + 1, index + 1);
        }
    };
    choose(choose, 0, 0);
    EXPECT_EQ(counted, expected);
}

// Random hands of every size, with every option, from a pack and with cards
// repeated (which only a hand built by hand can hold): the evaluation must
// agree with the literal reading of the rules, and fill the tables it owns.
TEST(EvaluationAgainstTheReference, AgreesOnRandomHands)
{
    std::mt19937 generator(2024);
    std::vector<std::int32_t> pack(54);
    std::iota(pack.begin(), pack.end(), 0);
    Deck deck;
    for (int trial = 0; trial < 60000; ++trial) {
        const int size = 5 + static_cast<int>(generator() % 50);
        const bool repeats = trial % 5 == 0;
        std::vector<std::int32_t> hand;
        if (repeats) {
            for (int position = 0; position < size; ++position)
                hand.push_back(static_cast<std::int32_t>(generator() % 54));
        } else {
            std::shuffle(pack.begin(), pack.end(), generator);
            hand.assign(pack.begin(), pack.begin() + std::min(size, trial % 3 == 0 ? 7 : size));
        }
        const EvaluationOptions options{generator() % 4 != 0, generator() % 4 == 0, generator() % 4 != 0};
        deck.hand.jokersWild = options.jokersWild;
        deck.hand.deadManCountsJokers = options.deadManCountsJokers;
        deck.hand.deadManEnabled = options.deadManEnabled;
        SetHand(deck, hand, nullptr);

        std::int32_t jokers = 0;
        const std::int8_t category = deck.hand.Evaluate(jokers);
        ASSERT_EQ(category, ReferenceCategory(hand, options)) << "trial " << trial;
        const auto counted = std::count_if(hand.begin(), hand.end(), [](std::int32_t index) { return index == 0 || index == 53; });
        ASSERT_EQ(jokers, counted);
        ASSERT_EQ(deck.hand.suitCount[0], options.jokersWild ? counted : 0);
        ASSERT_EQ(std::accumulate(deck.hand.cardCount + 1, deck.hand.cardCount + 53, 0),
                  static_cast<int>(hand.size() - counted));
    }
}

} // namespace
