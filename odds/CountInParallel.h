#pragma once

#include "CategoryCounts.h"

#include <cstdint>
#include <functional>

// Counts the hands of one task into the table; returns how many it counted.
using CountTask = std::function<std::uint64_t(std::uint64_t task, CategoryCounts &counts)>;
// Told the hands counted so far.
using CountProgress = std::function<void(std::uint64_t handsDone)>;

// Runs numbered tasks on worker threads, each worker counting into a table
// of its own, and adds the tables up. The calling thread only waits, and
// reports progress about ten times a second.
CategoryCounts CountInParallel(std::uint64_t taskCount, std::int32_t threads, const CountTask &task,
                               const CountProgress &progress);
