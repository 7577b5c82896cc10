#pragma once

#include "DeckRules.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct Outcome;
class Table;

// This run's log of the commands and the state of the four decks, written
// from the commands' outcomes. It decides nothing: it reads what the table
// did and how the decks stand.
class DrawRecorder
{
public:
    explicit DrawRecorder(const Table &table);

    // Seconds since local midnight, read once for each log line.
    std::function<std::int32_t()> clock;

    // Called once after each recorded command, to show it.
    std::function<void()> changed;

    // The log lines, oldest first. Unlike the decks it has no fixed size: it
    // grows with the run.
    std::vector<std::string> log;

    // The deck whose hand the window shows; none before the first hand.
    std::optional<DeckId> shownDeck;

    // Writes what a command did: a line for each thing that happened, a
    // draw's evaluation on the draw's line.
    void Record(const Outcome &outcome);

    // "Players deck: 49 cards left, reshuffles at the next draw", with
    // "(on screen)" after the name of the deck whose hand the window shows.
    std::string DeckLine(DeckId deck) const;

    // The log, newest first, one line each, ready to paste.
    std::string LogText() const;

private:
    const Table &table;

    void Add(std::optional<DeckId> deck, const char *command, const std::string &what);
    void RecordDraw(const Outcome &outcome);
};
