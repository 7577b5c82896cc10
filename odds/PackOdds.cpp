/*
 * Builds one odds table: an exact count within the work limit, or failing that a fixed-seed
 * estimate on one thread. None is returned only when the table is cancelled.
 */
#include "PackOdds.h"

#include "Binomial.h"
#include "SampledCounts.h"
#include "exact/ExactCount.h"

namespace {

const CountProgress Quietly = [](std::uint64_t) {};

}  // namespace

std::optional<OddsTable> PackOdds(const CardSet &pack, std::int32_t cards, const OddsLimits &limits)
{
    OddsTable table;
    table.cards = cards;
    table.pack = pack;
    // Out-of-range counts return an exact table with `hands` 0.
    if (cards < FewestCards || cards > pack.Size())
        return table;

    if (const std::optional<CategoryCounts> counts = ExactCount(pack, cards, {limits.cancelled, limits.exactWork})) {
        table.hands = Binomial(pack.Size(), cards);
        table.counts = *counts;
        return table;
    }
    // A cancel set during the count is told apart here from running out of work, so no estimate is
    // started.
    if (limits.cancelled != nullptr && *limits.cancelled)
        return std::nullopt;

    table.exact = false;
    table.exactTooSlow = true;
    table.hands = limits.estimateSamples;
    // Any fixed seed makes the same cards give the same table; a short one
    // keeps the heading within 80 columns.
    table.seed = static_cast<std::uint64_t>(cards);
    const std::optional<CategoryCounts> sampled =
        SampledCounts(pack, cards, table.hands, table.seed, 1, Quietly, limits.cancelled);
    if (!sampled)
        return std::nullopt;
    table.counts = *sampled;
    return table;
}
