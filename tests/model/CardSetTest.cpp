/*
 * Checks CardSet's full pack of indices 0 to 53, membership, ordered Indices, and With and Without
 * returning new sets.
 */
#include "CardSet.h"

#include <gtest/gtest.h>

TEST(CardSetTest, FullPackHoldsTheFiftyFourCardsAndNoOther)
{
    const CardSet pack = CardSet::FullPack();
    EXPECT_EQ(pack.Size(), 54);
    EXPECT_TRUE(pack.Contains(0));
    EXPECT_TRUE(pack.Contains(53));
    // No index outside 0 to 53 may count as present, including negative or far-off ones.
    for (const std::int32_t outside : {-1, 54, 55, 64, 1000})
        EXPECT_FALSE(pack.Contains(outside)) << outside;
    EXPECT_EQ(pack.Indices().size(), 54u);
    EXPECT_EQ(pack.Indices().front(), 0);
    EXPECT_EQ(pack.Indices().back(), 53);
}

TEST(CardSetTest, AddsAndTakesAwayCardsByIndex)
{
    // Adding 24 twice still counts once: Size is 3.
    const CardSet some = CardSet{}.With(53).With(0).With(24).With(24);
    EXPECT_EQ(some.Size(), 3);
    EXPECT_EQ(some.Indices(), (std::vector<std::int32_t>{0, 24, 53}));
    EXPECT_EQ(some.Without(24).Indices(), (std::vector<std::int32_t>{0, 53}));
    // Removing a card that is not held gives an equal set.
    EXPECT_EQ(some.Without(7), some);
    // No index outside the pack ever gets in, whatever its bit would be.
    EXPECT_EQ(some.With(54).With(63).With(-1), some);
    EXPECT_EQ(CardSet::FullPack().Without(0).Without(53).Size(), 52);
}
