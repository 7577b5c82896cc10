#pragma once

#include <cstdint>

// Highest category code: the Dead Man Hand.
constexpr std::int8_t BestCategory = 12;

// The text of a category code 0..12; any other code, -1 included, gives
// "#unable to evaluate hand#".
const char *CategoryText(std::int8_t category);
