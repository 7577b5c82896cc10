#include "Deck.h"

#include "CategoryText.h"

std::int8_t Deck::Evaluate(std::string &text, std::int32_t &jokers)
{
    // The hand counts straight into the deck's own jokerCount.
    const std::int8_t code = hand.Evaluate(jokerCount);
    category = code;
    jokers = jokerCount;
    text = CategoryText(code);
    return code;
}
