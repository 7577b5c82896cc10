/*
 * Checks the heading and the odds question that NextDrawOdds::Of gives for a deck, the state of
 * its cards and the count typed for the next draw. A question comes only where a table can be
 * counted. Otherwise the heading says why, or, for a sorted deck, names the very cards the draw
 * deals and their hand. Helpers build card sets by index and deck states, and each case row gives
 * its own test name.
 */
#include "NextDrawOdds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

const CardSet Pack = CardSet::FullPack();

// The cards first..53.
CardSet From(std::int32_t first)
{
    CardSet cards;
    // From(23), for one, holds indices 23 to 53, which is 31 cards; a first of PackSize or more
    // gives no cards.
    for (std::int32_t index = first; index < CardSet::PackSize; ++index)
        cards = cards.With(index);
    return cards;
}

DeckState Shuffled(const CardSet &left, NextDraw next = NextDraw::DealsFromCardsLeft)
{
    // The second field is true just when index 0, the black joker, is not among the cards left.
    // PlayersReshufflesFirst, built on From(50), has the heading read it as the black joker being
    // out.
    return {left, !left.Contains(0), DeckOrder::Shuffled, next};
}

DeckState Sorted(const CardSet &left)
{
    return {left, !left.Contains(0), DeckOrder::Sorted, NextDraw::DealsFromCardsLeft};
}

CountEntry Count(std::int32_t number)
{
    // A count typed as a number, with nothing in its second field; the NoNumber case instead gives
    // no number and a message, which the heading repeats.
    return {number, {}};
}

struct Case
{
    const char *name;
    DeckId deck;
    DeckState state;
    CountEntry count;
    // The exact text the window shows, including the full stop that ends every "No table" reason.
    std::string heading;
    // Empty wherever no table is shown: a draw that runs short, is out of range, is below a hand,
    // has no number, or comes from a sorted deck.
    std::optional<OddsQuestion> question;
};

void PrintTo(const Case &row, std::ostream *out)
{
    *out << row.name;
}

class NextDrawOddsCases : public testing::TestWithParam<Case>
{
};

TEST_P(NextDrawOddsCases, SayWhatTheWindowShows)
{
    const Case &row = GetParam();
    const NextDrawOdds odds = NextDrawOdds::Of(row.deck, row.state, row.count);
    // From(44), for one, leaves indices 44 to 53. A draw of 10 asks about those ten cards, and a
    // draw of 11 runs short and asks nothing.
    EXPECT_EQ(odds.heading, row.heading);
    EXPECT_EQ(odds.question, row.question);
}

// Card indices: 0 the black joker, 1 to 13 the clubs from the Ace, then the
// diamonds, hearts and spades, 53 the red joker.
INSTANTIATE_TEST_SUITE_P(
    Decks, NextDrawOddsCases,
    testing::Values(
        Case{"ArcaneFreshPack", DeckId::Arcane, Shuffled(From(7), NextDraw::ShufflesFirst), Count(7),
             "7 cards from a fresh pack of 54: the Arcane deck is shuffled before every draw", OddsQuestion{Pack, 7}},
        Case{"PlayersCardsLeft", DeckId::Players, Shuffled(From(23)), Count(7),
             "7 cards from the Players deck's 31 cards left", OddsQuestion{From(23), 7}},
        Case{"PlayersReshufflesFirst", DeckId::Players, Shuffled(From(50), NextDraw::ReshufflesFirst), Count(20),
             "20 cards from a fresh pack of 54: the Players deck reshuffles first, its black joker being out",
             OddsQuestion{Pack, 20}},
        Case{"MainEveryCardLeft", DeckId::Main, Shuffled(From(44)), Count(10),
             "10 cards from the main deck's 10 cards left", OddsQuestion{From(44), 10}},
        Case{"MainRunsShort", DeckId::Main, Shuffled(From(44)), Count(11),
             "No table: the main deck runs short, with 10 cards left for a draw of 11.", std::nullopt},
        Case{"MainEmpty", DeckId::Main, Shuffled(CardSet{}), Count(1),
             "No table: the main deck runs short, with no cards left for a draw of 1.", std::nullopt},
        Case{"MarshalRunsShortOfAHand", DeckId::Marshal, Shuffled(From(51)), Count(4),
             "No table: the Marshal deck runs short, with 3 cards left for a draw of 4.", std::nullopt},
        Case{"FewerThanAHand", DeckId::Main, Shuffled(Pack), Count(4), "No table: fewer than 5 cards make no hand.",
             std::nullopt},
        Case{"NoNumber", DeckId::Main, Shuffled(Pack), CountEntry{std::nullopt, "'x' is not a valid integer value"},
             "No table: 'x' is not a valid integer value.", std::nullopt},
        Case{"BelowTheArcaneDecksLeast", DeckId::Arcane, Shuffled(Pack, NextDraw::ShufflesFirst), Count(4),
             "No table: the Arcane deck draws 5 to 54 cards, not 4.", std::nullopt},
        Case{"Nothing", DeckId::Players, Shuffled(Pack), Count(0),
             "No table: the Players deck draws 1 to 54 cards, not 0.", std::nullopt},
        Case{"AbovePack", DeckId::Main, Shuffled(Pack), Count(55),
             "No table: the main deck draws 1 to 54 cards, not 55.", std::nullopt},
        Case{"SortedFromTheTop", DeckId::Main, Sorted(Pack), Count(7),
             "The main deck is sorted: a draw of 7 deals black joker A♣ 2♣ 3♣ 4♣ 5♣ 6♣, a straight flush (with one "
             "joker).",
             std::nullopt},
        Case{"SortedJokersAndRoyals", DeckId::Main, Sorted(From(45)), Count(9),
             "The main deck is sorted: a draw of 9 deals 6♠ 7♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ red joker, a Royal Flush !!! (with "
             "one joker).",
             std::nullopt},
        Case{"SortedTooFew", DeckId::Main, Sorted(Pack), Count(3),
             "The main deck is sorted: a draw of 3 deals black joker A♣ 2♣, too few cards for a hand.", std::nullopt},
        Case{"SortedRunsShort", DeckId::Main, Sorted(From(50)), Count(7),
             "The main deck is sorted and runs short, with 4 cards left: a draw of 7 deals J♠ Q♠ K♠ red joker, too "
             "few cards for a hand.",
             std::nullopt},
        Case{"SortedEmpty", DeckId::Main, Sorted(CardSet{}), Count(5),
             "The main deck is sorted and runs short, with no cards left: a draw of 5 deals none.", std::nullopt},
        Case{"SortedOutOfRange", DeckId::Main, Sorted(Pack), Count(60),
             "No table: the main deck draws 1 to 54 cards, not 60.", std::nullopt}),
    [](const auto &info) { return info.param.name; });

// Hand by hand, the Dead Man Hand comes from a sorted deck only when its
// five cards are the next; here they are not, and the hand is named by the
// program's own evaluation.
TEST(NextDrawOdds, SortedHandIsTheEvaluationsCategory)
{
    CardSet left;
    // By the index order above these are A♣ 8♣ J♦ A♠ 8♠. A sorted deck deals them lowest index
    // first, just as SortedFromTheTop deals indices 0 to 6.
    for (const std::int32_t card : {1, 8, 24, 40, 47})
        left = left.With(card);
    const NextDrawOdds odds = NextDrawOdds::Of(DeckId::Main, Sorted(left), Count(5));
    EXPECT_EQ(odds.heading, "The main deck is sorted: a draw of 5 deals A♣ 8♣ J♦ A♠ 8♠, the Dead Man Hand.");
}

}  // namespace
