/*
 * Gives the category of a set of pack card indices by loading them into a deck and evaluating it.
 * It also enumerates and complements such sets, for tests that check the odds against every hand.
 */
#include "ReferenceHand.h"

#include "HandNotation.h"

std::int8_t ReferenceHand::Category(const std::vector<std::int32_t> &cards)
{
    // No back card among a pack's own cards.
    SetHand(deck, cards, nullptr);
    std::int32_t jokers = 0;
    return deck.hand.Evaluate(jokers);
}

void ReferenceHand::ForEachCardSet(std::int32_t size, const Visit &visit)
{
    std::vector<std::int32_t> cards(static_cast<std::size_t>(size));
    for (std::int32_t position = 0; position < size; ++position)
        cards[static_cast<std::size_t>(position)] = position;
    // Odometer order: move the last card that can still move, pack the rest behind it.
    while (true) {
        visit(cards);
        std::int32_t position = size - 1;
        // Position p can hold at most Deck::Size - size + p, leaving room for the cards after it;
        // once no position can move, every set has been visited. A size of 0 visits the empty set
        // once.
        while (position >= 0 && cards[static_cast<std::size_t>(position)] == Deck::Size - size + position)
            --position;
        if (position < 0)
            return;
        ++cards[static_cast<std::size_t>(position)];
        for (std::int32_t next = position + 1; next < size; ++next)
            cards[static_cast<std::size_t>(next)] = cards[static_cast<std::size_t>(next - 1)] + 1;
    }
}

std::vector<std::int32_t> ReferenceHand::Rest(const std::vector<std::int32_t> &cards)
{
    std::vector<bool> held(Deck::Size, false);
    for (const std::int32_t card : cards)
        held[static_cast<std::size_t>(card)] = true;
    std::vector<std::int32_t> rest;
    for (std::int32_t card = 0; card < Deck::Size; ++card)
        if (!held[static_cast<std::size_t>(card)])
            rest.push_back(card);
    return rest;
}
