/*
 * Builds, once at static initialisation, the bits each card index adds to a CardTally. Of adds a
 * CardSet's cards one by one to an empty tally.
 */
#include "CardTally.h"

#include "Card.h"
#include "Deck.h"

#include <array>

namespace {

CardTallyBits::CardBits BitsOf(std::int32_t index)
{
    const Card card(index);
    // Suit 0 is a joker: it sets its card bit and counts as a joker, with no rank or suit bits.
    if (card.suit == 0)
        return {CardTallyBits::Bit(index), 0, 0, 0, 1};
    const std::int32_t lane = 16 * (card.suit - 1);
    const std::int32_t ace = 14;
    // An Ace also sets bit 1 of its lane, so it can start Ace-Five as well as end Ten-Ace.
    const std::uint64_t lowAce = card.rank == ace ? CardTallyBits::Bit(lane + 1) : 0;
    return {CardTallyBits::Bit(index), CardTallyBits::Bit(lane + card.rank) | lowAce,
            std::uint32_t{1} << 8 * (card.suit - 1), static_cast<std::uint16_t>(1u << card.rank), 0};
}

std::array<CardTallyBits::CardBits, Deck::Size> BitsOfEveryCard()
{
    std::array<CardTallyBits::CardBits, Deck::Size> bits{};
    for (std::int32_t index = 0; index < Deck::Size; ++index)
        bits[index] = BitsOf(index);
    return bits;
}

}  // namespace

const std::array<CardTallyBits::CardBits, Deck::Size> CardTallyBits::ofCard = BitsOfEveryCard();

CardTally CardTally::Empty()
{
    return CardTally();
}

CardTally CardTally::Of(const CardSet &cards)
{
    CardTally tally;
    for (const std::int32_t card : cards.Indices())
        tally = tally.With(card);
    return tally;
}
