#pragma once

#include "exact/CountStop.h"
#include "exact/SuitCardQuery.h"

#include <cstdint>
#include <optional>

// The sets of suit cards below four of a kind or a lower category
// (categories 1 to 9), where the rules bind the ranks as well as the suits.
// The count sweeps the ranks from the Ace to the King, choosing at each rank
// which suits hold it, among those the pack holds it in, and keeps of every
// partial set only what the rules still to be checked need:
// - for each suit, its number of cards when a flush is ruled out (which
//   rules out a straight flush too), or else what a RunWatch keeps of its
//   cards, for the straight flushes and the royal flush;
// - for the ranks, how many are held three times or more and how many
//   exactly twice, capped at two (full house, two pairs), and a RunWatch of
//   the ranks held (straights);
// - the number of cards so far.
// The rules of a single rank (four and three of a kind, the pairs, just an
// Ace) only limit the suits that may hold that rank.
//
// Partial sets in the same state are completed by the same choices at the
// ranks still to come, so they are counted together. The rules treat the
// four suits alike. So after a rank, two suits that are alike at the ranks
// still to come (the pack holding both at the same places there, and the
// set having to hold the same places of both) may be exchanged: that maps
// the completions of a partial set one for one onto those of the set with
// the two suits' states exchanged. The state keeps the states of such suits
// sorted; as every choice of suits is tried at each rank from every state,
// each set is still counted exactly once. From the full pack all four suits
// are alike throughout, or clubs and spades alone when the Dead Man Hand's
// cards are required; from a pack short of a card or two, suits become alike
// only past the highest rank where they differ, and the sweep keeps more
// states until then.
//
// None when `stop` asks before the end; the work done is taken from it. The
// query's category must be 1 to 9.
std::optional<std::uint64_t> RankSweepCount(const SuitCardQuery &query, CountStop &stop);
