#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The partial sets of a sweep after some rank: for each state (a key),
// `width` counts of sets by their number of cards. The counts lie in blocks
// of a fixed number of states: a growing vector held up to three times
// their room while it moved them, the bulk of the memory.
class SweepLayer
{
public:
    explicit SweepLayer(std::size_t width);

    std::size_t Width() const { return width; }
    std::size_t Size() const { return keys.size(); }
    std::uint32_t Key(std::size_t entry) const { return keys[entry]; }

    const std::uint64_t *Ways(std::size_t entry) const
    {
        return &blocks[entry / BlockStates][entry % BlockStates * width];
    }

    // The counts of a state, all zero when it is new.
    std::uint64_t *WaysOf(std::uint32_t key);

private:
    static constexpr std::size_t BlockStates = 64;

    std::size_t width;
    std::vector<std::uint32_t> keys;
    std::vector<std::unique_ptr<std::uint64_t[]>> blocks;  // `width` counts for each key in turn
    // The entries by key, found by open addressing: a slot holds an entry
    // plus one, 0 when free. Each partial set looks its state up once per
    // choice of suits; a node-based map spent half the sweep's time there,
    // allocating. Keeping the keys in the slots too was no faster, and the
    // slots were then most of the memory.
    std::vector<std::uint32_t> slots;

    std::size_t SlotOf(std::uint32_t key) const;
};
