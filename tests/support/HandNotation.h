#pragma once

#include "CardSet.h"
#include "Deck.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// Hands written as text for readable tests: "AC 8C JD AS 8S" is the Ace of
// clubs, Eight of clubs, ...; ranks A 2-9 T J Q K, suits C D H S; BJ and RJ
// are the black and red jokers, BK the back card.
inline std::int32_t CardIndex(const std::string &name)
{
    if (name == "BJ")
        return 0;
    if (name == "RJ")
        return 53;
    if (name == "BK")
        return 54;
    const std::string ranks = "A23456789TJQK";
    const std::string suits = "CDHS";
    const auto rank = ranks.find(name.at(0));
    const auto suit = suits.find(name.at(1));
    if (name.size() != 2 || rank == std::string::npos || suit == std::string::npos)
        throw std::invalid_argument("bad card name " + name);
    return static_cast<std::int32_t>(13 * suit + rank + 1);
}

// The name of a card index, as CardIndex reads it.
inline std::string CardIndexName(std::int32_t index)
{
    if (index == 0)
        return "BJ";
    if (index == 53)
        return "RJ";
    if (index == 54)
        return "BK";
    return {"A23456789TJQK"[(index - 1) % 13], "CDHS"[(index - 1) / 13]};
}

inline std::vector<std::int32_t> CardIndices(const std::string &hand)
{
    std::vector<std::int32_t> indices;
    std::istringstream names(hand);
    for (std::string name; names >> name;)
        indices.push_back(CardIndex(name));
    return indices;
}

// The cards as a set, in the notation of CardIndex.
inline CardSet CardSetOf(const std::string &cards)
{
    CardSet set;
    for (const std::int32_t index : CardIndices(cards))
        set = set.With(index);
    return set;
}

inline std::string HandText(const std::vector<std::int32_t> &indices)
{
    std::string text;
    for (const std::int32_t index : indices)
        text += (text.empty() ? "" : " ") + CardIndexName(index);
    return text;
}

// Puts the cards into the deck's hand as a draw would; the back card, which
// no deck holds, comes from `back`.
inline void SetHand(Deck &deck, const std::vector<std::int32_t> &indices, Card *back)
{
    deck.hand.Reset(static_cast<std::int32_t>(indices.size()));
    for (std::size_t position = 0; position < indices.size(); ++position) {
        const std::int32_t index = indices[position];
        deck.hand.SetCard(static_cast<std::int32_t>(position), index == 54 ? back : &deck.cards[index]);
    }
}
