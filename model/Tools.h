#pragma once

#include <cstdint>

// Exchanges the two values; the same address twice changes nothing.
void Swap(std::int32_t *a, std::int32_t *b);
