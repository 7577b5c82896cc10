#pragma once

#include "exact/SuitCardQuery.h"

#include <cstdint>

// The sets of suit cards below the straight flush, the royal flush or the
// Dead Man Hand (categories 10 to 12). Those rules look at one suit at a
// time, so each suit is counted by itself, by its number of cards, and the
// four counts are put together as polynomials in the number of cards: the
// coefficient of x^n in their product is the number of sets of n cards.
// The query's category must be 10 or above.
std::uint64_t SuitsApartCount(const SuitCardQuery &query);
