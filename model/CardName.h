#pragma once

#include <cstdint>
#include <string>

class Card;

// The name a screen reader says for a card: "Ace of clubs", "Ten of hearts",
// "Black joker", "Red joker", "Back of a card".
std::string CardName(const Card &card);

// The short name the log writes: "A♣", "10♥", "K♠", "black joker",
// "red joker", "back card" (UTF-8).
std::string ShortCardName(const Card &card);

// "2" to "10", "J", "Q", "K", "A" for the ranks 2..14, as a card's corner shows it.
const char *RankSymbol(std::int32_t rank);
