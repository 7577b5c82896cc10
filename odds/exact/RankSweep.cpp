#include "exact/RankSweep.h"

#include "exact/RunWatch.h"
#include "exact/SweepLayer.h"
#include "exact/SweepRules.h"
#include "exact/SweepState.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::int32_t Suits = SuitCardQuery::Suits;
constexpr std::uint32_t SuitChoices = 1u << Suits;  // the sets of suits that may hold a rank

std::int32_t SuitsIn(std::uint32_t choice)
{
    std::int32_t suits = 0;
    for (; choice != 0; choice &= choice - 1)
        ++suits;
    return suits;
}

// The smallest and largest numbers of cards among the sets of an entry.
struct CardRange
{
    std::int32_t smallest;
    std::int32_t largest;
};

CardRange RangeOf(const SweepLayer &layer, std::size_t entry)
{
    const std::uint64_t *ways = layer.Ways(entry);
    CardRange range{layer.Fewest(), layer.Most()};
    while (range.smallest <= range.largest && ways[range.smallest - layer.Fewest()] == 0)
        ++range.smallest;
    while (range.largest >= range.smallest && ways[range.largest - layer.Fewest()] == 0)
        --range.largest;
    return range;
}

}  // namespace

std::uint64_t RankSweep::Count(const SuitCardQuery &query)
{
    const SweepRules rules(query);
    const std::int32_t cards = query.cards;
    if (cards > rules.MostCards())
        return 0;

    // The suits in an order where those that must hold the same places stand
    // side by side: only neighbours alike are put in order.
    std::array<std::uint16_t, Suits> required = query.Required();
    std::sort(required.begin(), required.end());
    std::array<bool, Suits> likePrevious{};
    for (std::size_t suit = 1; suit < required.size(); ++suit)
        likePrevious[suit] = required[suit] == required[suit - 1];

    std::int32_t mostPerRank = 0;
    for (std::int32_t place = 0; place < RunWatch::Places; ++place)
        mostPerRank = std::max(mostPerRank, rules.MostAt(place));

    SweepLayer layer(0, 0);
    layer.WaysOf(SweepState().Key())[0] = 1;
    for (std::int32_t place = 0; place < RunWatch::Places; ++place) {
        std::uint32_t mustHold = 0;
        for (std::size_t suit = 0; suit < required.size(); ++suit)
            mustHold |= (required[suit] >> place & 1u) << suit;
        // Sets too small to reach `cards` with the ranks still to come are
        // dropped, and so are those too large.
        const std::int32_t stillToCome = mostPerRank * (RunWatch::Places - 1 - place);
        SweepLayer next(std::max(0, cards - stillToCome), std::min(cards, mostPerRank * (place + 1)));
        if (next.Fewest() > next.Most())
            return 0;

        for (std::size_t entry = 0; entry < layer.Size(); ++entry) {
            const SweepState from = SweepState::Of(layer.Key(entry));
            const std::uint64_t *ways = layer.Ways(entry);
            const CardRange range = RangeOf(layer, entry);
            std::array<std::array<std::uint8_t, 2>, Suits> steps{};
            for (std::size_t suit = 0; suit < steps.size(); ++suit)
                for (const bool held : {false, true})
                    steps[suit][held ? 1 : 0] = rules.SuitStep(from.suits[suit], place, held);

            for (std::uint32_t choice = 0; choice < SuitChoices; ++choice) {
                if ((choice & mustHold) != mustHold)
                    continue;
                const std::int32_t held = SuitsIn(choice);
                const std::int32_t fewest = std::max(range.smallest, next.Fewest() - held);
                const std::int32_t most = std::min(range.largest, next.Most() - held);
                SweepState to = from;
                if (fewest > most || !rules.TakeRank(to, place, held))
                    continue;
                bool completed = false;
                for (std::size_t suit = 0; suit < to.suits.size(); ++suit) {
                    to.suits[suit] = steps[suit][choice >> suit & 1u];
                    completed = completed || to.suits[suit] == RunWatch::Completed;
                }
                if (completed)
                    continue;
                for (std::size_t suit = 1; suit < to.suits.size(); ++suit)
                    for (std::size_t at = suit; at > 0 && likePrevious[at] && to.suits[at - 1] > to.suits[at]; --at)
                        std::swap(to.suits[at - 1], to.suits[at]);

                std::uint64_t *into = next.WaysOf(to.Key());
                for (std::int32_t before = fewest; before <= most; ++before)
                    into[before + held - next.Fewest()] += ways[before - layer.Fewest()];
            }
        }
        layer = std::move(next);
    }

    // The last layer counts only sets of `cards` cards.
    std::uint64_t sets = 0;
    for (std::size_t entry = 0; entry < layer.Size(); ++entry)
        if (rules.Clear(SweepState::Of(layer.Key(entry))))
            sets += layer.Ways(entry)[0];
    return sets;
}
