/*
 * Size clears the lowest set bit once per card it counts; Indices tests indices 0 to 53 in turn.
 */
#include "CardSet.h"

std::int32_t CardSet::Size() const
{
    std::int32_t size = 0;
    for (std::uint64_t rest = bits; rest != 0; rest &= rest - 1)
        ++size;
    return size;
}

std::vector<std::int32_t> CardSet::Indices() const
{
    std::vector<std::int32_t> indices;
    for (std::int32_t index = 0; index < PackSize; ++index)
        if (Contains(index))
            indices.push_back(index);
    return indices;
}
