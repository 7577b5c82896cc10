#pragma once

#include "DeckRules.h"
#include "Outcome.h"

#include <cstdint>
#include <optional>
#include <string>

class Deck;

// What the count field gave a draw command: a whole number, or why it held none.
struct CountEntry
{
    std::optional<std::int32_t> number;
    std::string problem;
};

// The four decks of the window and its commands, carried out by the rules of
// DeckTable. It shows nothing: each command returns what it did.
class Table
{
public:
    // The decks in DeckId order; they must outlive the table.
    Table(Deck &main, Deck &players, Deck &marshal, Deck &arcane);

    Deck &DeckOf(DeckId deck) const;
    // Which of the four `deck` is; none for any other deck.
    std::optional<DeckId> IdOf(const Deck *deck) const;

    // A draw command: the reshuffle its rules ask for, the count checked
    // against its valid counts, the draw, the evaluation its rules ask for,
    // and a shuffle when the deck ran short.
    Outcome Draw(DeckId deck, const CountEntry &count);

    // Shuffle and Sort act on the main deck.
    Outcome Shuffle();
    Outcome Sort();

    // Shows the hand of `deck` again and evaluates it when asked to or when
    // its rules always do; no deck means nothing has been drawn yet.
    Outcome ShowHand(const Deck *deck, bool evaluate);

    // Sorted since it was last shuffled; every deck starts shuffled.
    bool IsSorted(DeckId deck) const { return sorted[static_cast<int>(deck)]; }

private:
    Deck *decks[DeckCount];
    bool sorted[DeckCount] = {};

    void ShuffleDeck(DeckId deck);

    Evaluation Evaluate(Deck &deck) const;
};
