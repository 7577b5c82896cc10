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

double OddsTable::HalfWidth(std::int8_t category) const
{
    return HalfWidthOf(Count(category));
}

double OddsTable::HalfWidthAtLeast(std::int8_t category) const
{
    // Every hand is at least nothing, sampled or not.
    if (category == 0)
        return 0.0;
    return HalfWidthOf(CountAtLeast(category));
}

// The Wilson score interval, which stays honest for a category seen rarely
// or never, where the plain normal one shrinks to nothing. Its centre is
// not the estimate, so the half-width given is the larger distance from the
// estimate to either end: the estimate plus or minus it covers the interval.
double OddsTable::HalfWidthOf(std::uint64_t count) const
{
    if (exact)
        return 0.0;
    const double z = 1.959963984540054;
    const double n = static_cast<double>(hands);
    const double estimate = static_cast<double>(count) / n;
    const double shrink = 1.0 + z * z / n;
    const double centre = (estimate + z * z / (2.0 * n)) / shrink;
    const double reach = z / shrink * std::sqrt(estimate * (1.0 - estimate) / n + z * z / (4.0 * n * n));
    return std::max(estimate - (centre - reach), centre + reach - estimate);
}
