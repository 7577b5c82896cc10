/*
 * Runs one thread that sleeps on a condition variable until a question is waiting, moves it into
 * `counting` and counts it with the lock released. Ask and Drop change `waiting` and set
 * `cancelled` under the same mutex, and the count polls `cancelled` while it runs.
 */
#include "LatestCount.h"

#include <utility>

LatestCount::LatestCount(Count count, Counted counted)
    : count(std::move(count)), counted(std::move(counted)), thread(&LatestCount::Run, this)
{
}

LatestCount::~LatestCount()
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        ending = true;
        cancelled = true;
    }
    wake.notify_one();
    thread.join();
}

void LatestCount::Ask(const OddsQuestion &question)
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // A count already stopped may have given up: it is asked again.
        if (counting == question && !cancelled) {
            waiting.reset();
            return;
        }
        waiting = question;
        cancelled = counting.has_value();
    }
    wake.notify_one();
}

void LatestCount::Drop()
{
    const std::lock_guard<std::mutex> lock(mutex);
    waiting.reset();
    cancelled = counting.has_value();
}

void LatestCount::Run()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return ending || waiting; });
        if (ending)
            return;
        counting = std::exchange(waiting, std::nullopt);
        cancelled = false;
        const OddsQuestion question = *counting;
        lock.unlock();
        // The count reads `cancelled` without the lock, which is why that flag is atomic: Ask or
        // Drop may stop this count at any moment.
        const std::optional<OddsTable> table = count(question, cancelled);
        // Told while the lock is free: the one told may ask again at once.
        if (table && !cancelled)
            counted(question, *table);
        lock.lock();
        counting.reset();
    }
}
