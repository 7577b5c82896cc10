/*
 * Checks RunWatch against a direct reading of the run rule, over every subset of one suit's
 * places, for each joker count and run setting tried. Places are fed in order through Next,
 * stopping at Completed; otherwise the final state must not be Clear for a run to count. Every
 * state met before completion must also fit in five bits.
 */
#include "exact/RunWatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

constexpr std::int32_t Places = RunWatch::Places;

// The rule as written: five places in a row, from Ace-to-Five (start 0) to
// Ten-to-Ace (start 9, the Ace at the top), hold 5 - wild of their places.
bool HoldsRun(std::uint32_t held, std::int32_t wild, RunWatch::Runs runs)
{
    if (runs == RunWatch::Runs::None)
        return false;
    for (std::int32_t start = runs == RunWatch::Runs::TopOnly ? 9 : 0; start <= 9; ++start) {
        std::int32_t count = 0;
        for (std::int32_t offset = 0; offset < 5; ++offset)
            count += static_cast<std::int32_t>(held >> ((start + offset) % Places) & 1u);
        // With 1 wild, holding places 0 to 3 meets the rule at start 0.
        if (count + wild >= 5)
            return true;
    }
    return false;
}

struct Watched
{
    bool run;
    bool fitsFiveBits;  // every state on the way, as the sweep packs it
};

Watched Watch(std::uint32_t held, std::int32_t wild, RunWatch::Runs runs)
{
    const RunWatch watch(wild, runs);
    std::uint8_t state = RunWatch::Start;
    bool fits = true;
    for (std::int32_t place = 0; place < Places; ++place) {
        state = watch.Next(state, place, (held >> place & 1u) != 0);
        if (state == RunWatch::Completed)
            return {true, fits};
        // This is checked after the Completed test, so the completed state itself need not fit.
        fits = fits && state < 32;
    }
    return {!watch.Clear(state), fits};
}

struct Case
{
    std::int32_t wild;
    RunWatch::Runs runs;
};

void PrintTo(const Case &row, std::ostream *out)
{
    // The array is indexed by the enum's value, so the names follow its order.
    const char *runs[] = {"no run", "the top run", "every run"};
    *out << row.wild << " wild, " << runs[static_cast<int>(row.runs)];
}

class RunWatchLines : public testing::TestWithParam<Case>
{
};

// Every way one suit can hold its thirteen cards.
TEST_P(RunWatchLines, SeeARunExactlyWhenTheRuleDoes)
{
    const Case row = GetParam();
    std::int32_t wrong = 0;
    std::string first;
    for (std::uint32_t held = 0; held < 1u << Places; ++held) {
        const Watched watched = Watch(held, row.wild, row.runs);
        EXPECT_TRUE(watched.fitsFiveBits) << held;
        // Every mismatch is counted, but only the first is kept.
        if (watched.run != HoldsRun(held, row.wild, row.runs) && wrong++ == 0)
            first = std::to_string(held);
    }
    EXPECT_EQ(wrong, 0) << "the first with places held (bit p for place p): " << first;
}

INSTANTIATE_TEST_SUITE_P(JokersAndRuns, RunWatchLines,
                         testing::Values(Case{0, RunWatch::Runs::All}, Case{1, RunWatch::Runs::All},
                                         Case{2, RunWatch::Runs::All}, Case{0, RunWatch::Runs::TopOnly},
                                         Case{1, RunWatch::Runs::TopOnly}, Case{2, RunWatch::Runs::TopOnly},
                                         Case{2, RunWatch::Runs::None}));

}  // namespace
