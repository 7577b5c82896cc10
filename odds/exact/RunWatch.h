#pragma once

#include <cstdint>

// Watches one line of places for five in a row: one suit's cards, for its
// straight flushes, or the ranks a hand holds, for its straights. The places
// are the Ace, the Two to the King, and the Ace once more at the top; a run
// is any five places in a row, from Ace-to-Five to Ten-to-Ace, and no run
// passes from the King over the Ace to the Two. With `wild` jokers a run
// needs only 5 - wild of its places held.
//
// A state is one byte, so that a count can keep the states of many lines:
// bit 4 says whether the Ace was held, for the top run, and bits 0 to 3 mark
// the empty places among the last four (bit 0 the newest). Only the newest
// wild + 1 empty places are kept: a run reaching back to an older one spans
// these too and stays short of five whatever else it holds, so the older
// ones no longer matter, and forgetting them makes equal the states that no
// later place can tell apart.
class RunWatch
{
public:
    enum class Runs {
        None,     // no run counts
        TopOnly,  // only Ten to Ace: a royal flush
        All,      // any of the ten
    };

    static constexpr std::int32_t Places = 13;  // the Ace, then the Two to the King
    static constexpr std::uint8_t Start = 0;
    // A run that counts has been completed.
    static constexpr std::uint8_t Completed = 0xFF;

    // The rank at a place, 14 for the Ace at place 0, and back.
    static std::int32_t RankAt(std::int32_t place);
    static std::int32_t PlaceOf(std::int32_t rank);

    RunWatch(std::int32_t wild, Runs runs);

    // The state once place `place` (0 the Ace, 1 to 12 the Two to the King)
    // is known held or empty; Completed when that finishes a run.
    std::uint8_t Next(std::uint8_t state, std::int32_t place, bool held) const;

    // At the end of the line: whether the run from the Ten to the Ace, the
    // Ace seen again at the top, stays short of five.
    bool Clear(std::uint8_t state) const;

private:
    std::int32_t wild;
    Runs runs;
};
