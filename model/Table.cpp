#include "Table.h"

#include "Deck.h"
#include "TextError.h"

Table::Table(Deck &main, Deck &players, Deck &marshal, Deck &arcane) : decks{&main, &players, &marshal, &arcane}
{
}

Deck &Table::DeckOf(DeckId deck) const
{
    return *decks[static_cast<int>(deck)];
}

std::optional<DeckId> Table::IdOf(const Deck *deck) const
{
    for (int id = 0; id < DeckCount; ++id)
        if (decks[id] == deck)
            return static_cast<DeckId>(id);
    return std::nullopt;
}

Outcome Table::Draw(DeckId id, const CountEntry &count)
{
    const DeckRules &rules = RulesOf(id);
    Deck &deck = DeckOf(id);
    Outcome outcome;
    outcome.deck = id;

    outcome.reshuffledAfterBlackJoker = rules.beforeDraw == BeforeDraw::ShuffleAfterBlackJoker && deck.blackJokerDrawn;
    if (outcome.reshuffledAfterBlackJoker || rules.beforeDraw == BeforeDraw::Shuffle)
        ShuffleDeck(id);

    if (!count.number) {
        outcome.unreadableCount = count.problem;
        return outcome;
    }
    outcome.asked = *count.number;
    if (*count.number < rules.lowest || *count.number > Deck::Size) {
        outcome.rejected = true;
        return outcome;
    }

    const std::int32_t dealt = deck.Draw(*count.number);
    outcome.handShown = true;
    if (rules.evaluatesEveryDraw)
        outcome.evaluation = Evaluate(deck);
    if (dealt < *count.number) {
        // The cards that were left stay on screen; the next draw has all 54.
        ShuffleDeck(id);
        outcome.reshuffledWhenShort = true;
    }
    return outcome;
}

Outcome Table::Shuffle()
{
    ShuffleDeck(DeckId::Main);
    Outcome outcome;
    outcome.command = Command::Shuffle;
    outcome.deck = DeckId::Main;
    return outcome;
}

Outcome Table::Sort()
{
    DeckOf(DeckId::Main).Sort();
    sorted[static_cast<int>(DeckId::Main)] = true;
    Outcome outcome;
    outcome.command = Command::Sort;
    outcome.deck = DeckId::Main;
    return outcome;
}

void Table::ShuffleDeck(DeckId deck)
{
    DeckOf(deck).Shuffle();
    sorted[static_cast<int>(deck)] = false;
}

Outcome Table::ShowHand(const Deck *deck, bool evaluate)
{
    Outcome outcome;
    outcome.command = Command::ShowHand;
    outcome.deck = IdOf(deck);
    if (!outcome.deck) {
        if (evaluate)
            outcome.evaluation = Evaluation{-1, "No cards have been drawn yet", 0};
        return outcome;
    }
    outcome.handShown = true;
    if (evaluate || RulesOf(*outcome.deck).evaluatesEveryDraw)
        outcome.evaluation = Evaluate(DeckOf(*outcome.deck));
    return outcome;
}

Evaluation Table::Evaluate(Deck &deck) const
{
    Evaluation evaluation;
    try {
        evaluation.category = deck.Evaluate(evaluation.text, evaluation.jokers);
        if (evaluation.Failed())
            throw TextError("Could not evaluate hand");
    } catch (const TextError &error) {
        evaluation = Evaluation{-1, error.what(), 0};
    }
    return evaluation;
}
