#pragma once

#include "DeckRules.h"

#include <cstdint>
#include <optional>
#include <string>

// A hand's evaluation as a command reports it.
struct Evaluation
{
    std::int8_t category = -1;  // 0..12; -1 when the hand could not be evaluated
    std::string text;           // the category's text, or why there is none
    std::int32_t jokers = 0;

    bool Failed() const { return category < 0; }
};

// "(with one joker)", "(with two jokers)", or empty for a hand without.
const char *JokersNote(std::int32_t jokers);

enum class Command { Draw, Shuffle, Sort, ShowHand };

// What one command did, in the order it happened. The window shows it, the
// log records it and the screen reader hears it; none of them decides
// anything on its own.
struct Outcome
{
    Command command = Command::Draw;
    std::optional<DeckId> deck;  // none: there was no hand to show

    // A draw command, in order:
    bool reshuffledAfterBlackJoker = false;
    std::string unreadableCount;        // why the count field held no number; the draw stopped there
    std::optional<std::int32_t> asked;  // the count read
    bool rejected = false;              // asked lay outside the deck's valid counts; nothing was drawn

    bool handShown = false;  // the deck's hand went on screen from its first card
    std::optional<Evaluation> evaluation;
    bool reshuffledWhenShort = false;  // fewer cards than asked were dealt, then the deck was shuffled
};
