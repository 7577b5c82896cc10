#pragma once

#include "DeckRules.h"

#include <string>

struct TableState;

// A deck's state in words, the same for the Decks window and the screen
// reader: its cards left, their order and what its next draw will do, with
// "(on screen)" after the name of the deck whose hand the window shows.
// "Players deck: 49 cards left, in shuffled order, the black joker among
// them. The next draw deals from them."
std::string DeckLine(DeckId deck, const TableState &table);
