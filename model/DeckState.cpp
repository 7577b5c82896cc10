/*
 * Builds a DeckState from a Deck. The cards left are read from its order, and the next draw
 * follows from the deck's BeforeDraw rule and whether the black joker is out. The caller supplies
 * the order, since Deck does not record it. NextDrawFrom and KnownHand then answer from that
 * snapshot alone.
 */
#include "DeckState.h"

#include "Deck.h"

DeckState DeckState::Of(const Deck &deck, DeckId id, DeckOrder order)
{
    DeckState state;
    // Positions below drawn are already dealt. With drawn at 5, positions 5..53 give 49 cards.
    for (std::int32_t position = deck.drawn; position < Deck::Size; ++position)
        state.left = state.left.With(deck.order[position]);
    state.blackJokerOut = deck.blackJokerDrawn;
    state.order = order;
    switch (RulesOf(id).beforeDraw) {
    case BeforeDraw::Nothing:
        state.next = NextDraw::DealsFromCardsLeft;
        break;
    case BeforeDraw::ShuffleAfterBlackJoker:
        // A joker-shuffling deck reshuffles only once card 0 has been dealt; until then it deals
        // from what is left.
        state.next = deck.blackJokerDrawn ? NextDraw::ReshufflesFirst : NextDraw::DealsFromCardsLeft;
        break;
    case BeforeDraw::Shuffle:
        state.next = NextDraw::ShufflesFirst;
        break;
    }
    return state;
}

CardSet DeckState::NextDrawFrom() const
{
    return next == NextDraw::DealsFromCardsLeft ? left : CardSet::FullPack();
}

std::optional<CardSet> DeckState::KnownHand(std::int32_t count) const
{
    // Only a sorted deck that deals from its cards left has a hand fixed in advance.
    if (order != DeckOrder::Sorted || next != NextDraw::DealsFromCardsLeft)
        return std::nullopt;
    // After a sort the order is card-index order, and a draw deals from the top.
    CardSet hand;
    std::int32_t dealt = 0;
    for (const std::int32_t index : left.Indices()) {
        // Stops at count. With fewer cards left, the loop ends on its own: left {10, 11} and count
        // 5 give both cards.
        if (dealt == count)
            break;
        hand = hand.With(index);
        ++dealt;
    }
    return hand;
}
