#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Deck;

// This run's log of the draw commands and the state of the four decks, as the
// commands report what they did. It decides nothing: the commands keep their
// rules, and it only writes down their outcomes and reads the decks.
class DrawRecorder
{
public:
    static constexpr int DeckCount = 4;

    // The decks in the order of their lines: main, Players, Marshal, Arcane.
    DrawRecorder(const Deck &main, const Deck &players, const Deck &marshal, const Deck &arcane);

    // Seconds since local midnight, read once for each log line.
    std::function<std::int32_t()> clock;

    // Called after every change, to show it.
    std::function<void()> changed;

    // The log lines, oldest first; the last one may still gain its evaluation.
    // Unlike the decks it has no fixed size: it grows with the run.
    std::vector<std::string> log;

    // The events, in the order the commands meet them. A deck that is not one
    // of the four is a fault of the caller and is ignored.
    void Drew(const Deck &deck, std::int32_t asked);
    void Rejected(const Deck &deck, std::int32_t asked, const std::string &message);
    // A count that is not a whole number: no count was read.
    void Unreadable(const Deck &deck, const std::string &message);
    void ReshuffledAfterBlackJoker(const Deck &deck);
    void ReshuffledWhenShort(const Deck &deck, const std::string &message);
    void Shuffled(const Deck &deck);
    void Sorted(const Deck &deck);
    // An evaluation the user requested gets its own line, with the hand shown
    // again; one that follows a draw completes the draw's line. A null deck
    // means there was no hand to evaluate.
    void Evaluated(const Deck *deck, bool requested, const std::string &category, std::int32_t jokers);
    void NotEvaluated(const Deck *deck, bool requested, const std::string &message);

    // "Players deck: 49 cards left, reshuffles at the next draw", with
    // "(on screen)" after the name of the deck whose hand the window shows.
    std::string DeckLine(int line) const;

    // The deck whose hand the window shows: 0..3 as the lines, -1 for none.
    int shownDeck = -1;

    // The log, newest first, one line each, ready to paste.
    std::string LogText() const;

private:
    const Deck *decks[DeckCount];
    bool sorted[DeckCount] = {};  // since the last Sort; every deck starts shuffled

    int LineOf(const Deck *deck) const;
    void Add(int line, const char *command, const std::string &what);
    // A line for one of the four decks, ignoring any other; a null command
    // is the deck's draw command.
    void AddDeckLine(const Deck &deck, const char *command, const std::string &what);
    void AddShuffle(const Deck &deck, const char *command, const std::string &what);
    void AddEvaluation(const Deck *deck, bool requested, const std::string &outcome);
    void TellChanged() const;
};
