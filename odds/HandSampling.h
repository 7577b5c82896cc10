#pragma once

#include "CategoryCounts.h"
#include "ParallelCount.h"

#include <cstdint>

// Counts the best category of random hands of a number of cards (5 to 54)
// from a full pack of 54. The samples are drawn in fixed blocks, each with
// its own generator seeded from the seed and the block's number, so one
// seed gives the same counts on every machine and with any number of threads.
class HandSampling
{
public:
    static CategoryCounts Count(std::int32_t cards, std::uint64_t samples, std::uint64_t seed, std::int32_t threads,
                                const ParallelCount::Progress &progress);
};
