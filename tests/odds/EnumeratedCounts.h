#pragma once

#include "CategoryCounts.h"
#include "CountInParallel.h"

#include "CardSet.h"

#include <cstdint>

// Counts the best category of every hand of a number of cards (5 to 54)
// that a full pack of 54 holds, hand by hand, with CardTally: the reference
// the program's exact count is checked against wherever visiting every hand
// takes a test's time (up to 8 cards and from 46), itself checked against
// CardDraw::Evaluate.
CategoryCounts EnumeratedCounts(std::int32_t cards, std::int32_t threads, const CountProgress &progress);

// The same for any set of cards, on the calling thread, and plainly: every
// hand visited once, with no symmetry to lean on.
CategoryCounts EnumeratedCountsFrom(const CardSet &pack, std::int32_t cards);
