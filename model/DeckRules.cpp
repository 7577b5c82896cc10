#include "DeckRules.h"

#include <array>
#include <cctype>

namespace {

constexpr char InvalidCount[] = "Invalid number of cards to draw";
constexpr char ShuffledAfter[] = "Not enough cards: the deck will be shuffled after";

// One row for each deck, in DeckId order. Every valid count ends at 54. The
// Arcane deck, shuffled before each draw, never runs short.
constexpr std::array<DeckRules, DeckCount> Rows = {{
    {"main deck", "Draw", BeforeDraw::Nothing, 1, InvalidCount, ShuffledAfter, SaidAs::Warning, Evaluates::OnRequest},
    {"Players deck", "Draw (Players)", BeforeDraw::ShuffleAfterBlackJoker, 1, InvalidCount,
     "Not enough cards: you probably drew more than 54 cards", SaidAs::Error, Evaluates::OnRequest},
    {"Marshal deck", "Draw (Marshal)", BeforeDraw::ShuffleAfterBlackJoker, 1, InvalidCount, ShuffledAfter,
     SaidAs::Warning, Evaluates::OnRequest},
    {"Arcane deck", "Draw (Arcane)", BeforeDraw::Shuffle, 5, "Invalid number of cards to draw (minimum 5)",
     ShuffledAfter, SaidAs::Warning, Evaluates::EveryDraw},
}};

}  // namespace

const DeckRules &RulesOf(DeckId deck)
{
    return Rows[static_cast<std::size_t>(deck)];
}

std::string DeckTitle(DeckId deck)
{
    std::string title = RulesOf(deck).name;
    title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
    return title;
}
