/*
 * Describes one deck in words. DeckLine branches on the deck's NextDraw. Only the branch that
 * deals from the cards left needs the deck's order, its rules and, for a sorted deck, the known
 * first card. That branch goes through DealtFromCardsLeft.
 */
#include "DeckLine.h"

#include "Card.h"
#include "CardName.h"
#include "TableState.h"

namespace {

std::string CardsLeft(const CardSet &left)
{
    return CardCount(left.Size()) + " left";
}

// The cards left and what the next draw does with them.
std::string DealtFromCardsLeft(DeckId id, const DeckState &deck)
{
    std::string text = CardsLeft(deck.left);
    // Checked first, so an empty deck names neither an order nor a first card.
    if (deck.left.Size() == 0)
        return text + ". The next draw deals none, then reshuffles the deck.";
    text += deck.order == DeckOrder::Sorted ? ", in card order" : ", in shuffled order";
    // Such a deck reaches this branch only while the black joker is undealt, so it is still among
    // the cards left.
    if (RulesOf(id).beforeDraw == BeforeDraw::ShuffleAfterBlackJoker)
        text += ", the black joker among them";
    // A value exists only for a sorted deck. Its card is the lowest index left, and the empty case
    // returned earlier, so front() has a card. With indices 3..53 left, this reads "Three of clubs
    // first."
    if (const auto known = deck.KnownHand(1))
        return text + ". The next draw deals them in order, " + CardName(Card(known->Indices().front())) + " first.";
    return text + ". The next draw deals from them.";
}

}  // namespace

std::string DeckLine(DeckId id, const TableState &table)
{
    const DeckState &deck = table.Of(id);
    std::string line = DeckTitle(id);
    if (table.onScreen == id)
        line += " (on screen)";
    line += ": ";
    switch (deck.next) {
    case NextDraw::DealsFromCardsLeft:
        return line + DealtFromCardsLeft(id, deck);
    case NextDraw::ReshufflesFirst:
        return line + CardsLeft(deck.left) + ", the black joker out. The next draw reshuffles all 54 cards first.";
    case NextDraw::ShufflesFirst:
        return line + "shuffled before every draw. The next draw deals from all 54 cards.";
    }
    // Reached only for a value outside the three enumerators.
    return line;
}
