#pragma once

#include "CardSet.h"
#include "DeckRules.h"

#include <cstdint>
#include <optional>

class Deck;

// The order of a deck's cards: card-index order after a sort, random after a shuffle.
enum class DeckOrder { Shuffled, Sorted };

// What a deck's next draw does before it deals.
enum class NextDraw {
    DealsFromCardsLeft,  // deals from the cards left; asked for more, it deals them all and the deck is shuffled
    ReshufflesFirst,     // the black joker is out: all 54 cards are gathered and shuffled, then dealt from
    ShufflesFirst,       // every draw deals from all 54 cards, freshly shuffled
};

// How one deck stands between two commands, and what its next draw will do:
// the one place that works it out from the deck and its rules.
struct DeckState
{
    CardSet left;  // not dealt since the last sort or shuffle
    bool blackJokerOut = false;
    DeckOrder order = DeckOrder::Shuffled;
    NextDraw next = NextDraw::DealsFromCardsLeft;

    static DeckState Of(const Deck &deck, DeckId id, DeckOrder order);

    // The cards the next draw comes from: all 54 when it shuffles first,
    // else the cards left.
    CardSet NextDrawFrom() const;

    // The next draw of `count` cards deals fewer than that, then the deck is shuffled.
    bool RunsShort(std::int32_t count) const { return count > NextDrawFrom().Size(); }

    // The cards the next draw of `count` deals, when no chance is left in
    // it: a sorted deck that deals from its cards left deals the lowest
    // indices among them (all of them when it runs short). None when the
    // deck is shuffled or shuffles first.
    std::optional<CardSet> KnownHand(std::int32_t count) const;
};
