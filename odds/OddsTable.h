#pragma once

#include "CategoryCounts.h"

#include "CardSet.h"

#include <cstdint>

// The counts of one run, exact or sampled, and the chances read from them.
class OddsTable
{
public:
    std::int32_t cards = 0;
    CardSet pack = CardSet::FullPack();  // the cards drawn from
    bool exact = true;
    bool exactTooSlow = false;  // sampled since counting every hand took too long
    std::uint64_t hands = 0;    // every hand when exact, else the samples
    std::uint64_t seed = 0;     // of the samples
    CategoryCounts counts{};

    // Hands whose best category is `category`, or `category` or better.
    std::uint64_t Count(std::int8_t category) const;
    std::uint64_t CountAtLeast(std::int8_t category) const;

    // Chances from 0 to 1.
    double Chance(std::int8_t category) const;
    double ChanceAtLeast(std::int8_t category) const;

    // A 95% confidence interval of a chance, inside 0 to 1; both ends are the
    // chance itself when it is exact.
    struct Interval
    {
        double low;
        double high;
    };
    Interval ChanceInterval(std::int8_t category) const;
    Interval ChanceIntervalAtLeast(std::int8_t category) const;

private:
    Interval IntervalOf(std::uint64_t count) const;
};
