// Deck::Evaluate over pools of prepared random hands, and a shuffle-and-draw
// cycle. Each benchmark also reports the heap allocations per iteration.

#include "Deck.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {
std::atomic<long> allocations{0};
}

void *operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

// Pairs with the counting operator new above, which takes its memory from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace {

// Distinct hands in turn, so that no single hand's branches are learnt; few
// enough decks (about 1.6 KB each, some 50 KB in all) to stay in the caches
// nearest the processor, as the hands of one enumeration do. A pool of 512
// decks adds some 8 ns of cache misses on the pool itself.
constexpr std::size_t PoolSize = 32;

std::vector<std::unique_ptr<Deck>> HandPool(std::int32_t cards)
{
    std::srand(20261214);
    std::vector<std::unique_ptr<Deck>> pool;
    for (std::size_t k = 0; k < PoolSize; ++k) {
        pool.push_back(std::make_unique<Deck>());
        for (int round = 0; round < 4; ++round)
            pool.back()->Shuffle();
        pool.back()->Draw(cards);
    }
    return pool;
}

void CountAllocations(benchmark::State &state, long before)
{
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}

void EvaluateHand(benchmark::State &state)
{
    const auto pool = HandPool(static_cast<std::int32_t>(state.range(0)));
    std::string text;
    text.reserve(32);
    std::int32_t jokers = 0;
    std::size_t next = 0;
    const long before = allocations.load();
    for (auto _ : state) {
        Deck &deck = *pool[next++ % PoolSize];
        benchmark::DoNotOptimize(deck.Evaluate(text, jokers));
        benchmark::DoNotOptimize(jokers);
    }
    CountAllocations(state, before);
}
BENCHMARK(EvaluateHand)->Arg(5)->Arg(7)->Arg(20)->Arg(54);

void ShuffleAndDraw(benchmark::State &state)
{
    Deck deck;
    const auto cards = static_cast<std::int32_t>(state.range(0));
    const long before = allocations.load();
    for (auto _ : state) {
        deck.Shuffle();
        benchmark::DoNotOptimize(deck.Draw(cards));
    }
    CountAllocations(state, before);
}
BENCHMARK(ShuffleAndDraw)->Arg(7)->Arg(54);

}  // namespace

BENCHMARK_MAIN();
