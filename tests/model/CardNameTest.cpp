/*
 * Checks CardName and ShortCardName. A table covers the jokers, the back card and the edges of
 * each block of 13 indices. A second test requires all 54 playing indices to have distinct long
 * and short names.
 */
#include "Card.h"
#include "CardName.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct Named
{
    std::int32_t index;
    const char *name;
    const char *shortName;
};

// Googletest uses this to label a failing row by its index.
void PrintTo(const Named &row, std::ostream *out)
{
    *out << row.index;
}

class CardNames : public testing::TestWithParam<Named>
{
};

TEST_P(CardNames, FollowTheCardIndex)
{
    const Card card(GetParam().index);
    EXPECT_EQ(CardName(card), GetParam().name);
    EXPECT_EQ(ShortCardName(card), GetParam().shortName);
}

// Each instantiation is named after its position in this list.
INSTANTIATE_TEST_SUITE_P(Cards, CardNames,
                         testing::Values(Named{0, "Black joker", "black joker"},
                                         Named{1, "Ace of clubs", "A\u2663"},  // the first card of a suit is its Ace
                                         Named{10, "Ten of clubs", "10\u2663"}, Named{13, "King of clubs", "K\u2663"},
                                         Named{14, "Ace of diamonds", "A\u2666"},  // the suit changes after 13
                                         Named{24, "Jack of diamonds", "J\u2666"},
                                         Named{36, "Ten of hearts", "10\u2665"},
                                         Named{38, "Queen of hearts", "Q\u2665"}, Named{40, "Ace of spades", "A\u2660"},
                                         Named{41, "Two of spades", "2\u2660"}, Named{52, "King of spades", "K\u2660"},
                                         Named{53, "Red joker", "red joker"},
                                         Named{54, "Back of a card", "back card"}));

TEST(CardNames, EveryPlayingCardHasItsOwnNames)
{
    std::set<std::string> names, shortNames;
    // Indices 0 to 53 leave out the back card, so 54 entries in each set means no two cards share
    // a name.
    for (std::int32_t index = 0; index < 54; ++index) {
        names.insert(CardName(Card(index)));
        shortNames.insert(ShortCardName(Card(index)));
    }
    EXPECT_EQ(names.size(), 54u);
    EXPECT_EQ(shortNames.size(), 54u);
}

}  // namespace
