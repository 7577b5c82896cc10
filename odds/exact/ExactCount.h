#pragma once

#include "CategoryCounts.h"
#include "exact/CountStop.h"

#include "CardSet.h"

#include <cstdint>
#include <optional>

// The best category of every hand of `cards` cards that `pack` holds,
// counted exactly from the structure of the hands rather than hand by hand:
// for any pack, any number of cards, in well under a second. Fewer than 5
// cards make no hand that has a category and more than the pack holds make
// none at all: every count is 0 then. None when `stop` asks before the end.
std::optional<CategoryCounts> ExactCount(const CardSet &pack, std::int32_t cards, CountStop stop = {});
