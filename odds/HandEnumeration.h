#pragma once

#include "CategoryCounts.h"
#include "ParallelCount.h"

#include <cstdint>

// Counts the best category of every hand of a number of cards (5 to 54)
// that a full pack of 54 holds.
class HandEnumeration
{
public:
    static CategoryCounts Count(std::int32_t cards, std::int32_t threads,
                                const ParallelCount::Progress &progress);
};
