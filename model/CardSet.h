#pragma once

#include <cstdint>
#include <vector>

// A set of the 54 playing cards, bit k standing for card index k (0..53):
// the cards a deck has left, or the cards a draw may come from.
struct CardSet
{
    static constexpr std::int32_t PackSize = 54;
    static constexpr std::uint64_t PackBits = (std::uint64_t{1} << PackSize) - 1;

    std::uint64_t bits = 0;

    static constexpr CardSet FullPack() { return CardSet{PackBits}; }

    // Indices outside 0..53 are no card of a pack: never held, never added.
    constexpr bool Contains(std::int32_t index) const { return IsPackCard(index) && (bits >> index & 1u) != 0; }
    constexpr CardSet With(std::int32_t index) const { return CardSet{bits | BitOf(index)}; }
    constexpr CardSet Without(std::int32_t index) const { return CardSet{bits & ~BitOf(index)}; }

    std::int32_t Size() const;

    // The card indices held, lowest first.
    std::vector<std::int32_t> Indices() const;

    constexpr bool operator==(const CardSet &other) const { return bits == other.bits; }
    constexpr bool operator!=(const CardSet &other) const { return bits != other.bits; }

private:
    static constexpr bool IsPackCard(std::int32_t index) { return index >= 0 && index < PackSize; }
    static constexpr std::uint64_t BitOf(std::int32_t index)
    {
        return IsPackCard(index) ? std::uint64_t{1} << index : 0;
    }
};
