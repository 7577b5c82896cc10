/*
 * Estimates category counts by drawing random hands. The samples are cut into blocks of 65,536,
 * each a task for the parallel counter with its own generator built from the seed and the block
 * number, so the counts depend only on the seed. Each sample shuffles the places it needs in the
 * pack and folds those cards into a CardTally. It either adds them to an empty tally or removes
 * them from the whole pack's tally.
 */
#include "SampledCounts.h"

#include "CardTally.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr std::uint64_t BlockSize = 1 << 16;

// A uniform number below `bound`, without the bias of a plain modulo:
// multiply, and reject the few products that would favour some values.
std::uint32_t Below(std::mt19937 &random, std::uint32_t bound)
{
    std::uint64_t product = std::uint64_t{random()} * bound;
    if (static_cast<std::uint32_t>(product) < bound) {
        // threshold is 2^32 mod bound, and a low word under it marks a product among the few
        // values that would favour some results. With bound 3, only a low word of 0 is rejected.
        // The outer test is a cheap filter, since threshold is always below bound.
        const std::uint32_t threshold = (0u - bound) % bound;
        while (static_cast<std::uint32_t>(product) < threshold)
            product = std::uint64_t{random()} * bound;
    }
    return static_cast<std::uint32_t>(product >> 32);
}

std::mt19937 BlockGenerator(std::uint64_t seed, std::uint64_t block)
{
    // Both halves of the seed and of the block number go in, so each block has a stream of its
    // own, whichever thread runs it.
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(block), static_cast<std::uint32_t>(block >> 32)};
    return std::mt19937(sequence);
}

// The first `chosen` places of `pack` are shuffled in afresh for every
// sample; whatever order the pack was left in, the chosen cards are a
// uniform random set.
template <CardTally::Step step>
void SampleBlock(const CardTally &start, std::vector<std::int32_t> pack, std::int32_t chosen, std::uint64_t samples,
                 std::mt19937 &random, CategoryCounts &counts)
{
    const auto size = static_cast<std::uint32_t>(pack.size());
    for (std::uint64_t sample = 0; sample < samples; ++sample) {
        CardTally tally = start;
        for (std::int32_t place = 0; place < chosen; ++place) {
            const auto left = size - static_cast<std::uint32_t>(place);
            std::swap(pack[static_cast<std::size_t>(place)],
                      pack[static_cast<std::size_t>(place) + Below(random, left)]);
            // `step` is With or Without, chosen by the caller; each card drawn updates the tally.
            tally = (tally.*step)(pack[static_cast<std::size_t>(place)]);
        }
        ++counts[tally.Category()];
    }
}

template <CardTally::Step step>
std::optional<CategoryCounts> CountChosen(const CardTally &start, const CardSet &pack, std::int32_t chosen,
                                          std::uint64_t samples, std::uint64_t seed, std::int32_t threads,
                                          const CountProgress &progress, const std::atomic<bool> *cancelled)
{
    const std::vector<std::int32_t> cards = pack.Indices();
    const auto stopped = [cancelled] { return cancelled != nullptr && cancelled->load(std::memory_order_relaxed); };
    // Rounded up: 100,000 samples make two blocks, the second of 34,464.
    const std::uint64_t blocks = (samples + BlockSize - 1) / BlockSize;
    const auto task = [&](std::uint64_t block, CategoryCounts &counts) -> std::uint64_t {
        if (stopped())
            return 0;
        const std::uint64_t inBlock = std::min(BlockSize, samples - block * BlockSize);
        std::mt19937 random = BlockGenerator(seed, block);
        SampleBlock<step>(start, cards, chosen, inBlock, random, counts);
        return inBlock;
    };
    const CategoryCounts counts = CountInParallel(blocks, threads, task, progress);
    // Blocks skipped after a cancel add nothing, so the partial counts are dropped rather than
    // returned.
    if (stopped())
        return std::nullopt;
    return counts;
}

}  // namespace

std::optional<CategoryCounts> SampledCounts(const CardSet &pack, std::int32_t cards, std::uint64_t samples,
                                            std::uint64_t seed, std::int32_t threads, const CountProgress &progress,
                                            const std::atomic<bool> *cancelled)
{
    // Above half the pack, the cards left out are drawn instead: fewer draws.
    const std::int32_t size = pack.Size();
    // 27 cards from 54 draws 27 cards; 50 from 54 draws the 4 left out and takes them from the
    // full pack's tally.
    if (2 * cards <= size)
        return CountChosen<&CardTally::With>(CardTally::Empty(), pack, cards, samples, seed, threads, progress,
                                             cancelled);
    return CountChosen<&CardTally::Without>(CardTally::Of(pack), pack, size - cards, samples, seed, threads, progress,
                                            cancelled);
}
