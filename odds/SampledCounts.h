#pragma once

#include "CategoryCounts.h"
#include "CountInParallel.h"

#include "CardSet.h"

#include <atomic>
#include <cstdint>
#include <optional>

// Counts the best category of random hands of a number of cards (5 to the
// pack's size) from a pack of any cards. The samples are drawn in fixed
// blocks, each with its own generator seeded from the seed and the block's
// number, so one seed gives the same counts on every machine and with any
// number of threads. None when `cancelled` is set before the end: the flag
// is looked at before each block, a few milliseconds apart.
std::optional<CategoryCounts> SampledCounts(const CardSet &pack, std::int32_t cards, std::uint64_t samples,
                                            std::uint64_t seed, std::int32_t threads, const CountProgress &progress,
                                            const std::atomic<bool> *cancelled = nullptr);
