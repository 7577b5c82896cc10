/*
 * Pins Card's encoding. Index 0 is the black joker (suit 0, rank 1). Indices 1 to 52 are four
 * suits of 13 cards, each starting with its Ace at rank 14. Index 53 is the red joker (suit 0,
 * rank 15), and 54 is the back card (suit -1, rank 0), which every out-of-range index becomes. For
 * example, index 41 is the second card of the block from 40 to 52, so it has suit 4 and rank 2.
 */
#include "Card.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

struct Encoding
{
    std::int32_t given;
    std::int32_t index;
    std::int32_t suit;
    std::int32_t rank;
};

// Labels a failing row by the index it was given.
void PrintTo(const Encoding &row, std::ostream *out)
{
    *out << "index " << row.given;
}

class CardEncoding : public testing::TestWithParam<Encoding>
{
};

TEST_P(CardEncoding, SetDerivesSuitAndRank)
{
    const Encoding expected = GetParam();
    // The constructor and Set must agree on every row.
    Card card(expected.given);
    EXPECT_EQ(std::make_tuple(card.index, card.suit, card.rank),
              std::make_tuple(expected.index, expected.suit, expected.rank));

    // Set rewrites all three fields, whatever the card was before.
    Card reused(27);
    reused.Set(expected.given);
    EXPECT_EQ(std::make_tuple(reused.index, reused.suit, reused.rank),
              std::make_tuple(expected.index, expected.suit, expected.rank));
}

// Each instantiation is named Boundaries with its row number.
INSTANTIATE_TEST_SUITE_P(Boundaries, CardEncoding,
                         testing::Values(Encoding{0, 0, 0, 1},   // black joker
                                         Encoding{1, 1, 1, 14},  // Ace of clubs
                                         Encoding{2, 2, 1, 2}, Encoding{10, 10, 1, 10},
                                         Encoding{13, 13, 1, 13},  // King of clubs: the suit changes after 13
                                         Encoding{14, 14, 2, 14},  // Ace of diamonds
                                         Encoding{24, 24, 2, 11},  // Jack of diamonds
                                         Encoding{26, 26, 2, 13}, Encoding{27, 27, 3, 14},
                                         Encoding{38, 38, 3, 12},  // Queen of hearts
                                         Encoding{39, 39, 3, 13}, Encoding{40, 40, 4, 14}, Encoding{41, 41, 4, 2},
                                         Encoding{52, 52, 4, 13},  // King of spades
                                         Encoding{53, 53, 0, 15},  // red joker
                                         Encoding{54, 54, -1, 0},  // back card
                                         Encoding{-1, 54, -1, 0},  // out of range becomes the back card
                                         Encoding{55, 54, -1, 0}, Encoding{1000, 54, -1, 0},
                                         Encoding{INT32_MIN, 54, -1, 0}));

TEST(Card, DefaultIsTheBlackJoker)
{
    const Card card;
    // A default Card matches the Card built from index 0.
    EXPECT_EQ(std::make_tuple(card.index, card.suit, card.rank), std::make_tuple(0, 0, 1));
}

TEST(Card, EveryIndexHasItsSuitAndRank)
{
    // The expected suit and rank for every index in turn, jokers at both ends.
    const std::int32_t suits[54] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                                    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0};
    const std::int32_t ranks[54] = {1,  14, 2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 2,  3,  4,
                                    5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 2,  3,  4,  5,  6,  7,  8,  9,
                                    10, 11, 12, 13, 14, 2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 15};
    for (std::int32_t index = 0; index < 54; ++index) {
        const Card card(index);
        EXPECT_EQ(std::make_tuple(card.index, card.suit, card.rank), std::make_tuple(index, suits[index], ranks[index]))
            << "index " << index;
    }
}

}  // namespace
