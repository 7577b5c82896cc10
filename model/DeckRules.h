#pragma once

#include <cstdint>
#include <string>

// The four decks of the table.
enum class DeckId { Main, Players, Marshal, Arcane };
constexpr int DeckCount = 4;

// What a draw command does to its deck before it reads the count.
enum class BeforeDraw { Nothing, ShuffleAfterBlackJoker, Shuffle };

// How a draw that dealt fewer cards than asked tells of it.
enum class SaidAs { Warning, Error };

// When a deck's hand is evaluated.
enum class Evaluates { OnRequest, EveryDraw };

// How one deck's draw command behaves: the one place that says so. The
// table, the log and the screen-reader texts all read these rules.
struct DeckRules
{
    const char *name;         // within a sentence: "main deck", "Players deck"
    const char *drawCommand;  // the button's caption without its accelerator
    BeforeDraw beforeDraw;
    std::int32_t lowest;       // lowest valid count, and the count field's text after a refused one
    const char *invalidCount;  // why a count outside lowest..54 is refused
    const char *shortDeck;     // what a draw that dealt fewer cards than asked says
    SaidAs shortDeckSaidAs;
    Evaluates evaluates;
};

const DeckRules &RulesOf(DeckId deck);

// The deck's name as a line begins: "Main deck", "Players deck".
std::string DeckTitle(DeckId deck);
