#include "Deck.h"
#include "ScriptedRandom.h"
#include "Table.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

// Four decks in card-index order. The scripted generator gives only zeros,
// so a shuffle leaves the order as it is but still gathers every card: the
// cards that come out are known, and a shuffle shows in the numbers taken.
struct Fixture
{
    ScriptedRandom random;
    Deck main, players, marshal, arcane;
    Table table{main, players, marshal, arcane};
};

constexpr std::size_t NumbersPerShuffle = Deck::Size;

CountEntry Count(std::int32_t number)
{
    return {number, {}};
}

struct Expected
{
    bool reshuffledAfterBlackJoker = false;
    std::optional<std::int32_t> asked;
    bool rejected = false;
    std::optional<std::int32_t> dealt;      // set when the hand is shown
    std::optional<std::string> evaluation;  // the evaluation's text, jokers note appended
    bool reshuffledWhenShort = false;
    int shuffles = 0;             // during the command
    std::int32_t cardsLeft = 54;  // in the command's deck afterwards
};

struct Rule
{
    const char *name;
    std::function<void(Fixture &)> before;
    DeckId deck;
    std::function<Outcome(Table &)> command;
    Expected expected;
};

void PrintTo(const Rule &row, std::ostream *out)
{
    *out << row.name;
}

std::function<Outcome(Table &)> Draw(DeckId deck, std::int32_t count)
{
    return [=](Table &table) { return table.Draw(deck, Count(count)); };
}

std::function<void(Fixture &)> Drawn(DeckId deck, std::int32_t count)
{
    return [=](Fixture &fixture) { fixture.table.Draw(deck, Count(count)); };
}

const std::function<void(Fixture &)> Nothing = [](Fixture &) {};

// The red joker on top and the black one at the bottom: one exchange.
void BlackJokerAtTheBottom(Fixture &fixture, DeckId deck)
{
    fixture.random.Then({53});
    fixture.table.DeckOf(deck).Shuffle();
}

std::string Said(const Evaluation &evaluation)
{
    const std::string jokers = JokersNote(evaluation.jokers);
    return jokers.empty() ? evaluation.text : evaluation.text + ' ' + jokers;
}

class TableRules : public testing::TestWithParam<Rule>
{
};

TEST_P(TableRules, CarryOutTheCommand)
{
    const Rule &row = GetParam();
    Fixture fixture;
    row.before(fixture);
    const std::size_t taken = fixture.random.Taken();

    const Outcome outcome = row.command(fixture.table);

    const Expected &expected = row.expected;
    EXPECT_EQ(outcome.reshuffledAfterBlackJoker, expected.reshuffledAfterBlackJoker);
    EXPECT_EQ(outcome.asked, expected.asked);
    EXPECT_EQ(outcome.rejected, expected.rejected);
    EXPECT_EQ(outcome.handShown, expected.dealt.has_value());
    const Deck &deck = fixture.table.DeckOf(row.deck);
    if (expected.dealt) {
        EXPECT_EQ(deck.hand.Count(), *expected.dealt);
    }
    EXPECT_EQ(outcome.evaluation ? std::optional(Said(*outcome.evaluation)) : std::nullopt, expected.evaluation);
    EXPECT_EQ(outcome.reshuffledWhenShort, expected.reshuffledWhenShort);
    EXPECT_EQ(fixture.random.Taken() - taken, expected.shuffles * NumbersPerShuffle);
    EXPECT_EQ(Deck::Size - deck.drawn, expected.cardsLeft);
}

Expected Dealt(std::int32_t asked, std::int32_t dealt, std::int32_t left)
{
    Expected expected;
    expected.asked = asked;
    expected.dealt = dealt;
    expected.cardsLeft = left;
    return expected;
}

Expected Refused(std::int32_t asked, int shuffles = 0, std::int32_t left = 54)
{
    Expected expected;
    expected.asked = asked;
    expected.rejected = true;
    expected.shuffles = shuffles;
    expected.cardsLeft = left;
    return expected;
}

template <typename Change>
Expected With(Expected expected, Change change)
{
    change(expected);
    return expected;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, TableRules,
    testing::Values(Rule{"DrawDealsFromTheTop", Nothing, DeckId::Main, Draw(DeckId::Main, 5), Dealt(5, 5, 49)},
                    Rule{"DrawRefusesZero", Nothing, DeckId::Main, Draw(DeckId::Main, 0), Refused(0)},
                    Rule{"DrawRefusesMoreThanAPack", Nothing, DeckId::Main, Draw(DeckId::Main, 55), Refused(55)},
                    Rule{"DrawRefusesANegativeCount", Nothing, DeckId::Main, Draw(DeckId::Main, -3), Refused(-3)},
                    Rule{"DrawTakesAWholePack", Nothing, DeckId::Main, Draw(DeckId::Main, 54), Dealt(54, 54, 0)},
                    Rule{"DrawFromAShortDeckShowsWhatWasLeftThenShuffles", Drawn(DeckId::Main, 50), DeckId::Main,
                         Draw(DeckId::Main, 10),
                         With(Dealt(10, 4, 54),
                              [](Expected &e) {
                                  e.reshuffledWhenShort = true;
                                  e.shuffles = 1;
                              })},
                    Rule{"DrawFromAnEmptyDeckDealsNothingThenShuffles", Drawn(DeckId::Main, 54), DeckId::Main,
                         Draw(DeckId::Main, 1),
                         With(Dealt(1, 0, 54),
                              [](Expected &e) {
                                  e.reshuffledWhenShort = true;
                                  e.shuffles = 1;
                              })},
                    Rule{"PlayersReshufflesOnceTheBlackJokerIsOut", Drawn(DeckId::Players, 1), DeckId::Players,
                         Draw(DeckId::Players, 3),
                         With(Dealt(3, 3, 51),
                              [](Expected &e) {
                                  e.reshuffledAfterBlackJoker = true;
                                  e.shuffles = 1;
                              })},
                    Rule{"PlayersReshufflesEvenWhenTheCountIsRefused", Drawn(DeckId::Players, 1), DeckId::Players,
                         Draw(DeckId::Players, 0),
                         With(Refused(0, 1), [](Expected &e) { e.reshuffledAfterBlackJoker = true; })},
                    Rule{"PlayersDoesNotReshuffleAfterASort",
                         [](Fixture &fixture) {
                             fixture.players.Draw(1);
                             fixture.players.Sort();
                         },
                         DeckId::Players, Draw(DeckId::Players, 2), Dealt(2, 2, 52)},
                    Rule{"PlayersRunningShortShuffles",
                         [](Fixture &fixture) {
                             BlackJokerAtTheBottom(fixture, DeckId::Players);
                             fixture.table.Draw(DeckId::Players, Count(50));
                         },
                         DeckId::Players, Draw(DeckId::Players, 10),
                         With(Dealt(10, 4, 54),
                              [](Expected &e) {
                                  e.reshuffledWhenShort = true;
                                  e.shuffles = 1;
                              })},
                    Rule{"MarshalReshufflesOnceTheBlackJokerIsOut", Drawn(DeckId::Marshal, 12), DeckId::Marshal,
                         Draw(DeckId::Marshal, 12),
                         With(Dealt(12, 12, 42),
                              [](Expected &e) {
                                  e.reshuffledAfterBlackJoker = true;
                                  e.shuffles = 1;
                              })},
                    Rule{"TheRedJokerCausesNoReshuffle",
                         [](Fixture &fixture) {
                             BlackJokerAtTheBottom(fixture, DeckId::Marshal);
                             fixture.table.Draw(DeckId::Marshal, Count(1));
                         },
                         DeckId::Marshal, Draw(DeckId::Marshal, 2), Dealt(2, 2, 51)},
                    Rule{"ArcaneShufflesBeforeEveryDrawAndEvaluates", Drawn(DeckId::Arcane, 10), DeckId::Arcane,
                         Draw(DeckId::Arcane, 7),
                         With(Dealt(7, 7, 47),
                              [](Expected &e) {
                                  e.shuffles = 1;
                                  e.evaluation = "a straight flush (with one joker)";
                              })},
                    Rule{"ArcaneRefusesFewerThanFiveButShufflesAll", Drawn(DeckId::Arcane, 10), DeckId::Arcane,
                         Draw(DeckId::Arcane, 4), Refused(4, 1)},
                    Rule{"ArcaneTakesAWholePack", Nothing, DeckId::Arcane, Draw(DeckId::Arcane, 54),
                         With(Dealt(54, 54, 0),
                              [](Expected &e) {
                                  e.shuffles = 1;
                                  e.evaluation = "the Dead Man Hand (with two jokers)";
                              })},
                    Rule{"AnUnreadableCountStopsAfterTheShuffle", Drawn(DeckId::Arcane, 10), DeckId::Arcane,
                         [](Table &table) {
                             return table.Draw(DeckId::Arcane, {std::nullopt, "'abc' is not a valid integer value"});
                         },
                         With(Expected{}, [](Expected &e) { e.shuffles = 1; })},
                    Rule{"EvaluateHandBeforeAnyDraw", Nothing, DeckId::Main,
                         [](Table &table) { return table.ShowHand(nullptr, true); },
                         With(Expected{}, [](Expected &e) { e.evaluation = "No cards have been drawn yet"; })},
                    Rule{"EvaluateHandShowsTheHandAgain", Drawn(DeckId::Marshal, 5), DeckId::Marshal,
                         [](Table &table) { return table.ShowHand(&table.DeckOf(DeckId::Marshal), true); },
                         With(Expected{},
                              [](Expected &e) {
                                  e.dealt = 5;
                                  e.cardsLeft = 49;
                                  e.evaluation = "a straight flush (with one joker)";
                              })},
                    Rule{"EvaluateAShortHandOnce", Drawn(DeckId::Main, 3), DeckId::Main,
                         [](Table &table) { return table.ShowHand(&table.DeckOf(DeckId::Main), true); },
                         With(Expected{},
                              [](Expected &e) {
                                  e.dealt = 3;
                                  e.cardsLeft = 51;
                                  e.evaluation = "Could not evaluate hand";
                              })},
                    Rule{"EvaluateAShortHandAgain",
                         [](Fixture &fixture) {
                             fixture.table.Draw(DeckId::Main, Count(3));
                             fixture.table.ShowHand(&fixture.main, true);
                         },
                         DeckId::Main, [](Table &table) { return table.ShowHand(&table.DeckOf(DeckId::Main), true); },
                         With(Expected{},
                              [](Expected &e) {
                                  e.dealt = 3;
                                  e.cardsLeft = 51;
                                  e.evaluation = "CardDraw::Less than five cards";
                              })},
                    Rule{"ShowingTheArcaneHandEvaluatesIt", Drawn(DeckId::Arcane, 5), DeckId::Arcane,
                         [](Table &table) { return table.ShowHand(&table.DeckOf(DeckId::Arcane), false); },
                         With(Expected{},
                              [](Expected &e) {
                                  e.dealt = 5;
                                  e.cardsLeft = 49;
                                  e.evaluation = "a straight flush (with one joker)";
                              })},
                    Rule{"ShowingAnotherHandDoesNot", Drawn(DeckId::Players, 5), DeckId::Players,
                         [](Table &table) { return table.ShowHand(&table.DeckOf(DeckId::Players), false); },
                         With(Expected{},
                              [](Expected &e) {
                                  e.dealt = 5;
                                  e.cardsLeft = 49;
                              })},
                    Rule{"ShuffleGathersTheMainDeck", Drawn(DeckId::Main, 20), DeckId::Main,
                         [](Table &table) { return table.Shuffle(); },
                         With(Expected{}, [](Expected &e) { e.shuffles = 1; })},
                    Rule{"SortGathersTheMainDeck", Drawn(DeckId::Main, 20), DeckId::Main,
                         [](Table &table) { return table.Sort(); }, Expected{}}),
    [](const auto &info) { return info.param.name; });

TEST(Table, DrawsEachDeckByItsOwnRules)
{
    Fixture fixture;
    // Every deck starts where the last draw from it stopped.
    fixture.table.Draw(DeckId::Main, Count(3));
    fixture.table.Draw(DeckId::Marshal, Count(4));
    fixture.table.Draw(DeckId::Main, Count(2));
    EXPECT_EQ(fixture.main.hand.GetCard(0)->index, 3);
    EXPECT_EQ(fixture.marshal.drawn, 4);
    EXPECT_EQ(fixture.players.drawn, 0);
    EXPECT_EQ(fixture.arcane.drawn, 0);
}

TEST(Table, ShuffleAndSortTouchOnlyTheMainDeck)
{
    Fixture fixture;
    for (const DeckId id : {DeckId::Main, DeckId::Players, DeckId::Marshal, DeckId::Arcane})
        fixture.table.Draw(id, Count(10));
    fixture.table.Shuffle();
    fixture.table.Sort();
    EXPECT_EQ(fixture.main.drawn, 0);
    EXPECT_EQ(fixture.players.drawn, 10);
    EXPECT_EQ(fixture.marshal.drawn, 10);
    EXPECT_EQ(fixture.arcane.drawn, 10);
    // Each hand stays as it was drawn.
    EXPECT_EQ(fixture.main.hand.Count(), 10);
}

TEST(Table, KnowsWhetherTheMainDeckIsSorted)
{
    Fixture fixture;
    EXPECT_FALSE(fixture.table.IsSorted(DeckId::Main));
    fixture.table.Sort();
    fixture.table.Draw(DeckId::Main, Count(10));
    EXPECT_TRUE(fixture.table.IsSorted(DeckId::Main));
    fixture.table.Draw(DeckId::Main, Count(50));  // runs short and is shuffled
    EXPECT_FALSE(fixture.table.IsSorted(DeckId::Main));
    fixture.table.Sort();
    fixture.table.Shuffle();
    EXPECT_FALSE(fixture.table.IsSorted(DeckId::Main));
}

TEST(Table, KnowsItsDecks)
{
    Fixture fixture;
    EXPECT_EQ(fixture.table.IdOf(&fixture.marshal), DeckId::Marshal);
    EXPECT_EQ(&fixture.table.DeckOf(DeckId::Arcane), &fixture.arcane);
    const Deck stranger;
    EXPECT_EQ(fixture.table.IdOf(&stranger), std::nullopt);
    EXPECT_EQ(fixture.table.IdOf(nullptr), std::nullopt);
}

}  // namespace
