/*
 * Decides what the odds view shows for a deck's next draw: the hand a sorted deck will deal, a
 * reason why there is no table, or a heading with the question to count. Of checks in turn the
 * entered number, the deck's range, a sorted deck, a deck running short and the five-card minimum.
 * Only when all of these pass does it return an OddsQuestion built from the cards the next draw
 * takes from.
 */
#include "NextDrawOdds.h"

#include "CategoryCounts.h"

#include "Card.h"
#include "CardName.h"
#include "Deck.h"
#include "Outcome.h"

#include <vector>

namespace {

// The evaluation a draw of exactly these cards reports.
Evaluation EvaluationOf(const CardSet &cards)
{
    // The Deck only lends its card objects: the hand points into deck.cards by index, and Evaluate
    // fills in the text and the jokers while returning the category.
    Deck deck;  // only lends its cards, card k at index k
    const std::vector<std::int32_t> indices = cards.Indices();
    deck.hand.Reset(static_cast<std::int32_t>(indices.size()));
    for (std::size_t position = 0; position < indices.size(); ++position)
        deck.hand.SetCard(static_cast<std::int32_t>(position), &deck.cards[indices[position]]);
    Evaluation evaluation;
    evaluation.category = deck.Evaluate(evaluation.text, evaluation.jokers);
    return evaluation;
}

// "The main deck is sorted: a draw of 7 deals A♣ 2♣ 3♣ 4♣ 5♣ 6♣ 7♣, a
// straight flush."
std::string KnownHand(DeckId deck, const DeckState &state, std::int32_t count, const CardSet &hand)
{
    std::string text = std::string("The ") + RulesOf(deck).name + " is sorted";
    // When the deck runs short, the dealt hand may hold fewer cards than asked, and an empty one
    // reads "deals none."
    if (state.RunsShort(count))
        text += " and runs short, with " + CardCount(state.left.Size()) + " left";
    text += ": a draw of " + std::to_string(count) + " deals ";
    if (hand.Size() == 0)
        return text + "none.";
    text += ShortCardNames(hand);
    if (hand.Size() < FewestCards)
        return text + ", too few cards for a hand.";
    return text + ", " + EvaluationOf(hand).TextWithJokers() + ".";
}

std::string TableHeading(DeckId deck, const DeckState &state, std::int32_t count)
{
    const std::string name = RulesOf(deck).name;
    const std::string cards = CardCount(count);
    // Only the case that deals from the cards left falls out of the switch, to name how many are
    // left.
    switch (state.next) {
    case NextDraw::DealsFromCardsLeft:
        break;
    case NextDraw::ReshufflesFirst:
        return cards + " from a fresh pack of 54: the " + name + " reshuffles first, its black joker being out";
    case NextDraw::ShufflesFirst:
        return cards + " from a fresh pack of 54: the " + name + " is shuffled before every draw";
    }
    return cards + " from the " + name + "'s " + CardCount(state.left.Size()) + " left";
}

}  // namespace

NextDrawOdds NextDrawOdds::Of(DeckId deck, const DeckState &state, const CountEntry &count)
{
    const DeckRules &rules = RulesOf(deck);
    if (!count.number)
        return {"No table: " + count.problem + ".", std::nullopt};
    const std::int32_t number = *count.number;
    if (number < rules.lowest || number > Deck::Size)
        return {"No table: the " + std::string(rules.name) + " draws " + std::to_string(rules.lowest) + " to "
                    + std::to_string(Deck::Size) + " cards, not " + std::to_string(number) + ".",
                std::nullopt};
    // The sorted case comes before the short-deck and too-few-cards checks, so a sorted deck shows
    // its dealt cards even for a draw that runs short or is under five cards.
    if (const std::optional<CardSet> hand = state.KnownHand(number))
        return {KnownHand(deck, state, number, *hand), std::nullopt};
    if (state.RunsShort(number))
        return {"No table: the " + std::string(rules.name) + " runs short, with " + CardCount(state.left.Size())
                    + " left for a draw of " + std::to_string(number) + ".",
                std::nullopt};
    if (number < FewestCards)
        return {"No table: fewer than " + std::to_string(FewestCards) + " cards make no hand.", std::nullopt};
    return {TableHeading(deck, state, number), OddsQuestion{state.NextDrawFrom(), number}};
}
