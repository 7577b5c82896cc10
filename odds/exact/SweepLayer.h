#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// The partial sets of a sweep after some rank: for each state (a key), the
// number of sets by their number of cards, from `fewest` to `most`, the only
// numbers from which the set can still reach the size counted. The counts
// lie in blocks of a fixed number of states: a growing vector held up to
// three times their room while it moved them, the bulk of the memory.
class SweepLayer
{
public:
    SweepLayer(std::int32_t fewest, std::int32_t most);

    std::int32_t Fewest() const { return fewest; }
    std::int32_t Most() const { return fewest + static_cast<std::int32_t>(width) - 1; }
    std::size_t Size() const { return keys.size(); }
    std::uint32_t Key(std::size_t entry) const { return keys[entry]; }

    // The counts of an entry: element n for sets of Fewest() + n cards.
    const std::uint64_t *Ways(std::size_t entry) const
    {
        return &blocks[entry / BlockStates][entry % BlockStates * width];
    }

    // The counts of a state, all zero when it is new.
    std::uint64_t *WaysOf(std::uint32_t key);

private:
    static constexpr std::size_t BlockStates = 64;

    std::int32_t fewest;
    std::size_t width;
    std::vector<std::uint32_t> keys;
    std::vector<std::unique_ptr<std::uint64_t[]>> blocks;  // `width` counts for each key in turn
    std::unordered_map<std::uint32_t, std::size_t> entries;
};
