/*
 * Exchanges two integers through a temporary copy of the first.
 */
#include "Tools.h"

void Swap(std::int32_t *a, std::int32_t *b)
{
    const std::int32_t held = *a;
    *a = *b;
    *b = held;
}
