#pragma once

#include <cstdint>

// The number of ways to choose k things from n (0 <= n <= 54): exact in
// 64 bits over that range; 0 when k is outside 0..n.
std::uint64_t Binomial(std::int32_t n, std::int32_t k);
