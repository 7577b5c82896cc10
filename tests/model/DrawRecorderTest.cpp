#include "model/Deck.h"
#include "model/DrawRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t TenOClock = 10 * 3600;

// Four decks in card-index order, and a recorder whose clock starts at
// 10:00:00 and goes on by a second for each line.
struct Table
{
    Deck main, players, marshal, arcane;
    DrawRecorder recorder{main, players, marshal, arcane};
    std::int32_t now = TenOClock;
    int changes = 0;

    Table()
    {
        recorder.clock = [this] { return now++; };
        recorder.changed = [this] { ++changes; };
    }

    std::vector<std::string> DeckLines() const
    {
        std::vector<std::string> lines;
        for (int line = 0; line < DrawRecorder::DeckCount; ++line)
            lines.push_back(recorder.DeckLine(line));
        return lines;
    }
};

struct Sequence
{
    const char *name;
    std::function<void(Table &)> events;
    std::string log;                  // newest first, as copied
    std::vector<std::string> decks;   // main, Players, Marshal, Arcane
};

void PrintTo(const Sequence &row, std::ostream *out)
{
    *out << row.name;
}

const std::vector<std::string> UntouchedDecks{"Main deck: 54 cards left, shuffled", "Players deck: 54 cards left",
                                              "Marshal deck: 54 cards left",
                                              "Arcane deck: 54 cards left, shuffled before every draw"};

std::vector<std::string> With(std::vector<std::string> lines, int line, const std::string &text)
{
    lines[static_cast<std::size_t>(line)] = text;
    return lines;
}

class Recording : public testing::TestWithParam<Sequence>
{
};

TEST_P(Recording, WritesTheLinesOfEachEvent)
{
    const Sequence &row = GetParam();
    Table table;
    row.events(table);
    EXPECT_EQ(table.recorder.LogText(), row.log);
    EXPECT_EQ(table.DeckLines(), row.decks);
}

INSTANTIATE_TEST_SUITE_P(Events, Recording, testing::Values(
    Sequence{"NothingYet", [](Table &) {}, "", UntouchedDecks},
    Sequence{"DrawNamesTheCardsAndMarksTheDeck",
             [](Table &t) {
                 t.main.Draw(3);
                 t.recorder.Drew(t.main, 3);
             },
             "10:00:00 Draw, Main deck: asked 3, dealt 3: black joker A\u2663 2\u2663\n",
             With(UntouchedDecks, 0, "Main deck (on screen): 51 cards left, shuffled")},
    Sequence{"ShortDrawThenItsReshuffle",
             [](Table &t) {
                 t.marshal.Draw(53);
                 t.recorder.Drew(t.marshal, 53);
                 t.marshal.Draw(5);
                 t.recorder.Drew(t.marshal, 5);
                 t.marshal.Sort();
                 t.recorder.ReshuffledWhenShort(t.marshal, "Not enough cards: the deck will be shuffled after");
             },
             "10:00:02 Draw (Marshal), Marshal deck: reshuffled (Not enough cards: the deck will be shuffled after)\n"
             "10:00:01 Draw (Marshal), Marshal deck: asked 5, dealt 1: red joker\n"
             "10:00:00 Draw (Marshal), Marshal deck: asked 53, dealt 53: black joker "
             "A\u2663 2\u2663 3\u2663 4\u2663 5\u2663 6\u2663 7\u2663 8\u2663 9\u2663 10\u2663 J\u2663 Q\u2663 K\u2663 "
             "A\u2666 2\u2666 3\u2666 4\u2666 5\u2666 6\u2666 7\u2666 8\u2666 9\u2666 10\u2666 J\u2666 Q\u2666 K\u2666 "
             "A\u2665 2\u2665 3\u2665 4\u2665 5\u2665 6\u2665 7\u2665 8\u2665 9\u2665 10\u2665 J\u2665 Q\u2665 K\u2665 "
             "A\u2660 2\u2660 3\u2660 4\u2660 5\u2660 6\u2660 7\u2660 8\u2660 9\u2660 10\u2660 J\u2660 Q\u2660 K\u2660\n",
             With(UntouchedDecks, 2, "Marshal deck (on screen): 54 cards left")},
    Sequence{"AnEmptyDeckDealsNoCards",
             [](Table &t) {
                 t.main.Draw(54);
                 t.main.Draw(1);
                 t.recorder.Drew(t.main, 1);
             },
             "10:00:00 Draw, Main deck: asked 1, dealt 0\n",
             With(UntouchedDecks, 0, "Main deck (on screen): 0 cards left, shuffled")},
    Sequence{"BlackJokerOutThenTheReshuffleBeforeTheNextDraw",
             [](Table &t) {
                 t.players.Draw(1);
                 t.recorder.Drew(t.players, 1);
                 t.players.Sort();
                 t.recorder.ReshuffledAfterBlackJoker(t.players);
             },
             "10:00:01 Draw (Players), Players deck: reshuffled following the black joker\n"
             "10:00:00 Draw (Players), Players deck: asked 1, dealt 1: black joker\n",
             With(UntouchedDecks, 1, "Players deck (on screen): 54 cards left")},
    Sequence{"BlackJokerOutAndOneCardLeft",
             [](Table &t) {
                 t.players.Draw(53);
                 t.recorder.Evaluated(&t.players, true, "four of a kind", 2);
             },
             "10:00:00 Evaluate hand, Players deck: four of a kind (with two jokers)\n",
             With(UntouchedDecks, 1, "Players deck (on screen): 1 card left, reshuffles at the next draw")},
    Sequence{"ARejectedCountLeavesTheShownDeck",
             [](Table &t) {
                 t.main.Draw(2);
                 t.recorder.Drew(t.main, 2);
                 t.recorder.Rejected(t.arcane, 4, "Invalid number of cards to draw (minimum 5)");
             },
             "10:00:01 Draw (Arcane), Arcane deck: asked 4, rejected (Invalid number of cards to draw (minimum 5))\n"
             "10:00:00 Draw, Main deck: asked 2, dealt 2: black joker A\u2663\n",
             With(UntouchedDecks, 0, "Main deck (on screen): 52 cards left, shuffled")},
    Sequence{"ACountThatIsNoNumberLeavesTheShownDeck",
             [](Table &t) {
                 t.main.Draw(2);
                 t.recorder.Drew(t.main, 2);
                 t.recorder.Unreadable(t.players, "'abc' is not a valid integer value");
             },
             "10:00:01 Draw (Players), Players deck: rejected ('abc' is not a valid integer value)\n"
             "10:00:00 Draw, Main deck: asked 2, dealt 2: black joker A\u2663\n",
             With(UntouchedDecks, 0, "Main deck (on screen): 52 cards left, shuffled")},
    Sequence{"SortThenShuffleOfTheMainDeck",
             [](Table &t) {
                 t.recorder.Sorted(t.main);
                 t.main.Draw(4);
                 t.recorder.Shuffled(t.main);
                 t.recorder.Sorted(t.main);
             },
             "10:00:02 Sort, Main deck: sorted\n10:00:01 Shuffle, Main deck: shuffled\n10:00:00 Sort, Main deck: sorted\n",
             With(UntouchedDecks, 0, "Main deck: 50 cards left, sorted")},
    Sequence{"AShortDrawEndsTheSortedOrder",
             [](Table &t) {
                 t.recorder.Sorted(t.main);
                 t.recorder.ReshuffledWhenShort(t.main, "Not enough cards: the deck will be shuffled after");
             },
             "10:00:01 Draw, Main deck: reshuffled (Not enough cards: the deck will be shuffled after)\n"
             "10:00:00 Sort, Main deck: sorted\n",
             UntouchedDecks},
    Sequence{"TheEvaluationAfterADrawCompletesItsLine",
             [](Table &t) {
                 t.arcane.Draw(5);
                 t.recorder.Drew(t.arcane, 5);
                 t.recorder.Evaluated(&t.arcane, false, "a straight flush", 1);
             },
             "10:00:00 Draw (Arcane), Arcane deck: asked 5, dealt 5: black joker A\u2663 2\u2663 3\u2663 4\u2663; "
             "a straight flush (with one joker)\n",
             With(UntouchedDecks, 3, "Arcane deck (on screen): 49 cards left, shuffled before every draw")},
    Sequence{"EvaluateHandHasItsOwnLinesAndShowsTheHand",
             [](Table &t) {
                 t.main.Draw(5);
                 t.recorder.Drew(t.main, 5);
                 t.recorder.Rejected(t.marshal, 0, "Invalid number of cards to draw");
                 t.recorder.NotEvaluated(&t.marshal, true, "Could not evaluate hand");
                 t.recorder.Evaluated(&t.main, true, "two pairs", 2);
                 t.recorder.Evaluated(&t.main, true, "nothing", 0);
             },
             "10:00:04 Evaluate hand, Main deck: nothing\n"
             "10:00:03 Evaluate hand, Main deck: two pairs (with two jokers)\n"
             "10:00:02 Evaluate hand, Marshal deck: Could not evaluate hand\n"
             "10:00:01 Draw (Marshal), Marshal deck: asked 0, rejected (Invalid number of cards to draw)\n"
             "10:00:00 Draw, Main deck: asked 5, dealt 5: black joker A\u2663 2\u2663 3\u2663 4\u2663\n",
             With(UntouchedDecks, 0, "Main deck (on screen): 49 cards left, shuffled")},
    Sequence{"EvaluateHandBeforeAnyDraw",
             [](Table &t) { t.recorder.NotEvaluated(nullptr, true, "No cards have been drawn yet"); },
             "10:00:00 Evaluate hand: No cards have been drawn yet\n", UntouchedDecks},
    Sequence{"ADeckOfSomeoneElseIsIgnored",
             [](Table &t) {
                 Deck stranger;
                 stranger.Draw(3);
                 t.recorder.Drew(stranger, 3);
                 t.recorder.Sorted(stranger);
                 t.recorder.Evaluated(&stranger, false, "nothing", 0);
             },
             "", UntouchedDecks}),
    [](const auto &info) { return info.param.name; });

TEST(DrawRecorder, TellsOfEveryChangeOnce)
{
    Table table;
    table.arcane.Draw(5);
    table.recorder.Drew(table.arcane, 5);
    table.recorder.Evaluated(&table.arcane, false, "nothing", 0);
    table.recorder.Shuffled(table.main);
    table.recorder.Rejected(table.main, 0, "Invalid number of cards to draw");
    EXPECT_EQ(table.changes, 4);
    EXPECT_EQ(table.recorder.log.size(), 3u);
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
    Table table;
    table.recorder.clock = [] { return GetParam().seconds; };
    table.recorder.Shuffled(table.main);
    EXPECT_EQ(table.recorder.log.back(), std::string(GetParam().shown) + " Shuffle, Main deck: shuffled");
}

INSTANTIATE_TEST_SUITE_P(Clocks, TimeOfDay,
                         testing::Values(Clock{0, "00:00:00"}, Clock{3725, "01:02:05"}, Clock{86399, "23:59:59"},
                                         Clock{86400, "00:00:00"}));

TEST(DrawRecorder, TheDefaultClockGivesTheTimeOfDay)
{
    Deck main, players, marshal, arcane;
    DrawRecorder recorder(main, players, marshal, arcane);
    const std::int32_t seconds = recorder.clock();
    EXPECT_GE(seconds, 0);
    EXPECT_LT(seconds, 86400);
}

} // namespace
