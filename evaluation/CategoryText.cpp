/*
 * Defines the category texts by code 0 to 12, with one last entry serving every other code.
 */
#include "CategoryText.h"

const std::string CategoryTexts[BestCategory + 2] = {
    "nothing",           "just an Ace",
    "a low pair",        "a pair of Jacks or better",
    "two pairs",         "three of a kind",
    "a straight",        "a flush",
    "a full house",      "four of a kind",
    "a straight flush",  "a Royal Flush !!!",
    "the Dead Man Hand", "#unable to evaluate hand#",
};
