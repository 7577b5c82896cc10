#pragma once

#include <cstdint>
#include <string>

// The number with a comma between groups of three digits: 3,162,510.
std::string NumberWithCommas(std::uint64_t number);
