#include "DeckRules.h"

namespace {

constexpr char InvalidCount[] = "Invalid number of cards to draw";
constexpr char ShuffledAfter[] = "Not enough cards: the deck will be shuffled after";

}  // namespace

// Every valid count ends at 54. The Arcane deck, shuffled before each draw,
// never runs short.
const std::array<DeckRules, DeckCount> DeckTable = {{
    {"main deck", "Draw", BeforeDraw::Nothing, 1, InvalidCount, ShuffledAfter, false, false},
    {"Players deck", "Draw (Players)", BeforeDraw::ShuffleAfterBlackJoker, 1, InvalidCount,
     "Not enough cards: you probably drew more than 54 cards", true, false},
    {"Marshal deck", "Draw (Marshal)", BeforeDraw::ShuffleAfterBlackJoker, 1, InvalidCount, ShuffledAfter, false,
     false},
    {"Arcane deck", "Draw (Arcane)", BeforeDraw::Shuffle, 5, "Invalid number of cards to draw (minimum 5)",
     ShuffledAfter, false, true},
}};
