/*
 * Reads a hand by counting how often each card index, rank and suit occurs, then tests the
 * categories from the highest return value down, so the first test that passes decides the result.
 * Each test adds the wild cards to what it finds, so a joker fills whatever gap a category has.
 */
#pragma once

#include "model/Card.h"

#include <algorithm>
#include <cstdint>
#include <vector>

struct EvaluationOptions
{
    bool jokersWild = true;
    bool deadManCountsJokers = false;
    bool deadManEnabled = true;
};

// The classification rules read literally, table by table, for hands of five
// or more cards: slow and plain, to check the fast evaluation against.
inline std::int8_t ReferenceCategory(const std::vector<std::int32_t> &indices, EvaluationOptions options = {})
{
    int cardCount[54] = {};
    int rankCount[16] = {};
    int suitCount[5] = {};
    for (const std::int32_t index : indices) {
        const Card card(index);
        ++cardCount[card.index];
        ++rankCount[card.rank];
        ++suitCount[card.suit];
    }
    // Cards counted under suit 0 are the wild ones, and only while jokersWild is set.
    const int wild = options.jokersWild ? suitCount[0] : 0;
    const auto cardsAt = [&](std::vector<int> positions) {
        int sum = 0;
        for (const int position : positions)
            sum += cardCount[position];
        return sum;
    };

    // The five listed indices must all be held; wild cards fill the gaps only when
    // deadManCountsJokers is set as well.
    if (options.deadManEnabled
        && cardsAt({1, 8, 24, 40, 47}) + (options.deadManCountsJokers ? wild : 0) >= 5)
        return 12;
    for (int suit = 1; suit <= 4; ++suit) {
        const int b = 13 * (suit - 1);
        // Five indices from one suit's block of 13, the last wrapping back to b + 1; four of them
        // plus one wild card are enough.
        if (cardsAt({b + 10, b + 11, b + 12, b + 13, b + 1}) + wild >= 5)
            return 11;
    }
    for (int suit = 1; suit <= 4; ++suit)
        for (int n = 1; n <= 9; ++n) {
            const int b = 13 * (suit - 1);
            if (cardsAt({b + n, b + n + 1, b + n + 2, b + n + 3, b + n + 4}) + wild >= 5)
                return 10;
        }
    for (int rank = 2; rank <= 14; ++rank)
        if (rankCount[rank] + wild >= 4)
            return 9;
    int threes = 0, pairs = 0;
    for (int rank = 2; rank <= 14; ++rank) {
        threes += rankCount[rank] >= 3;
        pairs += rankCount[rank] == 2;
    }
    // Two pairs make a full house only with a wild card to raise one of them to three.
    if (threes >= 2 || (threes == 1 && pairs >= 1) || (pairs >= 2 && wild >= 1))
        return 8;
    for (int suit = 1; suit <= 4; ++suit)
        if (suitCount[suit] + wild >= 5)
            return 7;
    const auto present = [&](int rank) { return rankCount[rank] > 0 ? 1 : 0; };
    // Counts distinct ranks, so a second card of a rank adds nothing; the Ace also runs low, from
    // Ace to Five.
    if (present(14) + present(2) + present(3) + present(4) + present(5) + wild >= 5)
        return 6;
    for (int low = 2; low <= 10; ++low)
        if (present(low) + present(low + 1) + present(low + 2) + present(low + 3) + present(low + 4) + wild >= 5)
            return 6;
    for (int rank = 2; rank <= 14; ++rank)
        if (rankCount[rank] + wild >= 3)
            return 5;
    // Two pairs take no wild card: a pair plus a wild card has already passed as three of a kind
    // above.
    if (std::count_if(rankCount + 2, rankCount + 15, [](int held) { return held >= 2; }) >= 2)
        return 4;
    for (int rank = 11; rank <= 14; ++rank)
        if (rankCount[rank] + wild >= 2)
            return 3;
    for (int rank = 2; rank <= 10; ++rank)
        if (rankCount[rank] + wild >= 2)
            return 2;
    // Just an Ace asks for exactly one Ace held; wild cards do not count here.
    if (rankCount[14] == 1)
        return 1;
    return 0;
}
