#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct DeckRules;
struct Evaluation;

// One message a command shows, as the window is to show it.
struct Message
{
    // Message-box flags: an OK button and no icon, or the information icon.
    static constexpr std::int32_t NoIcon = 0;
    static constexpr std::int32_t InformationIcon = 64;

    // A box with its caption and flags, or the application's standard
    // exception report, for an error that no command catches.
    enum class Kind { Box, ExceptionReport };

    Kind kind = Kind::Box;
    std::string text;
    std::string caption;  // a box's
    std::int32_t flags = NoIcon;
    std::optional<std::int32_t> countReset;  // the count field's number once the box is closed

    // The count field held no number: `problem` says why.
    static Message UnreadableCount(const std::string &problem);
    // The count lies outside the deck's valid counts.
    static Message InvalidCount(const DeckRules &rules);
    // The deck was reshuffled before the draw because its black joker was out.
    static Message BlackJokerReshuffle();
    // The deck dealt fewer cards than asked and was shuffled.
    static Message ShortDeck(const DeckRules &rules);
    // The evaluation report, or why there is none.
    static Message EvaluationResult(const Evaluation &evaluation);
};
