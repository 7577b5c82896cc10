/*
 * Feeds the Outcome of each table command to a DrawRecorder and checks the log text it builds,
 * newest line first. Each line carries an HH:MM:SS time from the recorder's clock. The tests also
 * check the copy of the table state the recorder keeps, including which deck is on screen. The
 * fixture replaces the clock with a counter and the changed callback with a tally, so the text and
 * the number of notices are exact. Further tests count lines against notices and check how seconds
 * are shown.
 */
#include "DeckLine.h"
#include "DrawRecorder.h"
#include "FourDecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// 36,000 seconds, shown as 10:00:00.
constexpr std::int32_t TenOClock = 10 * 3600;

// Four decks in card-index order, kept so by a generator of zeros, and a
// recorder whose clock starts at 10:00:00 and goes on by a second for each
// line.
struct Fixture : FourDecks
{
    // The FourDecks base is built first, so the table already exists when the recorder copies its
    // state.
    DrawRecorder recorder{table.State()};
    std::int32_t now = TenOClock;
    int changes = 0;

    Fixture()
    {
        recorder.clock = [this] { return now++; };
        recorder.changed = [this] { ++changes; };
    }

    // The base's Draw is named in full because this Draw hides it.
    void Draw(DeckId deck, std::int32_t count) { recorder.Record(FourDecks::Draw(deck, count)); }
    void Evaluate(DeckId deck) { recorder.Record(table.ShowHand(deck, true)); }
};

struct Sequence
{
    const char *name;
    std::function<void(Fixture &)> commands;
    std::string log;                 // newest first, as copied
    std::optional<DeckId> onScreen;  // as the recorder has it
};

void PrintTo(const Sequence &row, std::ostream *out)
{
    *out << row.name;
}

// Cards 1 to 52 in card-index order, Ace to King in each suit, space-separated as the recorder
// writes them.
const std::string AllButTheJokers =
    "A\u2663 2\u2663 3\u2663 4\u2663 5\u2663 6\u2663 7\u2663 8\u2663 9\u2663 10\u2663 J\u2663 Q\u2663 K\u2663 "
    "A\u2666 2\u2666 3\u2666 4\u2666 5\u2666 6\u2666 7\u2666 8\u2666 9\u2666 10\u2666 J\u2666 Q\u2666 K\u2666 "
    "A\u2665 2\u2665 3\u2665 4\u2665 5\u2665 6\u2665 7\u2665 8\u2665 9\u2665 10\u2665 J\u2665 Q\u2665 K\u2665 "
    "A\u2660 2\u2660 3\u2660 4\u2660 5\u2660 6\u2660 7\u2660 8\u2660 9\u2660 10\u2660 J\u2660 Q\u2660 K\u2660";

class Recording : public testing::TestWithParam<Sequence>
{
};

TEST_P(Recording, WritesTheLinesOfEachCommand)
{
    const Sequence &row = GetParam();
    Fixture fixture;
    row.commands(fixture);
    EXPECT_EQ(fixture.recorder.LogText(), row.log);
    // It holds how the decks stand after the last command, for the Decks window.
    EXPECT_EQ(fixture.recorder.state.onScreen, row.onScreen);
    const TableState now = fixture.table.State();
    // Comparing each DeckLine from the recorder's copy with one from a fresh State() shows the
    // copy reflects the last command.
    for (int deck = 0; deck < DeckCount; ++deck)
        EXPECT_EQ(DeckLine(DeckId(deck), fixture.recorder.state), DeckLine(DeckId(deck), now)) << deck;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Recording,
    testing::Values(
        Sequence{"NothingYet", [](Fixture &) {}, "", std::nullopt},
        Sequence{"DrawNamesTheCardsAndMarksTheDeck", [](Fixture &f) { f.Draw(DeckId::Main, 3); },
                 "10:00:00 Draw, Main deck: asked 3, dealt 3: black joker A\u2663 2\u2663\n", DeckId::Main},
        Sequence{"ShortDrawThenItsReshuffle",
                 [](Fixture &f) {
                     // 53 cards leave one, so asking for 5 deals that one card and is followed by
                     // a reshuffle line.
                     f.Draw(DeckId::Main, 53);
                     f.Draw(DeckId::Main, 5);
                 },
                 "10:00:02 Draw, Main deck: reshuffled (Not enough cards: the deck will be shuffled after)\n"
                 "10:00:01 Draw, Main deck: asked 5, dealt 1: red joker\n"
                 "10:00:00 Draw, Main deck: asked 53, dealt 53: black joker "
                     + AllButTheJokers + "\n",
                 DeckId::Main},
        Sequence{"ThePlayersDeckRunningShortIsAnError",
                 [](Fixture &f) {
                     // The black joker is last, so the 53 cards do not include it, and no
                     // reshuffle comes before the short draw.
                     f.PutBlackJokerLast(DeckId::Players);
                     f.Draw(DeckId::Players, 53);
                     f.Draw(DeckId::Players, 5);
                 },
                 "10:00:02 Draw (Players), Players deck: reshuffled (Not enough cards: you probably drew more than 54 "
                 "cards)\n"
                 "10:00:01 Draw (Players), Players deck: asked 5, dealt 1: black joker\n"
                 "10:00:00 Draw (Players), Players deck: asked 53, dealt 53: red joker "
                     + AllButTheJokers + "\n",
                 DeckId::Players},
        Sequence{"AnEmptyDeckDealsNoCards",
                 [](Fixture &f) {
                     // Drawing directly on the deck bypasses the recorder, so it writes no line,
                     // and the recorded draw then deals nothing.
                     f.main.Draw(54);
                     f.Draw(DeckId::Main, 1);
                 },
                 "10:00:01 Draw, Main deck: reshuffled (Not enough cards: the deck will be shuffled after)\n"
                 "10:00:00 Draw, Main deck: asked 1, dealt 0\n",
                 DeckId::Main},
        Sequence{"BlackJokerOutThenTheReshuffleBeforeTheNextDraw",
                 [](Fixture &f) {
                     f.Draw(DeckId::Players, 1);
                     // The black joker is out, so this draw is preceded by its own reshuffle line,
                     // one second earlier. The scripted zeros keep the order, so the black joker
                     // comes up again.
                     f.Draw(DeckId::Players, 2);
                 },
                 "10:00:02 Draw (Players), Players deck: asked 2, dealt 2: black joker A\u2663\n"
                 "10:00:01 Draw (Players), Players deck: reshuffled following the black joker\n"
                 "10:00:00 Draw (Players), Players deck: asked 1, dealt 1: black joker\n",
                 DeckId::Players},
        Sequence{"BlackJokerOutAndOneCardLeft",
                 [](Fixture &f) {
                     f.Draw(DeckId::Marshal, 53);
                     // The Marshal draw line carries no evaluation, but evaluating the hand
                     // afterwards gives its own line.
                     f.Evaluate(DeckId::Marshal);
                 },
                 "10:00:01 Evaluate hand, Marshal deck: the Dead Man Hand (with one joker)\n"
                 "10:00:00 Draw (Marshal), Marshal deck: asked 53, dealt 53: black joker "
                     + AllButTheJokers + "\n",
                 DeckId::Marshal},
        Sequence{
            "ARejectedCountLeavesTheShownDeck",
            [](Fixture &f) {
                f.Draw(DeckId::Main, 2);
                // Four is below the Arcane minimum, so the draw is rejected and Main stays on
                // screen.
                f.Draw(DeckId::Arcane, 4);
            },
            "10:00:01 Draw (Arcane), Arcane deck: asked 4, rejected (Invalid number of cards to draw (minimum 5))\n"
            "10:00:00 Draw, Main deck: asked 2, dealt 2: black joker A\u2663\n",
            DeckId::Main},
        Sequence{
            "ACountThatIsNoNumberLeavesTheShownDeck",
            [](Fixture &f) {
                f.Draw(DeckId::Main, 2);
                // A count that could not be read comes with its error text, and the line shows no
                // count.
                f.recorder.Record(f.table.Draw(DeckId::Players, {std::nullopt, "'abc' is not a valid integer value"}));
            },
            "10:00:01 Draw (Players), Players deck: rejected ('abc' is not a valid integer value)\n"
            "10:00:00 Draw, Main deck: asked 2, dealt 2: black joker A\u2663\n",
            DeckId::Main},
        Sequence{"SortThenShuffleOfTheMainDeck",
                 [](Fixture &f) {
                     f.recorder.Record(f.table.Sort());
                     f.Draw(DeckId::Main, 4);
                     f.recorder.Record(f.table.Shuffle());
                     f.recorder.Record(f.table.Sort());
                 },
                 "10:00:03 Sort, Main deck: sorted\n10:00:02 Shuffle, Main deck: shuffled\n"
                 "10:00:01 Draw, Main deck: asked 4, dealt 4: black joker A\u2663 2\u2663 3\u2663\n"
                 "10:00:00 Sort, Main deck: sorted\n",
                 DeckId::Main},
        Sequence{"AShortDrawEndsTheSortedOrder",
                 [](Fixture &f) {
                     f.recorder.Record(f.table.Sort());
                     // After the sort the whole deck is drawn without a line. The next draw deals
                     // nothing, and the reshuffle replaces the sorted order.
                     f.main.Draw(54);
                     f.Draw(DeckId::Main, 1);
                 },
                 "10:00:02 Draw, Main deck: reshuffled (Not enough cards: the deck will be shuffled after)\n"
                 "10:00:01 Draw, Main deck: asked 1, dealt 0\n"
                 "10:00:00 Sort, Main deck: sorted\n",
                 DeckId::Main},
        Sequence{"TheEvaluationAfterADrawCompletesItsLine", [](Fixture &f) { f.Draw(DeckId::Arcane, 5); },
                 "10:00:00 Draw (Arcane), Arcane deck: asked 5, dealt 5: black joker A\u2663 2\u2663 3\u2663 4\u2663; "
                 "a straight flush (with one joker)\n",
                 DeckId::Arcane},
        Sequence{"EvaluateHandHasItsOwnLinesAndShowsTheHand",
                 [](Fixture &f) {
                     f.Draw(DeckId::Main, 5);
                     // A count of zero is rejected for Marshal without a minimum in the text, and
                     // the later evaluation of Marshal cannot evaluate its hand.
                     f.Draw(DeckId::Marshal, 0);
                     f.Evaluate(DeckId::Marshal);
                     f.Evaluate(DeckId::Main);
                     f.Evaluate(DeckId::Main);
                 },
                 "10:00:04 Evaluate hand, Main deck: a straight flush (with one joker)\n"
                 "10:00:03 Evaluate hand, Main deck: a straight flush (with one joker)\n"
                 "10:00:02 Evaluate hand, Marshal deck: Could not evaluate hand\n"
                 "10:00:01 Draw (Marshal), Marshal deck: asked 0, rejected (Invalid number of cards to draw)\n"
                 "10:00:00 Draw, Main deck: asked 5, dealt 5: black joker A\u2663 2\u2663 3\u2663 4\u2663\n",
                 DeckId::Main},
        Sequence{"EvaluateHandBeforeAnyDraw",
                 [](Fixture &f) { f.recorder.Record(f.table.ShowHand(std::nullopt, true)); },
                 "10:00:00 Evaluate hand: No cards have been drawn yet\n", std::nullopt}),
    [](const auto &info) { return info.param.name; });

TEST(DrawRecorder, TellsOfEveryCommandOnce)
{
    Fixture fixture;
    fixture.Draw(DeckId::Players, 1);
    // The black joker is out, so this command writes a reshuffle line and a draw line.
    fixture.Draw(DeckId::Players, 5);  // reshuffled first: two lines
    fixture.recorder.Record(fixture.table.Shuffle());
    fixture.Draw(DeckId::Main, 0);
    // Four commands give four notices but five lines, so changed fires once per recorded command,
    // not once per line.
    EXPECT_EQ(fixture.changes, 4);
    EXPECT_EQ(fixture.recorder.log.size(), 5u);
}

struct Clock
{
    std::int32_t seconds;
    const char *shown;
};

class TimeOfDay : public testing::TestWithParam<Clock>
{
};

TEST_P(TimeOfDay, ShowsHoursMinutesAndSeconds)
{
    Fixture fixture;
    // The time comes from the row. For example, 3725 is 1 h 2 min 5 s, and 86400 wraps to
    // 00:00:00.
    fixture.recorder.clock = [] { return GetParam().seconds; };
    fixture.recorder.Record(fixture.table.Shuffle());
    EXPECT_EQ(fixture.recorder.log.back(), std::string(GetParam().shown) + " Shuffle, Main deck: shuffled");
}

INSTANTIATE_TEST_SUITE_P(Clocks, TimeOfDay,
                         testing::Values(Clock{0, "00:00:00"}, Clock{3725, "01:02:05"}, Clock{86399, "23:59:59"},
                                         Clock{86400, "00:00:00"}));

TEST(DrawRecorder, TheDefaultClockGivesTheTimeOfDay)
{
    // A table built on plain decks keeps the recorder's own default clock.
    Deck main, players, marshal, arcane;
    const Table table(main, players, marshal, arcane);
    DrawRecorder recorder(table.State());
    const std::int32_t seconds = recorder.clock();
    EXPECT_GE(seconds, 0);
    EXPECT_LT(seconds, 86400);
}

}  // namespace
