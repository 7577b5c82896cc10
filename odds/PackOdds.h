#pragma once

#include "OddsTable.h"

#include "CardSet.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

// What a table may cost before it is estimated instead of counted.
struct OddsLimits
{
    // Any pack's exact count takes a tenth of a second or so of one core
    // here; one that runs past this is given up.
    std::chrono::milliseconds exactTime{500};
    std::uint64_t estimateSamples = 1'000'000;
    // Set by another thread to drop the table; none: never.
    const std::atomic<bool> *cancelled = nullptr;
};

// The odds of `cards` cards drawn from `pack`, the table quillmere-odds
// prints and the Odds window shows, made the same way for both. Counted
// exactly (ExactCount); when that takes longer than the limit, estimated
// from random hands instead, seeded with the number of cards so that the
// same cards give the same table, which then says so. Outside
// 5 to the pack's size there is no hand to count: `hands` is 0.
//
// Callable from any thread. None once `cancelled` is set: it is looked at
// every few milliseconds, so a dropped table frees its thread at once.
std::optional<OddsTable> PackOdds(const CardSet &pack, std::int32_t cards, const OddsLimits &limits = {});
