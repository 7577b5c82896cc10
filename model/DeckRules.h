#pragma once

#include <array>
#include <cstdint>

// The four decks of the table, in the order of their rows below.
enum class DeckId { Main, Players, Marshal, Arcane };
constexpr int DeckCount = 4;

// What a draw command does to its deck before it reads the count.
enum class BeforeDraw { Nothing, ShuffleAfterBlackJoker, Shuffle };

// How one deck's draw command behaves: the one place that says so. The
// window, the log and the screen-reader texts all read these rows.
struct DeckRules
{
    const char *name;         // within a sentence: "main deck", "Players deck"
    const char *drawCommand;  // the button's caption without its accelerator
    BeforeDraw beforeDraw;
    std::int32_t lowest;       // lowest valid count, and the count field's text after a refused one
    const char *invalidCount;  // why a count outside lowest..54 is refused
    const char *shortDeck;     // what a draw that dealt fewer cards than asked says
    bool shortDeckIsError;     // said as an error rather than as a shuffle warning
    bool evaluatesEveryDraw;   // its hand is evaluated as soon as it is shown
};

extern const std::array<DeckRules, DeckCount> DeckTable;

inline const DeckRules &RulesOf(DeckId deck)
{
    return DeckTable[static_cast<std::size_t>(deck)];
}

// Said after a draw that began by reshuffling because the black joker was out.
inline constexpr char BlackJokerReshuffle[] = "The deck has been reshuffled following\na Black Joker";
