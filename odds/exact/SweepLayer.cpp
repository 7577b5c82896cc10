#include "exact/SweepLayer.h"

namespace {

constexpr std::size_t FirstSlots = 64;

}  // namespace

SweepLayer::SweepLayer(std::size_t width) : width(width), slots(FirstSlots, 0)
{
}

// The slot that holds `key`, or the free one where it goes, from the top
// bits of the key times 2^64 over the golden ratio, which depend on all of
// the key's, then the next slot on.
std::size_t SweepLayer::SlotOf(std::uint32_t key) const
{
    const std::size_t mask = slots.size() - 1;
    const std::uint64_t hash = key * 0x9E3779B97F4A7C15ull;
    for (auto slot = static_cast<std::size_t>(hash >> 32) & mask;; slot = (slot + 1) & mask)
        if (slots[slot] == 0 || keys[slots[slot] - 1] == key)
            return slot;
}

std::uint64_t *SweepLayer::WaysOf(std::uint32_t key)
{
    std::size_t slot = SlotOf(key);
    if (slots[slot] == 0) {
        // At most half full, so that a search ends soon.
        if (2 * (keys.size() + 1) > slots.size()) {
            slots.assign(2 * slots.size(), 0);
            for (std::size_t entry = 0; entry < keys.size(); ++entry)
                slots[SlotOf(keys[entry])] = static_cast<std::uint32_t>(entry + 1);
            slot = SlotOf(key);
        }
        slots[slot] = static_cast<std::uint32_t>(keys.size() + 1);
        keys.push_back(key);
        // Zeroed.
        if (keys.size() > blocks.size() * BlockStates)
            blocks.push_back(std::make_unique<std::uint64_t[]>(BlockStates * width));
    }
    const std::size_t entry = slots[slot] - 1;
    return &blocks[entry / BlockStates][entry % BlockStates * width];
}
