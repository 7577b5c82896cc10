#pragma once

#include "OddsTable.h"

#include "CardSet.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// A table to count: `cards` cards drawn from the cards `from`.
struct OddsQuestion
{
    CardSet from;
    std::int32_t cards = 0;

    bool operator==(const OddsQuestion &other) const { return from == other.from && cards == other.cards; }
    bool operator!=(const OddsQuestion &other) const { return !(*this == other); }
};

// Counts tables on a thread of its own, only ever the question asked last:
// a new question stops the count of the one before, whose table nobody will
// show. Whoever asks never waits for a count.
class LatestCount
{
public:
    // Counts the table; gives none when `cancelled` turned true before the end.
    using Count = std::function<std::optional<OddsTable>(const OddsQuestion &, const std::atomic<bool> &cancelled)>;
    // Called on the counting thread with each table counted to its end.
    using Counted = std::function<void(const OddsQuestion &, const OddsTable &)>;

    LatestCount(Count count, Counted counted);
    // Stops the count under way and waits for the thread to end.
    ~LatestCount();

    LatestCount(const LatestCount &) = delete;
    LatestCount &operator=(const LatestCount &) = delete;

    // Counts this table next, instead of any question before it; when it
    // is the one being counted, that count goes on.
    void Ask(const OddsQuestion &question);

    // Stops the count under way, and forgets a question not yet begun.
    void Drop();

private:
    const Count count;
    const Counted counted;

    std::mutex mutex;
    std::condition_variable wake;
    std::optional<OddsQuestion> waiting;   // asked, not yet begun
    std::optional<OddsQuestion> counting;  // being counted now
    bool ending = false;
    std::atomic<bool> cancelled{false};
    std::thread thread;  // last: it starts once the rest is ready

    void Run();
};
