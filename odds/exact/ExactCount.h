#pragma once

#include "CategoryCounts.h"

#include <cstdint>

// Counts the best category of every hand of a number of cards (5 to 54)
// that a full pack of 54 holds, exactly, from the structure of the hands
// rather than hand by hand.
class ExactCount
{
public:
    static CategoryCounts Count(std::int32_t cards);
};
