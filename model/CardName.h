#pragma once

#include "CardSet.h"

#include <cstdint>
#include <string>
#include <vector>

class Card;

// The name a screen reader says for a card: "Ace of clubs", "Ten of hearts",
// "Black joker", "Red joker", "Back of a card".
std::string CardName(const Card &card);

// The short name the log writes: "A♣", "10♥", "K♠", "black joker",
// "red joker", "back card" (UTF-8).
std::string ShortCardName(const Card &card);

// Short names one after another, as the log writes a draw and as
// quillmere-odds --without reads them back: "black joker A♣ 2♣". A set's
// cards come lowest index first.
std::string ShortCardNames(const std::vector<Card> &cards);
std::string ShortCardNames(const CardSet &cards);

// "no cards", "1 card", "7 cards".
std::string CardCount(std::int32_t count);

// "2" to "10", "J", "Q", "K", "A" for the ranks 2..14, as a card's corner shows it.
const char *RankSymbol(std::int32_t rank);
