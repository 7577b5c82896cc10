#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

// The partial sets of a sweep after some ranks: for each state (a key), the
// number of sets by their number of cards, 0 to `cards`.
class SweepLayer
{
public:
    explicit SweepLayer(std::int32_t cards);

    std::size_t Size() const
    {
        return keys.size();
    }
    std::uint32_t Key(std::size_t entry) const
    {
        return keys[entry];
    }
    const std::uint64_t *Ways(std::size_t entry) const
    {
        return &ways[entry * width];
    }

    // The counts of a state by number of cards, all zero when it is new.
    std::uint64_t *WaysOf(std::uint32_t key);

    void Clear();

private:
    std::size_t width;
    std::vector<std::uint32_t> keys;
    std::vector<std::uint64_t> ways;  // `width` counts for each key in turn
    std::unordered_map<std::uint32_t, std::size_t> entries;
};
