#include "Deck.h"

#include "RandomNumber.h"
#include "Tools.h"

Deck::Deck() : category(0), jokerCount(0), blackJokerDrawn(false), drawn(0)
{
    for (std::int32_t k = 0; k < Size; ++k) {
        cards[k].Set(k);
        order[k] = k;
    }
}

void Deck::Sort()
{
    blackJokerDrawn = false;
    jokerCount = 0;
    for (std::int32_t k = 0; k < Size; ++k)
        order[k] = k;
    drawn = 0;
}

void Deck::Shuffle()
{
    blackJokerDrawn = false;
    jokerCount = 0;
    // Each position in turn takes a card drawn evenly from those not yet
    // placed, so that every order is as likely as every other.
    for (std::int32_t position = 0; position < Size; ++position)
        Swap(&order[position], &order[position + RandomBelow(Size - position)]);
    drawn = 0;
}

std::int32_t Deck::Draw(std::int32_t number)
{
    if (number > Size)
        return 0;
    if (number > Size - drawn)
        number = Size - drawn;
    hand.Reset(number);
    for (std::int32_t position = 0; position < number; ++position) {
        Card *card = &cards[order[drawn + position]];
        hand.SetCard(position, card);
        if (card->index == 0)
            blackJokerDrawn = true;
    }
    drawn += number;
    return number;
}
