/*
 * Inserts a comma every three digits, working from the right so the positions still to come never
 * shift.
 */
#include "NumberWithCommas.h"

#include <cstddef>

std::string NumberWithCommas(std::uint64_t number)
{
    std::string digits = std::to_string(number);
    for (auto place = static_cast<std::ptrdiff_t>(digits.size()) - 3; place > 0; place -= 3)
        digits.insert(static_cast<std::size_t>(place), ",");
    return digits;
}
