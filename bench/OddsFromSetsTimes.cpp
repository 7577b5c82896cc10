// The exact count's time over random sets of cards, for every number of
// cards: for each N from 5 to 54, SETS sets (1,000 by default), each of a
// size drawn evenly from N to 54 and then its cards drawn evenly from the
// pack, so that suit cards and either joker are gone as often as a deck's
// draws would take them. Prints the worst and the median processor time of
// one count at each N, and the set that took the worst.
//
// Usage: bench_odds_sets [SETS [SEED]]

#include "CardTally.h"
#include "exact/ExactCount.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <random>
#include <vector>

int main(int argc, char *argv[])
{
    const long sets = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000;
    std::mt19937_64 random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261214);
    std::vector<std::int32_t> pack(CardSet::PackSize);
    std::iota(pack.begin(), pack.end(), 0);

    std::printf(" N  worst ms  median ms  worst set (cards left)\n");
    double worstOfAll = 0.0;
    const CardSet deadManHand{CardTallyBits::DeadManCards};
    long jokerGone = 0, deadManIn = 0, drawn = 0;
    for (std::int32_t cards = 5; cards <= CardSet::PackSize; ++cards) {
        std::vector<double> seconds;
        CardSet worstSet;
        for (long set = 0; set < sets; ++set) {
            const auto size = std::uniform_int_distribution<std::int32_t>(cards, CardSet::PackSize)(random);
            std::shuffle(pack.begin(), pack.end(), random);
            CardSet from;
            for (std::int32_t card = 0; card < size; ++card)
                from = from.With(pack[static_cast<std::size_t>(card)]);
            ++drawn;
            jokerGone += from.Contains(0) && from.Contains(53) ? 0 : 1;
            deadManIn += (from.bits & deadManHand.bits) == deadManHand.bits ? 1 : 0;

            const std::clock_t start = std::clock();
            const auto counts = ExactCount(from, cards);
            seconds.push_back(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
            if (!counts)
                return 1;
            if (seconds.back() >= *std::max_element(seconds.begin(), seconds.end()))
                worstSet = from;
        }
        std::sort(seconds.begin(), seconds.end());
        worstOfAll = std::max(worstOfAll, seconds.back());
        std::printf("%2d  %8.2f  %9.2f  %014llx (%d)\n", cards, 1e3 * seconds.back(), 1e3 * seconds[seconds.size() / 2],
                    static_cast<unsigned long long>(worstSet.bits), worstSet.Size());
        std::fflush(stdout);
    }
    std::printf("worst of all: %.2f ms; %.0f%% of the sets without one joker or both, %.0f%% with the Dead Man "
                "Hand's five cards\n",
                1e3 * worstOfAll, 100.0 * static_cast<double>(jokerGone) / static_cast<double>(drawn),
                100.0 * static_cast<double>(deadManIn) / static_cast<double>(drawn));
    return 0;
}
