#pragma once

#include "OddsTable.h"

#include "CardSet.h"

#include <atomic>
#include <cstdint>
#include <optional>

// What a table may cost before it is estimated instead of counted.
struct OddsLimits
{
    // The exact count's work (CountStop): about half a second of one core
    // on the machine these figures come from, where the most any pack was
    // found to need, 4,800,000, took 0.08 s.
    std::uint64_t exactWork = 30'000'000;
    std::uint64_t estimateSamples = 1'000'000;
    // Set by another thread to drop the table; none: never.
    const std::atomic<bool> *cancelled = nullptr;
};

// The odds of `cards` cards drawn from `pack`, the table quillmere-odds
// prints and the Odds window shows, made the same way for both. Counted
// exactly (ExactCount); when that needs more work than the limit, estimated
// from random hands instead, seeded with the number of cards: the same
// cards give the same table on any machine, which then says so. Outside
// 5 to the pack's size there is no hand to count: `hands` is 0.
//
// Callable from any thread. None once `cancelled` is set: it is looked at
// every few milliseconds, so a dropped table frees its thread at once.
std::optional<OddsTable> PackOdds(const CardSet &pack, std::int32_t cards, const OddsLimits &limits = {});
