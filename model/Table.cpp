/*
 * Carries out the window's commands on four decks. Each command builds an Outcome through Begun,
 * fills it step by step and closes it with Finished, which attaches the state after. The table
 * itself keeps only whether each deck has been sorted since its last shuffle and which deck's hand
 * is on screen. State reads these together with the decks into a snapshot.
 */
#include "Table.h"

#include "Deck.h"
#include "TextError.h"

namespace {

Outcome Begun(Command command, std::optional<DeckId> deck)
{
    Outcome outcome;
    outcome.command = command;
    outcome.deck = deck;
    return outcome;
}

}  // namespace

Table::Table(Deck &main, Deck &players, Deck &marshal, Deck &arcane) : decks{&main, &players, &marshal, &arcane}
{
}

Deck &Table::DeckOf(DeckId deck) const
{
    // DeckId's value is the index into decks.
    return *decks[static_cast<int>(deck)];
}

std::optional<DeckId> Table::IdOf(const Deck *deck) const
{
    for (int id = 0; id < DeckCount; ++id)
        if (decks[id] == deck)
            return static_cast<DeckId>(id);
    return std::nullopt;
}

Outcome Table::StartUp()
{
    for (int id = 0; id < DeckCount; ++id)
        ShuffleDeck(static_cast<DeckId>(id));
    return Finished(Begun(Command::StartUp, std::nullopt));
}

Outcome Table::Draw(DeckId id, const CountEntry &count)
{
    const DeckRules &rules = RulesOf(id);
    Deck &deck = DeckOf(id);
    Outcome outcome = Begun(Command::Draw, id);

    // The reshuffle comes before the count is read, so it happens even when the draw is then
    // refused.
    outcome.reshuffledAfterBlackJoker = rules.beforeDraw == BeforeDraw::ShuffleAfterBlackJoker && deck.blackJokerDrawn;
    if (outcome.reshuffledAfterBlackJoker || rules.beforeDraw == BeforeDraw::Shuffle)
        ShuffleDeck(id);

    if (!count.number) {
        // Not an error of the commands: the standard exception report shows it.
        outcome.unreadableCount = count.problem;
        outcome.messages.push_back(Message::UnreadableCount(count.problem));
        return Finished(outcome);
    }
    outcome.asked = *count.number;
    // Both bounds are inclusive: a count equal to the deck's lowest or to Deck::Size is drawn.
    if (*count.number < rules.lowest || *count.number > Deck::Size) {
        // The reshuffle stands, unannounced.
        outcome.rejected = true;
        outcome.messages.push_back(Message::InvalidCount(rules));
        return Finished(outcome);
    }

    // Draw returns how many cards it actually dealt, which is fewer than asked when the deck runs
    // out.
    const std::int32_t dealt = deck.Draw(*count.number);
    // The cards go on screen before any word about the draw.
    PutHandOnScreen(outcome, id, false);
    if (outcome.reshuffledAfterBlackJoker)
        outcome.messages.push_back(Message::BlackJokerReshuffle());
    if (dealt < *count.number) {
        // The cards that were left stay on screen; the next draw has all 54.
        ShuffleDeck(id);
        outcome.reshuffledWhenShort = true;
        outcome.messages.push_back(Message::ShortDeck(rules));
    }
    return Finished(outcome);
}

Outcome Table::Shuffle()
{
    ShuffleDeck(DeckId::Main);
    return Finished(Begun(Command::Shuffle, DeckId::Main));
}

Outcome Table::Sort()
{
    DeckOf(DeckId::Main).Sort();
    // Sort sets only the main deck's flag, and ShuffleDeck clears the flag of any deck.
    sorted[static_cast<int>(DeckId::Main)] = true;
    return Finished(Begun(Command::Sort, DeckId::Main));
}

Outcome Table::ShowHand(std::optional<DeckId> deck, bool evaluate)
{
    Outcome outcome = Begun(Command::ShowHand, deck);
    if (deck) {
        PutHandOnScreen(outcome, *deck, evaluate);
    } else if (evaluate) {
        // With no hand drawn yet, evaluating reports a failed evaluation instead of reading a
        // deck.
        outcome.evaluation = Evaluation{-1, "No cards have been drawn yet", 0};
        outcome.messages.push_back(Message::EvaluationResult(*outcome.evaluation));
    }
    return Finished(outcome);
}

TableState Table::State() const
{
    TableState state;
    for (int id = 0; id < DeckCount; ++id) {
        const DeckOrder order = sorted[id] ? DeckOrder::Sorted : DeckOrder::Shuffled;
        state.decks[static_cast<std::size_t>(id)] = DeckState::Of(*decks[id], static_cast<DeckId>(id), order);
    }
    state.onScreen = onScreen;
    return state;
}

void Table::ShuffleDeck(DeckId deck)
{
    DeckOf(deck).Shuffle();
    sorted[static_cast<int>(deck)] = false;
}

void Table::PutHandOnScreen(Outcome &outcome, DeckId id, bool evaluate)
{
    Deck &deck = DeckOf(id);
    std::vector<Card> cards;
    for (std::int32_t position = 0; position < deck.hand.Count(); ++position)
        cards.push_back(*deck.hand.GetCard(position));
    outcome.hand = cards;
    // This is read before onScreen moves. It is true only when Evaluate hand targets the deck
    // already shown, and a draw always counts as new.
    outcome.handWasOnScreen = outcome.command == Command::ShowHand && onScreen == id;
    onScreen = id;
    // A draw passes false, so only decks whose rules evaluate every draw get an evaluation there.
    if (evaluate || RulesOf(id).evaluates == Evaluates::EveryDraw) {
        outcome.evaluation = Evaluate(deck);
        outcome.messages.push_back(Message::EvaluationResult(*outcome.evaluation));
    }
}

Evaluation Table::Evaluate(Deck &deck) const
{
    Evaluation evaluation;
    try {
        // Deck::Evaluate fills text and jokers and returns the category. A TextError's message
        // becomes the reason, and other exceptions pass on to the caller.
        evaluation.category = deck.Evaluate(evaluation.text, evaluation.jokers);
    } catch (const TextError &error) {
        return Evaluation{-1, error.what(), 0};
    }
    // A negative category without an exception gets a generic reason.
    if (evaluation.Failed())
        return Evaluation{-1, "Could not evaluate hand", 0};
    return evaluation;
}

Outcome Table::Finished(Outcome outcome) const
{
    // Taken last, so the snapshot includes every shuffle the command made, the short-deck one
    // included.
    outcome.after = State();
    return outcome;
}
