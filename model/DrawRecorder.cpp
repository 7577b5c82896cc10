/*
 * Turns each command's Outcome into time-stamped log lines and keeps how the decks stood after it.
 * Record stores the new state first. It then writes the lines the command calls for, a draw's
 * through RecordDraw, and calls changed last, so a listener sees the finished state and log. Add
 * builds every line and reads the clock once for each.
 */
#include "DrawRecorder.h"

#include "CardName.h"
#include "Outcome.h"

#include <cstdio>
#include <ctime>

namespace {

constexpr std::int32_t SecondsPerDay = 24 * 60 * 60;

std::int32_t LocalSecondsOfDay()
{
    const std::time_t now = std::time(nullptr);
    // One GUI thread: localtime's shared result is not raced.
    const std::tm *local = std::localtime(&now);
    // When localtime gives null, the time reads as midnight, "00:00:00".
    return local ? local->tm_hour * 3600 + local->tm_min * 60 + local->tm_sec : 0;
}

std::string TimeOfDay(std::int32_t seconds)
{
    // Wraps any value into one day, so -1 gives 86399, "23:59:59".
    seconds = (seconds % SecondsPerDay + SecondsPerDay) % SecondsPerDay;
    char text[9];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(seconds / 3600), int(seconds / 60 % 60), int(seconds % 60));
    return text;
}

}  // namespace

// The clock reads local time until something replaces it, and changed stays empty.
DrawRecorder::DrawRecorder(const TableState &start) : clock(LocalSecondsOfDay), state(start)
{
}

void DrawRecorder::Add(std::optional<DeckId> deck, const char *command, const std::string &what)
{
    // A line reads time, command, the deck's title when there is one, then what happened:
    // "09:05:00 Shuffle, <title>: shuffled".
    std::string entry = TimeOfDay(clock()) + ' ' + command;
    if (deck)
        entry += ", " + DeckTitle(*deck);
    log.push_back(entry + ": " + what);
}

void DrawRecorder::Record(const Outcome &outcome)
{
    state = outcome.after;
    switch (outcome.command) {
    // Start-up writes no line, but changed is still called below.
    case Command::StartUp:
        break;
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
        if (outcome.evaluation)
            Add(outcome.deck, "Evaluate hand", outcome.evaluation->TextWithJokers());
        break;
    }
    if (changed)
        changed();
}

void DrawRecorder::RecordDraw(const Outcome &outcome)
{
    // Table::Draw always names the deck of a draw.
    const DeckId deck = *outcome.deck;
    const DeckRules &rules = RulesOf(deck);
    if (outcome.reshuffledAfterBlackJoker)
        Add(deck, rules.drawCommand, "reshuffled following the black joker");
    // With no count read, the field held no number, so its reason is logged and the draw stops
    // there.
    if (!outcome.asked) {
        Add(deck, rules.drawCommand, "rejected (" + outcome.unreadableCount + ")");
        return;
    }
    const std::string asked = "asked " + std::to_string(*outcome.asked);
    if (outcome.rejected) {
        Add(deck, rules.drawCommand, asked + ", rejected (" + rules.invalidCount + ")");
        return;
    }
    const std::vector<Card> &dealt = *outcome.hand;
    std::string what = asked + ", dealt " + std::to_string(dealt.size());
    if (!dealt.empty())
        what += ": " + ShortCardNames(dealt);
    if (outcome.evaluation)
        what += "; " + outcome.evaluation->TextWithJokers();
    Add(deck, rules.drawCommand, what);
    if (outcome.reshuffledWhenShort)
        Add(deck, rules.drawCommand, std::string("reshuffled (") + rules.shortDeck + ")");
}

std::string DrawRecorder::LogText() const
{
    std::string text;
    // Walks the log backwards so the newest line comes first; an empty log gives an empty string.
    for (auto entry = log.rbegin(); entry != log.rend(); ++entry)
        text += *entry + '\n';
    return text;
}
