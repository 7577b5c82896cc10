#include "CategoryText.h"

const std::string &CategoryText(std::int8_t category)
{
    static const std::string texts[BestCategory + 2] = {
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
        "#unable to evaluate hand#",
    };
    if (category < 0 || category > BestCategory)
        return texts[BestCategory + 1];
    return texts[category];
}
