#pragma once

#include "SuitCardQuery.h"

#include <cstdint>

// Counts the sets of suit cards below four of a kind or a lower category
// (categories 1 to 9), where the rules bind the ranks as well as the suits.
// The count sweeps the ranks from the Ace to the King, choosing at each rank
// which suits hold it, and keeps of every partial set only what the rules
// still to be checked need:
// - for each suit, its cards so far when a flush is ruled out (a straight
//   flush is then out too), or else what a RunWatch keeps of its cards, for
//   the straight flushes and the royal flush;
// - for the ranks, how many are held three times or more and how many
//   exactly twice, capped at two (full house, two pairs), and a RunWatch of
//   the ranks held (straights);
// - the number of cards so far.
// The rules of a single rank (four of a kind, three of a kind, the pairs,
// just an Ace) only limit the suits that may hold that rank.
//
// Partial sets with the same state have the same completions and are counted
// together. The suits are interchangeable (those the Dead Man Hand names
// among themselves only when they must hold the same ranks), so the state
// keeps their states in order: a set and the sets that exchanging such suits
// makes of it share one state, and as every choice of suits is tried at each
// rank, each of them is still counted once.
class RankSweep
{
public:
    // The query's category must be 1 to 9.
    static std::uint64_t Count(const SuitCardQuery &query);
};
