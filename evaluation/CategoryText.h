#pragma once

#include <cstdint>
#include <string>

// Highest category code: the Dead Man Hand.
constexpr std::int8_t BestCategory = 12;

// The text of a category code 0..12; any other code, -1 included, gives
// "#unable to evaluate hand#".
const std::string &CategoryText(std::int8_t category);
