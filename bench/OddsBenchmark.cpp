// The odds program's exact count of a table and its sampling of random
// hands, against the plain way of classifying a hand, filling a CardDraw and
// calling CardDraw::Evaluate.

#include "Deck.h"
#include "SampledCounts.h"
#include "exact/ExactCount.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

const CountProgress Quiet = [](std::uint64_t) {};

// The exact table of range(0) cards, on the calling thread.
void ExactTable(benchmark::State &state)
{
    const auto cards = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(*ExactCount(CardSet::FullPack(), cards));
}
BENCHMARK(ExactTable)
    ->Arg(5)
    ->Arg(7)
    ->Arg(8)
    ->Arg(12)
    ->Arg(20)
    ->Arg(27)
    ->Arg(35)
    ->Arg(46)
    ->Unit(benchmark::kMillisecond);

// Random hands of range(0) cards, one block on one thread per iteration.
void SampleHands(benchmark::State &state)
{
    const auto cards = static_cast<std::int32_t>(state.range(0));
    const std::uint64_t samples = 1 << 16;
    std::uint64_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(SampledCounts(CardSet::FullPack(), cards, samples, ++seed, 1, Quiet));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(samples));
}
BENCHMARK(SampleHands)->Arg(10)->Arg(27)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime();

// The plain way, one thread: each hand put into a deck's CardDraw and
// evaluated from scratch. The hands are random, drawn beforehand, and many
// enough that the branch predictor cannot learn them.
void CardDrawEvaluate(benchmark::State &state)
{
    const auto cards = static_cast<std::size_t>(state.range(0));
    std::mt19937 random(20261214);
    std::vector<std::int32_t> pack(Deck::Size);
    std::iota(pack.begin(), pack.end(), 0);
    std::vector<std::vector<std::int32_t>> hands(4096);
    for (auto &hand : hands) {
        std::shuffle(pack.begin(), pack.end(), random);
        hand.assign(pack.begin(), pack.begin() + static_cast<std::ptrdiff_t>(cards));
    }

    Deck deck;
    std::int32_t jokers = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto &hand = hands[next++ % hands.size()];
        deck.hand.Reset(static_cast<std::int32_t>(cards));
        for (std::size_t position = 0; position < cards; ++position)
            deck.hand.SetCard(static_cast<std::int32_t>(position), &deck.cards[hand[position]]);
        benchmark::DoNotOptimize(deck.hand.Evaluate(jokers));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CardDrawEvaluate)->Arg(5)->Arg(7)->Arg(10);

}  // namespace

BENCHMARK_MAIN();
