#pragma once

#include <QString>

class Card;

// The name a screen reader says for a card: "Ace of clubs", "Ten of hearts",
// "Black joker", "Red joker", "Back of a card".
QString CardName(const Card &card);
