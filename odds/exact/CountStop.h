#pragma once

#include <atomic>
#include <cstdint>
#include <limits>

// When a count is to give up before its end: another thread asks it to, as
// a window drops a count it no longer shows, or it has done all the work it
// was given. Work is counted in the choices of suits the sweep tries, not in
// seconds, so that the same cards give the same outcome on any machine and
// under any load. The sweep looks between ranks, milliseconds apart at most.
struct CountStop
{
    const std::atomic<bool> *cancelled = nullptr;  // none: never
    std::uint64_t workLeft = std::numeric_limits<std::uint64_t>::max();

    // Takes `work` from what is left; whether the count is to give up.
    bool Spend(std::uint64_t work)
    {
        if (work > workLeft) {
            workLeft = 0;
            return true;
        }
        workLeft -= work;
        return cancelled != nullptr && cancelled->load(std::memory_order_relaxed);
    }
};
