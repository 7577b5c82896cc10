/*
 * Runs a sequence of commands on a fresh FourDecks fixture, reads one deck's DeckState from the
 * table's State(), and checks what it reports: the cards left, whether the black joker is out, the
 * order, and what the next draw does and deals from. The rows of one parameterised table hold the
 * sequences. Two further tests cover KnownHand, which foretells the next hand for a sorted deck
 * only.
 */
#include "DeckState.h"
#include "FourDecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using Fixture = FourDecks;

// With's result is assigned back for each index, so an empty list gives the empty set.
CardSet Cards(const std::vector<std::int32_t> &indices)
{
    CardSet cards;
    for (const std::int32_t index : indices)
        cards = cards.With(index);
    return cards;
}

// The cards first..53.
CardSet From(std::int32_t first)
{
    // A first of Deck::Size or more never enters the loop and gives the empty set.
    CardSet cards;
    for (std::int32_t index = first; index < Deck::Size; ++index)
        cards = cards.With(index);
    return cards;
}

// One row: a test name, commands for a fresh fixture, the deck to inspect, and what its state must
// then report.
struct Situation
{
    const char *name;
    std::function<void(Fixture &)> commands;
    DeckId deck;
    CardSet left;
    bool blackJokerOut;
    DeckOrder order;
    NextDraw next;
    CardSet nextDrawFrom;
};

// Lets GoogleTest print a row by its name in test output rather than as raw bytes.
void PrintTo(const Situation &row, std::ostream *out)
{
    *out << row.name;
}

class DeckStates : public testing::TestWithParam<Situation>
{
};

TEST_P(DeckStates, SayWhatTheNextDrawComesFrom)
{
    const Situation &row = GetParam();
    Fixture fixture;
    // The commands run before the state is read, so the expectations describe the deck after the
    // last of them.
    row.commands(fixture);
    const DeckState state = fixture.table.State().Of(row.deck);
    EXPECT_EQ(state.left, row.left);
    EXPECT_EQ(state.blackJokerOut, row.blackJokerOut);
    EXPECT_EQ(state.order, row.order);
    EXPECT_EQ(state.next, row.next);
    EXPECT_EQ(state.NextDrawFrom(), row.nextDrawFrom);
    // A draw of more cards than it comes from runs short, and only that.
    const std::int32_t from = row.nextDrawFrom.Size();
    // For example, after five cards off Main, NextDrawFrom is From(5), 49 cards: a draw of 49 fits
    // and one of 50 runs short.
    EXPECT_FALSE(state.RunsShort(from));
    // Reshuffling rows name the whole pack, so from is 54 and the check of 55 is skipped.
    if (from < Deck::Size) {
        EXPECT_TRUE(state.RunsShort(from + 1));
    }
}

const CardSet Pack = CardSet::FullPack();

// Players after its black joker, an emptied Marshal deck and Arcane after any draw all name the
// full pack as the next draw's source. Main deals from what is left, even when nothing is left.
INSTANTIATE_TEST_SUITE_P(
    Decks, DeckStates,
    testing::Values(Situation{"BeforeAnyCommand", [](Fixture &) {}, DeckId::Main, Pack, false, DeckOrder::Shuffled,
                              NextDraw::DealsFromCardsLeft, Pack},
                    Situation{"MainAfterADraw", [](Fixture &f) { f.Draw(DeckId::Main, 5); }, DeckId::Main, From(5),
                              true, DeckOrder::Shuffled, NextDraw::DealsFromCardsLeft, From(5)},
                    Situation{"MainEmpty", [](Fixture &f) { f.Draw(DeckId::Main, 54); }, DeckId::Main, CardSet{}, true,
                              DeckOrder::Shuffled, NextDraw::DealsFromCardsLeft, CardSet{}},
                    Situation{"MainSortedAfterADraw",
                              [](Fixture &f) {
                                  f.table.Sort();
                                  f.Draw(DeckId::Main, 3);
                              },
                              DeckId::Main, From(3), true, DeckOrder::Sorted, NextDraw::DealsFromCardsLeft, From(3)},
                    Situation{"PlayersWithTheBlackJokerIn",
                              [](Fixture &f) {
                                  // With the black joker moved to the end, fifty draws leave it
                                  // in, along with 50, 51 and 52.
                                  f.PutBlackJokerLast(DeckId::Players);
                                  f.Draw(DeckId::Players, 50);
                              },
                              DeckId::Players, Cards({50, 51, 52, 0}), false, DeckOrder::Shuffled,
                              NextDraw::DealsFromCardsLeft, Cards({50, 51, 52, 0})},
                    Situation{"PlayersWithTheBlackJokerOut", [](Fixture &f) { f.Draw(DeckId::Players, 1); },
                              DeckId::Players, From(1), true, DeckOrder::Shuffled, NextDraw::ReshufflesFirst, Pack},
                    Situation{"MarshalEmptied", [](Fixture &f) { f.Draw(DeckId::Marshal, 54); }, DeckId::Marshal,
                              CardSet{}, true, DeckOrder::Shuffled, NextDraw::ReshufflesFirst, Pack},
                    Situation{"MarshalReshuffledByARefusedCount",
                              [](Fixture &f) {
                                  // A refused count of zero after three draws leaves the Marshal
                                  // deck full, with the black joker back in.
                                  f.Draw(DeckId::Marshal, 3);
                                  f.Draw(DeckId::Marshal, 0);
                              },
                              DeckId::Marshal, Pack, false, DeckOrder::Shuffled, NextDraw::DealsFromCardsLeft, Pack},
                    Situation{"ArcaneAfterADraw", [](Fixture &f) { f.Draw(DeckId::Arcane, 7); }, DeckId::Arcane,
                              From(7), true, DeckOrder::Shuffled, NextDraw::ShufflesFirst, Pack}),
    [](const auto &info) { return info.param.name; });

// After a sort the order is card-index order: the next hand holds the lowest
// cards left, all of them when the count is above them.
TEST(DeckState, ASortedDeckKnowsItsNextHand)
{
    Fixture fixture;
    fixture.table.Sort();
    fixture.Draw(DeckId::Main, 50);
    const DeckState state = fixture.table.State().Of(DeckId::Main);
    // A count of zero foretells the empty set, not nullopt.
    EXPECT_EQ(state.KnownHand(0), CardSet{});
    EXPECT_EQ(state.KnownHand(2), Cards({50, 51}));
    EXPECT_EQ(state.KnownHand(4), Cards({50, 51, 52, 53}));
    // Ten asked with four left gives all four.
    EXPECT_EQ(state.KnownHand(10), Cards({50, 51, 52, 53}));

    // The hand the next draw deals is the one foretold.
    const Outcome outcome = fixture.table.Draw(DeckId::Main, {2, {}});
    CardSet dealt;
    for (const Card &card : *outcome.hand)
        dealt = dealt.With(card.index);
    EXPECT_EQ(dealt, *state.KnownHand(2));

    fixture.Draw(DeckId::Main, 2);
    // The deck is now empty, and the hand it foretells is known to be the empty set.
    EXPECT_EQ(fixture.table.State().Of(DeckId::Main).KnownHand(5), CardSet{});
}

TEST(DeckState, AShuffledDeckLeavesItsNextHandToChance)
{
    Fixture fixture;
    fixture.table.Sort();
    fixture.table.Shuffle();
    fixture.Draw(DeckId::Players, 1);  // the black joker: the next draw reshuffles
    const TableState state = fixture.table.State();
    for (const DeckId deck : {DeckId::Main, DeckId::Players, DeckId::Marshal, DeckId::Arcane})
        EXPECT_EQ(state.Of(deck).KnownHand(5), std::nullopt) << int(deck);
}

}  // namespace
