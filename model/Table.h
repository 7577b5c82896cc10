#pragma once

#include "DeckRules.h"
#include "Outcome.h"
#include "TableState.h"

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

// The four decks of the window and its commands, carried out by each deck's
// rules (RulesOf). It shows nothing: each command returns its whole Outcome.
class Table
{
public:
    // The decks in DeckId order; they must outlive the table.
    Table(Deck &main, Deck &players, Deck &marshal, Deck &arcane);

    Deck &DeckOf(DeckId deck) const;
    // Which of the four `deck` is; none for any other deck.
    std::optional<DeckId> IdOf(const Deck *deck) const;

    // Shuffles the four decks, in DeckId order, as the window opens.
    Outcome StartUp();

    // A draw command: the reshuffle its rules ask for, the count checked
    // against its valid counts, the draw, the evaluation its rules ask for,
    // and a shuffle when the deck ran short.
    Outcome Draw(DeckId deck, const CountEntry &count);

    // Shuffle and Sort act on the main deck.
    Outcome Shuffle();
    Outcome Sort();

    // Shows the hand of `deck` again and evaluates it when asked to or when
    // its rules always do; no deck means nothing has been drawn yet.
    Outcome ShowHand(std::optional<DeckId> deck, bool evaluate);

    // How the decks stand now, before any command too.
    TableState State() const;

private:
    Deck *decks[DeckCount];
    bool sorted[DeckCount] = {};  // sorted since last shuffled; every deck starts shuffled
    std::optional<DeckId> onScreen;

    void ShuffleDeck(DeckId deck);
    // Puts the deck's hand on screen and evaluates it when asked to.
    void PutHandOnScreen(Outcome &outcome, DeckId deck, bool evaluate);
    Evaluation Evaluate(Deck &deck) const;
    Outcome Finished(Outcome outcome) const;
};
