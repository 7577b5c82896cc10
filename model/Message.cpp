/*
 * Builds each kind of message a command shows: an unreadable count goes to the exception report,
 * and the rest go to boxes whose caption names the trouble. Only InvalidCount sets countReset, to
 * the deck's lowest valid count.
 */
#include "Message.h"

#include "DeckRules.h"
#include "Outcome.h"

namespace {

constexpr char DrawErrorCaption[] = "Error while drawing cards";
constexpr char ShuffleWarningCaption[] = "Shuffle warning";
constexpr char EvaluationCaption[] = "Evaluation result";

}  // namespace

Message Message::UnreadableCount(const std::string &problem)
{
    return {Kind::ExceptionReport, problem, {}, NoIcon, std::nullopt};
}

Message Message::InvalidCount(const DeckRules &rules)
{
    return {Kind::Box, rules.invalidCount, DrawErrorCaption, NoIcon, rules.lowest};
}

Message Message::BlackJokerReshuffle()
{
    return {Kind::Box, "The deck has been reshuffled following\na Black Joker", ShuffleWarningCaption, NoIcon,
            std::nullopt};
}

Message Message::ShortDeck(const DeckRules &rules)
{
    // A deck's rules choose whether its short deck is reported as a draw error or as a shuffle
    // warning.
    const char *caption = rules.shortDeckSaidAs == SaidAs::Error ? DrawErrorCaption : ShuffleWarningCaption;
    return {Kind::Box, rules.shortDeck, caption, NoIcon, std::nullopt};
}

Message Message::EvaluationResult(const Evaluation &evaluation)
{
    // A failed evaluation shows only its reason, with no header or icon.
    if (evaluation.Failed())
        return {Kind::Box, evaluation.text, EvaluationCaption, NoIcon, std::nullopt};
    std::string report = "The best possible hand was :\n" + evaluation.text;
    if (evaluation.jokers > 0)
        report += std::string("\n") + JokersNote(evaluation.jokers);
    return {Kind::Box, report, EvaluationCaption, InformationIcon, std::nullopt};
}
