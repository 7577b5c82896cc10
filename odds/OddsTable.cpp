#include "OddsTable.h"

#include <algorithm>
#include <cmath>

std::uint64_t OddsTable::Count(std::int8_t category) const
{
    return counts[static_cast<std::size_t>(category)];
}

std::uint64_t OddsTable::CountAtLeast(std::int8_t category) const
{
    std::uint64_t total = 0;
    for (std::int8_t better = category; better <= BestCategory; ++better)
        total += Count(better);
    return total;
}

double OddsTable::Chance(std::int8_t category) const
{
    return static_cast<double>(Count(category)) / static_cast<double>(hands);
}

double OddsTable::ChanceAtLeast(std::int8_t category) const
{
    return static_cast<double>(CountAtLeast(category)) / static_cast<double>(hands);
}

OddsTable::Interval OddsTable::ChanceInterval(std::int8_t category) const
{
    return IntervalOf(Count(category));
}

OddsTable::Interval OddsTable::ChanceIntervalAtLeast(std::int8_t category) const
{
    // Every hand is at least nothing, sampled or not.
    if (category == 0)
        return {1.0, 1.0};
    return IntervalOf(CountAtLeast(category));
}

// The Wilson score interval, which stays inside 0 to 1 and honest for a
// category seen rarely or never, where the plain normal one would reach
// below zero or shrink to nothing. It is not centred on the estimate.
OddsTable::Interval OddsTable::IntervalOf(std::uint64_t count) const
{
    const double n = static_cast<double>(hands);
    const double estimate = static_cast<double>(count) / n;
    if (exact)
        return {estimate, estimate};
    const double z = 1.959963984540054;
    const double shrink = 1.0 + z * z / n;
    const double centre = (estimate + z * z / (2.0 * n)) / shrink;
    const double reach = z / shrink * std::sqrt(estimate * (1.0 - estimate) / n + z * z / (4.0 * n * n));
    // Never seen, or always seen, the interval ends at 0 or 1 itself, which
    // rounding would miss by a hair.
    return {count == 0 ? 0.0 : std::max(0.0, centre - reach), count == hands ? 1.0 : std::min(1.0, centre + reach)};
}
