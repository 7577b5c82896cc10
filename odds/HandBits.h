#pragma once

#include <cstdint>

// Bit tests over cards and ranks for the odds tally. Rank masks hold bit r
// for rank r, the Two (2) to the Ace (14).
namespace HandBits {

constexpr std::uint64_t Bit(std::int32_t position)
{
    return std::uint64_t{1} << position;
}

constexpr std::uint16_t SuitRanks = 0x7FFC;  // Two to Ace
constexpr std::uint16_t JackToAce = 0x7800;
constexpr std::uint16_t TwoToTen = 0x07FC;

// At least two bits set.
constexpr bool SeveralBits(std::uint64_t bits)
{
    return (bits & (bits - 1)) != 0;
}

// Bit p of the result: bits p..p+4 of `bits` hold at least `need` ones.
inline std::uint64_t RunsOfFive(std::uint64_t bits, std::int32_t need)
{
    const std::uint64_t a0 = bits, a1 = bits >> 1, a2 = bits >> 2, a3 = bits >> 3, a4 = bits >> 4;
    if (need == 5)
        return a0 & a1 & a2 & a3 & a4;
    if (need == 4) {
        // One end missing takes the whole middle; with both ends, two of it do.
        const std::uint64_t middle = a1 & a2 & a3;
        return (middle & (a0 | a4)) | (a0 & a4 & ((a1 & a2) | (a2 & a3) | (a1 & a3)));
    }
    if (need <= 0)
        return ~std::uint64_t{0};
    // Fewer needed: sum the five copies bit-sliced into ones, twos and fours.
    const std::uint64_t low = a0 ^ a1 ^ a2;
    const std::uint64_t lowCarry = (a0 & a1) | (a0 & a2) | (a1 & a2);
    const std::uint64_t high = a3 ^ a4;
    const std::uint64_t highCarry = a3 & a4;
    const std::uint64_t ones = low ^ high;
    const std::uint64_t onesCarry = low & high;
    const std::uint64_t twos = lowCarry ^ highCarry ^ onesCarry;
    const std::uint64_t fours = (lowCarry & highCarry) | (lowCarry & onesCarry) | (highCarry & onesCarry);
    switch (need) {
    case 1:
        return ones | twos | fours;
    case 2:
        return twos | fours;
    case 3:
        return (twos & ones) | fours;
    default:
        return 0;
    }
}

}  // namespace HandBits
