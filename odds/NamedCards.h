#pragma once

#include "CardSet.h"

#include <string>

// The cards `text` names, as the Decks window's Copy writes them ("10♦ 3♥
// red joker Q♠", so that a log's cards can be pasted) or in plain letters
// ("10d 3h rj Qs"): a rank A, 2 to 10, J, Q or K and a suit c, d, h, s or
// its symbol; the jokers bj and rj, or "black joker" and "red joker"; any
// case; separated by spaces or commas. Throws a TextError naming an unknown
// card or a card named twice.
CardSet NamedCards(const std::string &text);
