#include "CategoryText.h"

const char *CategoryText(std::int8_t category)
{
    static const char *const texts[BestCategory + 1] = {
        "nothing",
        "just an Ace",
        "a low pair",
        "a pair of Jacks or better",
        "two pairs",
        "three of a kind",
        "a straight",
        "a flush",
        "a full house",
        "four of a kind",
        "a straight flush",
        "a Royal Flush !!!",
        "the Dead Man Hand",
    };
    if (category < 0 || category > BestCategory)
        return "#unable to evaluate hand#";
    return texts[category];
}
