/*
 * Gives each new key a row of `width` zeroed counts, appended to `ways`; `entries` maps a key to
 * its row's index.
 */
#include "SweepLayer.h"

SweepLayer::SweepLayer(std::int32_t cards) : width(static_cast<std::size_t>(cards + 1))
{
}

std::uint64_t *SweepLayer::WaysOf(std::uint32_t key)
{
    const auto found = entries.try_emplace(key, keys.size());
    if (found.second) {
        keys.push_back(key);
        ways.resize(ways.size() + width, 0);
    }
    return &ways[found.first->second * width];
}

void SweepLayer::Clear()
{
    keys.clear();
    ways.clear();
    entries.clear();
}
