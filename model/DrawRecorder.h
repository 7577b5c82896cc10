#pragma once

#include "DeckRules.h"
#include "TableState.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct Outcome;

// This run's log of the commands and how the four decks stand, written from
// the commands' outcomes alone. It decides nothing: it reads what each
// command did and how the decks stood after it.
class DrawRecorder
{
public:
    // `start`: how the decks stand before the first command.
    explicit DrawRecorder(const TableState &start);

    // Seconds since local midnight, read once for each log line.
    std::function<std::int32_t()> clock;

    // Called once after each recorded command, to show it.
    std::function<void()> changed;

    // The log lines, oldest first. Unlike the decks it has no fixed size: it
    // grows with the run.
    std::vector<std::string> log;

    // How the decks stood after the last command recorded.
    TableState state;

    // Writes what a command did: a line for each thing that happened, a
    // draw's evaluation on the draw's line.
    void Record(const Outcome &outcome);

    // The log, newest first, one line each, ready to paste.
    std::string LogText() const;

private:
    void Add(std::optional<DeckId> deck, const char *command, const std::string &what);
    void RecordDraw(const Outcome &outcome);
};
