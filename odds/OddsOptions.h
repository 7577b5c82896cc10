#pragma once

#include "CardSet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the command line asks for. Parse throws a TextError whose text says
// what is wrong with the arguments.
class OddsOptions
{
public:
    enum class Method { Exact, Estimate };

    static constexpr std::uint64_t DefaultSamples = 10'000'000;
    static constexpr std::uint64_t MostSamples = 1'000'000'000'000;
    static constexpr std::int32_t MostThreads = 256;

    std::vector<std::int32_t> cardCounts;
    CardSet pack = CardSet::FullPack();  // the cards drawn from: the pack less --without's
    Method method = Method::Exact;
    std::uint64_t samples = DefaultSamples;
    std::optional<std::uint64_t> seed;
    std::int32_t threads = 0;  // 0: one per processor core
    bool csv = false;
    bool help = false;

    // The arguments after the program's name.
    static OddsOptions Parse(const std::vector<std::string> &arguments);
    static std::string Usage();
};
