#pragma once

#include <atomic>
#include <chrono>

// When a count is to give up before its end: another thread asks it to, as
// a window drops a count it no longer shows, or a deadline has passed. The
// count looks between the sweep's ranks, a few milliseconds apart at most.
struct CountStop
{
    const std::atomic<bool> *cancelled = nullptr;  // none: never
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();

    bool Asked() const
    {
        return (cancelled != nullptr && cancelled->load(std::memory_order_relaxed))
            || std::chrono::steady_clock::now() >= deadline;
    }
};
