#include "exact/SweepRules.h"

#include <algorithm>

namespace {

constexpr std::int8_t JustAnAce = 1, LowPair = 2, JacksOrBetter = 3, TwoPairs = 4, ThreeOfAKind = 5, Straight = 6,
                      Flush = 7, FullHouse = 8, FourOfAKind = 9;
constexpr std::int32_t Ten = 10, Jack = 11, AcePlace = 0;
constexpr std::int32_t Suits = SuitCardQuery::Suits;

template <typename Step>
SweepRules::LineSteps StepsOf(const Step &step)
{
    SweepRules::LineSteps steps{};
    for (std::int32_t place = 0; place < RunWatch::Places; ++place)
        for (std::uint8_t state = 0; state < SweepRules::LineStates; ++state)
            for (const bool held : {false, true})
                steps[static_cast<std::size_t>(place)][state][held ? 1 : 0] = step(state, place, held);
    return steps;
}

}  // namespace

SweepRules::SweepRules(const SuitCardQuery &query)
    : category(query.category), wild(query.wild),
      straights(query.wild, query.category <= Straight ? RunWatch::Runs::All : RunWatch::Runs::None),
      suitRuns(query.wild, RunWatch::Runs::All)
{
    rankSteps = StepsOf(
        [this](std::uint8_t state, std::int32_t place, bool held) { return straights.Next(state, place, held); });
    // Below the flush a suit's state is its number of cards: the flush rules
    // out a straight flush and a royal flush as well. Above it, its runs.
    suitSteps = StepsOf([this](std::uint8_t state, std::int32_t place, bool held) {
        if (category > Flush)
            return suitRuns.Next(state, place, held);
        const std::int32_t cards = state + (held ? 1 : 0);
        return cards + wild >= 5 ? RunWatch::Completed : static_cast<std::uint8_t>(cards);
    });
}

std::int32_t SweepRules::MostCards() const
{
    return category <= Flush ? Suits * (4 - wild) : Suits * RunWatch::Places;
}

bool SweepRules::SuitsCountCards() const
{
    return category <= Flush;
}

bool SweepRules::SuitsKeepAces() const
{
    return category > Flush;
}

// A rank held n times is, with the jokers, n + wild of a kind.
std::int32_t SweepRules::MostAt(std::int32_t place) const
{
    const std::int32_t rank = RunWatch::RankAt(place);
    std::int32_t most = Suits;
    if (category <= FourOfAKind)
        most = 3 - wild;
    if (category <= ThreeOfAKind)
        most = 2 - wild;
    // No pair of Jacks or better; no low pair either.
    if ((category <= JacksOrBetter && rank >= Jack) || (category <= LowPair && rank <= Ten))
        most = 1 - wild;
    return most;
}

bool SweepRules::TakeRank(SweepState &state, std::int32_t place, std::int32_t held) const
{
    // Just an Ace is exactly one Ace, jokers aside; with a joker that Ace is
    // a pair already, which MostAt rules out.
    if (category <= JustAnAce && place == AcePlace && held == 1)
        return false;
    if (category <= FullHouse) {
        if (held >= 3)
            state.threes = static_cast<std::uint8_t>(std::min(state.threes + 1, 2));
        else if (held == 2)
            state.pairs = static_cast<std::uint8_t>(std::min(state.pairs + 1, 2));
        const bool fullHouse =
            state.threes >= 2 || (state.threes >= 1 && state.pairs >= 1) || (state.pairs >= 2 && wild >= 1);
        if (fullHouse)
            return false;
        // Jokers make no second pair.
        if (category <= TwoPairs && state.threes + state.pairs >= 2)
            return false;
    }
    state.ranks = rankSteps[static_cast<std::size_t>(place)][state.ranks][held > 0 ? 1 : 0];
    return state.ranks != RunWatch::Completed;
}

bool SweepRules::Clear(const SweepState &state) const
{
    if (!straights.Clear(state.ranks))
        return false;
    if (category <= Flush)
        return true;
    return std::all_of(state.suits.begin(), state.suits.end(),
                       [this](std::uint8_t suit) { return suitRuns.Clear(suit); });
}
