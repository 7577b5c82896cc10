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
// four suits alike. So when two suits are alike for the query too, the pack
// holding them at the same places and the set having to hold the same places
// of both, exchanging them turns a set the query takes into another one it
// takes, in the same state but for the order of those suits. The state keeps
// the states of such suits sorted; as every choice of suits is tried at each
// rank from every state, each set is still counted exactly once. From the
// full pack all four suits are alike, or clubs and spades alone when the
// Dead Man Hand's cards are required; a pack short of a card or two in some
// suits has fewer suits alike, and the sweep keeps more states.
//
// None when `stop` asks before the end. The query's category must be 1 to 9.
std::optional<std::uint64_t> RankSweepCount(const SuitCardQuery &query, const CountStop &stop);
