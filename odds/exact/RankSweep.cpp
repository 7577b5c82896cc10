#include "exact/RankSweep.h"

#include "exact/RunWatch.h"
#include "exact/SweepLayer.h"
#include "exact/SweepRules.h"
#include "exact/SweepState.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr std::int32_t Suits = SuitCardQuery::Suits;
constexpr std::uint32_t SuitChoices = 1u << Suits;  // the sets of suits that may hold a rank
constexpr std::int32_t AcePlace = 0;

std::int32_t SuitsIn(std::uint32_t choice)
{
    std::int32_t suits = 0;
    for (; choice != 0; choice &= choice - 1)
        ++suits;
    return suits;
}

// A choice of the suits that hold a rank, and how many they are.
struct SuitChoice
{
    std::uint32_t suits;
    std::int32_t held;
};

// What a rank allows: the choices of suits that the pack and the Dead Man
// Hand's requirement allow, up to the most suits the rules let hold it.
struct RankChoices
{
    std::vector<SuitChoice> choices;
    std::int32_t most = 0;
    // Whether a suit's state can be put in order with the previous suit's
    // once the rank is taken.
    std::array<bool, Suits> likePrevious{};
};

// The smallest and largest numbers of cards of some sets.
struct CardRange
{
    std::int32_t smallest;
    std::int32_t largest;
};

// The numbers of cards of the sets an entry counts, `first` being the number
// its first count is for.
CardRange RangeOf(const std::uint64_t *ways, std::int32_t first, std::size_t width)
{
    CardRange range{first, first + static_cast<std::int32_t>(width) - 1};
    while (range.smallest <= range.largest && ways[range.smallest - first] == 0)
        ++range.smallest;
    while (range.largest >= range.smallest && ways[range.largest - first] == 0)
        --range.largest;
    return range;
}

std::int32_t SuitCards(const SweepState &state)
{
    std::int32_t cards = 0;
    for (const std::uint8_t suit : state.suits)
        cards += suit;
    return cards;
}

class Sweep
{
public:
    Sweep(const SuitCardQuery &query, CountStop &stop);

    const SweepRules rules;

    // The layer after the rank at `place`, from the layer before it; none
    // when stopped.
    std::optional<SweepLayer> Step(const SweepLayer &layer, std::int32_t place) const;
    // The sets of the query's number of cards that complete `layer`, the
    // layer before the rank at `place`; none when stopped.
    std::optional<std::uint64_t> Finish(SweepLayer layer, std::int32_t place) const;

private:
    std::int32_t cards;
    CountStop &stop;
    // Below the flush a suit's state is its number of cards, so a set's
    // state tells its number of cards: one count for each state, where
    // counting by number of cards beside it gave nine in ten counts 0.
    bool cardsInState;
    std::array<RankChoices, RunWatch::Places> choices{};
    // mostFrom[p]: the most cards the places from p on may add.
    std::array<std::int32_t, RunWatch::Places + 1> mostFrom{};

    // The numbers of cards a set may have after the rank at `place` and
    // still reach `cards`.
    CardRange BoundsAfter(std::int32_t place) const;
    // The number of cards a state's first count is for.
    std::int32_t FirstCards(const SweepState &state, const CardRange &bounds) const
    {
        return cardsInState ? SuitCards(state) : bounds.smallest;
    }
};

Sweep::Sweep(const SuitCardQuery &query, CountStop &stop)
    : rules(query), cards(query.cards), stop(stop), cardsInState(rules.SuitsCountCards())
{
    // What the query asks of each suit, two bits a place, the King's on top:
    // suits alike from a place on are those whose lines agree above it. In
    // this order they stand side by side, and only neighbours alike are put
    // in order.
    std::array<std::uint32_t, Suits> lines{};
    for (std::size_t suit = 0; suit < lines.size(); ++suit)
        for (std::int32_t place = RunWatch::Places - 1; place >= 0; --place)
            lines[suit] = lines[suit] << 2 | (std::uint32_t{query.pack[suit]} >> place & 1u) << 1
                | (std::uint32_t{query.required[suit]} >> place & 1u);
    std::sort(lines.begin(), lines.end());

    for (std::int32_t place = RunWatch::Places - 1; place >= 0; --place) {
        RankChoices &rank = choices[static_cast<std::size_t>(place)];
        std::uint32_t may = 0;
        std::uint32_t must = 0;
        for (std::size_t suit = 0; suit < lines.size(); ++suit) {
            may |= (lines[suit] >> (2 * place + 1) & 1u) << suit;
            must |= (lines[suit] >> 2 * place & 1u) << suit;
            // Alike for the places still to come.
            rank.likePrevious[suit] = suit > 0 && lines[suit] >> 2 * (place + 1) == lines[suit - 1] >> 2 * (place + 1);
        }
        rank.most = std::max(0, std::min(rules.MostAt(place), SuitsIn(may)));
        for (std::uint32_t choice = 0; choice < SuitChoices; ++choice)
            if ((choice & must) == must && (choice & ~may) == 0 && SuitsIn(choice) <= rank.most)
                rank.choices.push_back({choice, SuitsIn(choice)});
        mostFrom[static_cast<std::size_t>(place)] = mostFrom[static_cast<std::size_t>(place) + 1] + rank.most;
    }
}

CardRange Sweep::BoundsAfter(std::int32_t place) const
{
    if (place < 0)
        return {0, 0};
    const std::int32_t stillToCome = mostFrom[static_cast<std::size_t>(place) + 1];
    return {std::max(0, cards - stillToCome), std::min(cards, mostFrom[0] - stillToCome)};
}

std::optional<SweepLayer> Sweep::Step(const SweepLayer &layer, std::int32_t place) const
{
    const RankChoices &rank = choices[static_cast<std::size_t>(place)];
    if (stop.Spend(layer.Size() * rank.choices.size()))
        return std::nullopt;
    const CardRange bounds = BoundsAfter(place - 1);
    // Sets too small to reach `cards` with the ranks still to come are
    // dropped, and so are those too large.
    const CardRange nextBounds = BoundsAfter(place);
    SweepLayer next(cardsInState ? 1
                                 : static_cast<std::size_t>(std::max(0, nextBounds.largest - nextBounds.smallest + 1)));
    if (nextBounds.smallest > nextBounds.largest)
        return next;

    for (std::size_t entry = 0; entry < layer.Size(); ++entry) {
        const SweepState from = SweepState::Of(layer.Key(entry));
        const std::uint64_t *ways = layer.Ways(entry);
        const std::int32_t first = FirstCards(from, bounds);
        const CardRange range = RangeOf(ways, first, layer.Width());
        std::array<std::array<std::uint8_t, 2>, Suits> steps{};
        for (std::size_t suit = 0; suit < steps.size(); ++suit)
            for (const bool held : {false, true})
                steps[suit][held ? 1 : 0] = rules.SuitStep(from.suits[suit], place, held);
        // The rules of a rank see only how many suits hold it: worked out
        // once for each number rather than for each choice of suits.
        std::array<SweepState, Suits + 1> taken{};
        std::array<bool, Suits + 1> takes{};
        for (std::int32_t held = 0; held <= rank.most; ++held) {
            taken[static_cast<std::size_t>(held)] = from;
            takes[static_cast<std::size_t>(held)] = rules.TakeRank(taken[static_cast<std::size_t>(held)], place, held);
        }

        for (const auto [choice, held] : rank.choices) {
            const std::int32_t fewest = std::max(range.smallest, nextBounds.smallest - held);
            const std::int32_t most = std::min(range.largest, nextBounds.largest - held);
            if (fewest > most || !takes[static_cast<std::size_t>(held)])
                continue;
            SweepState to = taken[static_cast<std::size_t>(held)];
            bool completed = false;
            for (std::size_t suit = 0; suit < to.suits.size(); ++suit) {
                to.suits[suit] = steps[suit][choice >> suit & 1u];
                completed = completed || to.suits[suit] == RunWatch::Completed;
            }
            if (completed)
                continue;
            for (std::size_t suit = 1; suit < to.suits.size(); ++suit)
                for (std::size_t at = suit; at > 0 && rank.likePrevious[at] && to.suits[at - 1] > to.suits[at]; --at)
                    std::swap(to.suits[at - 1], to.suits[at]);

            std::uint64_t *into = next.WaysOf(to.Key());
            const std::int32_t intoFirst = FirstCards(to, nextBounds);
            for (std::int32_t before = fewest; before <= most; ++before)
                into[before + held - intoFirst] += ways[before - first];
        }
    }
    return next;
}

std::optional<std::uint64_t> Sweep::Finish(SweepLayer layer, std::int32_t place) const
{
    for (; place < RunWatch::Places; ++place) {
        std::optional<SweepLayer> next = Step(layer, place);
        if (!next)
            return std::nullopt;
        layer = std::move(*next);
    }
    // The last layer counts only sets of `cards` cards, one count a state.
    std::uint64_t sets = 0;
    for (std::size_t entry = 0; entry < layer.Size(); ++entry)
        if (rules.Clear(SweepState::Of(layer.Key(entry))))
            sets += layer.Ways(entry)[0];
    return sets;
}

}  // namespace

std::optional<std::uint64_t> RankSweepCount(const SuitCardQuery &query, CountStop &stop)
{
    const Sweep sweep(query, stop);
    if (query.cards > sweep.rules.MostCards())
        return 0;
    SweepLayer start(1);
    start.WaysOf(SweepState().Key())[0] = 1;
    if (!sweep.rules.SuitsKeepAces())
        return sweep.Finish(std::move(start), AcePlace);

    // Sets whose suits hold different Aces never meet in one state later,
    // each suit's state keeping its Ace: swept apart, they need a fraction
    // of the memory at once.
    const std::optional<SweepLayer> aces = sweep.Step(start, AcePlace);
    if (!aces)
        return std::nullopt;
    std::uint64_t sets = 0;
    for (std::size_t entry = 0; entry < aces->Size(); ++entry) {
        SweepLayer one(aces->Width());
        std::copy(aces->Ways(entry), aces->Ways(entry) + aces->Width(), one.WaysOf(aces->Key(entry)));
        const std::optional<std::uint64_t> completed = sweep.Finish(std::move(one), AcePlace + 1);
        if (!completed)
            return std::nullopt;
        sets += *completed;
    }
    return sets;
}
