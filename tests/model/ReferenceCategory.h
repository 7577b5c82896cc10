#pragma once

#include <cstdint>
#include <vector>

// The evaluation options a hand carries, as a new hand has them.
struct EvaluationOptions
{
    bool jokersWild = true;
    bool deadManCountsJokers = false;
    bool deadManEnabled = true;
};

// The category of a hand of five or more different cards of the pack, found
// the way a card player reads the rules, with no regard for how the program
// counts: the best ordinary poker hand among every five cards of the hand,
// each wild joker tried as every card of the pack, and the rules that look at
// the whole hand (the Dead Man Hand, two pairs, just an Ace). Slow, and meant
// to be plainly right.
std::int8_t ReferenceCategory(const std::vector<std::int32_t> &indices, EvaluationOptions options = {});
