#include "exact/SweepLayer.h"

SweepLayer::SweepLayer(std::int32_t fewest, std::int32_t most)
    : fewest(fewest), width(static_cast<std::size_t>(most - fewest + 1))
{
}

std::uint64_t *SweepLayer::WaysOf(std::uint32_t key)
{
    const auto found = entries.try_emplace(key, keys.size());
    const std::size_t entry = found.first->second;
    if (found.second) {
        keys.push_back(key);
        // Zeroed.
        if (entry / BlockStates == blocks.size())
            blocks.push_back(std::make_unique<std::uint64_t[]>(BlockStates * width));
    }
    return &blocks[entry / BlockStates][entry % BlockStates * width];
}
