#include "Card.h"

Card::Card(std::int32_t cardIndex)
{
    Set(cardIndex);
}

void Card::Set(std::int32_t cardIndex)
{
    if (cardIndex < 0 || cardIndex > BackCard)
        cardIndex = BackCard;
    index = cardIndex;

    // One suit per bound exceeded; the jokers and the back card fall back.
    suit = (index > 0) + (index > 13) + (index > 26) + (index > 39) - 4 * (index > 52) - (index > 53);

    if (index == 0)
        rank = 1;
    else if (index == 53)
        rank = 15;
    else if (index == BackCard)
        rank = 0;
    else if ((index - 1) % 13 == 0)
        rank = 14;
    else
        rank = index - 13 * (suit - 1);
}
