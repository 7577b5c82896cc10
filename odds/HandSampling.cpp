#include "HandSampling.h"

#include "CardTally.h"

#include "Deck.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <utility>

namespace {

constexpr std::uint64_t BlockSize = 1 << 16;

// A uniform number below `bound`, without the bias of a plain modulo
// (multiply and reject, as D. Lemire describes).
std::uint32_t Below(std::mt19937 &random, std::uint32_t bound)
{
    std::uint64_t product = std::uint64_t{random()} * bound;
    if (static_cast<std::uint32_t>(product) < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (static_cast<std::uint32_t>(product) < threshold)
            product = std::uint64_t{random()} * bound;
    }
    return static_cast<std::uint32_t>(product >> 32);
}

std::mt19937 BlockGenerator(std::uint64_t seed, std::uint64_t block)
{
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(block), static_cast<std::uint32_t>(block >> 32)};
    return std::mt19937(sequence);
}

// The first `chosen` places of `pack` are shuffled in afresh for every
// sample; whatever order the pack was left in, the chosen cards are a
// uniform random set.
template <CardTally::Step step>
void SampleBlock(const CardTally &start, std::int32_t chosen, std::uint64_t samples, std::mt19937 &random,
                 CategoryCounts &counts)
{
    std::array<std::int32_t, Deck::Size> pack;
    std::iota(pack.begin(), pack.end(), 0);
    for (std::uint64_t sample = 0; sample < samples; ++sample) {
        CardTally tally = start;
        for (std::int32_t place = 0; place < chosen; ++place) {
            const auto left = static_cast<std::uint32_t>(Deck::Size - place);
            std::swap(pack[place], pack[place + static_cast<std::int32_t>(Below(random, left))]);
            tally = (tally.*step)(pack[place]);
        }
        ++counts[tally.Category()];
    }
}

template <CardTally::Step step>
CategoryCounts CountChosen(const CardTally &start, std::int32_t chosen, std::uint64_t samples, std::uint64_t seed,
                           std::int32_t threads, const ParallelCount::Progress &progress)
{
    const std::uint64_t blocks = (samples + BlockSize - 1) / BlockSize;
    const auto task = [&](std::uint64_t block, CategoryCounts &counts) {
        const std::uint64_t inBlock = std::min(BlockSize, samples - block * BlockSize);
        std::mt19937 random = BlockGenerator(seed, block);
        SampleBlock<step>(start, chosen, inBlock, random, counts);
        return inBlock;
    };
    return ParallelCount::Run(blocks, threads, task, progress);
}

}  // namespace

CategoryCounts HandSampling::Count(std::int32_t cards, std::uint64_t samples, std::uint64_t seed, std::int32_t threads,
                                   const ParallelCount::Progress &progress)
{
    // Above half the pack, the cards left out are drawn instead: fewer draws.
    if (2 * cards <= Deck::Size)
        return CountChosen<&CardTally::With>(CardTally::Empty(), cards, samples, seed, threads, progress);
    return CountChosen<&CardTally::Without>(CardTally::FullPack(), Deck::Size - cards, samples, seed, threads,
                                            progress);
}
