#pragma once

#include "Card.h"
#include "DeckRules.h"
#include "Message.h"
#include "TableState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A hand's evaluation as a command reports it.
struct Evaluation
{
    std::int8_t category = -1;  // 0..12; -1 when the hand could not be evaluated
    std::string text;           // the category's text, or why there is none
    std::int32_t jokers = 0;

    bool Failed() const { return category < 0; }

    // "a straight flush (with one joker)": the text, then the jokers note if any.
    std::string TextWithJokers() const;
};

// "(with one joker)", "(with two jokers)", or empty for a hand without.
const char *JokersNote(std::int32_t jokers);

enum class Command { StartUp, Draw, Shuffle, Sort, ShowHand };

// The whole record of one command: what it did, in the order it happened,
// how the decks stand afterwards and what the window is to say. The window
// shows it, the log records it and the screen reader hears it; none of them
// decides anything on its own, nor looks past it into the decks.
struct Outcome
{
    Command command = Command::Draw;
    std::optional<DeckId> deck;  // the command's deck; none for Evaluate hand before any draw, and at start-up

    // A draw command, in order:
    bool reshuffledAfterBlackJoker = false;
    std::string unreadableCount;        // why the count field held no number; the draw stopped there
    std::optional<std::int32_t> asked;  // the count read
    bool rejected = false;              // asked lay outside the deck's valid counts; nothing was drawn

    // The cards of `deck`'s hand, in order, when the command put it on
    // screen from its first card; a draw's are the cards it dealt.
    std::optional<std::vector<Card>> hand;
    bool handWasOnScreen = false;  // that hand was on screen already: Evaluate hand shows it again
    std::optional<Evaluation> evaluation;
    bool reshuffledWhenShort = false;  // fewer cards than asked were dealt, then the deck was shuffled

    TableState after;               // the decks once the command is done
    std::vector<Message> messages;  // in the order they show, each after the one before is closed
};
