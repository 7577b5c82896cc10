#pragma once

#include "DeckRules.h"
#include "DeckState.h"

#include <array>
#include <optional>

// How the four decks stand between two commands, and whose hand is on screen.
struct TableState
{
    std::array<DeckState, DeckCount> decks;  // in DeckId order
    std::optional<DeckId> onScreen;          // none before the first hand

    const DeckState &Of(DeckId deck) const { return decks[static_cast<std::size_t>(deck)]; }
};
