/*
 * Checks DeckLine, the one-line description of what a deck's next draw will do, after commands run
 * on a FourDecks table. The rows cover the main deck shuffled, sorted and emptied, and the Players
 * and Marshal decks reshuffling all 54 cards once the black joker is out. The Arcane deck is
 * shuffled before every draw.
 */
#include "DeckLine.h"
#include "FourDecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Fixture = FourDecks;

// One row: a name for the test label, commands that set up the table, the deck to describe, and
// the exact expected text.
struct Line
{
    const char *name;
    std::function<void(Fixture &)> commands;
    DeckId deck;
    std::string line;
};

void PrintTo(const Line &row, std::ostream *out)
{
    *out << row.name;
}

class DeckLines : public testing::TestWithParam<Line>
{
};

TEST_P(DeckLines, SayWhatTheNextDrawWillDo)
{
    const Line &row = GetParam();
    // Each row gets a fresh fixture, so no row sees another's draws.
    Fixture fixture;
    row.commands(fixture);
    EXPECT_EQ(DeckLine(row.deck, fixture.table.State()), row.line);
}

// Leaves the fixture as it was built.
const std::function<void(Fixture &)> Nothing = [](Fixture &) {};

// The last argument names each instantiation after its row's name.
INSTANTIATE_TEST_SUITE_P(
    Decks, DeckLines,
    testing::Values(
        Line{"MainAtTheStart", Nothing, DeckId::Main,
             "Main deck: 54 cards left, in shuffled order. The next draw deals from them."},
        Line{"MainOnScreen", [](Fixture &f) { f.Draw(DeckId::Main, 53); }, DeckId::Main,
             "Main deck (on screen): 1 card left, in shuffled order. The next draw deals from them."},
        Line{"AnotherDeckOnScreen", [](Fixture &f) { f.Draw(DeckId::Marshal, 3); }, DeckId::Main,
             "Main deck: 54 cards left, in shuffled order. The next draw deals from them."},
        // Sorted, the next cards are known: the lowest left.
        Line{"MainSorted",
             [](Fixture &f) {
                 // Per the expected text, the deck still counts 54 cards once sorted after this
                 // draw.
                 f.Draw(DeckId::Main, 5);
                 f.table.Sort();
             },
             DeckId::Main,
             "Main deck (on screen): 54 cards left, in card order. The next draw deals them in order, Black joker "
             "first."},
        Line{"MainSortedAfterADraw",
             [](Fixture &f) {
                 // Sorting first puts index 0 on top, so drawing 15 takes indices 0 to 14. The
                 // next card is then index 15, the Two of diamonds, with 39 left.
                 f.table.Sort();
                 f.Draw(DeckId::Main, 15);
             },
             DeckId::Main,
             "Main deck (on screen): 39 cards left, in card order. The next draw deals them in order, Two of "
             "diamonds first."},
        // Whatever its order, an empty deck deals nothing and reshuffles.
        Line{"MainEmptyAfterASort",
             [](Fixture &f) {
                 // Sorting first shows that order does not matter once the deck is empty.
                 f.table.Sort();
                 f.Draw(DeckId::Main, 54);
             },
             DeckId::Main, "Main deck (on screen): no cards left. The next draw deals none, then reshuffles the deck."},
        Line{"PlayersAtTheStart", Nothing, DeckId::Players,
             "Players deck: 54 cards left, in shuffled order, the black joker among them. The next draw deals from "
             "them."},
        Line{"PlayersWithTheBlackJokerOut", [](Fixture &f) { f.Draw(DeckId::Players, 4); }, DeckId::Players,
             "Players deck (on screen): 50 cards left, the black joker out. The next draw reshuffles all 54 cards "
             "first."},
        Line{"MarshalEmptied", [](Fixture &f) { f.Draw(DeckId::Marshal, 54); }, DeckId::Marshal,
             "Marshal deck (on screen): no cards left, the black joker out. The next draw reshuffles all 54 cards "
             "first."},
        // The cards it has left say nothing of its next draw.
        Line{"ArcaneAfterADraw", [](Fixture &f) { f.Draw(DeckId::Arcane, 7); }, DeckId::Arcane,
             "Arcane deck (on screen): shuffled before every draw. The next draw deals from all 54 cards."}),
    [](const auto &info) { return info.param.name; });

}  // namespace
