#pragma once

#include "CategoryCounts.h"

#include <cstdint>
#include <functional>

// Runs numbered tasks on worker threads, each worker counting into a table
// of its own, and adds the tables up. The calling thread only waits, and
// reports progress about ten times a second.
class ParallelCount
{
public:
    // Counts the hands of one task into the table; returns how many it counted.
    using Task = std::function<std::uint64_t(std::uint64_t task, CategoryCounts &counts)>;
    using Progress = std::function<void(std::uint64_t handsDone)>;

    static CategoryCounts Run(std::uint64_t taskCount, std::int32_t threads, const Task &task,
                              const Progress &progress);
};
