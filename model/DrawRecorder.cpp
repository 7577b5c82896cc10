#include "DrawRecorder.h"

#include "Deck.h"

#include <cstdio>
#include <ctime>

namespace {

// What a deck's line says besides the cards left.
enum class RuleState { SortedOrShuffled, ReshufflesAfterBlackJoker, ShuffledBeforeEveryDraw };

struct DeckDescription
{
    const char *name;
    const char *drawCommand;
    RuleState state;
};

const DeckDescription Descriptions[DrawRecorder::DeckCount] = {
    {"Main deck", "Draw", RuleState::SortedOrShuffled},
    {"Players deck", "Draw (Players)", RuleState::ReshufflesAfterBlackJoker},
    {"Marshal deck", "Draw (Marshal)", RuleState::ReshufflesAfterBlackJoker},
    {"Arcane deck", "Draw (Arcane)", RuleState::ShuffledBeforeEveryDraw},
};

constexpr std::int32_t SecondsPerDay = 24 * 60 * 60;

std::int32_t LocalSecondsOfDay()
{
    const std::time_t now = std::time(nullptr);
    // One GUI thread: localtime's shared result is not raced.
    const std::tm *local = std::localtime(&now);
    return local ? local->tm_hour * 3600 + local->tm_min * 60 + local->tm_sec : 0;
}

std::string TimeOfDay(std::int32_t seconds)
{
    seconds = (seconds % SecondsPerDay + SecondsPerDay) % SecondsPerDay;
    char text[9];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(seconds / 3600), int(seconds / 60 % 60),
                  int(seconds % 60));
    return text;
}

// "A♣", "10♥", "K♠", "black joker".
std::string ShortName(const Card &card)
{
    static const char *const Ranks[] = {"", "", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    static const char *const Suits[] = {"", "\u2663", "\u2666", "\u2665", "\u2660"};
    if (card.suit <= 0)
        return card.index == 0 ? "black joker" : card.index == Card::BackCard ? "back card" : "red joker";
    return std::string(Ranks[card.rank]) + Suits[card.suit];
}

std::string Cards(const CardDraw &hand)
{
    std::string names;
    for (std::int32_t position = 0; position < hand.Count(); ++position) {
        if (const Card *card = hand.GetCard(position))
            names += (names.empty() ? "" : " ") + ShortName(*card);
    }
    return names;
}

std::string Jokers(std::int32_t jokers)
{
    return jokers == 1 ? " (with one joker)" : jokers == 2 ? " (with two jokers)" : "";
}

std::string CardsLeft(std::int32_t left)
{
    return std::to_string(left) + (left == 1 ? " card left" : " cards left");
}

} // namespace

DrawRecorder::DrawRecorder(const Deck &main, const Deck &players, const Deck &marshal, const Deck &arcane)
    : clock(LocalSecondsOfDay), decks{&main, &players, &marshal, &arcane}
{
}

int DrawRecorder::LineOf(const Deck *deck) const
{
    for (int line = 0; line < DeckCount; ++line)
        if (decks[line] == deck)
            return line;
    return -1;
}

void DrawRecorder::Add(int line, const char *command, const std::string &what)
{
    std::string entry = TimeOfDay(clock()) + ' ' + command;
    if (line >= 0)
        entry += std::string(", ") + Descriptions[line].name;
    log.push_back(entry + ": " + what);
    TellChanged();
}

void DrawRecorder::TellChanged() const
{
    if (changed)
        changed();
}

void DrawRecorder::Drew(const Deck &deck, std::int32_t asked)
{
    std::string what = "asked " + std::to_string(asked) + ", dealt " + std::to_string(deck.hand.Count());
    if (deck.hand.Count() > 0)
        what += ": " + Cards(deck.hand);
    // Shown before the line is told of, so that the decks' lines mark it.
    if (const int line = LineOf(&deck); line >= 0)
        shownDeck = line;
    AddDeckLine(deck, nullptr, what);
}

void DrawRecorder::Rejected(const Deck &deck, std::int32_t asked, const std::string &message)
{
    AddDeckLine(deck, nullptr, "asked " + std::to_string(asked) + ", rejected (" + message + ")");
}

void DrawRecorder::Unreadable(const Deck &deck, const std::string &message)
{
    AddDeckLine(deck, nullptr, "rejected (" + message + ")");
}

void DrawRecorder::ReshuffledAfterBlackJoker(const Deck &deck)
{
    AddShuffle(deck, nullptr, "reshuffled following the black joker");
}

void DrawRecorder::ReshuffledWhenShort(const Deck &deck, const std::string &message)
{
    AddShuffle(deck, nullptr, "reshuffled (" + message + ")");
}

void DrawRecorder::Shuffled(const Deck &deck)
{
    AddShuffle(deck, "Shuffle", "shuffled");
}

void DrawRecorder::AddDeckLine(const Deck &deck, const char *command, const std::string &what)
{
    const int line = LineOf(&deck);
    if (line >= 0)
        Add(line, command ? command : Descriptions[line].drawCommand, what);
}

void DrawRecorder::AddShuffle(const Deck &deck, const char *command, const std::string &what)
{
    const int line = LineOf(&deck);
    if (line >= 0)
        sorted[line] = false;
    AddDeckLine(deck, command, what);
}

void DrawRecorder::Sorted(const Deck &deck)
{
    const int line = LineOf(&deck);
    if (line >= 0)
        sorted[line] = true;
    AddDeckLine(deck, "Sort", "sorted");
}

void DrawRecorder::Evaluated(const Deck *deck, bool requested, const std::string &category, std::int32_t jokers)
{
    AddEvaluation(deck, requested, category + Jokers(jokers));
}

void DrawRecorder::NotEvaluated(const Deck *deck, bool requested, const std::string &message)
{
    AddEvaluation(deck, requested, message);
}

void DrawRecorder::AddEvaluation(const Deck *deck, bool requested, const std::string &outcome)
{
    const int line = LineOf(deck);
    if (deck && line < 0)
        return;
    if (!requested && line >= 0 && !log.empty()) {
        log.back() += "; " + outcome;
        TellChanged();
        return;
    }
    // Evaluate hand shows the hand it evaluates.
    if (line >= 0)
        shownDeck = line;
    Add(line, "Evaluate hand", outcome);
}

std::string DrawRecorder::DeckLine(int line) const
{
    if (line < 0 || line >= DeckCount)
        return {};
    const Deck &deck = *decks[line];
    std::string text = Descriptions[line].name;
    if (line == shownDeck)
        text += " (on screen)";
    text += ": " + CardsLeft(Deck::Size - deck.drawn);
    switch (Descriptions[line].state) {
    case RuleState::SortedOrShuffled:
        text += sorted[line] ? ", sorted" : ", shuffled";
        break;
    case RuleState::ReshufflesAfterBlackJoker:
        if (deck.blackJokerDrawn)
            text += ", reshuffles at the next draw";
        break;
    case RuleState::ShuffledBeforeEveryDraw:
        text += ", shuffled before every draw";
        break;
    }
    return text;
}

std::string DrawRecorder::LogText() const
{
    std::string text;
    for (auto entry = log.rbegin(); entry != log.rend(); ++entry)
        text += *entry + '\n';
    return text;
}
