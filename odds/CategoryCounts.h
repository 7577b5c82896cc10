#pragma once

#include "CategoryText.h"

#include <array>
#include <cstdint>

// Hands counted per category code, 0 (nothing) to BestCategory.
using CategoryCounts = std::array<std::uint64_t, BestCategory + 1>;

// A hand has a category from five cards on.
constexpr std::int32_t FewestCards = 5;
