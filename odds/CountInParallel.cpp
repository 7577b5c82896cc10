/*
 * Spreads numbered tasks over worker threads that each take the next task number from a shared
 * atomic counter, so no thread sits idle while tasks remain. Each worker counts into a table of
 * its own and stores it once at the end. The caller waits on a condition variable and reports the
 * running hand total whenever 100 ms pass without every worker finishing. It then joins the
 * threads and adds up the tables.
 */
#include "CountInParallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

CategoryCounts CountInParallel(std::uint64_t taskCount, std::int32_t threads, const CountTask &task,
                               const CountProgress &progress)
{
    // A thread count of zero or less still gets one worker, so the tasks always run.
    const std::size_t workerCount = static_cast<std::size_t>(std::max(threads, 1));
    std::vector<CategoryCounts> tables(workerCount, CategoryCounts{});
    std::atomic<std::uint64_t> nextTask{0};
    std::atomic<std::uint64_t> handsDone{0};
    std::mutex mutex;
    std::condition_variable workerFinished;
    std::size_t finished = 0;

    const auto work = [&](std::size_t worker) {
        // Counted on the worker's own stack: neighbouring tables would share
        // cache lines between the cores.
        CategoryCounts counts{};
        // The fetch-and-increment hands out each task number once, and each worker stops at the
        // first number past the end; with 3 tasks and 2 workers, the numbers 3 and 4 are drawn and
        // end the two loops.
        for (std::uint64_t next = nextTask++; next < taskCount; next = nextTask++)
            handsDone += task(next, counts);
        tables[worker] = counts;
        const std::lock_guard<std::mutex> lock(mutex);
        ++finished;
        workerFinished.notify_one();
    };

    std::vector<std::thread> workers;
    try {
        for (std::size_t worker = 0; worker < workerCount; ++worker)
            workers.emplace_back(work, worker);
    } catch (...) {
        // The threads that did start must end before their tables go.
        nextTask = taskCount;
        for (std::thread &worker : workers)
            worker.join();
        throw;
    }

    {
        std::unique_lock<std::mutex> lock(mutex);
        const auto allFinished = [&] { return finished == workerCount; };
        // With a predicate, wait_for returns false only on a timeout while workers are still
        // running; the lock is let go around the callback so that a finishing worker is not held
        // up by it.
        while (!workerFinished.wait_for(lock, std::chrono::milliseconds(100), allFinished)) {
            lock.unlock();
            progress(handsDone);
            lock.lock();
        }
    }
    for (std::thread &worker : workers)
        worker.join();

    CategoryCounts total{};
    for (const CategoryCounts &table : tables)
        for (std::size_t category = 0; category < total.size(); ++category)
            total[category] += table[category];
    return total;
}
