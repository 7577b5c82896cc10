/*
 * Draws numbers below a bound without bias, by rejection.
 */
#include "RandomNumber.h"

#include <cstdlib>

int (*RandomNumber)() = std::rand;
int RandomNumberLargest = RAND_MAX;

std::int32_t RandomBelow(std::int32_t bound)
{
    // In 64 bits: RAND_MAX + 1 overflows an int where rand reaches 2^31 - 1.
    const std::int64_t values = std::int64_t{RandomNumberLargest} + 1;
    // With 32768 values and bound 54, even is 32724, so 32724 to 32767 are drawn again.
    const std::int64_t even = values - values % bound;
    for (;;) {
        const std::int64_t value = RandomNumber();
        if (value < even)
            return static_cast<std::int32_t>(value % bound);
    }
}
