#include "DrawRecorder.h"

#include "CardName.h"
#include "Deck.h"
#include "Outcome.h"
#include "Table.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace {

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
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(seconds / 3600), int(seconds / 60 % 60), int(seconds % 60));
    return text;
}

// "Main deck", as a line begins.
std::string LineName(DeckId deck)
{
    std::string name = RulesOf(deck).name;
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

std::string Cards(const CardDraw &hand)
{
    std::string names;
    for (std::int32_t position = 0; position < hand.Count(); ++position)
        names += (position == 0 ? "" : " ") + ShortCardName(*hand.GetCard(position));
    return names;
}

std::string Said(const Evaluation &evaluation)
{
    const std::string jokers = JokersNote(evaluation.jokers);
    return jokers.empty() ? evaluation.text : evaluation.text + ' ' + jokers;
}

std::string CardsLeft(std::int32_t left)
{
    return std::to_string(left) + (left == 1 ? " card left" : " cards left");
}

}  // namespace

DrawRecorder::DrawRecorder(const Table &table) : clock(LocalSecondsOfDay), table(table)
{
}

void DrawRecorder::Add(std::optional<DeckId> deck, const char *command, const std::string &what)
{
    std::string entry = TimeOfDay(clock()) + ' ' + command;
    if (deck)
        entry += ", " + LineName(*deck);
    log.push_back(entry + ": " + what);
}

void DrawRecorder::Record(const Outcome &outcome)
{
    switch (outcome.command) {
    case Command::Draw:
        RecordDraw(outcome);
        break;
    case Command::Shuffle:
        Add(outcome.deck, "Shuffle", "shuffled");
        break;
    case Command::Sort:
        Add(outcome.deck, "Sort", "sorted");
        break;
    case Command::ShowHand:
        if (outcome.handShown)
            shownDeck = outcome.deck;
        if (outcome.evaluation)
            Add(outcome.deck, "Evaluate hand", Said(*outcome.evaluation));
        break;
    }
    if (changed)
        changed();
}

void DrawRecorder::RecordDraw(const Outcome &outcome)
{
    const DeckId deck = *outcome.deck;
    const DeckRules &rules = RulesOf(deck);
    if (outcome.reshuffledAfterBlackJoker)
        Add(deck, rules.drawCommand, "reshuffled following the black joker");
    if (!outcome.asked) {
        Add(deck, rules.drawCommand, "rejected (" + outcome.unreadableCount + ")");
        return;
    }
    const std::string asked = "asked " + std::to_string(*outcome.asked);
    if (outcome.rejected) {
        Add(deck, rules.drawCommand, asked + ", rejected (" + rules.invalidCount + ")");
        return;
    }
    const CardDraw &hand = table.DeckOf(deck).hand;
    std::string what = asked + ", dealt " + std::to_string(hand.Count());
    if (hand.Count() > 0)
        what += ": " + Cards(hand);
    if (outcome.evaluation)
        what += "; " + Said(*outcome.evaluation);
    shownDeck = deck;
    Add(deck, rules.drawCommand, what);
    if (outcome.reshuffledWhenShort)
        Add(deck, rules.drawCommand, std::string("reshuffled (") + rules.shortDeck + ")");
}

std::string DrawRecorder::DeckLine(DeckId deck) const
{
    const DeckRules &rules = RulesOf(deck);
    const Deck &cards = table.DeckOf(deck);
    std::string text = LineName(deck);
    if (deck == shownDeck)
        text += " (on screen)";
    text += ": " + CardsLeft(Deck::Size - cards.drawn);
    switch (rules.beforeDraw) {
    case BeforeDraw::Nothing:
        text += table.IsSorted(deck) ? ", sorted" : ", shuffled";
        break;
    case BeforeDraw::ShuffleAfterBlackJoker:
        if (cards.blackJokerDrawn)
            text += ", reshuffles at the next draw";
        break;
    case BeforeDraw::Shuffle:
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
