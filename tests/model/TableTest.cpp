/*
 * Checks the table's commands against expected outcomes: each rule row sets up a fresh FourDecks
 * fixture, runs one command and compares every field of the returned outcome. Because the
 * fixture's generator gives only zeros, decks keep card-index order, so the dealt indices are
 * known in advance, and shuffles are counted by how many numbers the generator handed out during
 * the command. Setup steps run before that count is read, so their shuffles are left out. The
 * plain tests after the rows follow state over several calls: where each deck stands, whether the
 * main deck is sorted and whose hand is on screen.
 */
#include "FourDecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace {

using Fixture = FourDecks;

// A shuffle takes one number per card, so a command with n shuffles takes n times Deck::Size
// numbers; a row with shuffles = 1 expects 54 more than after setup.
constexpr std::size_t NumbersPerShuffle = Deck::Size;

// A message as the window is to show it, in one line: the caption, the
// flags, the text, then the count field's number once the box is closed.
std::string Shown(const Message &message)
{
    // Exception reports carry no caption or flags, so only their text is shown.
    if (message.kind == Message::Kind::ExceptionReport)
        return "exception report: " + message.text;
    std::string shown = message.caption + " [" + std::to_string(message.flags) + "]: " + message.text;
    // The count part appears only when countReset holds a value, as in InvalidCount ending in /
    // count 1 and InvalidArcaneCount in / count 5.
    if (message.countReset)
        shown += " / count " + std::to_string(*message.countReset);
    return shown;
}

const std::string InvalidCount = "Error while drawing cards [0]: Invalid number of cards to draw / count 1";
const std::string InvalidArcaneCount =
    "Error while drawing cards [0]: Invalid number of cards to draw (minimum 5) / count 5";
const std::string Reshuffled = "Shuffle warning [0]: The deck has been reshuffled following\na Black Joker";
const std::string ShortDeck = "Shuffle warning [0]: Not enough cards: the deck will be shuffled after";
const std::string PlayersShortDeck =
    "Error while drawing cards [0]: Not enough cards: you probably drew more than 54 cards";
const std::string StraightFlushReport =
    "Evaluation result [64]: The best possible hand was :\na straight flush\n(with one joker)";

std::string EvaluationFailed(const std::string &why)
{
    return "Evaluation result [0]: " + why;
}

// The card indices first, first + 1, ... of `count` cards.
std::vector<std::int32_t> Run(std::int32_t first, std::int32_t count)
{
    // The vector is sized first and then filled by iota, so Run(50, 4) gives 50, 51, 52, 53.
    std::vector<std::int32_t> indices(static_cast<std::size_t>(count));
    std::iota(indices.begin(), indices.end(), first);
    return indices;
}

// Everything a rule checks after its command; the defaults describe a command that dealt nothing,
// showed nothing, took no random numbers and left a full deck of 54.
struct Expected
{
    bool reshuffledAfterBlackJoker = false;
    // Empty for commands that read no count, such as ShowHand or a draw whose count could not be
    // read.
    std::optional<std::int32_t> asked;
    bool rejected = false;
    std::optional<std::vector<std::int32_t>> hand;  // the card indices put on screen
    std::optional<std::string> evaluation;          // the evaluation's text, jokers note appended
    bool reshuffledWhenShort = false;
    std::vector<std::string> messages;  // in the order they show
    int shuffles = 0;                   // during the command
    std::int32_t cardsLeft = 54;        // in the command's deck afterwards
};

// One parameter row: before prepares the fixture, command runs against the table, and deck names
// the deck whose remaining cards are checked.
struct Rule
{
    const char *name;
    std::function<void(Fixture &)> before;
    DeckId deck;
    std::function<Outcome(Table &)> command;
    Expected expected;
};

// Lets GoogleTest print a row by its name in failure messages instead of dumping its bytes.
void PrintTo(const Rule &row, std::ostream *out)
{
    *out << row.name;
}

// Draw builds a row's command and Drawn a setup step; both fill only the count of the draw command
// and leave its second part empty.
std::function<Outcome(Table &)> Draw(DeckId deck, std::int32_t count)
{
    return [=](Table &table) { return table.Draw(deck, {count, {}}); };
}

std::function<void(Fixture &)> Drawn(DeckId deck, std::int32_t count)
{
    return [=](Fixture &fixture) { fixture.Draw(deck, count); };
}

const std::function<void(Fixture &)> Nothing = [](Fixture &) {};

class TableRules : public testing::TestWithParam<Rule>
{
};

TEST_P(TableRules, CarryOutTheCommand)
{
    const Rule &row = GetParam();
    Fixture fixture;
    row.before(fixture);
    // Read after the setup, so shuffles done by before are not counted against the command.
    const std::size_t taken = fixture.random.Taken();

    const Outcome outcome = row.command(fixture.table);

    const Expected &expected = row.expected;
    EXPECT_EQ(outcome.reshuffledAfterBlackJoker, expected.reshuffledAfterBlackJoker);
    EXPECT_EQ(outcome.asked, expected.asked);
    EXPECT_EQ(outcome.rejected, expected.rejected);
    // Copies the dealt cards' indices; staying empty when the outcome had no hand tells no hand
    // apart from an empty hand, which DrawFromAnEmptyDeckDealsNothingThenShuffles expects.
    std::optional<std::vector<std::int32_t>> hand;
    if (outcome.hand) {
        hand.emplace();
        for (const Card &card : *outcome.hand)
            hand->push_back(card.index);
    }
    EXPECT_EQ(hand, expected.hand);
    EXPECT_EQ(outcome.evaluation ? std::optional(outcome.evaluation->TextWithJokers()) : std::nullopt,
              expected.evaluation);
    EXPECT_EQ(outcome.reshuffledWhenShort, expected.reshuffledWhenShort);
    std::vector<std::string> messages;
    for (const Message &message : outcome.messages)
        messages.push_back(Shown(message));
    EXPECT_EQ(messages, expected.messages);
    EXPECT_EQ(fixture.random.Taken() - taken, expected.shuffles * NumbersPerShuffle);
    // Deck::Size minus drawn gives the cards left; for a refused count or a gathered deck drawn is
    // 0, so 54 remain.
    EXPECT_EQ(Deck::Size - fixture.table.DeckOf(row.deck).drawn, expected.cardsLeft);
    // The outcome tells how the decks stand once the command is done.
    EXPECT_EQ(outcome.after.Of(row.deck).left.Size(), expected.cardsLeft);
}

// A successful draw: no messages and no shuffles unless With adds them.
Expected Dealt(std::int32_t asked, std::vector<std::int32_t> hand, std::int32_t left)
{
    Expected expected;
    expected.asked = asked;
    expected.hand = std::move(hand);
    expected.cardsLeft = left;
    return expected;
}

// A refused count: one error message, no hand, and the deck at 54 cards; shuffles is 1 for a deck
// that shuffles before checking the count, as in ArcaneRefusesFewerThanFiveButShufflesAll.
Expected Refused(std::int32_t asked, const std::string &message, int shuffles = 0)
{
    Expected expected;
    expected.asked = asked;
    expected.rejected = true;
    expected.messages = {message};
    expected.shuffles = shuffles;
    return expected;
}

// Takes the base by value, so each row changes its own copy.
template <typename Change>
Expected With(Expected expected, Change change)
{
    change(expected);
    return expected;
}

// Each row's name becomes the test's name through the last argument. Rows without comments below
// are plain: counts of 0, 55 and -3 are refused and reset the field to 1, Shuffle takes one
// shuffle, Sort takes none, and StartUp takes one per deck.
INSTANTIATE_TEST_SUITE_P(
    Commands, TableRules,
    testing::Values(
        Rule{"DrawDealsFromTheTop", Nothing, DeckId::Main, Draw(DeckId::Main, 5), Dealt(5, Run(0, 5), 49)},
        Rule{"DrawRefusesZero", Nothing, DeckId::Main, Draw(DeckId::Main, 0), Refused(0, InvalidCount)},
        Rule{"DrawRefusesMoreThanAPack", Nothing, DeckId::Main, Draw(DeckId::Main, 55), Refused(55, InvalidCount)},
        Rule{"DrawRefusesANegativeCount", Nothing, DeckId::Main, Draw(DeckId::Main, -3), Refused(-3, InvalidCount)},
        Rule{"DrawTakesAWholePack", Nothing, DeckId::Main, Draw(DeckId::Main, 54), Dealt(54, Run(0, 54), 0)},
        Rule{"DrawFromAShortDeckShowsWhatWasLeftThenShuffles", Drawn(DeckId::Main, 50), DeckId::Main,
             Draw(DeckId::Main, 10),
             With(Dealt(10, Run(50, 4), 54),
                  [](Expected &e) {
                      // Setup drew 50 of 54, so only indices 50 to 53 remain: those four are
                      // dealt, then the deck is gathered, leaving 54 after one shuffle.
                      e.reshuffledWhenShort = true;
                      e.messages = {ShortDeck};
                      e.shuffles = 1;
                  })},
        Rule{"DrawFromAnEmptyDeckDealsNothingThenShuffles", Drawn(DeckId::Main, 54), DeckId::Main,
             Draw(DeckId::Main, 1),
             With(Dealt(1, {}, 54),
                  [](Expected &e) {
                      // All 54 were drawn, so the hand is empty but still present, and the
                      // shortage shuffle gathers the full deck.
                      e.reshuffledWhenShort = true;
                      e.messages = {ShortDeck};
                      e.shuffles = 1;
                  })},
        Rule{"PlayersReshufflesOnceTheBlackJokerIsOut", Drawn(DeckId::Players, 1), DeckId::Players,
             Draw(DeckId::Players, 3),
             With(Dealt(3, Run(0, 3), 51),
                  [](Expected &e) {
                      // The setup's single card is index 0, the black joker, so this draw first
                      // gathers the deck and then deals 0, 1 and 2 from the top, leaving 51.
                      e.reshuffledAfterBlackJoker = true;
                      e.messages = {Reshuffled};
                      e.shuffles = 1;
                  })},
        Rule{"PlayersReshufflesSilentlyWhenTheCountIsRefused", Drawn(DeckId::Players, 1), DeckId::Players,
             Draw(DeckId::Players, 0),
             With(Refused(0, InvalidCount, 1), [](Expected &e) { e.reshuffledAfterBlackJoker = true; })},
        Rule{"PlayersDoesNotReshuffleAfterASort",
             [](Fixture &fixture) {
                 // Sorting takes the drawn black joker back, so the next draw needs no reshuffle
                 // and deals 0 and 1.
                 fixture.players.Draw(1);
                 fixture.players.Sort();
             },
             DeckId::Players, Draw(DeckId::Players, 2), Dealt(2, Run(0, 2), 52)},
        Rule{"PlayersRunningShortIsAnError",
             [](Fixture &fixture) {
                 // After the exchange the order is 53, 1 to 52, then 0; drawing 50 leaves 50, 51,
                 // 52 and 0, so the black joker comes out only as the last card.
                 fixture.PutBlackJokerLast(DeckId::Players);
                 fixture.Draw(DeckId::Players, 50);
             },
             DeckId::Players, Draw(DeckId::Players, 10),
             With(Dealt(10, {50, 51, 52, 0}, 54),
                  [](Expected &e) {
                      // The players deck reports running short as an error, where the main and
                      // marshal decks give the shuffle warning.
                      e.reshuffledWhenShort = true;
                      e.messages = {PlayersShortDeck};
                      e.shuffles = 1;
                  })},
        Rule{"MarshalReshufflesOnceTheBlackJokerIsOut", Drawn(DeckId::Marshal, 12), DeckId::Marshal,
             Draw(DeckId::Marshal, 12),
             With(Dealt(12, Run(0, 12), 42),
                  [](Expected &e) {
                      // The twelve drawn in setup include the black joker, so the deck is gathered
                      // before dealing 0 to 11, leaving 42.
                      e.reshuffledAfterBlackJoker = true;
                      e.messages = {Reshuffled};
                      e.shuffles = 1;
                  })},
        Rule{"MarshalRunningShortWarns",
             [](Fixture &fixture) {
                 // After the exchange and 52 draws only 52 and 0 remain, so asking for 3 deals
                 // both, then warns and shuffles.
                 fixture.PutBlackJokerLast(DeckId::Marshal);
                 fixture.Draw(DeckId::Marshal, 52);
             },
             DeckId::Marshal, Draw(DeckId::Marshal, 3),
             With(Dealt(3, {52, 0}, 54),
                  [](Expected &e) {
                      e.reshuffledWhenShort = true;
                      e.messages = {ShortDeck};
                      e.shuffles = 1;
                  })},
        Rule{"TheRedJokerCausesNoReshuffle",
             [](Fixture &fixture) {
                 // The first card drawn is the red joker, index 53; the next draw goes on with 1
                 // and 2 and no shuffle.
                 fixture.PutBlackJokerLast(DeckId::Marshal);
                 fixture.Draw(DeckId::Marshal, 1);
             },
             DeckId::Marshal, Draw(DeckId::Marshal, 2), Dealt(2, Run(1, 2), 51)},
        Rule{"ArcaneShufflesBeforeEveryDrawAndEvaluates", Drawn(DeckId::Arcane, 10), DeckId::Arcane,
             Draw(DeckId::Arcane, 7),
             With(Dealt(7, Run(0, 7), 47),
                  [](Expected &e) {
                      // The arcane deck shuffles before every draw, taking back the 10 drawn in
                      // setup, so the deal restarts at 0; indices 0 to 6 evaluate as a straight
                      // flush with one joker.
                      e.shuffles = 1;
                      e.evaluation = "a straight flush (with one joker)";
                      e.messages = {StraightFlushReport};
                  })},
        Rule{"ArcaneRefusesFewerThanFiveButShufflesAll", Drawn(DeckId::Arcane, 10), DeckId::Arcane,
             Draw(DeckId::Arcane, 4), Refused(4, InvalidArcaneCount, 1)},
        Rule{"ArcaneTakesAWholePack", Nothing, DeckId::Arcane, Draw(DeckId::Arcane, 54),
             With(Dealt(54, Run(0, 54), 0),
                  [](Expected &e) {
                      // All 54 cards, both jokers included, are dealt after one shuffle and
                      // evaluate as the Dead Man Hand.
                      e.shuffles = 1;
                      e.evaluation = "the Dead Man Hand (with two jokers)";
                      e.messages = {"Evaluation result [64]: The best possible hand was :\nthe Dead Man Hand\n"
                                    "(with two jokers)"};
                  })},
        Rule{"AnUnreadableCountStopsAfterTheShuffle", Drawn(DeckId::Arcane, 10), DeckId::Arcane,
             [](Table &table) {
                 // An unreadable count arrives as no number plus the error text.
                 return table.Draw(DeckId::Arcane, {std::nullopt, "'abc' is not a valid integer value"});
             },
             With(Expected{},
                  [](Expected &e) {
                      // The arcane shuffle comes first and still happens; then the exception
                      // report ends the command with no count read and no hand.
                      e.shuffles = 1;
                      e.messages = {"exception report: 'abc' is not a valid integer value"};
                  })},
        Rule{"EvaluateHandBeforeAnyDraw", Nothing, DeckId::Main,
             [](Table &table) { return table.ShowHand(std::nullopt, true); },
             With(Expected{},
                  [](Expected &e) {
                      // No deck is named and none has been drawn, so the evaluation text is a
                      // failure and no hand is put on screen.
                      e.evaluation = "No cards have been drawn yet";
                      e.messages = {EvaluationFailed("No cards have been drawn yet")};
                  })},
        Rule{"EvaluateHandShowsTheHandAgain", Drawn(DeckId::Marshal, 5), DeckId::Marshal,
             [](Table &table) { return table.ShowHand(DeckId::Marshal, true); },
             With(Expected{},
                  [](Expected &e) {
                      // Evaluating shows the marshal's 5 cards again without drawing or shuffling.
                      e.hand = Run(0, 5);
                      e.cardsLeft = 49;
                      e.evaluation = "a straight flush (with one joker)";
                      e.messages = {StraightFlushReport};
                  })},
        Rule{"EvaluateAShortHandOnce", Drawn(DeckId::Main, 3), DeckId::Main,
             [](Table &table) { return table.ShowHand(DeckId::Main, true); },
             With(Expected{},
                  [](Expected &e) {
                      // Three cards cannot be evaluated; the first attempt gives this text.
                      e.hand = Run(0, 3);
                      e.cardsLeft = 51;
                      e.evaluation = "Could not evaluate hand";
                      e.messages = {EvaluationFailed("Could not evaluate hand")};
                  })},
        Rule{"EvaluateAShortHandAgain",
             [](Fixture &fixture) {
                 fixture.Draw(DeckId::Main, 3);
                 fixture.table.ShowHand(DeckId::Main, true);
             },
             DeckId::Main, [](Table &table) { return table.ShowHand(DeckId::Main, true); },
             With(Expected{},
                  [](Expected &e) {
                      // The setup already evaluated this three-card hand once, and a second
                      // attempt on the same hand gives a different failure text.
                      e.hand = Run(0, 3);
                      e.cardsLeft = 51;
                      e.evaluation = "CardDraw::Less than five cards";
                      e.messages = {EvaluationFailed("CardDraw::Less than five cards")};
                  })},
        Rule{"ShowingTheArcaneHandEvaluatesIt", Drawn(DeckId::Arcane, 5), DeckId::Arcane,
             [](Table &table) { return table.ShowHand(DeckId::Arcane, false); },
             With(Expected{},
                  [](Expected &e) {
                      // Even with false as the second argument, showing the arcane hand evaluates
                      // it.
                      e.hand = Run(0, 5);
                      e.cardsLeft = 49;
                      e.evaluation = "a straight flush (with one joker)";
                      e.messages = {StraightFlushReport};
                  })},
        Rule{"ShowingAnotherHandDoesNot", Drawn(DeckId::Players, 5), DeckId::Players,
             [](Table &table) { return table.ShowHand(DeckId::Players, false); },
             With(Expected{},
                  [](Expected &e) {
                      // The players hand, by contrast, is only shown again, with no evaluation and
                      // no message.
                      e.hand = Run(0, 5);
                      e.cardsLeft = 49;
                  })},
        Rule{"ShuffleGathersTheMainDeck", Drawn(DeckId::Main, 20), DeckId::Main,
             [](Table &table) { return table.Shuffle(); }, With(Expected{}, [](Expected &e) { e.shuffles = 1; })},
        Rule{"SortGathersTheMainDeck", Drawn(DeckId::Main, 20), DeckId::Main, [](Table &table) { return table.Sort(); },
             Expected{}},
        Rule{"StartUpShufflesEveryDeck", Drawn(DeckId::Marshal, 20), DeckId::Marshal,
             [](Table &table) { return table.StartUp(); },
             With(Expected{}, [](Expected &e) { e.shuffles = DeckCount; })}),
    [](const auto &info) { return info.param.name; });

TEST(Table, DrawsEachDeckByItsOwnRules)
{
    Fixture fixture;
    // Every deck starts where the last draw from it stopped.
    fixture.Draw(DeckId::Main, 3);
    fixture.Draw(DeckId::Marshal, 4);
    fixture.Draw(DeckId::Main, 2);
    // The main hand holds only the latest draw, which began at index 3 where the first draw
    // stopped; the marshal draw in between does not move the main deck.
    EXPECT_EQ(fixture.main.hand.GetCard(0)->index, 3);
    EXPECT_EQ(fixture.marshal.drawn, 4);
    EXPECT_EQ(fixture.players.drawn, 0);
    EXPECT_EQ(fixture.arcane.drawn, 0);
}

TEST(Table, ShuffleAndSortTouchOnlyTheMainDeck)
{
    Fixture fixture;
    for (const DeckId id : {DeckId::Main, DeckId::Players, DeckId::Marshal, DeckId::Arcane})
        fixture.Draw(id, 10);
    // Both commands gather only the main deck: its drawn count returns to 0 while the others keep
    // their 10.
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
    const auto order = [&] { return fixture.table.State().Of(DeckId::Main).order; };
    // A new main deck counts as shuffled.
    EXPECT_EQ(order(), DeckOrder::Shuffled);
    fixture.table.Sort();
    fixture.Draw(DeckId::Main, 10);
    // Drawing from a sorted deck keeps it sorted.
    EXPECT_EQ(order(), DeckOrder::Sorted);
    fixture.Draw(DeckId::Main, 50);  // runs short and is shuffled
    EXPECT_EQ(order(), DeckOrder::Shuffled);
    fixture.table.Sort();
    // Shuffling after a sort makes the deck shuffled again.
    fixture.table.Shuffle();
    EXPECT_EQ(order(), DeckOrder::Shuffled);
    // Only the main deck is ever sorted.
    for (const DeckId other : {DeckId::Players, DeckId::Marshal, DeckId::Arcane})
        EXPECT_EQ(fixture.table.State().Of(other).order, DeckOrder::Shuffled);
}

// The deck on screen changes only when a command puts a hand there: a
// refused count, Shuffle and Sort leave the last hand where it was.
TEST(Table, KnowsWhoseHandIsOnScreen)
{
    Fixture fixture;
    struct Step
    {
        std::function<Outcome(Table &)> command;
        std::optional<DeckId> onScreen;
        bool shownAgain;
    };
    // Only ShowHand on the deck already on screen sets shownAgain; ShowHand on the marshal while
    // the main hand is shown moves the screen to the marshal with shownAgain false, and ShowHand
    // with no deck before any draw leaves nothing on screen.
    const std::vector<Step> steps{
        {[](Table &table) { return table.StartUp(); }, std::nullopt, false},
        {[](Table &table) { return table.ShowHand(std::nullopt, true); }, std::nullopt, false},
        {Draw(DeckId::Main, 0), std::nullopt, false},
        {Draw(DeckId::Main, 5), DeckId::Main, false},
        {Draw(DeckId::Marshal, 0), DeckId::Main, false},
        {[](Table &table) { return table.Shuffle(); }, DeckId::Main, false},
        {[](Table &table) { return table.ShowHand(DeckId::Main, true); }, DeckId::Main, true},
        {[](Table &table) { return table.ShowHand(DeckId::Marshal, true); }, DeckId::Marshal, false},
        {Draw(DeckId::Marshal, 2), DeckId::Marshal, false},
        {[](Table &table) { return table.Sort(); }, DeckId::Marshal, false},
        {Draw(DeckId::Arcane, 5), DeckId::Arcane, false},
        {[](Table &table) { return table.ShowHand(DeckId::Arcane, false); }, DeckId::Arcane, true},
    };
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const Outcome outcome = steps[step].command(fixture.table);
        // Each step is checked twice: in the snapshot the outcome carries and in the table's
        // current state.
        EXPECT_EQ(outcome.after.onScreen, steps[step].onScreen) << "step " << step;
        EXPECT_EQ(outcome.handWasOnScreen, steps[step].shownAgain) << "step " << step;
        EXPECT_EQ(fixture.table.State().onScreen, steps[step].onScreen) << "step " << step;
    }
}

TEST(Table, KnowsItsDecks)
{
    Fixture fixture;
    EXPECT_EQ(fixture.table.IdOf(&fixture.marshal), DeckId::Marshal);
    EXPECT_EQ(&fixture.table.DeckOf(DeckId::Arcane), &fixture.arcane);
    const Deck stranger;
    // A deck that is not one of the table's four, or a null pointer, has no id.
    EXPECT_EQ(fixture.table.IdOf(&stranger), std::nullopt);
    EXPECT_EQ(fixture.table.IdOf(nullptr), std::nullopt);
}

}  // namespace
