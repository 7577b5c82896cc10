#pragma once

#include "LatestCount.h"

#include "DeckRules.h"
#include "DeckState.h"
#include "Table.h"

#include <optional>
#include <string>

// What the Odds window says of a deck's next draw of the count typed: the
// table to count, with its heading, or the line that says why there is none.
// It decides nothing about the draw: the deck's state says what the draw
// will do.
struct NextDrawOdds
{
    // "7 cards from the Players deck's 31 cards left"; or why there is no
    // table, which for a sorted deck names the hand the draw gives.
    std::string heading;
    std::optional<OddsQuestion> question;  // none: no table

    static NextDrawOdds Of(DeckId deck, const DeckState &state, const CountEntry &count);
};
