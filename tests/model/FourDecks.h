#pragma once

#include "Deck.h"
#include "ScriptedRandom.h"
#include "Table.h"

#include <cstdint>

// Four decks in card-index order and the table over them. The scripted
// generator gives only zeros, so a shuffle leaves the order as it is but
// still gathers every card: the cards that come out are known, and a shuffle
// shows in the numbers taken.
struct FourDecks
{
    ScriptedRandom random;
    Deck main, players, marshal, arcane;
    Table table{main, players, marshal, arcane};

    // A draw command with `count` in the count field.
    Outcome Draw(DeckId deck, std::int32_t count) { return table.Draw(deck, {count, {}}); }

    // The red joker on top and the black one at the bottom: one exchange.
    void PutBlackJokerLast(DeckId deck)
    {
        random.Then({53});
        table.DeckOf(deck).Shuffle();
    }
};
