/*
 * Turns a card set into one mask of RunWatch places per suit for the exact counts, leaving jokers
 * out.
 */
#include "exact/SuitCardQuery.h"

#include "exact/RunWatch.h"

#include "Card.h"

SuitCardQuery::Places SuitCardQuery::PlacesOf(const CardSet &cards)
{
    Places places{};
    for (const std::int32_t index : cards.Indices()) {
        const Card card(index);
        // Jokers have suit 0 and the back card -1, so neither gets a place. Suit 1, clubs, fills
        // index 0. For example, the Ace of diamonds (suit 2, rank 14) sets bit 0 of places[1].
        if (card.suit > 0)
            places[static_cast<std::size_t>(card.suit - 1)] |=
                static_cast<std::uint16_t>(1u << RunWatch::PlaceOf(card.rank));
    }
    return places;
}
